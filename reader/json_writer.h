#pragma once

#include <concepts>
#include <cstring>
#include <memory>
#include <string_view>

namespace orvandel::reader {

// Builds compact JSON text in a buffer of its own: objects, arrays, keys and
// values in the order they are given, with the commas between them, and
// line ends between the objects of JSON Lines. An export writes millions of
// these, so each one is put in place with one copy and no check but one for
// room. (Each item reads the writer's state before it writes its characters
// and sets the state after: a character written could be any byte of
// memory to the compiler, which would otherwise read the state again.)
class JsonWriter {
public:
    JsonWriter() = default;
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // Ends a line of JSON Lines; the next value starts the next line.
    void endLine()
    {
        char* at = room(1);
        *at++ = '\n';
        end_ = at;
        needsComma_ = false;
    }

    // The key of the next value in the current object. Keys are the
    // export's own names and need no escapes.
    void key(std::string_view name) { end_ = putKey(comma(room(name.size() + 4), false), name); }

    // A text from the report, escaped where JSON needs it.
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void value(Integer number)
    {
        end_ = putInteger(comma(room(longestInteger + 1), true), static_cast<long long>(number));
    }
    // A whole number as an integer, any other as the shortest text that
    // reads back as the same double.
    void value(double number) { end_ = putNumber(comma(room(longestNumber + 1), true), number); }
    void value(bool flag);

    // A text of the export's own vocabulary (a kind's lowerCamelCase name),
    // which needs no escapes.
    void word(std::string_view name) { end_ = putWord(comma(room(name.size() + 3), true), name); }

    // A key and its value. The most frequent ones, numbers and words, make
    // room for both at once.
    template <typename Value>
    void field(std::string_view name, const Value& v)
    {
        if constexpr (std::integral<Value> && !std::same_as<Value, bool>) {
            char* at = putKey(comma(room(name.size() + 4 + longestInteger), true), name);
            end_ = putInteger(at, static_cast<long long>(v));
        } else if constexpr (std::same_as<Value, double>) {
            char* at = putKey(comma(room(name.size() + 4 + longestNumber), true), name);
            end_ = putNumber(at, v);
        } else {
            key(name);
            value(v);
        }
    }
    void wordField(std::string_view name, std::string_view word)
    {
        char* at = putKey(comma(room(name.size() + word.size() + 6), true), name);
        end_ = putWord(at, word);
    }

    // The text written since the writer was made or last cleared.
    std::string_view text() const { return { buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get()) }; }
    // Forgets the text, keeping the room it took.
    void clear() { end_ = buffer_.get(); }

private:
    static constexpr std::size_t longestInteger = 20; // "-9223372036854775808"
    static constexpr std::size_t longestNumber = 32;  // longer than the shortest text of any double

    // The items' characters put at `at`, with no check for room; each
    // returns the end of what it put.
    static char* putKey(char* at, std::string_view name)
    {
        *at++ = '"';
        at = putName(at, name);
        *at++ = '"';
        *at++ = ':';
        return at;
    }
    static char* putWord(char* at, std::string_view name)
    {
        *at++ = '"';
        at = putName(at, name);
        *at++ = '"';
        return at;
    }
    // The characters of a name (a key, a word). Names are short: two
    // copies of fixed size that may overlap cost less than a call into the
    // C library.
    static char* putName(char* at, std::string_view name)
    {
        const char* from = name.data();
        const std::size_t size = name.size();
        if (size >= 8 && size <= 16) {
            std::memcpy(at, from, 8);
            std::memcpy(at + size - 8, from + size - 8, 8);
        } else if (size > 16 && size <= 32) {
            std::memcpy(at, from, 16);
            std::memcpy(at + size - 16, from + size - 16, 16);
        } else {
            std::memcpy(at, from, size);
        }
        return at + size;
    }

    // Most numbers of a report are below 100: they are written here, any
    // other by the library's converter.
    static char* putInteger(char* at, long long number)
    {
        if (number < 0 || number >= 100)
            return writeInteger(at, number);
        if (number >= 10)
            *at++ = static_cast<char>('0' + number / 10);
        *at++ = static_cast<char>('0' + number % 10);
        return at;
    }
    static char* writeInteger(char* at, long long number);
    static char* putNumber(char* at, double number);

    // Where at most `count` more characters go; the item sets end_ to where
    // they end.
    char* room(std::size_t count)
    {
        if (static_cast<std::size_t>(limit_ - end_) < count)
            grow(count);
        return end_;
    }
    void grow(std::size_t count);

    // The comma before an item that follows another; `commaAfter` tells
    // whether an item that follows this one needs a comma (not after a key
    // or an opening bracket).
    char* comma(char* at, bool commaAfter)
    {
        if (needsComma_)
            *at++ = ',';
        needsComma_ = commaAfter;
        return at;
    }

    void open(char bracket)
    {
        char* at = comma(room(2), false);
        *at++ = bracket;
        end_ = at;
    }

    void close(char bracket)
    {
        char* at = room(1);
        needsComma_ = true;
        *at++ = bracket;
        end_ = at;
    }

    std::unique_ptr<char[]> buffer_;
    char* end_ = nullptr;   // the end of the text written
    char* limit_ = nullptr; // the end of the buffer
    bool needsComma_ = false;
};

} // namespace orvandel::reader

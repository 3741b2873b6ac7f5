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
    void key(std::string_view name)
    {
        char* at = comma(room(name.size() + 4), false);
        *at++ = '"';
        at = put(at, name);
        *at++ = '"';
        *at++ = ':';
        end_ = at;
    }

    // A text from the report, escaped where JSON needs it.
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void value(Integer number)
    {
        integer(static_cast<long long>(number));
    }
    // A whole number as an integer, any other as the shortest text that
    // reads back as the same double.
    void value(double number);
    void value(bool flag);

    // A text of the export's own vocabulary (a kind's lowerCamelCase name),
    // which needs no escapes.
    void word(std::string_view name)
    {
        char* at = comma(room(name.size() + 3), true);
        *at++ = '"';
        at = put(at, name);
        *at++ = '"';
        end_ = at;
    }

    template <typename Value>
    void field(std::string_view name, const Value& v)
    {
        key(name);
        value(v);
    }
    void wordField(std::string_view name, std::string_view word)
    {
        key(name);
        this->word(word);
    }

    // The text written since the writer was made or last cleared.
    std::string_view text() const { return { buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get()) }; }
    // Forgets the text, keeping the room it took.
    void clear() { end_ = buffer_.get(); }

private:
    // Most numbers of a report are below 100: they are written here, any
    // other by the library's converter.
    void integer(long long number)
    {
        char* at = comma(room(longestInteger + 1), true);
        if (number < 0 || number >= 100) {
            end_ = writeInteger(at, number);
            return;
        }
        if (number >= 10)
            *at++ = static_cast<char>('0' + number / 10);
        *at++ = static_cast<char>('0' + number % 10);
        end_ = at;
    }
    static constexpr std::size_t longestInteger = 20; // "-9223372036854775808"
    static char* writeInteger(char* at, long long number);

    // Where at most `count` more characters go; the item sets end_ to where
    // they end.
    char* room(std::size_t count)
    {
        if (static_cast<std::size_t>(limit_ - end_) < count)
            grow(count);
        return end_;
    }
    void grow(std::size_t count);

    // Puts a name (a key, a word) at `at`; returns its end. Names are
    // short: two copies of fixed size that may overlap cost less than a
    // call into the C library.
    static char* put(char* at, std::string_view name)
    {
        const char* from = name.data();
        const std::size_t size = name.size();
        if (size >= 8 && size <= 16) {
            std::memcpy(at, from, 8);
            std::memcpy(at + size - 8, from + size - 8, 8);
        } else if (size >= 16 && size <= 32) {
            std::memcpy(at, from, 16);
            std::memcpy(at + size - 16, from + size - 16, 16);
        } else {
            std::memcpy(at, from, size);
        }
        return at + size;
    }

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

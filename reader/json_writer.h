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
// room.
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
        *room(1) = '\n';
        ++size_;
        needsComma_ = false;
    }

    // The key of the next value in the current object. Keys are the
    // export's own names and need no escapes.
    void key(std::string_view name)
    {
        char* at = comma(room(name.size() + 4));
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        *at++ = ':';
        finish(at);
        needsComma_ = false;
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
        char* at = comma(room(name.size() + 3));
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        finish(at);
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
    std::string_view text() const { return { buffer_.get(), size_ }; }
    // Forgets the text, keeping the room it took.
    void clear() { size_ = 0; }

private:
    // Most numbers of a report are below 100: they are written here, any
    // other by the library's converter.
    void integer(long long number)
    {
        char* at = comma(room(longestInteger));
        if (number < 0 || number >= 100) {
            finish(writeInteger(at, number));
            return;
        }
        if (number >= 10)
            *at++ = static_cast<char>('0' + number / 10);
        *at++ = static_cast<char>('0' + number % 10);
        finish(at);
    }
    static constexpr std::size_t longestInteger = 20; // "-9223372036854775808"
    static char* writeInteger(char* at, long long number);

    // Room for at most `count` more characters; finish() sets where they end.
    char* room(std::size_t count)
    {
        if (capacity_ - size_ < count)
            grow(count);
        return buffer_.get() + size_;
    }
    void finish(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.get()); }
    void grow(std::size_t count);

    // The comma before an item that follows another.
    char* comma(char* at)
    {
        if (needsComma_)
            *at++ = ',';
        needsComma_ = true;
        return at;
    }

    void open(char bracket)
    {
        char* at = comma(room(2));
        *at++ = bracket;
        finish(at);
        needsComma_ = false;
    }

    void close(char bracket)
    {
        *room(1) = bracket;
        ++size_;
        needsComma_ = true;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool needsComma_ = false;
};

} // namespace orvandel::reader

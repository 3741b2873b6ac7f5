#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

namespace orvandel::reader {

// Builds compact JSON text into a string: objects, arrays, keys and values
// in the order they are given, with the commas between them. An export
// writes millions of these, so each one is put in place with one copy.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) { }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the next value in the current object. Keys are the
    // export's own names and need no escapes.
    void key(std::string_view name)
    {
        char* at = room(name.size() + 4);
        at = comma(at);
        *at++ = '"';
        std::memcpy(at, name.data(), name.size());
        at += name.size();
        *at++ = '"';
        *at++ = ':';
        finish(at);
        needsComma_ = false;
    }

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

    template <typename Value>
    void field(std::string_view name, const Value& v)
    {
        key(name);
        value(v);
    }

private:
    void integer(long long number);

    // Room for at most `count` more characters; finish() sets where they end.
    char* room(std::size_t count)
    {
        const std::size_t used = out_.size();
        out_.resize(used + count);
        return out_.data() + used;
    }
    void finish(const char* end) { out_.resize(static_cast<std::size_t>(end - out_.data())); }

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
        out_.push_back(bracket);
        needsComma_ = true;
    }

    std::string& out_;
    bool needsComma_ = false;
};

} // namespace orvandel::reader

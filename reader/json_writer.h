#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace orvandel::reader {

// Builds compact JSON text into a string: objects, arrays, keys and values
// in the order they are given, with the commas between them.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) { }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the next value in the current object.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void value(Integer number)
    {
        integer(static_cast<long long>(number));
    }
    void value(double number); // shortest text that reads back as the same double
    void value(bool flag);

    template <typename Value>
    void field(std::string_view name, const Value& v)
    {
        key(name);
        value(v);
    }

private:
    void integer(long long number);
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string& out_;
    bool needsComma_ = false;
};

} // namespace orvandel::reader

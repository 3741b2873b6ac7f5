#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace orvandel::reader {

// Builds compact JSON text: objects, arrays, keys and values in the order
// they are given, with the commas between them, and line ends between the
// objects of JSON Lines.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // Ends a line of JSON Lines; the next value starts the next line.
    void endLine();

    // The key of the next value in the current object.
    void key(std::string_view name);

    // A text, escaped where JSON needs it.
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    void value(Integer number)
    {
        writeInteger(static_cast<long long>(number));
    }
    // A whole number as an integer, any other as the shortest text that
    // reads back as the same double.
    void value(double number);
    void value(bool flag);
    // JSON's null: no value where one could stand.
    void null();

    // A name of the export's own vocabulary (a kind's lowerCamelCase name).
    void word(std::string_view name);

    // A key and its value.
    template <typename Value>
    void field(std::string_view name, const Value& v)
    {
        key(name);
        value(v);
    }
    void wordField(std::string_view keyName, std::string_view wordName)
    {
        key(keyName);
        word(wordName);
    }

    // The text written since the writer was made or last cleared.
    std::string_view text() const { return text_; }
    // The text written, handed over: the writer starts afresh.
    std::string take()
    {
        needsComma_ = false;
        return std::exchange(text_, {});
    }
    // Forgets the text, keeping the room it took.
    void clear() { text_.clear(); }

private:
    // The comma that separates an item from the one before it in the same
    // object or array.
    void separate();
    void open(char bracket);
    void close(char bracket);
    void writeInteger(long long number);
    // A text in quotes, with the escapes JSON needs.
    void writeString(std::string_view text);
    // One of the export's own names in quotes: keys and the vocabulary's
    // names are identifiers of letters and digits, which need no escape.
    void writeName(std::string_view name);

    std::string text_;
    // Whether the next item follows another in the same object or array
    // (not at the start of one, nor right after a key).
    bool needsComma_ = false;
};

} // namespace orvandel::reader

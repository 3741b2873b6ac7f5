#pragma once

// A kind of word of the report: one table that gives every value of the
// kind its text in the report and its stable name in the JSON export and the
// summary. The generator writes a value's text, the reader recognises the
// text and the export names the value, all from the same row.

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

namespace orvandel {

template <typename Value>
struct Word {
    Value value;
    std::string_view text; // as the report writes it
    std::string_view name; // as the JSON export and the summary write it
};

template <typename Value, std::size_t N>
using WordTable = std::array<Word<Value>, N>;

// True when the rows stand in the order of their values, one row per value
// from the first row's on: then a value finds its row by its number alone.
template <typename Value, std::size_t N>
constexpr bool inValueOrder(const WordTable<Value, N>& table)
{
    using Number = std::underlying_type_t<Value>;
    for (std::size_t row = 0; row < N; ++row)
        if (static_cast<std::size_t>(static_cast<Number>(table[row].value))
            != static_cast<std::size_t>(static_cast<Number>(table[0].value)) + row)
            return false;
    return true;
}

// The place of a value's row in a table in value order, found by the
// value's number: a count kept per value of a kind is indexed by it.
template <typename Value, std::size_t N>
constexpr std::size_t rowIndex(const WordTable<Value, N>& table, Value value)
{
    using Number = std::underlying_type_t<Value>;
    return static_cast<std::size_t>(static_cast<Number>(value))
        - static_cast<std::size_t>(static_cast<Number>(table[0].value));
}

// The row of a value, found by its number; nothing for a value outside the
// table.
template <typename Value, std::size_t N>
constexpr const Word<Value>* rowOf(const WordTable<Value, N>& table, Value value)
{
    const std::size_t index = rowIndex(table, value);
    return index < N ? &table[index] : nullptr;
}

// The value whose text is `text` in a table or a part of one, the first
// such row when two values read alike.
template <typename Words>
constexpr auto valueOf(const Words& table, std::string_view text)
    -> std::optional<std::remove_cvref_t<decltype(std::begin(table)->value)>>
{
    for (const auto& word : table)
        if (word.text == text)
            return word.value;
    return std::nullopt;
}

// Each kind's header declares `constexpr const auto& wordsOf(Kind)`, which
// hands back its table; the calls below find it by the value's type.
template <typename Value>
constexpr std::string_view textOf(Value value)
{
    const auto* row = rowOf(wordsOf(Value {}), value);
    return row ? row->text : std::string_view();
}

template <typename Value>
constexpr std::string_view nameOf(Value value)
{
    const auto* row = rowOf(wordsOf(Value {}), value);
    return row ? row->name : std::string_view("unknown");
}

template <typename Value>
constexpr std::optional<Value> valueOfText(std::string_view text)
{
    return valueOf(wordsOf(Value {}), text);
}

} // namespace orvandel

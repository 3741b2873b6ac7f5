#pragma once

// What reading a part of a report gives back: the part, or what stopped the
// reading there. Nothing is thrown; a stop travels up as a value.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orvandel::reader {

// What stops the reading of a report's lines.
struct Stop {
    enum class Kind : unsigned char {
        // A line that is not what the report can hold at its place, or a
        // file that cannot be read: `reason` says what, at line `lineNumber`.
        Fault,
        // The run being read broke off without its closing line: the report
        // ends, or the next run opens, where a line of the run was expected.
        RunBrokeOff,
    };
    Kind kind = Kind::Fault;
    long lineNumber = 0;
    std::string reason;

    static Stop fault(long lineNumber, std::string reason) { return { Kind::Fault, lineNumber, std::move(reason) }; }
    bool runBrokeOff() const { return kind == Kind::RunBrokeOff; }
};

// A value read, or the stop that came instead.
template <typename Value>
class [[nodiscard]] Result {
public:
    Result(Value value)
        : state_(std::move(value))
    {
    }
    Result(Stop stop)
        : state_(std::move(stop))
    {
    }

    explicit operator bool() const { return state_.index() == 0; }
    const Value& operator*() const { return *std::get_if<Value>(&state_); }
    const Stop& stop() const { return *std::get_if<Stop>(&state_); }

private:
    std::variant<Value, Stop> state_;
};

// A part read whole, or the stop that came instead.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Stop stop)
        : stop_(std::move(stop))
    {
    }

    explicit operator bool() const { return !stop_; }
    const Stop& stop() const { return *stop_; }

private:
    std::optional<Stop> stop_;
};

} // namespace orvandel::reader

/*
 * Steps through a report's lines with at most one line read ahead, and decides what a line that is
 * not understood means. The look-ahead fills the peeked members, which the next advance takes over
 * instead of reading again, so looking ahead never loses a line. Faults end in stopInRun, which
 * may move the cursor one line on to tell a wrong line from a run that broke off.
 */
#include "reader/parse/line_cursor.h"

#include "words/line_texts.h"
#include "words/program_title.h"

namespace orvandel::reader {

namespace {

    constexpr std::size_t shownLineLength = 120;

} // namespace

std::string quotedLine(std::string_view line)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < line.size() && i < shownLineLength; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            quoted.push_back(static_cast<char>(byte));
        } else {
            quoted += "\\x";
            quoted.push_back(hexDigits[byte >> 4]);
            quoted.push_back(hexDigits[byte & 0xF]);
        }
    }
    quoted.push_back('"');
    if (line.size() > shownLineLength)
        quoted += " (cut short)";
    return quoted;
}

LineCursor::LineCursor(LineSource& lines)
    : lines_(lines)
{
}

bool LineCursor::readLine(std::string_view& line, long& number)
{
    const bool found = lines_.next(line);
    // A cut last line is already counted by the source. After three whole lines the end is number
    // 4, with or without a cut fourth line.
    number = found || lines_.cutLine() ? lines_.lineNumber() : lines_.lineNumber() + 1;
    return found;
}

void LineCursor::advance()
{
    if (peeked_) {
        peeked_ = false;
        line_ = peekedLine_;
        atEnd_ = peekedAtEnd_;
        lineNumber_ = peekedNumber_;
        return;
    }
    atEnd_ = !readLine(line_, lineNumber_);
}

// Reads the line after the current one, keeping the current line aside.
void LineCursor::peek()
{
    if (peeked_)
        return;
    // The source's text is valid only until its next call, so the current line must be copied
    // before reading on, and line_ pointed at the copy.
    heldLine_.assign(line_);
    line_ = heldLine_;
    peekedAtEnd_ = !readLine(peekedLine_, peekedNumber_);
    peeked_ = true;
}

bool LineCursor::nextLineIs(std::string_view text)
{
    peek();
    return !peekedAtEnd_ && peekedLine_ == text;
}

bool LineCursor::atLastLine()
{
    peek();
    return peekedAtEnd_;
}

bool LineCursor::atRunStart() { return isLine(lines::runBoundary) && nextLineIs(programTitle); }

Status LineCursor::fileState() const
{
    if (const auto& fault = lines_.fault())
        return *fault;
    return {};
}

Stop LineCursor::fault(const std::string& reason) { return stopInRun(reason + ": " + quotedLine(line_)); }

Stop LineCursor::expected(std::string_view what)
{
    return stopInRun("expected " + std::string(what) + ", found " + quotedLine(line_));
}

Stop LineCursor::stopInRun(std::string message)
{
    // Built before the cursor may move on, so it keeps the number of the line that was not
    // understood.
    Stop stop = Stop::fault(lineNumber_, std::move(message));
    bool brokeOff = atEnd_ || atRunStart();
    if (!brokeOff) {
        advance();
        brokeOff = atEnd_ || atRunStart();
    }
    if (const auto& fileFault = lines_.fault())
        return *fileFault;
    if (brokeOff)
        return { Stop::Kind::RunBrokeOff, lastLineBeforeBreak(), {} };
    return stop;
}

Status LineCursor::expectLine(std::string_view text, std::string_view what)
{
    if (!isLine(text))
        return expected(what);
    advance();
    return {};
}

long LineCursor::lastLineBeforeBreak() const { return atEnd_ ? lines_.lineNumber() : lineNumber_ - 1; }

} // namespace orvandel::reader

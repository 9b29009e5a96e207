#pragma once
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hohmodar::cli {

// Standard output could not take what a command wrote (a full disk, a closed pipe): the result is
// lost, which makes the command a failure.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes text to the output stream and flushes it; raises OutputError when the stream refuses it.
void WriteOut(std::FILE* stream, std::string_view text);

// Writes a message to the error stream; a failure there has nowhere else to be told.
void WriteErr(std::FILE* stream, std::string_view text);

// Narrow text as it may reach a terminal: control characters other than the tab show as "?", so a
// data file cannot drive the terminal.
std::string TerminalSafe(std::string_view narrow);

// A field of a tab-separated line, whatever stream it goes to: control characters, the tab among them,
// show as "?", so a name holding a line break or a tab cannot forge lines or fields.
std::string FieldSafe(std::string_view text);

// Narrow text as UTF-8 for the stream: made terminal-safe first when the stream is a terminal.
std::string ForStream(std::string_view narrow, bool toTerminal);

} // namespace hohmodar::cli

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

struct CliRun {
    int status = -1; // the exit status; -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs the built hohmodar-cli with these arguments, as a user would from a shell, with no input.
CliRun RunCli(const std::vector<std::string>& args);

// How else a run may start: another copy of the program, a launcher in front of it (such as setpriv, found
// on PATH), and an environment of exactly these NAME=value entries besides the sanitizers' options.
struct CliStart {
    std::filesystem::path program;     // empty: the built hohmodar-cli
    std::vector<std::string> launcher; // the launcher's name and arguments, before the program
    std::optional<std::vector<std::string>> environment; // none: this process's own
};
CliRun RunCli(const CliStart& start, const std::vector<std::string>& args);

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so the bytes arrive as
// written).
CliRun RunCliOnTerminal(const std::vector<std::string>& args);

// A fixture data folder of tests/fixtures/cli.
std::filesystem::path Fixture(const std::string& name);

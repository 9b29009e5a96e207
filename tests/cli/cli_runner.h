#pragma once
#include <filesystem>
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

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so the bytes arrive as
// written).
CliRun RunCliOnTerminal(const std::vector<std::string>& args);

// A fixture data folder of tests/fixtures/cli.
std::filesystem::path Fixture(const std::string& name);

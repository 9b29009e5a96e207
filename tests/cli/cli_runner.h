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

// Variables to set ("NAME=value") and to remove for one run, over the tests' own environment.
struct CliEnvironment {
    std::vector<std::string> set;
    std::vector<std::string> unset;
};

// Runs the built hohmodar-cli with these arguments, as a user would from a shell, with no input.
CliRun RunCli(const std::vector<std::string>& args, const CliEnvironment& environment = {});

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so the bytes arrive as
// written).
CliRun RunCliOnTerminal(const std::vector<std::string>& args, const CliEnvironment& environment = {});

// The same with the error stream on the terminal too; out then holds both, as a person sees them.
CliRun RunCliWithBothOnTerminal(const std::vector<std::string>& args);

// The same with standard output going to the file (such as /dev/full); out stays empty.
CliRun RunCliWithOutputTo(const std::vector<std::string>& args, const std::string& path);

// The same with standard output a pipe that nobody reads any more, SIGPIPE ignored.
CliRun RunCliIntoClosedPipe(const std::vector<std::string>& args);

// A fixture data folder of tests/fixtures/cli.
std::filesystem::path Fixture(const std::string& name);

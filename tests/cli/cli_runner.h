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

// The same with standard output going to the file (such as /dev/full, or NUL on Windows); out stays empty.
CliRun RunCliWithOutputTo(const std::vector<std::string>& args, const std::string& path);

// What follows is POSIX only (cli_runner_posix.cpp): Windows has no pseudo-terminal to hand a program, no
// SIGPIPE, and no launcher such as setpriv. Tests that need it stand in *_posix_test.cpp files.

// How else a run may start: another copy of the program, and a launcher in front of it (such as setpriv,
// found on PATH).
struct CliStart {
    std::filesystem::path program;     // empty: the built hohmodar-cli
    std::vector<std::string> launcher; // the launcher's name and arguments, before the program
};
CliRun RunCliAs(const CliStart& start, const std::vector<std::string>& args, const CliEnvironment& environment = {});

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so the bytes arrive as
// written).
CliRun RunCliOnTerminal(const std::vector<std::string>& args, const CliEnvironment& environment = {});

// The same with the error stream on the terminal too; out then holds both, as a person sees them.
CliRun RunCliWithBothOnTerminal(const std::vector<std::string>& args);

// The same with standard output a pipe that nobody reads any more, SIGPIPE ignored.
CliRun RunCliIntoClosedPipe(const std::vector<std::string>& args);

// A fixture data folder of tests/fixtures/cli.
inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "cli" / name;
}

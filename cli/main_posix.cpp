/*
 * POSIX entry: it fixes the code page, gathers the arguments after the program name, and fills the
 * command context with the executable's folder and the terminal state of both output streams
 * before running the command line. A std::exception that escapes is printed with the program
 * prefix and gives exit status 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/CPFix.h"
#include "cli/command_line.h"
#include "core/executable_path.h"
#include "cli/stream.h"

int main(int argc, char** argv)
{
    try {
        hohmodar::FixCodePage();
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        hohmodar::cli::CommandContext context;
        // argv[0] is passed only when it exists; the folder is the parent of the path
        // ExecutablePath returns.
        context.executableFolder = hohmodar::ExecutablePath(argc > 0 ? argv[0] : nullptr).parent_path();
        context.outIsTerminal = hohmodar::cli::IsTerminal(stdout);
        context.errIsTerminal = hohmodar::cli::IsTerminal(stderr);
        return hohmodar::cli::RunCommandLine(args, context);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hohmodar-cli: %s\n", e.what());
        return 1;
    }
}

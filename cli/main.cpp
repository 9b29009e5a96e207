/*
 * Program entry: it fixes the code page, collects the arguments after the program name, fills the
 * command context with the executable's folder and whether standard output and error are
 * terminals, and returns the command line's status as the exit status. A std::exception that
 * escapes is printed on standard error with the program prefix and ends with 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CPFix.h"
#include "cli/command_line.h"
#include "cli/executable_folder.h"

int main(int argc, char** argv)
{
    try {
        hohmodar::FixCodePage();
        // With argc 0 there is no program name to skip, and the vector is empty.
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        hohmodar::cli::CommandContext context;
        context.executableFolder = hohmodar::cli::ExecutableFolder(argc > 0 ? argv[0] : nullptr);
        context.outIsTerminal = isatty(STDOUT_FILENO) == 1;
        context.errIsTerminal = isatty(STDERR_FILENO) == 1;
        return hohmodar::cli::RunCommandLine(args, context);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hohmodar-cli: %s\n", e.what());
        return 1;
    }
}

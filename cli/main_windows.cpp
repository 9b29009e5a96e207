#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/CPFix.h"
#include "cli/command_line.h"
#include "core/executable_path.h"
#include "cli/stream.h"

namespace {

std::string Utf8(const wchar_t* wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// A console shows the colours of the terminal output where it takes escape sequences; where it does
// not, the program does without colour.
bool ColourConsole(std::FILE* stream)
{
    if (!hohmodar::cli::IsTerminal(stream))
        return false;
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    GetConsoleMode(console, &mode);
    SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    return true;
}

} // namespace

// The arguments come wide, so that a name in any script reaches the command as UTF-8, as on the other
// systems; the output streams are binary, so that "\n" stays one byte in pipes and files.
int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    try {
        hohmodar::FixCodePage();
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i)
            args.push_back(Utf8(argv[i]));
        hohmodar::cli::CommandContext context;
        context.executableFolder = hohmodar::ExecutablePath(nullptr).parent_path();
        context.outIsTerminal = ColourConsole(stdout);
        context.errIsTerminal = ColourConsole(stderr);
        return hohmodar::cli::RunCommandLine(args, context);
    } catch (const std::exception& e) {
        hohmodar::cli::WriteToStream(stderr, std::string("hohmodar-cli: ") + e.what() + "\n");
        return 1;
    }
}

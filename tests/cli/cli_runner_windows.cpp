#include "cli_runner.h"

#include <cwchar>
#include <stdexcept>
#include <utility>

#include <windows.h>

#include "core/windows_handle.h"
#include "core/windows_support.h"

namespace {

using hohmodar::OwnedHandle;
using hohmodar::WideFromUtf8;

// Made whole while the current folder is still the one the tests started in: under Wine the path of
// the build is a drive-relative one (\work\...), which a test that moves to a temporary folder on
// another drive would otherwise lose.
const std::filesystem::path kProgram = std::filesystem::absolute(std::filesystem::path(HOHMODAR_CLI).make_preferred());

// One argument as the C runtime's parser reads it back: quoted when it holds a blank or a quote (or is
// empty), a quote escaped, and backslashes doubled only where a quote follows them.
void AppendQuoted(std::wstring& line, const std::wstring& arg)
{
    if (!line.empty())
        line += L' ';
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

// Variable names are compared without case, as the system does; the entries for drives' current
// folders ("=C:=C:\...") have a name starting with '='.
std::wstring NameOf(const std::wstring& entry)
{
    return entry.substr(0, entry.find(L'=', 1));
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::wstring EnvironmentBlock(const CliEnvironment& changes)
{
    std::vector<std::wstring> names;
    for (const std::string& set : changes.set)
        names.push_back(NameOf(WideFromUtf8(set)));
    for (const std::string& unset : changes.unset)
        names.push_back(WideFromUtf8(unset));
    std::wstring block;
    wchar_t* const current = GetEnvironmentStringsW();
    for (const wchar_t* entry = current; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring name = NameOf(entry);
        bool changed = false;
        for (const std::wstring& other : names)
            changed = changed || SameName(name, other);
        if (!changed)
            block.append(entry).push_back(L'\0');
    }
    FreeEnvironmentStringsW(current);
    for (const std::string& set : changes.set)
        block.append(WideFromUtf8(set)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

SECURITY_ATTRIBUTES Inherited()
{
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof attributes;
    attributes.bInheritHandle = TRUE;
    return attributes;
}

// A pipe whose write end the program inherits; the read end stays ours.
struct Pipe {
    OwnedHandle read;
    OwnedHandle write;
};

Pipe MakePipe()
{
    SECURITY_ATTRIBUTES attributes = Inherited();
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &attributes, 0))
        throw std::runtime_error("cannot make a pipe");
    Pipe pipe{OwnedHandle(read), OwnedHandle(write)};
    SetHandleInformation(pipe.read.Get(), HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

void ReadAll(HANDLE from, std::string& into)
{
    char buffer[4096];
    DWORD got = 0;
    // Once every write end is closed, the read fails with ERROR_BROKEN_PIPE.
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0)
        into.append(buffer, got);
}

// The error stream is read on its own thread while this one reads the output, so that neither pipe
// can fill up and stop the program.
DWORD WINAPI ReadErrors(void* pipe)
{
    auto* job = static_cast<std::pair<HANDLE, std::string*>*>(pipe);
    ReadAll(job->first, *job->second);
    return 0;
}

// Runs the program with standard input NUL and standard output to output, or, when output is null,
// to a pipe read into run.out.
CliRun Run(const std::vector<std::string>& args, const CliEnvironment& environment, HANDLE output)
{
    const std::wstring program = kProgram.wstring();
    std::wstring commandLine;
    AppendQuoted(commandLine, program);
    for (const std::string& arg : args)
        AppendQuoted(commandLine, WideFromUtf8(arg));
    std::wstring block = EnvironmentBlock(environment);

    SECURITY_ATTRIBUTES attributes = Inherited();
    OwnedHandle input(
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, OPEN_EXISTING, 0, nullptr));
    Pipe out;
    if (!output)
        out = MakePipe();
    Pipe err = MakePipe();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = output ? output : out.write.Get();
    startup.hStdError = err.write.Get();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                        block.data(), nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + kProgram.string() + " (error " + std::to_string(GetLastError()) +
                                 ")");
    OwnedHandle processHandle(process.hProcess);
    CloseHandle(process.hThread);
    // Our copies of the write ends closed, the reads end when the program's do.
    out.write.Close();
    err.write.Close();
    input.Close();

    CliRun run;
    std::pair<HANDLE, std::string*> errorJob{err.read.Get(), &run.err};
    OwnedHandle errorReader(CreateThread(nullptr, 0, ReadErrors, &errorJob, 0, nullptr));
    if (!errorReader)
        throw std::runtime_error("cannot start a thread");
    if (out.read)
        ReadAll(out.read.Get(), run.out);
    WaitForSingleObject(errorReader.Get(), INFINITE);
    WaitForSingleObject(processHandle.Get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(processHandle.Get(), &code);
    // An exception status (0xC...), such as an access violation, is no exit of the program's own.
    run.status = code >= 0xC0000000u ? -1 : static_cast<int>(code);
    return run;
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const CliEnvironment& environment)
{
    return Run(args, environment, nullptr);
}

CliRun RunCliWithOutputTo(const std::vector<std::string>& args, const std::string& path)
{
    SECURITY_ATTRIBUTES attributes = Inherited();
    OwnedHandle output(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &attributes, OPEN_EXISTING, 0, nullptr));
    if (!output)
        throw std::runtime_error("cannot open " + path);
    return Run(args, {}, output.Get());
}

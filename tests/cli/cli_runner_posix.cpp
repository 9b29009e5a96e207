/*
 * Starts the built program, or another program behind a launcher, through posix_spawnp with
 * standard input on /dev/null and a chosen standard output and error, then returns its exit status
 * and what it wrote. Each public runner prepares the output end (a temporary file, a given file, a
 * pipe whose reader is closed, or a pseudo-terminal) and hands it to Spawn. Spawn builds argv and
 * the environment, starts the child, calls the drain callback and then waits. Output written to
 * files is read back only after Spawn returns, when the child has ended.
 */
#include "cli_runner.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <csignal>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

// The tests' own environment, the base that EnvironmentFor edits for each run.
extern char** environ;

namespace {

// Starts the program with the given standard output and error, and waits for it after drain() has
// read what it needs from the program.
std::vector<std::string> EnvironmentFor(const CliEnvironment& changes)
{
    // Each entry whose name (the text before its first '=') is named by a set entry or listed in
    // unset is dropped, and the set entries are then appended. For example, LANG=en_US.UTF-8 with
    // set {"LANG=C.UTF-8"} and unset {"LC_ALL"} leaves no LC_ALL and ends with LANG=C.UTF-8.
    std::vector<std::string> variables;
    const auto changed = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        for (const std::string& set : changes.set)
            if (set.substr(0, set.find('=')) == name)
                return true;
        for (const std::string& unset : changes.unset)
            if (unset == name)
                return true;
        return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!changed(*entry))
            variables.emplace_back(*entry);
    variables.insert(variables.end(), changes.set.begin(), changes.set.end());
    return variables;
}

// Standard error to a file, or, for an empty path, where standard output goes.
template <typename Drain>
int Spawn(const std::vector<std::string>& args, int outFd, const std::string& errPath, const std::vector<int>& closeInChild,
          Drain drain, const CliEnvironment& environment = {}, const CliStart& start = {})
{
    // The launcher's words come first and the program follows, so the launcher starts the program
    // with the test's arguments.
    std::vector<std::string> argvText = start.launcher;
    argvText.push_back(start.program.empty() ? std::string(HOHMODAR_CLI) : start.program.string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argvText, which must stay alive and unchanged until posix_spawnp has
    // returned.
    for (std::string& arg : argvText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The dup2 copy on descriptor 1 does not carry the O_CLOEXEC of outFd, so the program keeps
    // its output while the original descriptor stays out of it.
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    if (errPath.empty())
        posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // These closes run after the dup2 actions, so a pseudo-terminal's ends can be closed in the
    // child once they are copied onto 1 and 2.
    for (int fd : closeInChild)
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> variables = EnvironmentFor(environment);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash, which is how a launcher given by name,
    // such as setpriv, is found.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argvText[0]);

    // The drain runs before waitpid: a program writing more than a pseudo-terminal holds would
    // otherwise block, and the wait would never end.
    drain();
    int waitStatus = 0;
    while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal has no exit status and is reported as -1.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args, const CliEnvironment& environment)
{
    return RunCliAs(CliStart{}, args, environment);
}

CliRun RunCliAs(const CliStart& start, const std::vector<std::string>& args, const CliEnvironment& environment)
{
    TempFolder streams;
    const std::string errPath = (streams / "err").string();
    const int outFd = open((streams / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (outFd < 0)
        throw std::runtime_error("cannot make the output file");
    CliRun run;
    run.status = Spawn(args, outFd, errPath, {}, [] {}, environment, start);
    close(outFd);
    run.out = ReadBytes(streams / "out");
    run.err = ReadBytes(errPath);
    return run;
}

CliRun RunCliWithOutputTo(const std::vector<std::string>& args, const std::string& path)
{
    TempFolder streams;
    const std::string errPath = (streams / "err").string();
    // No O_CREAT: the file must exist, such as /dev/full, where every write fails with ENOSPC.
    const int outFd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (outFd < 0)
        throw std::runtime_error("cannot open " + path);
    CliRun run;
    run.status = Spawn(args, outFd, errPath, {}, [] {});
    close(outFd);
    run.err = ReadBytes(errPath);
    return run;
}

CliRun RunCliIntoClosedPipe(const std::vector<std::string>& args)
{
    TempFolder streams;
    const std::string errPath = (streams / "err").string();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    // With the read end closed before the program starts, its writes to standard output fail with
    // EPIPE instead of blocking.
    close(ends[0]);
    // An ignored signal stays ignored in the program started.
    struct sigaction ignore {}, former {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &former);
    CliRun run;
    run.status = Spawn(args, ends[1], errPath, {}, [] {});
    sigaction(SIGPIPE, &former, nullptr);
    close(ends[1]);
    run.err = ReadBytes(errPath);
    return run;
}

namespace {

CliRun OnTerminal(const std::vector<std::string>& args, const CliEnvironment& environment, bool errorsToo)
{
    TempFolder streams;
    // An empty errPath sends standard error to the terminal as well, so run.out holds both streams
    // interleaved.
    const std::string errPath = errorsToo ? std::string() : (streams / "err").string();
    int master = -1;
    int slave = -1;
    termios raw{};
    // Raw mode turns off echo and the translation of newlines to CR LF, so the test compares the
    // program's bytes exactly.
    cfmakeraw(&raw);
    if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    CliRun run;
    run.status = Spawn(args, slave, errPath, {master, slave}, [&] {
        // This process's copy of the slave is closed first, so the reads below end once the
        // child's copies close, instead of waiting forever.
        close(slave);
        char buffer[4096];
        // Once the program has ended and closed its side, reading fails with EIO.
        for (ssize_t got; (got = read(master, buffer, sizeof buffer)) != 0;) {
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                // Any error other than EINTR ends the reading, as does a read of zero bytes.
                break;
            }
            run.out.append(buffer, static_cast<std::size_t>(got));
        }
    }, environment);
    close(master);
    if (!errorsToo)
        run.err = ReadBytes(errPath);
    return run;
}

} // namespace

CliRun RunCliOnTerminal(const std::vector<std::string>& args, const CliEnvironment& environment)
{
    return OnTerminal(args, environment, false);
}

CliRun RunCliWithBothOnTerminal(const std::vector<std::string>& args)
{
    return OnTerminal(args, {}, true);
}

/*
 * Runs the command-line program in a child process for tests. Standard input comes from /dev/null,
 * standard output goes to a file or a pseudo-terminal, and standard error goes to a file in a
 * temporary folder. RunCli and RunCliOnTerminal each prepare the output, then call Spawn. Spawn
 * builds argv and the environment, starts the child with posix_spawnp, runs the caller's drain
 * callback and waits for the exit status. RunCli reads its file after the child ends, while
 * RunCliOnTerminal must read the terminal inside drain, before the wait.
 */
#include "cli_runner.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Starts the program with the given standard output and error, and waits for it after drain() has
// read what it needs from the program.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    // The pointers aim into the strings' own buffers, so texts must outlive them and stay
    // unchanged. The trailing null ends the list, as argv and envp require.
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The given entries, and the sanitizers' options of this process, so that a run under them behaves alike.
std::vector<std::string> EnvironmentOf(const CliStart& start)
{
    // The sanitizer entries are built even without a given environment, but Spawn then passes
    // environ and this list goes unused.
    std::vector<std::string> entries = start.environment.value_or(std::vector<std::string>());
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            entries.push_back(std::string(name) + "=" + value);
    return entries;
}

template <typename Drain>
int Spawn(const CliStart& start, const std::vector<std::string>& args, int outFd, const std::string& errPath,
          const std::vector<int>& closeInChild, Drain drain)
{
    // argv is the launcher words, then the program (HOHMODAR_CLI when none is given), then args. A
    // launcher {"valgrind"} with args {"check"} runs valgrind, the program, then check.
    std::vector<std::string> argvText = start.launcher;
    argvText.push_back(start.program.empty() ? std::string(HOHMODAR_CLI) : start.program.string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv = Pointers(argvText);
    std::vector<std::string> environmentText = EnvironmentOf(start);
    std::vector<char*> environment = Pointers(environmentText);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order. The slave's dup2 onto descriptor 1 happens before closeInChild
    // closes the original, so descriptor 1 stays open.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (int fd : closeInChild)
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = -1;
    // posix_spawnp returns an error number instead of setting errno. It searches PATH for argv[0],
    // and environ is passed when no environment was given.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(),
                                     start.environment ? environment.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argvText[0]);

    // drain runs before waitpid, so a reader can empty the terminal while the child still writes;
    // otherwise a full buffer could block the child forever.
    drain();
    int waitStatus = 0;
    // The wait is retried when a signal interrupts it. A child ended by a signal reports -1.
    while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args)
{
    return RunCli(CliStart{}, args);
}

CliRun RunCli(const CliStart& start, const std::vector<std::string>& args)
{
    TempFolder streams;
    const std::string errPath = (streams / "err").string();
    // O_CLOEXEC keeps this descriptor from staying open in the child except through its dup2 onto
    // 1, which does not carry the flag.
    const int outFd = open((streams / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (outFd < 0)
        throw std::runtime_error("cannot make the output file");
    CliRun run;
    run.status = Spawn(start, args, outFd, errPath, {}, [] {});
    close(outFd);
    run.out = ReadBytes(streams / "out");
    run.err = ReadBytes(errPath);
    return run;
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args)
{
    TempFolder streams;
    const std::string errPath = (streams / "err").string();
    int master = -1;
    int slave = -1;
    termios raw{};
    // Raw mode turns off output processing, so the bytes read back are those the program wrote,
    // with no \n turned into \r\n.
    cfmakeraw(&raw);
    if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    CliRun run;
    run.status = Spawn(CliStart{}, args, slave, errPath, {master, slave}, [&] {
        // The parent closes its slave copy here, so the child's exit is the last close of the
        // slave side and the read loop below can end.
        close(slave);
        char buffer[4096];
        // Once the program has ended and closed its side, reading fails with EIO.
        for (ssize_t got; (got = read(master, buffer, sizeof buffer)) != 0;) {
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            run.out.append(buffer, static_cast<std::size_t>(got));
        }
    });
    close(master);
    run.err = ReadBytes(errPath);
    return run;
}

std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "cli" / name;
}

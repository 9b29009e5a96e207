/*
 * Starts programs as child processes with their standard streams redirected to files, either
 * waiting for their exit status or leaving them running under an owning object. Spawn is the
 * shared path for both: everything is built before the fork, so the child only opens, duplicates
 * and execs, and it exits with 127 if any of these steps fails. Every child is asked to be killed
 * when the test process dies. BackgroundProcess keeps the child's pid until Running reaps it and
 * sets it to -1; Stop and the destructor rely on that.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Between fork and exec only async-signal-safe calls: everything is prepared before the fork.
pid_t Spawn(const std::vector<std::string>& args, const Streams& streams, bool dieWithParent)
{
    // argv borrows pointers into args, which stay valid in the child's copy of memory until execv
    // replaces it.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // execv requires the argument array to end with a null pointer.
    argv.push_back(nullptr);
    const std::string in = streams.in.string(), out = streams.out.string(), err = streams.err.string();
    // Taken before the fork so the child can tell whether this parent died before prctl took
    // effect: its parent id would then no longer match.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (dieWithParent && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent))
        _exit(127);
    const int inFd = open(in.c_str(), O_RDONLY);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // When err and out name the same file, reusing one descriptor shares one offset, so both
    // streams append in turn; two separate truncating opens would each write from offset zero over
    // the other.
    const int errFd = err == out ? outFd : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0)
        _exit(127);
    // execv does no PATH search, so args[0] must be a full path such as FindProgram gives.
    execv(argv[0], argv.data());
    _exit(127);
}

} // namespace

std::optional<std::filesystem::path> FindProgram(const std::string& name)
{
    // An unset PATH counts as empty; the system folders come after it, so PATH entries win, and
    // empty entries are skipped rather than meaning the current folder.
    std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    folders += ":/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');) {
        if (folder.empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

int RunProgram(const std::vector<std::string>& args, const Streams& streams)
{
    const pid_t pid = Spawn(args, streams, true);
    if (pid < 0)
        return -1;
    int status = 0;
    // Retries only when a signal interrupted the wait; any other error gives -1.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal gives -1, which no exit status (0 to 255) can collide with.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& args, const Streams& streams)
    : pid_(Spawn(args, streams, true))
{
}

BackgroundProcess::~BackgroundProcess()
{
    Stop();
}

bool BackgroundProcess::Running()
{
    // A failed fork (-1) and an already reaped child both count as not running.
    if (pid_ <= 0)
        return false;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has been
    // reaped.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

void BackgroundProcess::Stop(std::chrono::milliseconds grace)
{
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    // Polls every 20 ms; Running reaps the child as soon as it has ended, which also ends the loop
    // early.
    while (Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Running()) {
        kill(pid_, SIGKILL);
        // Reaps the killed child so that no zombie is left behind.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

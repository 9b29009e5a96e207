#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// The full path of a program found on PATH or in the system folders that PATH of a plain user
// leaves out (/usr/sbin holds the database server).
std::optional<std::filesystem::path> FindProgram(const std::string& name);

struct Streams {
    std::filesystem::path in = "/dev/null";
    std::filesystem::path out = "/dev/null";
    std::filesystem::path err = "/dev/null";
};

// Runs a program to its end and gives its exit status (-1 when it could not run or was killed).
int RunProgram(const std::vector<std::string>& args, const Streams& streams);

// A program that runs beside the test and is stopped when this object goes, or is killed by the
// system when the test process dies first, so that it never outlives the test.
class BackgroundProcess {
public:
    BackgroundProcess(const std::vector<std::string>& args, const Streams& streams);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Running();
    // SIGTERM, then SIGKILL if it has not ended within the grace time.
    void Stop(std::chrono::milliseconds grace = std::chrono::seconds(20));

private:
    pid_t pid_ = -1;
};

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "app/display_check.h"

// The program itself, started where no display can be reached: one line, and a non-zero exit
// instead of the window system's abort.
TEST(Program, SaysSoInOneLineWithoutADisplay)
{
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                HOHMODAR_PROGRAM + "' 2>&1";
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, program) != nullptr)
        output += buffer;
    const int status = pclose(program);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(output, std::string(hohmodar::NoDisplayMessage()) + "\n");
}

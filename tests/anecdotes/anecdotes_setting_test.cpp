#include <gtest/gtest.h>

#include "anecdotes/anecdotes_setting.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

TEST(AnecdotesSetting, TheSaveMakesTheMissingConfigurationFolder)
{
    TempFolder home;
    const std::filesystem::path file = home / ".config" / "hohmodar" / "hohmodar.ini";
    SaveAnecdotesShown(file, -7);
    EXPECT_EQ(ReadBytes(file), "[--]\r\nanecs_show=-7\r\n");
    EXPECT_EQ(LoadAnecdotesShown(file, 1), -7);

    // A folder that cannot be made leaves the save silent, and nothing behind.
    WriteBytes(home / "plain", "");
    SaveAnecdotesShown(home / "plain" / "hohmodar" / "hohmodar.ini", 3);
    EXPECT_EQ(ReadBytes(home / "plain"), "");
}

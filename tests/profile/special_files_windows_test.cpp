// The profile files of POSIX, which Windows has not; the behaviour where Windows has it is in core_tests.
#include <gtest/gtest.h>

TEST(ProfileReader, ReadsWhatCannotBeReadAsEmpty)
{
    GTEST_SKIP() << "POSIX by nature: a FIFO and a link to /dev/zero; the folder and the device cases are in core_tests on Windows";
}

TEST(ProfileWriter, ASettingsFileThatIsNoRegularFileIsNotWritten)
{
    GTEST_SKIP() << "POSIX by nature: a FIFO and links to it and to /dev/null; NUL is written in place on Windows (core_tests)";
}

TEST(ProfileWriter, ASettingsFileThatIsALinkStaysOne)
{
    GTEST_SKIP() << "POSIX by nature: symbolic links, which Windows gives only to administrators";
}

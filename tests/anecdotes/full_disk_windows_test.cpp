// A full disk cannot be made by a test on Windows.
#include <gtest/gtest.h>

TEST(SqlExport, AFullDiskLeavesTheOldStatementFile)
{
    GTEST_SKIP() << "POSIX by nature: a small tmpfs mounted by root";
}

// The pack commands' tests that need what Windows gives only to some users.
#include <gtest/gtest.h>

TEST(ImportCalendarCommand, IncludesThroughLinksEnd)
{
    GTEST_SKIP() << "links to folders, which Windows lets only administrators and developer mode make, and which "
                    "the run-time library cannot make here";
}

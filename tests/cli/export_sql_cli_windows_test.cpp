// The export run as a user without a home, which Windows has not.
#include <gtest/gtest.h>

TEST(CliExportSql, WithoutAHomeTheDefaultPlaceIsAnError)
{
    GTEST_SKIP() << "POSIX by nature: HOME, the password database and setpriv to run as a user without an entry";
}

#pragma once
// What the tests meet differently on the two systems, in one place; the tests that are POSIX by nature
// stand in #ifndef _WIN32 with a skipped test that gives the reason in their place.

#ifdef _WIN32
// A read-only file stops every user, the administrator too; a read-only folder stops nobody.
inline bool PermissionBitsBind()
{
    return true;
}
inline constexpr bool kReadOnlyFoldersBind = false;
#else
#include <unistd.h>
// Root writes whatever the permission bits say.
inline bool PermissionBitsBind()
{
    return geteuid() != 0;
}
inline constexpr bool kReadOnlyFoldersBind = true;
#endif

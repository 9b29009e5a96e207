#pragma once
// What the tests meet differently on the two systems, in one place (platform_posix.cpp and
// platform_windows.cpp); tests that are POSIX by nature stand in *_posix_test.cpp files, with skips that
// give the reason in *_windows_test.cpp.

// Whether the permission bits stop this process: root writes whatever they say; on Windows a read-only
// file stops every user, the administrator too.
bool PermissionBitsBind();

// Whether a read-only folder stops the files in it from being made; on Windows it stops nobody.
bool ReadOnlyFoldersBind();

// Why the tests cannot start a program of the build machine (the Python reference of the feasts), or
// nullptr when they can.
const char* WhyNoBuildMachinePrograms();

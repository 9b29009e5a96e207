/*
 * Answers the platform questions for Windows: permission bits always stop this process, read-only
 * folders never do, and build-machine programs cannot be started.
 */
#include "tests/support/platform.h"

bool PermissionBitsBind()
{
    return true;
}

bool ReadOnlyFoldersBind()
{
    return false;
}

const char* WhyNoBuildMachinePrograms()
{
    return "the reference is Python's dateutil, started through popen on the build machine, which a Windows "
           "program cannot start; the Linux run checks the same arithmetic";
}

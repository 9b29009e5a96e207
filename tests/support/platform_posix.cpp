/*
 * Answers the platform questions for POSIX, where only root ignores permission bits.
 */
#include "tests/support/platform.h"

#include <unistd.h>

bool PermissionBitsBind()
{
    return geteuid() != 0;
}

bool ReadOnlyFoldersBind()
{
    return true;
}

const char* WhyNoBuildMachinePrograms()
{
    return nullptr;
}

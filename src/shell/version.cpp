/*
 * Hands out the version string the build defines as VARIANTER_VERSION.
 */
#include "shell/version.h"

const char *programVersion()
{
    return VARIANTER_VERSION;
}

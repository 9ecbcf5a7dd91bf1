// The version of the programs, as the build gives it.
#pragma once

// "1.0.0"
const char *programVersion();

#!/bin/sh
# Fails when clang-format would change a C++ file of the project, naming the
# files and the command that mends them. Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
# One clang-format for all files: started once a file, it took most of a minute.
set -eu
clang_format=$1
cd "$2"
files=$(find src tools tests bench -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086 # one argument a file; the names hold no spaces
if "$clang_format" --dry-run -Werror $files >/dev/null 2>&1; then
    exit 0
fi
bad=$("$clang_format" --dry-run -Werror $files 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u | tr '\n' ' ')
# A failure that names no file (clang-format itself failed) fails as well.
echo "clang-format would change: ${bad:-(it failed; run it by hand)}" >&2
echo "Mend them with: make format   (or: clang-format -i ${bad})" >&2
exit 1

#!/bin/sh
# Fails when clang-format would change a C++ file of the project, naming the
# files and the command that mends them. Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format=$1
cd "$2"
bad=""
for file in $(find src tools tests bench -name '*.cpp' -o -name '*.h' | sort); do
    if ! "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        bad="$bad $file"
    fi
done
[ -z "$bad" ] && exit 0
echo "clang-format would change:$bad" >&2
echo "Mend them with: make format   (or: clang-format -i$bad)" >&2
exit 1

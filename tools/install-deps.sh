#!/bin/sh
# Installs the Debian packages of the named lists in the given file that are
# not yet installed: with apt-get as root, through sudo otherwise; if neither is
# possible, prints the one command that would do it and fails.
# Usage: install-deps.sh FILE LIST...   (a list starts with a line "[name]")
set -eu
file=$1
shift
wanted=" $* "
missing=""
for pkg in $(awk -v wanted="$wanted" '
    /^[[:space:]]*(#|$)/ { next }
    /^\[/ { name = substr($0, 2, index($0, "]") - 2); next }
    index(wanted, " " name " ") { print $1 }' "$file"); do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
    *" installed") ;;
    *) missing="$missing $pkg" ;;
    esac
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run="sudo"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    run="sudo"
else
    echo "Cannot install as this user. Please run:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
fi
$run apt-get update -qq
$run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing

#!/bin/sh
# Runs a test program inside a fresh temporary directory, so that no two test
# processes share a working directory (each would empty the other's vorlan.log).
dir=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-test.XXXXXX") || exit 1
cd "$dir" || exit 1
"$@"
status=$?
cd / && rm -rf "$dir"
exit $status

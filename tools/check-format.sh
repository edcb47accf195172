#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the committed .clang-format
# style, naming each file. Tables fenced with `// clang-format off` keep
# their hand alignment.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/doodle-format.log; then
    grep -o '^[^:]*\.\(cpp\|h\)' /tmp/doodle-format.log | sort -u | sed 's/^/not formatted: /'
    echo "Run: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
    exit 1
fi

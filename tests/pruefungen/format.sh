#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format
# says, and prints the command that formats it.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if ! clang-format-14 --dry-run --Werror "${dateien[@]}" 2> /tmp/morvex-format.$$; then
    grep -E '^[^ ].*: (error|warning):' /tmp/morvex-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    rm -f /tmp/morvex-format.$$
    echo "Format them with: git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i"
    exit 1
fi
rm -f /tmp/morvex-format.$$
echo "format: ${#dateien[@]} files formatted"

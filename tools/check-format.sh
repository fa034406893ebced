#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file is not as the project's .clang-format writes it, or a
# source file lacks its licence line. `make check-format` runs it; so does CI.
# To fix the format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

tila=0
mapfile -t cpp < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${cpp[@]}"; then
    echo "check-format: the files above differ from .clang-format" >&2
    tila=1
fi

mapfile -t lahteet < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.cmake' '*.sh' \
                           'CMakeLists.txt' '*/CMakeLists.txt' Makefile .ci/run)
for f in "${lahteet[@]}"; do
    if ! head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "check-format: $f has no licence line" >&2
        tila=1
    fi
done
exit $tila

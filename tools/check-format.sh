#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file is not as the project's .clang-format writes it, or a
# source file lacks its licence line. `make check-format` runs it; so does CI.
# To fix the format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

# Outside a usable git checkout there is nothing to list; that must not pass.
cpp_lista=$(git ls-files '*.cpp' '*.h')
lahde_lista=$(git ls-files '*.cpp' '*.h' '*.h.in' '*.cmake' '*.sh' \
                  'CMakeLists.txt' '*/CMakeLists.txt' Makefile .ci/run)
if [ -z "$cpp_lista" ] || [ -z "$lahde_lista" ]; then
    echo "check-format: git lists no source files" >&2
    exit 1
fi

tila=0
mapfile -t cpp <<<"$cpp_lista"
if ! clang-format --dry-run --Werror "${cpp[@]}"; then
    echo "check-format: the files above differ from .clang-format" >&2
    tila=1
fi

mapfile -t lahteet <<<"$lahde_lista"
for f in "${lahteet[@]}"; do
    if ! head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "check-format: $f has no licence line" >&2
        tila=1
    fi
done
exit $tila

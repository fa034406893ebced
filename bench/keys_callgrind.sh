#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions the engine spends on 2,000 "7" and "+" key pairs typed into a
# window, with the tapes not kept (0) and kept (1): callgrind counts only
# inside Laskuri::KasitteleLuku, listeners included, with Qt's hash seed fixed
# so that two runs count alike. Usage: bench/keys_callgrind.sh build/bench/bench_keep_tapes
set -e
bench=${1:-build/bench/bench_keep_tapes}
ulos=$(mktemp -d)
trap 'rm -rf "$ulos"' EXIT
for tila in 0 1; do
    QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 valgrind --tool=callgrind \
        --callgrind-out-file="$ulos/cg.$tila" --toggle-collect='Laskuri::KasitteleLuku*' \
        "$bench" --benchmark_filter="BM_OperaattoriNappain/$tila/" >/dev/null 2>"$ulos/log.$tila"
    printf 'keeping %s: %s instructions\n' "$tila" \
        "$(sed -n 's/.*Collected : //p' "$ulos/log.$tila")"
done

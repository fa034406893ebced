#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build-fuzz tree for a fixed number of runs, each
# from its seed corpus, and prints one line per target. New inputs go to the
# build tree (build-fuzz/corpus/<target>), never into the repository; an input
# that breaks a target is kept as build-fuzz/artifacts/<target>-crash-*.
# Usage: fuzz/aja.sh BUILD_DIR RUNS [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
rakennus=$1
kierrokset=$2
shift 2
kohteet=("$@")
[ ${#kohteet[@]} -gt 0 ] || kohteet=(luvut kuvio pica murtotuumat eraajo)

mkdir -p "$rakennus/artifacts" "$rakennus/logs"
tila=0
yhteenveto=()
for k in "${kohteet[@]}"; do
    mkdir -p "$rakennus/corpus/$k"
    loki="$rakennus/logs/$k.log"
    alku=$(date +%s)
    "$rakennus/fuzz_$k" -runs="$kierrokset" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$rakennus/artifacts/$k-" "$rakennus/corpus/$k" "fuzz/corpus/$k" \
        >"$loki" 2>&1
    rc=$?
    kesto=$(($(date +%s) - alku))
    ajot=$(sed -n 's/^stat::number_of_executed_units: *//p' "$loki" | tail -1)
    kattavuus=$(grep -o 'cov: [0-9]*' "$loki" | tail -1)
    if [ $rc -eq 0 ]; then
        tulos="ok"
    else
        tila=1
        tulos="FAILED (exit $rc): $(grep -m1 -E '^broken:|ERROR:|runtime error' "$loki")"
    fi
    yhteenveto+=("$(printf '%-12s %10s runs %5ss  %-9s %s' "$k" "${ajot:-?}" "$kesto" "$kattavuus" "$tulos")")
    echo "${yhteenveto[-1]}"
done
echo "Logs in $rakennus/logs, failing inputs in $rakennus/artifacts."
exit $tila

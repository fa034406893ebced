#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch mode on a long run of keys from standard input: wall time, CPU time
# and peak resident size by /usr/bin/time -v. The keys are the session
# 12.5+3*2-1/4= repeated to KEYS keys (default 10^7); the goal for 10^7 keys
# is under 15 s and under 64 MB.
#
#   bench/batch_stream.sh build/app/pintorel [KEYS]
set -eu

ohjelma=${1:?usage: $0 PINTOREL [KEYS]}
nappaimia=${2:-10000000}
kansio=$(mktemp -d)
trap 'rm -rf "$kansio"' EXIT

yes '12.5+3*2-1/4=' | tr -d '\n' | head -c "$nappaimia" >"$kansio/nappaimet"
/usr/bin/time -v "$ohjelma" --calc - <"$kansio/nappaimet" >"$kansio/nauha" 2>"$kansio/aika"

arvo() { sed -n "s/^[[:space:]]*$1: //p" "$kansio/aika"; }
rss=$(arvo 'Maximum resident set size (kbytes)')
echo "batch_stream: $nappaimia keys, $(wc -l <"$kansio/nauha") lines out"
echo "  wall $(arvo 'Elapsed (wall clock) time (h:mm:ss or m:ss)')," \
     "user $(arvo 'User time (seconds)') s, system $(arvo 'System time (seconds)') s," \
     "peak RSS $((rss / 1024)) MB"

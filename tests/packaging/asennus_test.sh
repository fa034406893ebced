#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a temporary prefix and checks what lands there:
# exactly the expected files, a desktop entry and AppStream data that their
# validators accept, a manual page that renders cleanly, and a program that runs.
# Arguments: build tree, application id, version, icon sizes.
set -euo pipefail
rakennus=$1 tunnus=$2 versio=$3
shift 3
koot="$*"
. "$(dirname "$0")/odotetut.sh"
tarvitse desktop-file-validate appstreamcli groff

etuliite=$(mktemp -d)
trap 'rm -rf "$etuliite"' EXIT
cmake --install "$rakennus" --prefix "$etuliite" >/dev/null
cd "$etuliite"

diff -u <(odotetut) <(find . -type f |
                      sed 's|^\./||' | LC_ALL=C sort)

desktop-file-validate "share/applications/$tunnus.desktop"
appstreamcli validate --no-net "share/metainfo/$tunnus.metainfo.xml"
grep -q "<release version=\"$versio\"" "share/metainfo/$tunnus.metainfo.xml"

# groff lists what it cannot typeset on standard error.
varoitukset=$(zcat share/man/man1/pintorel.1.gz | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$varoitukset" ] || { echo "$varoitukset"; exit 1; }
zcat share/man/man1/pintorel.1.gz | grep -q "Pintorel $versio"

[ "$(bin/pintorel --version)" = "Pintorel $versio" ]
echo "installed and valid: $etuliite"

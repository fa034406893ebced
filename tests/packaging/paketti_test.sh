#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build tree with CPack in a temporary folder
# and checks it without installing it: the control fields (dependencies from
# dpkg-shlibdeps included) and exactly the expected files under /usr.
# Arguments: build tree, application id, version, icon sizes.
set -euo pipefail
rakennus=$1 tunnus=$2 versio=$3
shift 3
koot="$*"
. "$(dirname "$0")/odotetut.sh"
tarvitse cpack dpkg-deb dpkg-shlibdeps file readelf

tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
cpack -G DEB -B "$tyo" --config "$rakennus/CPackConfig.cmake" >"$tyo/cpack.log" 2>&1 ||
    { cat "$tyo/cpack.log"; exit 1; }
paketti=$tyo/pintorel_${versio}_$(dpkg --print-architecture).deb
[ -f "$paketti" ] || { ls "$tyo"; exit 1; }

virheet=0
odota() { # field, extended regular expression a line of its value must match
    local arvo
    arvo=$(dpkg-deb -f "$paketti" "$1")
    if ! grep -Eq "$2" <<<"$arvo"; then
        echo "field $1 is '$arvo', expected /$2/"
        virheet=1
    fi
}
odota Package '^pintorel$'
odota Version "^${versio//./\\.}$"
odota Architecture "^$(dpkg --print-architecture)$"
odota Section '^math$'
odota Maintainer '^.+ <.+@.+>$'
odota Homepage '^https://'
odota Description '^Measurement calculator'
odota Depends '(^|, )libc6 \(>= '
odota Depends '(^|, )libqt6widgets6 \(>= '
odota Depends '(^|, )libqt6printsupport6 \(>= '
[ "$virheet" = 0 ]

sisalto=$(dpkg-deb -c "$paketti")
diff -u <(odotetut | sed 's|^|usr/|') \
        <(awk '$1 ~ /^-/ {print $6}' <<<"$sisalto" | sed 's|^\./||' |
          LC_ALL=C sort)
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/pintorel$' <<<"$sisalto"

# The program goes in stripped and with no search path of its own.
dpkg-deb -x "$paketti" "$tyo/puu"
grep -q ', stripped' <<<"$(file -b "$tyo/puu/usr/bin/pintorel")"
if grep -E 'RPATH|RUNPATH' <<<"$(readelf -d "$tyo/puu/usr/bin/pintorel")"; then exit 1; fi
echo "package checked: $(basename "$paketti")"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install and package tests: the files an install puts under
# its prefix, one a line, sorted. Needs $tunnus (the application id) and the
# icon sizes in $koot. The translations are inside the program.
odotetut() {
    {
        echo bin/pintorel
        echo "share/applications/$tunnus.desktop"
        echo "share/metainfo/$tunnus.metainfo.xml"
        echo "share/icons/hicolor/scalable/apps/$tunnus.svg"
        for koko in $koot; do echo "share/icons/hicolor/${koko}x${koko}/apps/$tunnus.png"; done
        echo share/man/man1/pintorel.1.gz
        echo share/doc/pintorel/copyright
    } | LC_ALL=C sort
}

# Skips the test (ctest's SKIP_RETURN_CODE) when a tool it needs is missing;
# `make test` installs them all.
tarvitse() {
    for ohjelma in "$@"; do
        if ! command -v "$ohjelma" >/dev/null; then
            echo "skipped: $ohjelma is not installed"
            exit 77
        fi
    done
}

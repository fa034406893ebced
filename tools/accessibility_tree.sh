#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what a screen reader sees of Pintorel: the AT-SPI tree of a fresh
# window with each object's role, name, description, states, value and actions.
# Runs in its own X server, session bus and accessibility bus, with settings in
# a temporary folder, so it touches nothing of the user's.
#
#   tools/accessibility_tree.sh build/app/pintorel [xdotool key ...]
#
# Keys given after the program are typed into the window before the dump, for
# example: ctrl+3 5 plus 3 Return ctrl+t F6
# Needs xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi.
set -euo pipefail

if [ -z "${PINTOREL_A11Y_INSIDE:-}" ]; then
    export PINTOREL_A11Y_INSIDE=1
    exec dbus-run-session -- "$0" "$@"
fi

ohjelma=$(realpath "${1:?usage: $0 path/to/pintorel [xdotool key ...]}")
shift
kansio=$(mktemp -d)
export XDG_CONFIG_HOME="$kansio/config" XDG_RUNTIME_DIR="$kansio/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

xserver="" vayla="" pintorel=""
trap 'kill $pintorel $vayla $xserver 2>/dev/null; rm -rf "$kansio"' EXIT
# Xvfb picks a free display itself and writes its number to the pipe.
exec {nayttofd}<> <(:)
Xvfb -displayfd "$nayttofd" -screen 0 1024x768x24 >"$kansio/xvfb.log" 2>&1 &
xserver=$!
read -r -t 10 naytto <&"$nayttofd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$naytto"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
vayla=$!
sleep 2
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ohjelma" >"$kansio/pintorel.log" 2>&1 &
pintorel=$!
sleep 3

if [ $# -gt 0 ]; then
    ikkuna=$(xdotool search --pid $pintorel | head -1)
    xdotool windowactivate --sync "$ikkuna" 2>/dev/null || true
    xdotool windowfocus "$ikkuna"
    sleep 0.5
    for avain in "$@"; do
        xdotool key "$avain"
        sleep 0.2
    done
    sleep 0.5
fi

/usr/bin/python3 - <<'PY'
import pyatspi

TILAT = ("checked", "sensitive", "focused", "selected", "pressed", "showing")

def kuvaa(o, syvyys=0):
    tilat = [pyatspi.stateToString(s) for s in o.getState().getStates()]
    lisa = ""
    try:
        lisa += " value=%r" % o.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        toiminnot = o.queryAction()
        nimet = [toiminnot.getName(i) for i in range(toiminnot.nActions)]
        if nimet:
            lisa += " actions=%s" % ",".join(nimet)
    except NotImplementedError:
        pass
    kuvaus = " (%s)" % o.description if o.description else ""
    print("%s%s %r%s [%s]%s" % ("  " * syvyys, o.getRoleName(), o.name, kuvaus,
                                 ",".join(t for t in tilat if t in TILAT), lisa))
    for i in range(o.childCount):
        lapsi = o.getChildAtIndex(i)
        if lapsi is not None:
            kuvaa(lapsi, syvyys + 1)

for sovellus in pyatspi.Registry.getDesktop(0):
    if sovellus is not None and "pintorel" in (sovellus.name or "").lower():
        kuvaa(sovellus)
PY

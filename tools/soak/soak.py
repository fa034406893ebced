#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak test: a real Pintorel window under Xvfb, driven with random X11 input.

Keys (control characters included), keypad and panel clicks, context menus,
menu commands from the keyboard, pastes of odd text, new and closed windows,
for a given time. After every step the process must live; every few seconds
the program's self-check (a build with PINTOREL_SOAK) compares the panels
with the engine and the tape rows with the entries, and resident memory is
sampled. Dialogs are dismissed with Escape. A clean exit (Quit, or the last
window closed) starts the program again; any other exit is a finding.

Usage: soak.py PROGRAM [--seconds N] [--seed N] [--out DIR]
Needs Xvfb, xdotool and xclip. Exit status 0 when nothing was found.
"""

import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

# The calculator area's regions, below the menu bar (app/laskuriikkuna.cpp).
PANEELIT = (20, 32, 223, 210)
NAPPIS = (20, 229, 223, 525)
NAUHA = (261, 63, 461, 500)
LASKIMEN_LEVEYDET = (247, 496)

NAPPAIMET = (
    list("0123456789")
    + ["period", "comma", "plus", "minus", "asterisk", "slash", "equal", "Return",
       "KP_Enter", "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_1", "KP_Decimal",
       "BackSpace", "Delete", "Escape", "Tab", "space", "Left", "Right", "Home", "End",
       "p", "P", "quotedbl", "bar", "x", "e", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+a", "ctrl+z",
       "ctrl+alt+c", "ctrl+t", "ctrl+1", "ctrl+2", "ctrl+3", "ctrl+4", "ctrl+5", "ctrl+h",
       "ctrl+j", "ctrl+m", "ctrl+i", "ctrl+bracketleft", "ctrl+at", "shift+Return",
       "alt+Left", "alt+Right", "alt+Up", "alt+Down", "ctrl+shift+Right", "Menu"]
)
# Typed as text: xdotool maps each character to a key, whatever the layout.
TEKSTIT = ["½", "é", "−", "٣", "\u202e", "\u2066", "€", "1e5", "3p6", '1"3/8', "🙂"]
LIITOKSET = [
    "12.5", "3,25", "3p6", '1"1/2', "-7", "1\t2", "1\n2\n3", "\x1b[31m4", "\u202e123",
    "\u2067x\u2069", "\x00\x01\x7f", "\u0085\u009b9", "٣٤٥", "🙂🙂", "1" * 2000, "9" * 40,
    ".5.5", "--3", "1e308", "p", '"', "  8  ", "12 345,6",
]
# Menus of the menu bar by their mnemonic, with how far down an item is picked:
# File stops before Quit (New, Close, Save, Page Setup, Print, Quit), so that
# the program rarely ends; the dialogs are among the items.
VALIKOT = {"f": 3, "e": 9, "v": 8, "w": 3, "h": 1}


class Loyto(Exception):
    pass


def aja(*komento, tarkista=False, aikaraja=10):
    try:
        return subprocess.run(komento, capture_output=True, text=True, check=tarkista,
                              timeout=aikaraja).stdout
    except subprocess.TimeoutExpired:
        return ""


class Ohjelma:
    """The program under test, its windows and its verdicts."""

    def __init__(self, polku, ymparisto, kansio):
        self.polku = polku
        self.ymparisto = ymparisto
        self.kansio = kansio
        self.tuomiot = os.path.join(kansio, "verdicts.txt")
        self.ymparisto["PINTOREL_SOAK_VERDICTS"] = self.tuomiot
        self.kaynnistykset = 0
        self.proc = None
        self.virheloki = None
        self.luetut = 0

    def kaynnista(self):
        self.kaynnistykset += 1
        self.virheloki = os.path.join(self.kansio, f"stderr-{self.kaynnistykset}.log")
        with open(self.virheloki, "w") as loki:
            self.proc = subprocess.Popen([self.polku], env=self.ymparisto, stderr=loki,
                                         stdout=subprocess.DEVNULL)
        loppu = time.time() + 60
        while time.time() < loppu:
            if self.ikkunat():
                return
            self.elaa()
            time.sleep(0.2)
        raise Loyto("no window within 60 s of start")

    def elaa(self):
        """Raises when the process has died; a clean exit returns False."""
        rc = self.proc.poll()
        if rc is None:
            return True
        with open(self.virheloki, errors="replace") as f:
            loki = f.read()
        if rc == 0 and "runtime error" not in loki and "Sanitizer" not in loki:
            return False
        raise Loyto(f"the program ended with status {rc}; see {self.virheloki}")

    def nakyvat(self):
        tunnukset = aja("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid))
        ikkunat = []
        for t in tunnukset.split():
            geom = aja("xdotool", "getwindowgeometry", "--shell", t)
            arvot = dict(r.split("=", 1) for r in geom.split() if "=" in r)
            if "WIDTH" in arvot:
                ikkunat.append((t, int(arvot["X"]), int(arvot["Y"]), int(arvot["WIDTH"]),
                                int(arvot["HEIGHT"])))
        return ikkunat

    def ikkunat(self):
        return [i for i in self.nakyvat() if i[3] in LASKIMEN_LEVEYDET and i[4] > 300]

    def muut(self):
        return [i for i in self.nakyvat() if not (i[3] in LASKIMEN_LEVEYDET and i[4] > 300)]

    def tarkista(self, aikaraja=30):
        """Asks for a self-check and returns its verdict line."""
        os.kill(self.proc.pid, signal.SIGUSR1)
        loppu = time.time() + aikaraja
        while time.time() < loppu:
            if os.path.exists(self.tuomiot):
                with open(self.tuomiot, errors="replace") as f:
                    rivit = f.read().splitlines()
                if len(rivit) > self.luetut:
                    self.luetut = len(rivit)
                    return rivit[-1]
            self.elaa()
            time.sleep(0.05)
        raise Loyto(f"no verdict within {aikaraja} s: the program hangs")

    def rss(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for rivi in f:
                if rivi.startswith("VmRSS:"):
                    return int(rivi.split()[1]) // 1024
        return 0

    def lopeta(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Ajuri:
    """Chooses and performs random steps."""

    def __init__(self, ohjelma, satunnainen, valikkorivi):
        self.o = ohjelma
        self.r = satunnainen
        self.valikkorivi = valikkorivi
        self.leikepoyta = None
        self.laskuri = {}

    def ikkuna(self):
        ikkunat = self.o.ikkunat()
        if not ikkunat:
            return None
        w = self.r.choice(ikkunat)
        aja("xdotool", "windowfocus", "--sync", w[0], aikaraja=3)
        return w

    def klikkaa(self, w, alue, nappi=1):
        x = self.r.randint(alue[0], alue[2])
        y = self.r.randint(alue[1], alue[3]) + self.valikkorivi
        if x >= w[3] or y >= w[4]:
            return
        aja("xdotool", "mousemove", "--window", w[0], str(x), str(y), "click", str(nappi))

    def askel(self):
        toimet = [
            (30, self.nappaimet), (18, self.nappis), (10, self.paneeli), (8, self.kontekstivalikko),
            (10, self.valikko), (8, self.liita), (5, self.teksti), (3, self.uusi), (3, self.sulje),
            (5, self.nauha),
        ]
        toimi = self.r.choices([t for _, t in toimet], [p for p, _ in toimet])[0]
        self.laskuri[toimi.__name__] = self.laskuri.get(toimi.__name__, 0) + 1
        toimi()
        self.siivoa()

    def nappaimet(self):
        if self.ikkuna():
            aja("xdotool", "key", "--delay", "5",
                *self.r.choices(NAPPAIMET, k=self.r.randint(1, 12)))

    def teksti(self):
        if self.ikkuna():
            aja("xdotool", "type", "--delay", "5", self.r.choice(TEKSTIT))

    def nappis(self):
        w = self.ikkuna()
        if w:
            for _ in range(self.r.randint(1, 6)):
                self.klikkaa(w, NAPPIS)

    def paneeli(self):
        w = self.ikkuna()
        if w:
            self.klikkaa(w, PANEELIT)

    def nauha(self):
        w = self.ikkuna()
        if w:
            self.klikkaa(w, NAUHA, self.r.choice([1, 1, 3]))
            self.valitse()

    def kontekstivalikko(self):
        w = self.ikkuna()
        if w:
            self.klikkaa(w, PANEELIT, 3)
            self.valitse()

    def valitse(self, enintaan=6):
        """Picks an item of an open menu, or leaves it."""
        time.sleep(0.1)
        alas = ["Down"] * self.r.randint(0, enintaan)
        aja("xdotool", "key", "--delay", "20", *alas, self.r.choice(["Return", "Return", "Escape"]))

    def valikko(self):
        valikko = self.r.choice(list(VALIKOT))
        # Close on the only window would end the program.
        if valikko == "f" and len(self.o.ikkunat()) == 1:
            self.uusi()
        if self.ikkuna():
            aja("xdotool", "key", "alt+" + valikko)
            self.valitse(VALIKOT[valikko])

    def liita(self):
        if not self.ikkuna():
            return
        teksti = self.r.choice(LIITOKSET)
        if self.leikepoyta and self.leikepoyta.poll() is None:
            self.leikepoyta.terminate()
        # xclip keeps the selection until another program takes it.
        self.leikepoyta = subprocess.Popen(
            ["xclip", "-selection", "clipboard", "-quiet", "-loops", "1"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.leikepoyta.stdin.write(teksti.encode("utf-8", "surrogatepass"))
        self.leikepoyta.stdin.close()
        time.sleep(0.05)
        aja("xdotool", "key", self.r.choice(["ctrl+v", "shift+Insert"]))

    def uusi(self):
        if len(self.o.ikkunat()) < 6 and self.ikkuna():
            aja("xdotool", "key", "ctrl+n")

    def sulje(self):
        if len(self.o.ikkunat()) > 1 and self.ikkuna():
            aja("xdotool", "key", "ctrl+w")

    def siivoa(self):
        """Escape to every dialog or menu left open, so that nothing modal stays."""
        for _ in range(4):
            time.sleep(0.05)
            muut = self.o.muut()
            if not muut:
                return
            self.laskuri["escape"] = self.laskuri.get("escape", 0) + 1
            aja("xdotool", "windowfocus", "--sync", muut[-1][0], aikaraja=3)
            aja("xdotool", "key", "Escape")


def kaynnista_xvfb():
    luku, kirjoitus = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(kirjoitus), "-screen", "0", "1600x1200x24",
                             "-nolisten", "tcp"], pass_fds=(kirjoitus,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(kirjoitus)
    with os.fdopen(luku) as f:
        naytto = f.readline().strip()
    if not naytto:
        raise SystemExit("soak: Xvfb did not start")
    return xvfb, ":" + naytto


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("ohjelma", metavar="PROGRAM")
    p.add_argument("--seconds", type=float, default=float(os.environ.get("SOAK_SECONDS", 600)))
    p.add_argument("--seed", type=int, default=int(time.time()))
    p.add_argument("--check-every", type=float, default=5.0)
    p.add_argument("--out", default=None)
    a = p.parse_args()

    kansio = a.out or tempfile.mkdtemp(prefix="pintorel-soak-")
    os.makedirs(kansio, exist_ok=True)
    koti = os.path.join(kansio, "home")
    os.makedirs(koti, mode=0o700, exist_ok=True)
    xvfb, naytto = kaynnista_xvfb()
    ymparisto = dict(os.environ, DISPLAY=naytto, HOME=koti,
                     XDG_CONFIG_HOME=os.path.join(koti, "config"),
                     XDG_DATA_HOME=os.path.join(koti, "data"),
                     XDG_RUNTIME_DIR=koti, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                     ASAN_OPTIONS="detect_leaks=0:halt_on_error=1",
                     UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    os.environ["DISPLAY"] = naytto
    print(f"soak: {a.seconds:.0f} s, seed {a.seed}, display {naytto}, logs in {kansio}", flush=True)

    o = Ohjelma(os.path.abspath(a.ohjelma), ymparisto, kansio)
    ajuri = Ajuri(o, random.Random(a.seed), valikkorivi=19)
    askeleet = tarkistukset = 0
    rss = []  # (seconds, MB, start number)
    loyto = None
    alku = time.time()
    try:
        o.kaynnista()
        seuraava = time.time()
        while time.time() - alku < a.seconds:
            ajuri.askel()
            askeleet += 1
            if not o.elaa():
                ajuri.laskuri["restart"] = ajuri.laskuri.get("restart", 0) + 1
                o.kaynnista()
                continue
            if time.time() >= seuraava:
                ajuri.siivoa()
                tuomio = o.tarkista()
                if ": ok " not in tuomio:
                    raise Loyto(tuomio)
                tarkistukset += 1
                rss.append((time.time() - alku, o.rss(), o.kaynnistykset))
                seuraava = time.time() + a.check_every
    except Loyto as e:
        loyto = str(e)
    finally:
        o.lopeta()
        if ajuri.leikepoyta and ajuri.leikepoyta.poll() is None:
            ajuri.leikepoyta.terminate()
        xvfb.terminate()

    kesto = time.time() - alku
    with open(os.path.join(kansio, "rss.csv"), "w") as f:
        f.write("seconds,rss_mb,start\n")
        for s, m, k in rss:
            f.write(f"{s:.1f},{m},{k}\n")
    print(f"steps {askeleet} in {kesto:.0f} s; self-checks passed {tarkistukset}; "
          f"program starts {o.kaynnistykset}")
    print("steps by kind: " + ", ".join(f"{k} {v}" for k, v in sorted(ajuri.laskuri.items())))
    # Memory of the longest-running start: beginning, middle, end.
    pisin = max(range(1, o.kaynnistykset + 1), key=lambda k: sum(r[2] == k for r in rss))
    otteet = [r for r in rss if r[2] == pisin]
    if len(otteet) >= 3:
        keski = otteet[len(otteet) // 2]
        print(f"RSS of start {pisin}: {otteet[0][1]} MB at {otteet[0][0]:.0f} s, "
              f"{keski[1]} MB at {keski[0]:.0f} s, {otteet[-1][1]} MB at {otteet[-1][0]:.0f} s")
    if loyto:
        print(f"FOUND: {loyto}")
        return 1
    print("nothing found")
    return 0


if __name__ == "__main__":
    sys.exit(main())

// SPDX-License-Identifier: GPL-3.0-or-later
#include "esilataus.h"

#include "fonttiperheet.h"

#include <QDBusConnection>
#include <QImageReader>

#ifdef PINTOREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

Esilataus::Esilataus(const QStringList& p) : perheet(p) {
    // Announced first, so that a window drawing early waits for the answer.
    IlmoitaRatkaistavat(perheet);
    try {
        fontit = std::thread([this] { Aja(); });
    } catch (const std::system_error&) {
        // No thread to be had: the main thread does the rest when it first
        // needs it, as it would anyway, but the announced families it must
        // resolve itself.
        RatkaisePerheet(perheet);
    }
}

Esilataus::~Esilataus() {
    Odota();
}

void Esilataus::SovellusOlemassa() {
    {
        const std::lock_guard<std::mutex> l(lukko);
        if (loppu || sovellus) return;
        sovellus = true;
    }
    herata.notify_one();
    // Connecting is mostly waiting for the bus daemon, so it gets a thread of
    // its own rather than a place in the queue below.
    try {
        vayla = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
    }
}

void Esilataus::Odota() {
    {
        const std::lock_guard<std::mutex> l(lukko);
        loppu = true;
    }
    herata.notify_one();
    if (fontit.joinable()) fontit.join();
    if (vayla.joinable()) vayla.join();
}

void Esilataus::Aja() {
#ifdef PINTOREL_FONTCONFIG
    FcInit();
#endif
    RatkaisePerheet(perheet);
    {
        std::unique_lock<std::mutex> l(lukko);
        herata.wait(l, [this] { return loppu || sovellus; });
        if (!sovellus) return;
    }
    // Any of the program's own pictures will do: asking for it without naming
    // its format is what makes Qt load the plugins, which then stay loaded.
    QImageReader(QStringLiteral(":/kuvake-16.png")).canRead();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "esilataus.h"

#include "fonttiperheet.h"

#include <QDBusConnection>

#ifdef PINTOREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

Esilataus::Esilataus(const QStringList& p) : perheet(p) {
    // Announced first, so that a window drawing early waits for the answer.
    IlmoitaRatkaistavat(perheet);
    try {
        fontit = std::thread([this] {
#ifdef PINTOREL_FONTCONFIG
            FcInit();
#endif
            RatkaisePerheet(perheet);
        });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it first needs
        // it, as it would anyway, but the announced families must be resolved
        // here.
        RatkaisePerheet(perheet);
    }
}

Esilataus::~Esilataus() {
    Odota();
}

void Esilataus::SovellusOlemassa() {
    if (loppu || vayla.joinable()) return;
    try {
        vayla = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // The menu bar connects when it is made, as it would anyway.
    }
}

void Esilataus::Odota() {
    loppu = true;
    if (fontit.joinable()) fontit.join();
    if (vayla.joinable()) vayla.join();
}

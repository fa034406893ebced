// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the batch mode's options, help and version, and Qt's own
// options, which are handed on to the window.
#pragma once

#include "eraajo.h"

#include <QString>
#include <QStringList>

#include <string>

struct Komentorivi {
    enum class Toiminto { Ikkuna, Eraajo, OhjeenTulostus, VersionTulostus, Virhe };
    Toiminto toiminto = Toiminto::Ikkuna;
    // The batch mode's settings; the locale name is one QLocale knows.
    eraajo::Asetukset eraajo;
    // For QApplication: the program name, then Qt's options in the form Qt
    // reads them ("-platform" "offscreen" for --platform=offscreen).
    QStringList qtArgumentit;
    // Why the command line was refused, as one line without the program name.
    QString virhe;
};

// An argument's bytes as text: UTF-8 as it stands, and each byte that is not
// UTF-8 as the lone surrogate U+DC80..U+DCFF, so that nothing is lost on the
// way through the parser and back.
QString ArgumenttiTekstiksi(const char* tavut);
// The bytes of an argument read by ArgumenttiTekstiksi, exactly as given.
std::string ArgumenttiTavuiksi(const QString& teksti);

// Parses the arguments, the program name first.
Komentorivi JasennaKomentorivi(const QStringList& argumentit);

// The usage text --help prints; always English, as the batch mode's output is.
QString KomentorivinOhje();

// SPDX-License-Identifier: GPL-3.0-or-later
// Copy texts of the tape.
#include "kopiointi.h"

#include "numeroteksti.h"

QString NumeerinenMuoto(const QString& soluteksti) {
    const double luku = numeroteksti::LokaaliLuku(soluteksti.toStdString());
    const QString teksti = QString::fromStdString(numeroteksti::Kuvio(luku, "#.###"));
    // The separator is whatever stands between the ones of 1.1 written with "0.0".
    const QString yksiYksi = QString::fromStdString(numeroteksti::Kuvio(1.1, "0.0"));
    // Writing 1.1 as "0.0" gives one, the separator, one, so cutting a character from each end
    // leaves the separator even if it is longer than one character.
    const QString erotin = yksiYksi.mid(1, yksiYksi.size() - 2);
    // If "#.###" leaves the separator at the end, it is cut off, for example "5." becomes "5".
    if (!erotin.isEmpty() && teksti.endsWith(erotin))
        return teksti.left(teksti.size() - erotin.size());
    return teksti;
}

QString NauhanArvoTeksti(const QString& soluteksti, int aktiivinenYksikko, bool kontekstivalikko) {
    // With kontekstivalikko set, unit 3 gives back the cell text unchanged, while unit 3 without
    // it still goes through NumeerinenMuoto.
    if (kontekstivalikko && aktiivinenYksikko > 2) return soluteksti;
    return NumeerinenMuoto(soluteksti);
}

QString KopioiOtsikko(const QString& kopioi, const QString& arvo) {
    // "Copy" and "12.5" give the text Copy  "12.5".
    return kopioi + QStringLiteral("  \"") + arvo + QLatin1Char('"');
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a tape cell into the text that the copy commands offer and copy.
#pragma once

#include <QString>

// The cell read as a locale number and written with "#.###", one trailing
// separator dropped: at most three decimals, no leading zero below 1, and an
// empty text for a blank cell or a zero.
QString NumeerinenMuoto(const QString& soluteksti);

// The value text of a tape cell for a copy: the tape's context menu keeps the
// pica and fractional-inch notations as they are; copy special always takes
// the numeric form.
QString NauhanArvoTeksti(const QString& soluteksti, int aktiivinenYksikko, bool kontekstivalikko);

// "Copy" + two spaces + the value in straight double quotes.
QString KopioiOtsikko(const QString& kopioi, const QString& arvo);

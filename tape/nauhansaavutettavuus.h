// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools (screen readers) read of the tape: the name of each
// unit's tape, the spoken text of its rows, and the header as a label.
#pragma once

#include <QString>

#include <cstdint>

// "mm tape" for the unit label "mm".
QString NauhanSaavutettavaNimi(const QString& yksikko);

// A tape cell as spoken: the operator cell says its operator in words ("plus"),
// the value cell says the operator and the value together ("plus 12.5"), so
// that a row makes sense from either cell.
// `merkki` is the row's operator code, negative for none.
QString NauhanSaavutettavaTeksti(int sarake, std::int64_t merkki, const QString& arvo);

// The name of a tape column: "Operator" or "Value".
QString NauhanSarakkeenNimi(int sarake);

// Installs the header's interface; later calls do nothing.
void AsennaNauhanSaavutettavuus();

// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the tapes side by side, one right-aligned column per shown unit,
// and the remembered page setup as text.
#pragma once

#include <QPageLayout>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class Laskuri;
class QPainter;
class QPagedPaintDevice;

// Decimals each unit's column is evened out to: inch, cm/mm, pt, pica, fraction.
inline constexpr std::array<int, 5> TulostusDesimaalit{4, 3, 3, 3, 0};

// Makes the part after the locale separator exactly `maara` characters long,
// by appending zeros (adding a separator when there is none) or by cutting,
// never by rounding. An empty text stays empty.
QString LisaaDesimaaliNollat(const QString& teksti, int maara);

// One printed column: its heading and the two cells of each row.
struct TulostusSarake {
    QString nimike;
    std::function<QString(int rivi)> operaattori;
    std::function<QString(int rivi)> arvo;
    int desimaalit = 0;
};

// Lays the columns out page after page on `g`, which paints on `laite`.
// Sets the scale factors to the device's resolution / 72 so that one layout
// unit is a point on paper. Returns the number of pages drawn: 0 when there is
// no painter, no column or no row.
int TulostaSarakkeet(QPainter* g, QPagedPaintDevice* laite,
                     const std::vector<TulostusSarake>& sarakkeet, int rivit, double& xScaleFactor,
                     double& yScaleFactor);

// The tapes of the units not hidden in `katketyt`, headed by `nimikkeet`
// (the title-cased labels, "mm" or "cm" for unit 1).
int TulostaNauhatSivuille(QPainter* g, QPagedPaintDevice* laite, const Laskuri& laskuri,
                          const std::array<bool, 5>& katketyt,
                          const std::array<QString, 5>& nimikkeet, double& xScaleFactor,
                          double& yScaleFactor);

// Prints the tapes into a PDF file at a fixed resolution; false when the file
// cannot be opened for painting.
bool TulostaPdf(const QString& polku, const Laskuri& laskuri, const std::array<bool, 5>& katketyt,
                const std::array<QString, 5>& nimikkeet, const QPageLayout& asettelu,
                int dpi = 300);

// The remembered page setup as text: page size (standard or custom), orientation,
// margins and their unit, and the printer's name. LueSivuasetus accepts only
// text in that form and leaves `ulos` and `tulostin` alone otherwise.
QString SivuasetusTeksti(const QPageLayout& asettelu, const QString& tulostin);
bool LueSivuasetus(const QString& teksti, QPageLayout& ulos, QString& tulostin);

// SPDX-License-Identifier: GPL-3.0-or-later
// The print layout of the tapes.
#include "tulostus.h"

#include "kielimoduli.h"
#include "laskuri.h"
#include "numeroteksti.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Lays out the tapes for printing and writes them to PDF. TulostaPdf opens a painter on a PDF
// printer. TulostaNauhatSivuille builds one TulostusSarake per unit that is not hidden, and each
// column's callbacks read the operator and value texts from the Laskuri. TulostaSarakkeet draws
// those columns row by row, right-aligned, starting a new page when a row reaches the foot and
// centring a page number at the bottom of each page. Lengths are set in points and scaled to
// device pixels by the device's logical DPI / 72, so the print is the same size on paper at any
// resolution.
constexpr double PisteitaTuumassa = 72;
constexpr double TekstinKoko = 9;      // points
constexpr double OtsikonVali = 3;      // points under the heading's top
constexpr double RiviVali = 2;         // points between rows
constexpr double OikeaReunus = 8;      // points left of each column's end
constexpr double AlareunanSivuja = 3;  // a page ends 3 text heights above the bottom
constexpr double AlatunnisteNosto = 2; // footer baseline above the page's bottom

// Builds a fixed-pitch Courier font whose height in device pixels is `pikseleina`. The point size
// is pixels × 72 / the device's vertical DPI, so 37.5 pixels at 300 DPI gives 9 points.
QFont TulostusFontti(double pikseleina, const QPaintDevice& laite) {
    QFont fontti(QStringLiteral("Courier"));
    fontti.setStyleHint(QFont::Monospace);
    fontti.setFixedPitch(true);
    // Given in points so that the size in device pixels is exactly 9 × the scale.
    fontti.setPointSizeF(pikseleina * PisteitaTuumassa / laite.logicalDpiY());
    return fontti;
}

} // namespace

// Example with a separator of '.' and maara 3: '1.5' splits into ['1', '5'] with a shortfall of 2
// and becomes '1.500'. '2' has one part, so the whole 3 is missing and it becomes '2.000'.
// '1.23456' is 2 too long and is cut to '1.234'.
QString LisaaDesimaaliNollat(const QString& teksti, int maara) {
    if (teksti.isEmpty()) return teksti;
    // A negative count counts as 0.
    maara = std::max(maara, 0);
    const QString erotin = QString::fromStdString(numeroteksti::Erotin());
    QStringList osat = erotin.isEmpty() ? QStringList{teksti} : teksti.split(erotin);
    // The existing decimals reduce the shortfall only when the text has exactly one separator;
    // with none, all `maara` digits are missing.
    const qsizetype vajaus = osat.size() == 2 ? maara - osat[1].size() : maara;
    if (vajaus > 0) {
        // A text without a separator gets an empty decimal part, so the join below puts the
        // separator in front of the zeros.
        if (osat.size() < 2) osat.append(QString());
        osat[1] += QString(vajaus, QLatin1Char('0'));
    } else if (vajaus < 0) {
        osat[1].truncate(maara);
    }
    return osat.join(erotin);
}

// The scale factors, font and pen are set before the empty checks, so a caller with a painter and
// a device gets the scale factors back even when 0 pages are drawn.
int TulostaSarakkeet(QPainter* g, QPagedPaintDevice* laite,
                     const std::vector<TulostusSarake>& sarakkeet, int rivit, double& xScaleFactor,
                     double& yScaleFactor) {
    if (!g || !laite) return 0;
    // Device pixels per point: a 300 DPI printer gives 300 / 72 ≈ 4.17, so the 9-point text is
    // 37.5 pixels high.
    xScaleFactor = laite->logicalDpiX() / PisteitaTuumassa;
    yScaleFactor = laite->logicalDpiY() / PisteitaTuumassa;
    const double koko = TekstinKoko * yScaleFactor;
    const QFont fontti = TulostusFontti(koko, *laite);
    g->setFont(fontti);
    g->setPen(Qt::black);
    if (sarakkeet.empty() || rivit <= 0) return 0;

    const double leveys = laite->width();
    const double korkeus = laite->height();
    // A lone column takes the left half, not the whole page.
    const double sarakeLeveys =
        leveys / static_cast<double>(std::max<std::size_t>(sarakkeet.size(), 2));
    const double reunus = OikeaReunus * xScaleFactor;

    QFont lihava = fontti;
    lihava.setBold(true);
    const QFontMetricsF mitat(fontti, laite);
    const QFontMetricsF lihavatMitat(lihava, laite);

    // Ends `teksti` `reunus` pixels left of column p's right edge by starting it at that end minus
    // its advance in the given metrics. Bold headings and regular rows therefore line up on the
    // right.
    auto oikealle = [&](std::size_t p, double y, const QString& teksti, const QFontMetricsF& m) {
        const double loppu = static_cast<double>(p + 1) * sarakeLeveys - reunus;
        g->drawText(QPointF(loppu - m.horizontalAdvance(teksti), y), teksti);
    };
    // Restores the regular font afterwards, because the rows and the footer are measured with
    // `mitat` and must be drawn in the font it measures.
    auto otsikot = [&](double y) {
        g->setFont(lihava);
        for (std::size_t p = 0; p < sarakkeet.size(); ++p)
            oikealle(p, y, sarakkeet[p].nimike, lihavatMitat);
        g->setFont(fontti);
    };
    // Centres the page number across the page and puts its baseline AlatunnisteNosto device pixels
    // above the bottom.
    auto alatunniste = [&](int sivu) {
        const QString teksti = Kielimoduli::kSivunumero().arg(sivu);
        const double w = mitat.horizontalAdvance(teksti);
        g->drawText(QPointF(leveys / 2 - w / 2, korkeus - AlatunnisteNosto), teksti);
    };

    // The headings' baseline lies one text height plus the heading gap below the top, so the
    // text's ascent stays on the page. Every new page starts again from here.
    const double alku = koko + OtsikonVali * yScaleFactor;
    double y = alku;
    otsikot(y);
    int sivu = 1;
    for (int i = 0; i < rivit; ++i) {
        // Each row's baseline is one text height and one row gap below the previous one: 37.5 + 2
        // × 4.17 ≈ 45.8 pixels at 300 DPI.
        y += koko + RiviVali * yScaleFactor;
        for (std::size_t p = 0; p < sarakkeet.size(); ++p) {
            const TulostusSarake& s = sarakkeet[p];
            // The operator and the value are joined by two spaces and right-aligned as one text.
            // In the fixed-pitch font, values evened to the same number of decimals line up on
            // their separators.
            oikealle(p, y,
                     s.operaattori(i) + QStringLiteral("  ") +
                         LisaaDesimaaliNollat(s.arvo(i), s.desimaalit),
                     mitat);
        }
        // Tested after the row, so a break after the last row leaves a page
        // with the headings and its number only.
        if (y > korkeus - AlareunanSivuja * koko) {
            // The page's number is drawn before newPage moves on, and the headings are repeated at
            // the top of the next page.
            alatunniste(sivu);
            laite->newPage();
            y = alku;
            otsikot(y);
            ++sivu;
        }
    }
    // The last page's number is drawn here, so the returned count equals the pages drawn.
    alatunniste(sivu);
    return sivu;
}

// Column order follows unit order with hidden units skipped, so a column's position need not be
// its unit number. The callbacks hold `laskuri` by reference and are only called inside
// TulostaSarakkeet, before this function returns.
int TulostaNauhatSivuille(QPainter* g, QPagedPaintDevice* laite, const Laskuri& laskuri,
                          const std::array<bool, 5>& katketyt,
                          const std::array<QString, 5>& nimikkeet, double& xScaleFactor,
                          double& yScaleFactor) {
    std::vector<TulostusSarake> sarakkeet;
    for (std::size_t u = 0; u < katketyt.size(); ++u) {
        if (katketyt[u]) continue;
        const int yksikko = static_cast<int>(u);
        sarakkeet.push_back({nimikkeet[u],
                             [&laskuri](int rivi) {
                                 return QString::fromStdString(laskuri.Rivit().OperaattoriTeksti(
                                     static_cast<std::size_t>(rivi)));
                             },
                             [&laskuri, yksikko](int rivi) {
                                 return QString::fromStdString(
                                     laskuri.ArvoTeksti(static_cast<std::size_t>(rivi), yksikko));
                             },
                             TulostusDesimaalit[u]});
    }
    // Every column gets the tape's full row count.
    return TulostaSarakkeet(g, laite, sarakkeet, static_cast<int>(laskuri.Rivit().Koko()),
                            xScaleFactor, yScaleFactor);
}

// The scale factors are only needed by TulostaSarakkeet and are thrown away here. The page count
// is not used, so the result depends only on whether the painter begins and ends.
bool TulostaPdf(const QString& polku, const Laskuri& laskuri, const std::array<bool, 5>& katketyt,
                const std::array<QString, 5>& nimikkeet, const QPageLayout& asettelu, int dpi) {
    QPrinter tulostin(QPrinter::HighResolution);
    tulostin.setOutputFormat(QPrinter::PdfFormat);
    tulostin.setOutputFileName(polku);
    tulostin.setResolution(dpi);
    tulostin.setPageLayout(asettelu);
    QPainter g;
    if (!g.begin(&tulostin)) return false;
    double xScaleFactor = 1.0;
    double yScaleFactor = 1.0;
    TulostaNauhatSivuille(&g, &tulostin, laskuri, katketyt, nimikkeet, xScaleFactor, yScaleFactor);
    return g.end();
}

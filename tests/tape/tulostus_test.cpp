// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: decimal evening, the page-setup text, and real PDFs read back with
// pdftotext for columns, decimals, headings, page breaks and footers.
#include "kiinteat.h"
#include "nauhatesti.h"
#include "tulostus.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

using nauhatesti::Nauha;

struct NollaTapaus {
    // The case's name is used both for the test instance and for printing.
    const char* nimi;
    // The separator pinned for this case; the other separator is then ordinary text.
    char erotin;
    const char* teksti;
    // The number of decimals to pad to or cut to.
    int maara;
    const char* odotettu;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const NollaTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class DesimaaliNollatTesti : public ::testing::TestWithParam<NollaTapaus> {};

TEST_P(DesimaaliNollatTesti, PadsOrCutsTheDecimals) {
    const NollaTapaus& t = GetParam();
    // The separator is pinned for the call and restored when the case ends.
    nauhatesti::Erotin erotin(t.erotin);
    EXPECT_EQ(LisaaDesimaaliNollat(QString::fromUtf8(t.teksti), t.maara).toStdString(), t.odotettu);
}

// Decimals are padded with zeros or cut without rounding, so 1.2346 with 3 becomes 1.234. A pica
// value without a separator gets one appended, as in 3p6 becoming 3p6.000. With 0 decimals the
// separator stays, as in "2.". Under ',' a '.' is plain text, so "1.5" becomes "1.5,000".
const NollaTapaus NollaTapaukset[] = {
    {"EmptyStaysEmpty", '.', "", 4, ""},
    {"WholeInchGetsFour", '.', "5", 4, "5.0000"},
    {"WholePointGetsThree", '.', "72", 3, "72.000"},
    {"ShortDecimalsPadded", '.', "1.5", 3, "1.500"},
    {"LongDecimalsCutNotRounded", '.', "1.2346", 3, "1.234"},
    {"InchWithoutLeadingZero", '.', ".0694", 4, ".0694"},
    {"TrailingSeparatorPadded", '.', "5.", 2, "5.00"},
    {"PicaWithoutSeparator", '.', "3p6", 3, "3p6.000"},
    {"PicaWithDecimals", '.', "3p6.5", 3, "3p6.500"},
    {"FractionUnchanged", '.', "1\"1/2", 0, "1\"1/2"},
    {"ZeroDecimalsKeepSeparator", '.', "2.5", 0, "2."},
    {"CommaWhole", ',', "5", 4, "5,0000"},
    {"CommaCut", ',', "1,2346", 3, "1,234"},
    {"CommaPica", ',', "3p6,5", 3, "3p6,500"},
    {"CommaZeroDecimals", ',', "2,5", 0, "2,"},
    {"DotIsNotTheCommaSeparator", ',', "1.5", 3, "1.5,000"},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, DesimaaliNollatTesti, ::testing::ValuesIn(NollaTapaukset),
                         nauhatesti::TapauksenNimi());

// ---- page setup text ----

struct AsetusTapaus {
    // The case's name is used both for the test instance and for printing.
    const char* nimi;
    // The page layout that must survive the text round trip unchanged.
    QPageLayout asettelu;
    // The printer name stored alongside the layout.
    const char* tulostin;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const AsetusTapaus& t, std::ostream* os) { *os << t.nimi; }
};

// An A5 page with four different margins, 0.5 mm minimum margins and full-page mode, so none of
// these can fall back to a default unnoticed.
QPageLayout FullPage() {
    QPageLayout a(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(1, 2, 3, 4),
                  QPageLayout::Millimeter, QMarginsF(0.5, 0.5, 0.5, 0.5));
    a.setMode(QPageLayout::FullPageMode);
    return a;
}

class SivuasetusTesti : public ::testing::TestWithParam<AsetusTapaus> {};

TEST_P(SivuasetusTesti, TextRoundTrips) {
    const AsetusTapaus& t = GetParam();
    // The text is written and then read back; reading must succeed and reproduce layout, size id,
    // full rectangle and printer exactly.
    const QString teksti = SivuasetusTeksti(t.asettelu, QString::fromUtf8(t.tulostin));
    QPageLayout luettu;
    QString tulostin;
    ASSERT_TRUE(LueSivuasetus(teksti, luettu, tulostin)) << teksti.toStdString();
    EXPECT_EQ(luettu, t.asettelu);
    EXPECT_EQ(luettu.pageSize().id(), t.asettelu.pageSize().id());
    EXPECT_EQ(luettu.fullRect(QPageLayout::Point), t.asettelu.fullRect(QPageLayout::Point));
    EXPECT_EQ(tulostin.toStdString(), t.tulostin);
    // Stored as base64 in the preferences: the text survives that too.
    const QByteArray koodattu = teksti.toUtf8().toBase64();
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(koodattu)), teksti);
}

// The printer names include an empty one and one containing a newline, '=', '%' and a non-ASCII
// letter. The text keeps one key=value per line, so these must come back intact.
const AsetusTapaus AsetusTapaukset[] = {
    {"A4Portrait",
     QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 20),
                 QPageLayout::Millimeter),
     "Toimiston laser"},
    {"LetterLandscapeInches",
     QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                 QMarginsF(0.5, 0.25, 0.5, 0.75), QPageLayout::Inch),
     ""},
    {"CustomSizeNamedPrinter",
     QPageLayout(QPageSize(QSizeF(100.3, 150.7), QPageSize::Millimeter, QStringLiteral("Kortti"),
                           QPageSize::ExactMatch),
                 QPageLayout::Portrait, QMarginsF(3, 3, 3, 3), QPageLayout::Point),
     "HP=2\nrivi %20 ä"},
    {"FullPageWithMinimumMargins", FullPage(), "pdf"},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, SivuasetusTesti, ::testing::ValuesIn(AsetusTapaukset),
                         nauhatesti::TapauksenNimi());

TEST(SivuasetusVirheet, MalformedTextIsRejectedAndLeavesTheOutputAlone) {
    const QString hyva =
        SivuasetusTeksti(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                         QStringLiteral("p"));
    // The broken texts are: empty; junk; heading only; a wrong heading; a missing key; a
    // non-numeric size; an unknown size id; orientation 2; three margins; a negative margin; a NaN
    // margin; a repeated key; a line without '='; and a custom size of zero width.
    const QString rikki[] = {
        QString(),
        QStringLiteral("roskaa"),
        hyva.section(QLatin1Char('\n'), 0, 0), // heading only
        QString(hyva).replace(QStringLiteral("Pintorel page setup 1"), QStringLiteral("Other 1")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("unit=\\d+\\n")),
                              QString()), // a key missing
        QString(hyva).replace(QRegularExpression(QStringLiteral("size=\\d+")),
                              QStringLiteral("size=A4")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("size=\\d+")),
                              QStringLiteral("size=9999")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("orientation=\\d")),
                              QStringLiteral("orientation=2")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("\\nmargins=[^\\n]*")),
                              QStringLiteral("\nmargins=1 2 3")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("\\nmargins=[^\\n]*")),
                              QStringLiteral("\nmargins=1 -2 3 4")),
        QString(hyva).replace(QRegularExpression(QStringLiteral("\\nmargins=[^\\n]*")),
                              QStringLiteral("\nmargins=1 nan 3 4")),
        QString(hyva) + QStringLiteral("mode=0\n"), // a key twice
        QString(hyva) + QStringLiteral("ei yhtasuuria\n"),
        // A custom size of zero width.
        QString(hyva)
            .replace(QRegularExpression(QStringLiteral("size=\\d+")),
                     QStringLiteral("size=%1").arg(static_cast<int>(QPageSize::Custom)))
            .replace(QRegularExpression(QStringLiteral("width=[^\\n]*")),
                     QStringLiteral("width=0")),
    };
    // A Letter landscape layout differs from the A4 text, so any partial write to `ulos` would
    // show.
    const QPageLayout alkuperainen(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                   QMarginsF());
    for (const QString& teksti : rikki) {
        QPageLayout ulos = alkuperainen;
        QString tulostin = QStringLiteral("entinen");
        // A rejected text must leave both outputs exactly as they were.
        EXPECT_FALSE(LueSivuasetus(teksti, ulos, tulostin)) << teksti.toStdString();
        EXPECT_EQ(ulos, alkuperainen);
        EXPECT_EQ(tulostin, QStringLiteral("entinen"));
    }
}

// ---- printed pages ----

std::array<QString, 5> Nimikkeet() {
    // Takes the first five headings from the list `kiinteat` returns.
    std::array<QString, 5> n;
    const auto nimikkeet = kiinteat::OtsikkoNimikkeet(10);
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = QString::fromStdString(nimikkeet[i]);
    return n;
}

QPageLayout Nollareunat(const QPageSize& koko) {
    // With zero margins the printable area is the full page.
    return QPageLayout(koko, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

QString Aja(const QStringList& argumentit) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentit);
    // A failed or timed-out run returns a marker, so comparisons fail instead of hanging or
    // matching empty text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF as pdftotext lays them out, each line's words split apart.
std::vector<std::vector<QStringList>> Sivut(const QString& pdf) {
    std::vector<std::vector<QStringList>> sivut;
    const QStringList osat =
        Aja({QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, so the text after the last one is no page and is
    // skipped.
    for (qsizetype i = 0; i + 1 < osat.size(); ++i) {
        std::vector<QStringList> rivit;
        for (const QString& rivi : osat[i].split(QLatin1Char('\n'))) {
            const QStringList sanat = rivi.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Lines with no words are dropped, so blank rows leave no trace.
            if (!sanat.isEmpty()) rivit.push_back(sanat);
        }
        sivut.push_back(rivit);
    }
    return sivut;
}

struct Sana {
    QString teksti;
    // `xMax` is the right end of the word's box in points.
    double xMax;
    // `yMax` is the bottom of the word's box in points.
    double yMax;
};

// Each word of the first page with the right end of its box, in points.
std::vector<Sana> Sanat(const QString& pdf) {
    std::vector<Sana> sanat;
    const QString html = Aja({QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                              pdf, QStringLiteral("-")});
    // The captured words keep pdftotext's HTML escaping, so searches escape their text to match.
    static const QRegularExpression malli(
        QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"[^\"]+\" xMax=\"([^\"]+)\" "
                       "yMax=\"([^\"]+)\">([^<]*)</word>"));
    for (auto m = malli.globalMatch(html); m.hasNext();) {
        const auto osuma = m.next();
        sanat.push_back(
            {osuma.captured(3), osuma.captured(1).toDouble(), osuma.captured(2).toDouble()});
    }
    return sanat;
}

class TulostusTesti : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kansio.isValid()); }

    // Prints through a QPrinter as the window does; returns the pages drawn.
    int Tulosta(const Nauha& nauha, const std::array<bool, 5>& katketyt,
                const QPageLayout& asettelu, int dpi) {
        // The resolution is set after choosing high resolution, so every scale factor derives from
        // `dpi`.
        QPrinter tulostin(QPrinter::HighResolution);
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(pdf);
        tulostin.setResolution(dpi);
        tulostin.setPageLayout(asettelu);
        // The painter is destroyed before the printer at return, which finishes the PDF before it
        // is read back.
        QPainter g(&tulostin);
        // The scale factors are written back into the fixture's fields.
        return TulostaNauhatSivuille(&g, &tulostin, nauha.laskuri, katketyt, Nimikkeet(),
                                     xScaleFactor, yScaleFactor);
    }

    nauhatesti::Erotin erotin{'.'};
    QTemporaryDir kansio;
    QString pdf = kansio.filePath(QStringLiteral("nauha.pdf"));
    // The scale factor is device pixels per point, so 300 dpi yields 300/72.
    double xScaleFactor = 1.0;
    double yScaleFactor = 1.0;
};

TEST_F(TulostusTesti, MultiPageTapeHasColumnsDecimalsHeadingsAndFooters) {
    Nauha nauha(2);
    // 72 pt is 1 in, 25.4 mm, 6p0 and 1". With 36 pt added, the total is 80·72 + 36 = 5796 pt,
    // which is 80.5 in, 2044.7 mm and 483p0.
    for (int i = 0; i < 80; ++i)
        nauha.Syota({"72+"});
    nauha.Syota({"36="});
    // The empty set of flags shows all five units.
    ASSERT_TRUE(TulostaPdf(pdf, nauha.laskuri, {}, Nimikkeet(),
                           Nollareunat(QPageSize(QPageSize::A4)), 300));

    const auto sivut = Sivut(pdf);
    ASSERT_EQ(sivut.size(), 2u);
    // Two of the headings are two words each, so seven words in all.
    const QStringList otsikot = {"Decimal", "Inch", "mm", "Pt", "Pica", "Fractional", "Inch"};
    const QStringList ensimmainen = {"1.0000", "25.400", "72.000", "6p0.000", "1\""};
    const QStringList plus = {"+",      "1.0000", "+",       "25.400", "+",
                              "72.000", "+",      "6p0.000", "+",      "1\""};
    for (std::size_t s = 0; s < sivut.size(); ++s) {
        SCOPED_TRACE(s);
        ASSERT_GE(sivut[s].size(), 3u);
        EXPECT_EQ(sivut[s].front(), otsikot);
        // The footer is the page number between dashes.
        EXPECT_EQ(sivut[s].back(), (QStringList{"-", QString::number(s + 1), "-"}));
    }
    EXPECT_EQ(sivut[0][1], ensimmainen);
    EXPECT_EQ(sivut[0][2], plus);
    const auto& loppu = sivut[1];
    ASSERT_GE(loppu.size(), 5u);
    EXPECT_EQ(loppu[loppu.size() - 4], plus);
    EXPECT_EQ(loppu[loppu.size() - 3], (QStringList{"+", ".5000", "+", "12.700", "+", "36.000", "+",
                                                    "3p0.000", "+", "\"1/2"}));
    EXPECT_EQ(loppu[loppu.size() - 2], (QStringList{"=", "80.5000", "=", "2044.700", "=",
                                                    "5796.000", "=", "483p0.000", "=", "80\"1/2"}));
    // The blank row prints as two spaces: no words of its own.
    std::size_t rivit = 0;
    // Each page's heading and footer lines are discounted. The tape's blank row has no words,
    // which accounts for the −1.
    for (const auto& s : sivut)
        rivit += s.size() - 2;
    EXPECT_EQ(rivit, nauha.laskuri.Rivit().Koko() - 1);
}

struct SarakeTapaus {
    const char* nimi;
    // A true flag hides that unit, as in the case that shows only Inch, Pt and Inch.
    std::array<bool, 5> katketyt;
    // The heading's last word locates the heading's right end.
    std::vector<const char*> otsikonLoput; // last word of each shown heading
    std::vector<const char*> arvot;        // the first row's value in each column
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const SarakeTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class SarakkeetTesti : public TulostusTesti, public ::testing::WithParamInterface<SarakeTapaus> {};

TEST_P(SarakkeetTesti, ShownUnitsShareThePageRightAligned) {
    const SarakeTapaus& t = GetParam();
    Nauha nauha(2);
    nauha.Syota({"72+", "3="});
    const QPageLayout asettelu = Nollareunat(QPageSize(QPageSize::A4));
    ASSERT_EQ(Tulosta(nauha, t.katketyt, asettelu, 300), 1);
    EXPECT_DOUBLE_EQ(xScaleFactor, 300.0 / 72);
    EXPECT_DOUBLE_EQ(yScaleFactor, 300.0 / 72);

    const std::vector<Sana> sanat = Sanat(pdf);
    // The printable width in whole device pixels, back in points.
    const double leveys =
        std::floor(asettelu.fullRect(QPageLayout::Point).width() * 300 / 72) * 72 / 300;
    // A lone column is given half the page, so its right end lies mid-page.
    const std::size_t k = std::max<std::size_t>(t.otsikonLoput.size(), 2);
    // The first word with this text below `y` and right of `x`.
    auto loppu = [&](const char* teksti, double x, double y) {
        // Returns the first word with this text that ends right of `x` and below `y`. A miss
        // returns −1, which fails the closeness checks.
        for (const Sana& s : sanat)
            if (s.teksti == QString::fromUtf8(teksti).toHtmlEscaped() && s.xMax > x && s.yMax > y)
                return s;
        return Sana{"<puuttuu>", -1, -1};
    };
    for (std::size_t p = 0; p < t.otsikonLoput.size(); ++p) {
        SCOPED_TRACE(p);
        // Column p ends 8 pt short of its share of the width. On a 600 pt page with 3 columns,
        // column 0 ends at 600/3 − 8 = 192.
        const double odotettu = static_cast<double>(p + 1) * leveys / static_cast<double>(k) - 8;
        const double edellinen = static_cast<double>(p) * leveys / static_cast<double>(k);
        const Sana otsikko = loppu(t.otsikonLoput[p], edellinen, 0);
        // The value is looked for only below the heading's bottom, so the heading itself cannot
        // match.
        const Sana arvo = loppu(t.arvot[p], edellinen, otsikko.yMax + 1);
        EXPECT_NEAR(otsikko.xMax, odotettu, 0.3) << t.otsikonLoput[p];
        EXPECT_NEAR(arvo.xMax, odotettu, 0.3) << t.arvot[p];
    }
}

const SarakeTapaus SarakeTapaukset[] = {
    {"AllFive",
     {},
     {"Inch", "mm", "Pt", "Pica", "Inch"},
     {"1.0000", "25.400", "72.000", "6p0.000", "1\""}},
    {"HiddenUnitsLeaveNoColumn",
     {false, true, false, true, false},
     {"Inch", "Pt", "Inch"},
     {"1.0000", "72.000", "1\""}},
    {"LoneUnitEndsMidPage", {true, true, false, true, true}, {"Pt"}, {"72.000"}},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, SarakkeetTesti, ::testing::ValuesIn(SarakeTapaukset),
                         nauhatesti::TapauksenNimi());

// At 72 dpi on a page 200 pt high a row's baseline is 12 + 11 n, and the page
// ends once it passes 200 − 27: the 15th row is the last on the first page.
struct SivunvaihtoTapaus {
    const char* nimi;
    int rivit;
    int sivut;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const SivunvaihtoTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class SivunvaihtoTesti : public TulostusTesti,
                         public ::testing::WithParamInterface<SivunvaihtoTapaus> {};

TEST_P(SivunvaihtoTesti, BreakAfterTheLastRowLeavesAHeadingsOnlyPage) {
    const SivunvaihtoTapaus& t = GetParam();
    Nauha nauha(2);
    for (int i = 0; i < t.rivit; ++i)
        nauha.Syota({"1+"});
    // `ExactMatch` keeps the 300×200 pt page from snapping to a standard size. At 72 dpi, device
    // pixels are points.
    const QPageSize koko(QSizeF(300, 200), QPageSize::Point, QString(), QPageSize::ExactMatch);
    EXPECT_EQ(Tulosta(nauha, {true, true, false, true, true}, Nollareunat(koko), 72), t.sivut);

    const auto sivut = Sivut(pdf);
    ASSERT_EQ(sivut.size(), static_cast<std::size_t>(t.sivut));
    // The first page holds up to 15 rows plus its heading and footer lines.
    EXPECT_EQ(sivut[0].size(), static_cast<std::size_t>(std::min(t.rivit, 15) + 2));
    if (t.sivut == 2) {
        // Only the Pt column is shown, so page 2 repeats the "Pt" heading. With exactly 15 rows it
        // holds no rows at all.
        std::vector<QStringList> toinen{{"Pt"}};
        for (int i = 15; i < t.rivit; ++i)
            toinen.push_back({"+", "1.000"});
        toinen.push_back({"-", "2", "-"});
        EXPECT_EQ(sivut[1], toinen);
    }
}

const SivunvaihtoTapaus SivunvaihtoTapaukset[] = {
    {"FourteenRowsOnePage", 14, 1},
    {"FifteenRowsBreakAfterTheLast", 15, 2},
    {"SixteenRowsContinue", 16, 2},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, SivunvaihtoTesti, ::testing::ValuesIn(SivunvaihtoTapaukset),
                         nauhatesti::TapauksenNimi());

TEST_F(TulostusTesti, NothingIsDrawnWithoutShownUnitsOrRows) {
    Nauha tyhja(2);
    // An empty tape draws no page, yet the scale factors are still set.
    EXPECT_EQ(Tulosta(tyhja, {}, Nollareunat(QPageSize(QPageSize::A4)), 300), 0);
    EXPECT_DOUBLE_EQ(yScaleFactor, 300.0 / 72);

    Nauha nauha(2);
    nauha.Syota({"5+"});
    // With every unit hidden nothing is drawn; at 144 dpi the factor is 2.
    EXPECT_EQ(
        Tulosta(nauha, {true, true, true, true, true}, Nollareunat(QPageSize(QPageSize::A4)), 144),
        0);
    EXPECT_DOUBLE_EQ(xScaleFactor, 2.0);

    // No printer surface (the dialog was cancelled): the scale factors stay.
    double x = 1.0;
    double y = 1.0;
    // Without a painter and printer the call draws nothing and leaves the factors untouched.
    EXPECT_EQ(TulostaNauhatSivuille(nullptr, nullptr, nauha.laskuri, {}, Nimikkeet(), x, y), 0);
    EXPECT_EQ(x, 1.0);
}

} // namespace

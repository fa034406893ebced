// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers: the hue circle, transparency bytes, outlines that stay
// inside their box, and text placed on its baseline.
#include "piirto.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One hue-circle case: h, s and v all run from 0 to 1, and odotettu is the opaque RGB expected.
struct Savy {
    const char* nimi;
    double h, s, v;
    QRgb odotettu;
};
// gtest uses this to print a case by its name instead of its raw bytes.
void PrintTo(const Savy& p, std::ostream* os) {
    *os << p.nimi;
}

class HsvTesti : public testing::TestWithParam<Savy> {};

TEST_P(HsvTesti, GivesTheStandardColour) {
    const Savy& p = GetParam();
    const QColor c = Hsv(p.h, p.s, p.v);
    // On failure, the colour actually produced is printed in hex.
    EXPECT_EQ(c.rgb(), p.odotettu) << std::hex << c.rgb();
    // Hsv always gives a fully opaque colour.
    EXPECT_EQ(c.alpha(), 255);
}

// Hue is a fraction of the circle. For example, -0.25 wraps to 0.75, which is 270 degrees, where
// red is half of full (128). PanelBorder at 0.6 is 216 degrees: blue is 255, red is 255×0.2 = 51,
// and green is 51 + 0.4×204 ≈ 133.
const Savy Savyt[] = {
    {"RedAtZero", 0, 1, 1, qRgb(255, 0, 0)},
    {"FullCircleIsRedAgain", 1.0, 1, 1, qRgb(255, 0, 0)},
    {"Green", 1.0 / 3, 1, 1, qRgb(0, 255, 0)},
    {"Blue", 2.0 / 3, 1, 1, qRgb(0, 0, 255)},
    {"NegativeHueWraps", -0.25, 1, 1, qRgb(128, 0, 255)},
    {"PanelBorder", 0.6, 0.8, 1, qRgb(51, 133, 255)},
    {"UnsaturatedIsGrey", 0.3, 0, 0.5, qRgb(128, 128, 128)},
    {"TapeShading", 0, 0.5, 1, qRgb(255, 128, 128)},
};
// Each case is named after its nimi, so the names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Piirto, HsvTesti, testing::ValuesIn(Savyt),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(Piirto, TransparencyByteIsTheComplementOfAlpha) {
    // The second argument is a transparency byte, so alpha is 255 − 0xBB = 68, and the colour
    // bytes pass through unchanged.
    const QColor laatta = Vari(0x333333, 0xBB);
    EXPECT_EQ(laatta.alpha(), 68);
    EXPECT_EQ(laatta.red(), 0x33);
    // Without a transparency byte the colour is fully opaque.
    const QColor umpi = Vari(0x102030);
    EXPECT_EQ(umpi.rgba(), qRgba(0x10, 0x20, 0x30, 255));
    EXPECT_EQ(Vari(0, 255).alpha(), 0);
}

// A fully transparent premultiplied canvas, so any pixel with nonzero alpha was painted.
QImage Tyhja(int w, int h) {
    QImage kuva(w, h, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    return kuva;
}

TEST(Piirto, OutlineStaysInsideItsBox) {
    QImage kuva = Tyhja(24, 24);
    {
        QPainter g(&kuva);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::red, 3));
        // Radii of 0 give square corners, so the stroke can be checked along straight edges.
        ReunaPyoristetty(g, QRectF(2, 2, 20, 20), 0, 0);
    }
    const QRgb punainen = qRgb(255, 0, 0);
    // The 3-pixel stroke covers rows 2..4 and columns 19..21, nothing outside.
    EXPECT_EQ(kuva.pixel(12, 2), punainen);
    // The outer edge of the 3-pixel stroke lies on the box edge and its inner edge two pixels in,
    // so the stroke is not centred on the box boundary.
    EXPECT_EQ(kuva.pixel(12, 4), punainen);
    EXPECT_EQ(qAlpha(kuva.pixel(12, 1)), 0);
    EXPECT_EQ(qAlpha(kuva.pixel(12, 5)), 0);
    EXPECT_EQ(kuva.pixel(21, 12), punainen);
    EXPECT_EQ(qAlpha(kuva.pixel(22, 12)), 0);
    EXPECT_EQ(qAlpha(kuva.pixel(18, 12)), 0);
}

// The y given to TekstiPerusviivalle is the baseline, not the top of the text box.
TEST(Piirto, TextSitsOnItsBaseline) {
    QImage kuva = Tyhja(40, 40);
    {
        QPainter g(&kuva);
        g.setPen(Qt::black);
        g.setFont(OletusFontti(20));
        TekstiPerusviivalle(g, 5, 30, QStringLiteral("H"));
    }
    // ylin ends as the first row holding more than half-opaque ink, and alin as the last.
    int alin = -1, ylin = -1;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            if (qAlpha(kuva.pixel(x, y)) > 128) {
                if (ylin < 0) ylin = y;
                alin = y;
            }
    // An "H" has no descender, so with a baseline of 30 its lowest inked row is 29.
    EXPECT_EQ(alin, 29);
    // The top of the glyph lies well below the top of the image, so the text was not placed from
    // its top-left corner.
    EXPECT_GE(ylin, 12);
    // OletusFontti's size is in pixels, not points.
    EXPECT_EQ(OletusFontti(20).pixelSize(), 20);
}

// One-character labels are measured without shaping; centring them must not
// move: the width is the shaped text's, to the last fraction, at the keypad's
// and the panels' sizes.
TEST(Piirto, OneCharacterIsAsWideAsItsShapedText) {
    // Every character is checked at each of the three sizes; an exact double comparison is used,
    // with no tolerance.
    for (const int koko : {9, 13, 15})
        for (const QChar c :
             QStringLiteral("0123456789.,pP\"/+\u2212\u00d7\u00f7\u232b\u2327\u2305 ")) {
            // The traces name the size and the character code of any failing case.
            SCOPED_TRACE(koko);
            SCOPED_TRACE(static_cast<int>(c.unicode()));
            const QFont f = OletusFontti(koko);
            EXPECT_EQ(TekstinLeveys(f, QString(c)), QFontMetricsF(f).horizontalAdvance(QString(c)));
        }
    // Longer text must measure wider, so the single-character path is not reused for whole
    // strings.
    EXPECT_GT(TekstinLeveys(OletusFontti(15), QStringLiteral("mm")),
              TekstinLeveys(OletusFontti(15), QStringLiteral("m")));
}

// The canvases' text may be drawn from raw fonts scaled from an engine Qt
// already has, rather than through Qt's shaper. Whichever way a text goes, it
// must come out as Qt draws it, pixel for pixel, and measure as Qt measures
// it: labels, panel values, text the shaper kerns or joins, right-to-left and
// combining text, a decorated font, and a painter at a pixel ratio of 2.
TEST(Piirto, TextIsDrawnAndMeasuredAsQtDrawsIt) {
    // The texts include ones that kern, that form a ligature, a combining accent, right-to-left
    // scripts mixed with a digit, and a wide ideograph.
    const QStringList tekstit = {QStringLiteral("0"),
                                 QStringLiteral("7"),
                                 QStringLiteral("\u232b"),
                                 QStringLiteral("Fr"),
                                 QStringLiteral("12.5"),
                                 QStringLiteral("-98,765.4321"),
                                 QStringLiteral("3p6.5"),
                                 QStringLiteral("\"91/128"),
                                 QStringLiteral("decimal inch"),
                                 QStringLiteral("Dezimalzoll"),
                                 QStringLiteral("AV Ty To"),
                                 QStringLiteral("office fl"),
                                 QStringLiteral("e\u0301"),
                                 QStringLiteral("\u0645\u0645"),
                                 QStringLiteral("\u05d0 1"),
                                 QStringLiteral("\u4e2d")};
    // The underline checks that a decoration is drawn the same way as Qt draws it.
    QFont alleviivattu = Fontti(QStringLiteral("DejaVu Sans"), 13);
    alleviivattu.setUnderline(true);
    // The application font's own face by name, a family Qt substitutes, another
    // face, the application font, and one with a decoration.
    const QList<QFont> fontit = {Fontti(QStringLiteral("DejaVu Sans"), 9),
                                 Fontti(QStringLiteral("DejaVu Sans"), 13),
                                 Fontti(QStringLiteral("Lucida Grande"), 9),
                                 Fontti(QStringLiteral("Lucida Grande"), 13),
                                 Fontti(QStringLiteral("DejaVu Serif"), 11),
                                 OletusFontti(15),
                                 alleviivattu};
    // 7 fonts × 2 pixel ratios × 2 directions × 16 texts gives 448 pixel comparisons and 448 width
    // comparisons.
    for (const QFont& f : fontit)
        for (const qreal suhde : {1.0, 2.0})
            for (const Qt::LayoutDirection suunta : {Qt::LeftToRight, Qt::RightToLeft})
                for (const QString& t : tekstit) {
                    SCOPED_TRACE(f.key().toStdString() + " " + t.toStdString());
                    SCOPED_TRACE(suhde);
                    // Room for the longest text at 13 pixels; at ratio 2 the image counts as 80 ×
                    // 20 logical pixels.
                    QImage meidan(160, 40, QImage::Format_ARGB32_Premultiplied);
                    meidan.setDevicePixelRatio(suhde);
                    meidan.fill(Qt::white);
                    // The copy shares the same size, ratio and white fill, and it detaches when
                    // painted, so both images start identical.
                    QImage qtn = meidan;
                    {
                        QPainter g(&meidan);
                        g.setLayoutDirection(suunta);
                        g.setPen(QColor(40, 60, 200));
                        g.setFont(f);
                        // A fractional x of 3.25 checks that subpixel placement matches Qt's as
                        // well.
                        TekstiPerusviivalle(g, 3.25, 24, t);
                    }
                    {
                        QPainter g(&qtn);
                        g.setLayoutDirection(suunta);
                        g.setPen(QColor(40, 60, 200));
                        g.setFont(f);
                        g.drawText(QPointF(3.25, 24), t);
                    }
                    // QImage equality compares every pixel, so a single differing pixel fails the
                    // case.
                    EXPECT_TRUE(meidan == qtn);
                    EXPECT_EQ(TekstinLeveys(f, t), QFontMetricsF(f).horizontalAdvance(t));
                }
}

// The program's pictures in binary PPM: read as written, and anything else
// refused rather than half read.
TEST(Piirto, PpmPicturesAreReadWholeOrNotAtAll) {
    // Two pixels' worth of raw RGB bytes, one byte per channel.
    const QByteArray pikselit("\x01\x02\x03\xfa\xfb\xfc", 6);
    struct Tapaus {
        const char* nimi;
        QByteArray sisalto;
        bool luettava;
    };
    // luettava says whether LuePpm should accept the file. Exactly one whitespace byte follows the
    // maximum value; the pixel bytes after it are raw even when they look like spaces or "#".
    // Anything short, ASCII, 16-bit, zero-sized or missing that separator must come back null.
    const Tapaus tapaukset[] = {
        {"Plain", "P6\n2 1\n255\n" + pikselit, true},
        {"CommentsAndSpaces", "P6 # made by hand\n 2\t1\r\n# max\n255\n" + pikselit, true},
        {"PixelsThatLookLikeWhitespace", "P6\n2 1\n255\n" + QByteArray("\n \t\r#\n", 6), true},
        {"TruncatedPixels", "P6\n2 1\n255\n" + pikselit.left(5), false},
        {"AsciiPpm", "P3\n2 1\n255\n1 2 3 250 251 252\n", false},
        {"SixteenBits", "P6\n2 1\n65535\n" + pikselit + pikselit, false},
        {"NoWidth", "P6\n0 1\n255\n", false},
        {"HugeHeaderLittleData", "P6\n99999 99999\n255\n" + pikselit, false},
        {"HeaderOnly", "P6\n2 1\n255", false},
        {"NoSpaceAfterHeader", "P6\n2 1\n255" + pikselit, false},
        {"Empty", "", false},
    };
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    for (const Tapaus& t : tapaukset) {
        // Each case gets its own file, named after the case.
        const QString polku = kansio.filePath(QString::fromLatin1(t.nimi) + QStringLiteral(".ppm"));
        QFile tiedosto(polku);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(t.sisalto);
        tiedosto.close();
        const QImage kuva = LuePpm(polku);
        // A readable file must give a non-null image, and an unreadable one a null image, never a
        // partial one.
        EXPECT_EQ(!kuva.isNull(), t.luettava) << t.nimi;
        if (t.luettava && !kuva.isNull()) {
            EXPECT_EQ(kuva.size(), QSize(2, 1)) << t.nimi;
            // The expected pixels are the last six bytes of the file. The mask is needed because
            // at() returns a char, which can be signed, so 0xfa would otherwise be negative.
            EXPECT_EQ(kuva.pixel(0, 0), qRgb(t.sisalto.at(t.sisalto.size() - 6) & 0xff,
                                             t.sisalto.at(t.sisalto.size() - 5) & 0xff,
                                             t.sisalto.at(t.sisalto.size() - 4) & 0xff))
                << t.nimi;
            EXPECT_EQ(kuva.pixel(1, 0), qRgb(t.sisalto.at(t.sisalto.size() - 3) & 0xff,
                                             t.sisalto.at(t.sisalto.size() - 2) & 0xff,
                                             t.sisalto.at(t.sisalto.size() - 1) & 0xff))
                << t.nimi;
        }
    }
    // A file that does not exist also gives a null image.
    EXPECT_TRUE(LuePpm(kansio.filePath(QStringLiteral("missing.ppm"))).isNull());
}

// A scene of the kinds of fill the window paints in bands: a tiled picture,
// translucent rounded plates and a wash over everything.
void Kohtaus(QPainter& g, const QRect& alue) {
    // The stripe's colour changes with both x and y, so a tile seam or a band offset by even a row
    // would show.
    QImage raita(16, 50, QImage::Format_RGB32);
    for (int y = 0; y < raita.height(); ++y)
        for (int x = 0; x < raita.width(); ++x)
            raita.setPixel(x, y, qRgb(200 + y, 180 + x, 150 + (x * y) % 90));
    g.drawTiledPixmap(alue, QPixmap::fromImage(raita));
    // save and restore keep the antialiasing and the brush away from the final wash.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(30, 60, 90, 140));
    // Fractional edges and unequal radii make antialiased edges that cross band borders.
    TaytaPyoristetty(g, QRectF(7.5, 20.25, 180, 333), 20, 20);
    TaytaPyoristetty(g, QRectF(30, 300, 150, 250), 31, 17);
    g.restore();
    // A translucent wash over everything, so any area painted twice or missed changes the pixel.
    g.fillRect(alue, QColor(255, 120, 0, 35));
}

TEST(Piirto, PaintingInBandsGivesThePixelsOfOnePass) {
    for (const QImage::Format muoto : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const bool leikattu : {false, true}) {
            const QRect alue(0, 0, 200, 600);
            // An ellipse spanning rows 40 to 540, used as a non-rectangular clip.
            const QPainterPath ellipsi = [] {
                QPainterPath p;
                p.addEllipse(QRectF(10, 40, 170, 500));
                return p;
            }();
            QImage kerralla(alue.size(), muoto);
            kerralla.fill(Qt::white);
            {
                QPainter g(&kerralla);
                if (leikattu) g.setClipPath(ellipsi);
                Kohtaus(g, alue);
            }
            QImage kaistoina(alue.size(), muoto);
            kaistoina.fill(Qt::white);
            {
                QPainter g(&kaistoina);
                if (leikattu) g.setClipPath(ellipsi);
                // The clip before banding, compared again after it to show it was restored.
                const QRegion ennen = g.clipRegion();
                int kaistat = 0;
                Kaistoittain(g, alue, [&] {
                    ++kaistat;
                    Kohtaus(g, alue);
                });
                // Unclipped, 600 rows need 10 bands of up to 64 rows. Clipped, the bands start at
                // the ellipse's top, and its 500 rows need 8.
                EXPECT_EQ(kaistat, leikattu ? 8 : 10);
                // Kaistoittain leaves the painter's clipping as it found it, including having no
                // clip at all.
                EXPECT_EQ(g.hasClipping(), leikattu);
                EXPECT_EQ(g.clipRegion(), ennen);
            }
            // Banded painting must match the single pass pixel for pixel, for both opaque and
            // premultiplied formats.
            EXPECT_EQ(kaistoina, kerralla) << "format " << muoto << (leikattu ? ", clipped" : "");
        }
}

// A widget repainting a small part of itself gets one band, not one for every
// 64 rows of its height; a widget inside a window, painted where it lies in
// the window's backing store, gets every one of its rows.
TEST(Piirto, BandsCoverTheRowsBeingPaintedAndOnlyThose) {
    struct Kaistat : QWidget {
        using QWidget::QWidget;
        int kutsut = 0;
        // Each call to the callback counts as one band, and each band fills the whole widget
        // rectangle, so only the band's clip limits what is painted.
        void paintEvent(QPaintEvent*) override {
            QPainter g(this);
            Kaistoittain(g, rect(), [&] {
                ++kutsut;
                g.fillRect(rect(), Qt::darkCyan);
            });
        }
    };
    QWidget ikkuna;
    ikkuna.resize(140, 660);
    auto* w = new Kaistat(&ikkuna);
    // The offset inside the window means the bands must follow the widget's place in the backing
    // store.
    w->setGeometry(7, 37, 120, 600);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    // Paints from showing the window are not counted.
    w->kutsut = 0;
    w->repaint();
    // A full repaint of 600 rows gives 10 bands.
    EXPECT_EQ(w->kutsut, 10);
    const QImage kuva = ikkuna.grab().toImage();
    // These are the child's corners and centre in window coordinates; (126, 636) is 7 + 119 and 37
    // + 599, so the last row and column are painted.
    for (const QPoint p :
         {QPoint(7, 37), QPoint(126, 37), QPoint(60, 300), QPoint(7, 636), QPoint(126, 636)})
        EXPECT_EQ(kuva.pixel(p), QColor(Qt::darkCyan).rgb()) << p.x() << "," << p.y();
    // A point outside the child stays unpainted, so the bands did not spill into the window.
    EXPECT_NE(kuva.pixel(3, 30), QColor(Qt::darkCyan).rgb());
    w->kutsut = 0;
    w->repaint(QRect(10, 300, 30, 20));
    // A 20-row area fits in one band.
    EXPECT_EQ(w->kutsut, 1);
    w->kutsut = 0;
    w->repaint(QRect(0, 100, 120, 200));
    // 200 rows need 4 bands of up to 64 rows.
    EXPECT_EQ(w->kutsut, 4);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's own surfaces under a light and a dark desktop palette:
// the tape, its header and the display panels keep readable text on their
// fixed backgrounds, measured on the grabbed window; the keypad keeps its look.
#include "ikkunatesti.h"

#include "listaluokka.h"
#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nauhaotsikko.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QHash>
#include <QPalette>
#include <QSlider>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

double Luminanssi(QRgb p) {
    const auto kanava = [](int c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanava(qRed(p)) + 0.7152 * kanava(qGreen(p)) + 0.0722 * kanava(qBlue(p));
}

double Kontrasti(QRgb a, QRgb b) {
    const double la = Luminanssi(a);
    const double lb = Luminanssi(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `alue` against its background: the background is
// the area's commonest colour, the text the pixel that stands out most from it.
double TekstinKontrasti(const QImage& kuva, const QRect& alue) {
    QHash<QRgb, int> maarat;
    for (int y = alue.top(); y <= alue.bottom(); ++y)
        for (int x = alue.left(); x <= alue.right(); ++x)
            ++maarat[kuva.pixel(x, y)];
    QRgb tausta = 0;
    int eniten = 0;
    for (auto i = maarat.cbegin(); i != maarat.cend(); ++i)
        if (i.value() > eniten) {
            eniten = i.value();
            tausta = i.key();
        }
    double paras = 1;
    for (auto i = maarat.cbegin(); i != maarat.cend(); ++i)
        paras = std::max(paras, Kontrasti(tausta, i.key()));
    return paras;
}

QPalette Tumma() {
    QPalette p;
    const QColor ikkuna(53, 53, 53), pohja(25, 25, 25), teksti(230, 230, 230);
    p.setColor(QPalette::Window, ikkuna);
    p.setColor(QPalette::WindowText, teksti);
    p.setColor(QPalette::Base, pohja);
    p.setColor(QPalette::AlternateBase, ikkuna);
    p.setColor(QPalette::Text, teksti);
    p.setColor(QPalette::Button, ikkuna);
    p.setColor(QPalette::ButtonText, teksti);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

struct PalettiTapaus {
    const char* nimi;
    bool tumma;
    friend void PrintTo(const PalettiTapaus& t, std::ostream* os) { *os << t.nimi; }
};

// The desktop palette is the application's; the fixture puts it back.
class PalettiTesti : public IkkunaTesti, public ::testing::WithParamInterface<PalettiTapaus> {
protected:
    void SetUp() override {
        entinen = QApplication::palette();
        QApplication::setPalette(GetParam().tumma ? Tumma()
                                                  : QApplication::style()->standardPalette());
        IkkunaTesti::SetUp();
    }
    void TearDown() override {
        IkkunaTesti::TearDown();
        QApplication::setPalette(entinen);
    }

    QPalette entinen;
};

constexpr double Vahintaan = 4.5;

TEST_P(PalettiTesti, TapeHeaderAndPanelsKeepTheirContrast) {
    LaskuriIkkuna* w = Avaa();
    if (w->Leveys() < LaskuriIkkuna::LeveaLeveys) w->_MenuNaytaPaperinauha_Action();
    w->ValitseLaatu(1);
    // Blue gives the darkest band of all hues.
    w->GroupBox1->Slider1->setValue(67);
    Kirjoita(w, "1120.8223+3=");
    ListaLuokka* lista = w->Nauha(1);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_EQ(w->Mallit[1]->rowCount(), 4);
    QApplication::processEvents();

    const QImage kuva = w->Sisalto->grab().toImage();
    const auto solu = [&](int rivi, int sarake) {
        const QRect r = lista->visualRect(w->Mallit[1]->index(rivi, sarake));
        return QRect(lista->viewport()->mapTo(w->Sisalto, r.topLeft()), r.size());
    };
    struct Kohta {
        const char* nimi;
        QRect alue;
    };
    std::vector<Kohta> kohdat = {
        {"tape value", solu(0, 1)},
        {"tape operator", solu(1, 0)},
        {"result band value", solu(2, 1)},
        {"result band operator", solu(2, 0)},
        {"tape header", w->Nauhaotsikko->geometry()},
    };
    for (NayttoKangasLuokka* k : w->Kangas)
        kohdat.push_back({"display panel", k->geometry().adjusted(2, 2, -2, -2)});
    for (const Kohta& k : kohdat) {
        SCOPED_TRACE(k.nimi);
        EXPECT_GE(TekstinKontrasti(kuva, k.alue), Vahintaan);
    }
}

// The keypad is drawn in the design's colours whatever the palette.
TEST_P(PalettiTesti, KeypadLooksTheSameUnderEitherPalette) {
    LaskuriIkkuna* w = Avaa();
    const QImage tassa = w->NumeroNappis->grab().toImage();
    QApplication::setPalette(GetParam().tumma ? QApplication::style()->standardPalette() : Tumma());
    EXPECT_EQ(w->NumeroNappis->grab().toImage(), tassa);
}

const PalettiTapaus PalettiTapaukset[] = {{"Light", false}, {"Dark", true}};

INSTANTIATE_TEST_SUITE_P(Taulukko, PalettiTesti, ::testing::ValuesIn(PalettiTapaukset),
                         [](const ::testing::TestParamInfo<PalettiTapaus>& tieto) {
                             return std::string(tieto.param.nimi);
                         });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "variryhma.h"
#include "kielimoduli.h"

#include "numeroteksti.h"
#include "piirto.h"
#include "saavutettavuus.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSlider>

namespace {

// Paint passes Varimaara / 100 as the hue, so the sliders' 0..100 range maps onto 0..1: a value of
// 50 gives hue 0.5 at this saturation and full value.
constexpr double VarinKyllaisyys = 0.5;
constexpr double TekstiKoko = 10;
constexpr quint32 TekstiVari = 0x000000;
constexpr quint32 NappiVari = 0x555555;
constexpr quint32 RastiVari = 0xCCCCCC;
// The cross sits 2 px above the swatch caption's baseline rule.
constexpr double RastiNosto = 2;

// Places are in the group's own coordinates. The close button ends at x 215, inside the 219 px
// width. Each swatch ends just above its slider: 24 + 15 = 39 before 43, and 85 + 15 = 100 before
// 105.
constexpr QRect SuljentapainikePaikka(197, 6, 18, 18);
constexpr QRect VarimaaraPaikka(29, 24, 160, 15);
constexpr QRect Slider1Paikka(8, 43, 200, 23);
constexpr QRect Varimaara1Paikka(29, 85, 160, 15);
constexpr QRect Slider2Paikka(8, 105, 200, 23);

// These bounds must stay 0..100, because a swatch's hue is its value divided by 100.
constexpr int PieninSavy = 0;
constexpr int SuurinSavy = 100;
constexpr int RiviAskel = 1;
constexpr int SivuAskel = 20;

// Each slider is parented to the group, so Qt deletes it with the group. Tracking makes it report
// values while being dragged, not only on release. It starts at 0 until the window sets a value.
QSlider* TeeSlider(QWidget* ryhma, const QRect& paikka) {
    auto* s = new QSlider(Qt::Horizontal, ryhma);
    s->setGeometry(paikka);
    s->setRange(PieninSavy, SuurinSavy);
    s->setSingleStep(RiviAskel);
    s->setPageStep(SivuAskel);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    s->setValue(PieninSavy);
    return s;
}

} // namespace

Varimaaraluokka::Varimaaraluokka(QWidget* parent) : KangasLuokka(parent) {
    saavutettavuus::Asenna();
}

QString Varimaaraluokka::Kuvateksti() const {
    // The value is rounded first and only then cut to a whole number, so the caption never shows a
    // fractional part.
    const auto kokonainen =
        numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PyoristaPuolikasPois(Varimaara));
    return Etuteksti + QLatin1Char(' ') +
           QString::fromStdString(numeroteksti::PisteTeksti(kokonainen));
}

void Varimaaraluokka::Paint(QPainter& g) {
    const double w = width();
    const double h = height();
    // The whole swatch is filled before the caption is drawn, so the text lies on top of the
    // colour.
    g.fillRect(rect(), Hsv(Varimaara / 100, VarinKyllaisyys, 1.0));
    const QFont fontti = OletusFontti(TekstiKoko);
    const QString teksti = Kuvateksti();
    g.setFont(fontti);
    g.setPen(Vari(TekstiVari));
    // The caption is centred by moving left half its width. Its baseline is half the text size
    // below the middle: a 15 px swatch gives 7.5 + 5 = 12.5.
    TekstiPerusviivalle(g, w / 2 - TekstinLeveys(fontti, teksti) / 2, h / 2 + TekstiKoko / 2,
                        teksti);
}

SuljentapainikeLuokka::SuljentapainikeLuokka(QWidget* parent) : KangasLuokka(parent) {
    saavutettavuus::Asenna();
}

void SuljentapainikeLuokka::Paint(QPainter& g) {
    const double w = width();
    const double h = height();
    g.setPen(Qt::NoPen);
    g.setBrush(Vari(NappiVari));
    g.drawEllipse(QRectF(0, 0, w, h));
    const QFont fontti = OletusFontti(TekstiKoko);
    const QString rasti = QStringLiteral("×");
    g.setFont(fontti);
    g.setPen(Vari(RastiVari));
    // The cross uses the same centring, lifted by RastiNosto: an 18 px button gives a baseline of
    // 9 + 5 - 2 = 12.
    TekstiPerusviivalle(g, w / 2 - TekstinLeveys(fontti, rasti) / 2,
                        h / 2 + TekstiKoko / 2 - RastiNosto, rasti);
}

bool SuljentapainikeLuokka::OnMouseDown(QPoint) {
    // The press is claimed and does nothing more; the close action waits for the release.
    return true;
}

void SuljentapainikeLuokka::OnMouseUp(QPoint kohta) {
    // The base handler runs before Painettu. An unset Painettu is skipped, since calling an empty
    // std::function throws.
    KangasLuokka::OnMouseUp(kohta);
    if (Painettu) Painettu();
}

VariRyhma::VariRyhma(QWidget* parent)
    : QGroupBox(parent), Suljentapainike(new SuljentapainikeLuokka(this)),
      Varimaara(new Varimaaraluokka(this)), Varimaara1(new Varimaaraluokka(this)),
      Slider1(TeeSlider(this, Slider1Paikka)), Slider2(TeeSlider(this, Slider2Paikka)) {
    setTitle(QString());
    // The children get fixed geometry rather than a layout, so resizing the group does not move
    // them.
    resize(Leveys, Korkeus);
    Suljentapainike->setGeometry(SuljentapainikePaikka);
    Varimaara->setGeometry(VarimaaraPaikka);
    Varimaara1->setGeometry(Varimaara1Paikka);
    // The group has no caption on screen; assistive tools still need names.
    setAccessibleName(Kielimoduli::Saavutettava("Color settings"));
    // The sliders have no visible labels, so their names and descriptions exist only for assistive
    // tools.
    Slider1->setAccessibleName(Kielimoduli::Saavutettava("Highlight hue"));
    Slider1->setAccessibleDescription(
        Kielimoduli::Saavutettava("Tints the active display and the result rows"));
    Slider2->setAccessibleName(Kielimoduli::Saavutettava("Background hue"));
    Slider2->setAccessibleDescription(Kielimoduli::Saavutettava("Tints the window background"));
}

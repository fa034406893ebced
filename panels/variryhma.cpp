#include "variryhma.h"
#include "kielimoduli.h"

#include "numeroteksti.h"
#include "piirto.h"
#include "saavutettavuus.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSlider>

namespace {

constexpr double kVarinKyllaisyys = 0.5;
constexpr double kTekstiKoko = 10;
constexpr quint32 kTekstiVari = 0x000000;
constexpr quint32 kNappiVari = 0x555555;
constexpr quint32 kRastiVari = 0xCCCCCC;
// The cross sits 2 px above the swatch caption's baseline rule.
constexpr double kRastiNosto = 2;

constexpr QRect kSuljinPaikka(197, 6, 18, 18);
constexpr QRect kVarimaaraPaikka(29, 24, 160, 15);
constexpr QRect kSlider1Paikka(8, 43, 200, 23);
constexpr QRect kVarimaara1Paikka(29, 85, 160, 15);
constexpr QRect kSlider2Paikka(8, 105, 200, 23);

constexpr int kSavyMin = 0;
constexpr int kSavyMax = 100;
constexpr int kRiviAskel = 1;
constexpr int kSivuAskel = 20;

QSlider* TeeSlider(QWidget* ryhma, const QRect& paikka) {
    auto* s = new QSlider(Qt::Horizontal, ryhma);
    s->setGeometry(paikka);
    s->setRange(kSavyMin, kSavyMax);
    s->setSingleStep(kRiviAskel);
    s->setPageStep(kSivuAskel);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    s->setValue(kSavyMin);
    return s;
}

} // namespace

Varimaaraluokka::Varimaaraluokka(QWidget* parent) : KangasLuokka(parent) {
    saavutettavuus::Asenna();
}

QString Varimaaraluokka::Kuvateksti() const {
    const auto kokonainen =
        numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PyoristaPuolikasPois(Varimaara));
    return Etuteksti + QLatin1Char(' ') +
           QString::fromStdString(numeroteksti::PisteTeksti(kokonainen));
}

void Varimaaraluokka::Paint(QPainter& g) {
    const double w = width();
    const double h = height();
    g.fillRect(rect(), Hsv(Varimaara / 100, kVarinKyllaisyys, 1.0));
    const QFont fontti = OletusFontti(kTekstiKoko);
    const QString teksti = Kuvateksti();
    g.setFont(fontti);
    g.setPen(Vari(kTekstiVari));
    TekstiPerusviivalle(g, w / 2 - TekstinLeveys(fontti, teksti) / 2, h / 2 + kTekstiKoko / 2,
                        teksti);
}

SuljentapainikeLuokka::SuljentapainikeLuokka(QWidget* parent) : KangasLuokka(parent) {
    saavutettavuus::Asenna();
}

void SuljentapainikeLuokka::Paint(QPainter& g) {
    const double w = width();
    const double h = height();
    g.setPen(Qt::NoPen);
    g.setBrush(Vari(kNappiVari));
    g.drawEllipse(QRectF(0, 0, w, h));
    const QFont fontti = OletusFontti(kTekstiKoko);
    const QString rasti = QStringLiteral("×");
    g.setFont(fontti);
    g.setPen(Vari(kRastiVari));
    TekstiPerusviivalle(g, w / 2 - TekstinLeveys(fontti, rasti) / 2,
                        h / 2 + kTekstiKoko / 2 - kRastiNosto, rasti);
}

bool SuljentapainikeLuokka::OnMouseDown(QPoint) {
    return true;
}

void SuljentapainikeLuokka::OnMouseUp(QPoint kohta) {
    KangasLuokka::OnMouseUp(kohta);
    if (Painettu) Painettu();
}

VariRyhma::VariRyhma(QWidget* parent)
    : QGroupBox(parent), Suljentapainike(new SuljentapainikeLuokka(this)),
      Varimaara(new Varimaaraluokka(this)), Varimaara1(new Varimaaraluokka(this)),
      Slider1(TeeSlider(this, kSlider1Paikka)), Slider2(TeeSlider(this, kSlider2Paikka)) {
    setTitle(QString());
    resize(kLeveys, kKorkeus);
    Suljentapainike->setGeometry(kSuljinPaikka);
    Varimaara->setGeometry(kVarimaaraPaikka);
    Varimaara1->setGeometry(kVarimaara1Paikka);
    // The group has no caption on screen; assistive tools still need names.
    setAccessibleName(Kielimoduli::Saavutettava("Color settings"));
    Slider1->setAccessibleName(Kielimoduli::Saavutettava("Highlight hue"));
    Slider1->setAccessibleDescription(
        Kielimoduli::Saavutettava("Tints the active display and the result rows"));
    Slider2->setAccessibleName(Kielimoduli::Saavutettava("Background hue"));
    Slider2->setAccessibleDescription(
        Kielimoduli::Saavutettava("Tints the window background"));
}

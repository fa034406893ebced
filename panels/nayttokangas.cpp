// SPDX-License-Identifier: GPL-3.0-or-later
#include "nayttokangas.h"

#include "gradientti.h"
#include "naytto.h"
#include "piirto.h"
#include "saavutettavuus.h"

#include <QAccessible>
#include <QPainter>

namespace {

// These defaults are restored by every call to AlkuAsetukset, including the one in Avaa.
constexpr qint64 OletusLukukoko = 13;
constexpr qint64 OletusLaatukoko = 9;

constexpr quint32 TaustaYla = 0xDBDCDD;
constexpr quint32 TaustaAla = 0xC1C2C3;
constexpr quint32 ReunaLepo = 0x646565;
constexpr quint32 TekstinVari = 0x000000;
// When the panel is active, its outline takes the panel's hue at this saturation. Only with input
// focus does the background also change, to the same hue from 0.2 saturation at the top to 0.5 at
// the bottom.
constexpr double ReunaKyllaisyys = 0.8;
constexpr double FokusYlaKyllaisyys = 0.2;
constexpr double FokusAlaKyllaisyys = 0.5;
constexpr double KulmaKaari = 5;
constexpr double TekstiOikealla = 2;
constexpr double PerusviivaVara = 2;

} // namespace

// AvattuKokonaan stays false here, so Paint draws nothing until Avaa is called.
NayttoKangasLuokka::NayttoKangasLuokka(QWidget* parent) : KangasLuokka(parent) {
    saavutettavuus::Asenna();
    AlkuAsetukset();
}

void NayttoKangasLuokka::AlkuAsetukset() {
    Laatufontti = QString::fromLatin1(Perhe);
    Lukufontti = QString::fromLatin1(Perhe);
    LaatufontinKoko = OletusLaatukoko;
    LukufontinKoko = OletusLukukoko;
}

// Fonts and sizes set before opening are overwritten by the defaults.
void NayttoKangasLuokka::Avaa() {
    AlkuAsetukset();
    AvattuKokonaan = true;
    Paivita();
}

void NayttoKangasLuokka::AsetaMalli(const NayttoArvo* uusi) {
    malli = uusi;
    Paivita();
}

// Each accessibility event is raised only when the text or active flag differs from what was last
// told. The state-change event marks only the checked flag as changed, and the tools re-read the
// state from the interface.
void NayttoKangasLuokka::Paivita() {
    update();
    const QString nimi = NimikeTeksti();
    const QString arvo = ArvoTeksti();
    // QWidget raises the name and description events itself, only on a change.
    if (accessibleName() != nimi) setAccessibleName(nimi);
    if (accessibleDescription() != arvo) setAccessibleDescription(arvo);
    if (saavutettavaArvo != arvo) {
        saavutettavaArvo = arvo;
        QAccessibleValueChangeEvent muutos(this, arvo);
        QAccessible::updateAccessibility(&muutos);
    }
    if (saavutettavaAktiivinen != Aktiivinen()) {
        saavutettavaAktiivinen = Aktiivinen();
        QAccessible::State valinta;
        valinta.checked = true;
        QAccessibleStateChangeEvent muutos(this, valinta);
        QAccessible::updateAccessibility(&muutos);
    }
}

// A set application factor overrides the model's own, so every panel labels cm and mm alike.
QString NayttoKangasLuokka::NimikeTeksti() const {
    if (!malli) return {};
    const std::int64_t kerroin =
        SovelluksenKerroin ? SovelluksenKerroin() : malli->senttimillikerroin;
    return QString::fromStdString(malli->Nimike(kerroin));
}

QString NayttoKangasLuokka::ArvoTeksti() const {
    return malli ? QString::fromStdString(malli->ArvoTeksti()) : QString();
}

bool NayttoKangasLuokka::Aktiivinen() const {
    return malli && malli->Aktiivinen;
}

void NayttoKangasLuokka::Paint(QPainter& g) {
    if (!AvattuKokonaan) return;
    NaytaAktiivisuus(g);
    Piirra(g);
}

// The gradient is drawn at (1, 1) and 2 px smaller than the widget, inside the 1 px rounded
// outline.
void NayttoKangasLuokka::NaytaAktiivisuus(QPainter& g) {
    QColor yla = Vari(TaustaYla);
    QColor ala = Vari(TaustaAla);
    QColor reuna = Vari(ReunaLepo);
    if (Aktiivinen()) {
        reuna = Hsv(VariSavy, ReunaKyllaisyys, 1.0);
        if (SyottokentallaOnFocus) {
            yla = Hsv(VariSavy, FokusYlaKyllaisyys, 1.0);
            ala = Hsv(VariSavy, FokusAlaKyllaisyys, 1.0);
        }
    }
    const int w = width();
    const int h = height();
    g.drawImage(QPointF(1, 1),
                kiinteat::CreateGradient(w - 2, h - 2, yla, ala, devicePixelRatioF()));
    g.setPen(QPen(reuna, 1));
    ReunaPyoristetty(g, QRectF(0, 0, w, h), KulmaKaari, KulmaKaari);
}

void NayttoKangasLuokka::Piirra(QPainter& g) {
    const QString nimike = NimikeTeksti();
    const QString arvo = ArvoTeksti();
    const double w = width();
    g.setPen(Vari(TekstinVari));

    const QFont laatu = Fontti(Laatufontti, static_cast<double>(LaatufontinKoko));
    g.setFont(laatu);
    // Both texts are right-aligned 2 px from the right edge. The label's baseline sits its font
    // size plus 2 from the top, and the value's sits below it by the value's size. With the
    // defaults, those are 11 and 24.
    TekstiPerusviivalle(g, w - TekstinLeveys(laatu, nimike) - TekstiOikealla,
                        static_cast<double>(LaatufontinKoko) + PerusviivaVara, nimike);

    const QFont luku = Fontti(Lukufontti, static_cast<double>(LukufontinKoko));
    g.setFont(luku);
    TekstiPerusviivalle(g, w - TekstinLeveys(luku, arvo) - TekstiOikealla,
                        static_cast<double>(LaatufontinKoko + LukufontinKoko) + PerusviivaVara,
                        arvo);
}

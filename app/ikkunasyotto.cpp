// The window's input handlers: keys in the text field, keypad clicks, the
// flash timer, the display panels' clicks and context menus, the unit popup
// and the Alt+arrow nudge of the highlight slider.
#include "laskuriikkuna.h"

#include "asetusvarasto.h"
#include "kangas.h"
#include "kielimoduli.h"
#include "nappaimistokangas.h"
#include "naytto.h"
#include "nayttokangas.h"
#include "numeroteksti.h"
#include "preferencemodule.h"
#include "sovellus.h"
#include "tekstikentta.h"
#include "variryhma.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTimer>

namespace {

Nappain NappainTapahtumasta(const QKeyEvent* e) {
    Nappain n;
    n.merkki = e->text().toStdString();
    switch (e->key()) {
    case Qt::Key_Clear: n.koodi = KoodiClear; break;
    case Qt::Key_Return: n.koodi = KoodiReturn; break;
    case Qt::Key_Enter: n.koodi = KoodiEnter; break;
    case Qt::Key_Backspace: n.koodi = KoodiBackspace; break;
    default: n.koodi = e->text().isEmpty() ? 0 : static_cast<int>(e->text().at(0).unicode()); break;
    }
    return n;
}

struct YksikkoKohdat {
    QString (*nayta)();
    QString (*katke)();
};

const std::array<YksikkoKohdat, 5>& Yksikkokohdat() {
    static const std::array<YksikkoKohdat, 5> kohdat = {{
        {&Kielimoduli::k_nayta_desimaalituuma, &Kielimoduli::k_katke_desimaalituuma},
        {&Kielimoduli::k_nayta_cm, &Kielimoduli::k_katke_cm},
        {&Kielimoduli::k_nayta_piste, &Kielimoduli::k_katke_piste},
        {&Kielimoduli::k_nayta_pica, &Kielimoduli::k_katke_pica},
        {&Kielimoduli::k_nayta_murtolukutuuma, &Kielimoduli::k_katke_fraktaalituuma},
    }};
    return kohdat;
}

} // namespace

bool LaskuriIkkuna::TextField1_KeyDown(QKeyEvent* e) {
    return saannot.TextField1_KeyDown(NappainTapahtumasta(e));
}

void LaskuriIkkuna::TextField1_Focus(bool saa) {
    for (auto* k : Kangas) {
        k->SyottokentallaOnFocus = saa;
        k->update();
    }
}

void LaskuriIkkuna::TimerPoistaTummennus_Action() {
    nappaimisto.PoistaTummennus();
    NumeroNappis->update();
    TimerPoistaTummennus->stop();
}

void LaskuriIkkuna::NumeroNappis_MouseUp(int x, int y) {
    const std::int64_t ruutu =
        nappaimisto::MikaRuutu(x, y, NumeroNappis->width(), NumeroNappis->height());
    const std::string merkki = nappaimisto::MikaMerkki(ruutu, nappaimisto.Desimaalimerkki);
    TextField1->setFocus();
    saannot.NumeroNappis_MouseUp(merkki);
}

void LaskuriIkkuna::AsetaElavatNappaimet(std::int64_t yksikko) {
    nappaimisto.AsetaElavat(yksikko);
    NumeroNappis->ElavatMuuttuivat();
}

bool LaskuriIkkuna::Kangas_MouseDown(int u) {
    ValitseLaatu(u);
    TextField1->setFocus();
    AsetaElavatNappaimet(u);
    return true;
}

void LaskuriIkkuna::Kangas_ConstructContextualMenu(QMenu& valikko) {
    int katketty = 0;
    for (bool k : app.KatketytKentat) katketty += k ? 1 : 0;
    valikko.addAction(Kielimoduli::kMenuKopioi());
    valikko.addAction(Kielimoduli::kMenuSijoita());
    valikko.addSeparator();
    valikko.addAction(Kielimoduli::k_aseta_vari());
    valikko.addSeparator();
    for (std::size_t i = 0; i < 5; ++i) {
        if (app.KatketytKentat[i]) valikko.addAction(Yksikkokohdat()[i].nayta());
        else if (katketty < 4) valikko.addAction(Yksikkokohdat()[i].katke());
    }
}

void LaskuriIkkuna::Kangas_ContextualMenuItemSelected(int u, const QString& teksti) {
    auto sama = [&teksti](const QString& t) { return teksti.compare(t, Qt::CaseInsensitive) == 0; };
    QClipboard* leikepoyta = QApplication::clipboard();
    const NayttoArvo& malli = laskuri.Kangas(static_cast<std::size_t>(u));
    if (sama(Kielimoduli::kMenuKopioi())) {
        const std::string arvo = u <= 2 ? numeroteksti::LokaaliTeksti(malli.SyotettyLuku)
                                        : malli.SyotettyLukuTekstina;
        leikepoyta->setText(QString::fromStdString(arvo));
        return;
    }
    if (sama(Kielimoduli::kMenuSijoita())) {
        const QMimeData* sisalto = leikepoyta->mimeData();
        if (sisalto && sisalto->hasText()) {
            const QString liitettava = leikepoyta->text();
            TextField1->setText(QString());
            TextField1->setText(liitettava);
        }
        return;
    }
    if (sama(Kielimoduli::k_aseta_vari())) {
        Varisaato();
        return;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const bool nayta = sama(Yksikkokohdat()[i].nayta());
        if (!nayta && !sama(Yksikkokohdat()[i].katke())) continue;
        app.KatketytKentat[i] = !nayta;
        app.UserPrefs().KirjoitaTotuus(PreferenceModule::KatketytKentatAvain(static_cast<int>(i)), !nayta);
        SaadaIkkunanKoko();
        ValmisteleValikot();
        return;
    }
}

void LaskuriIkkuna::PopupMenu1_SelectionChanged(int r) {
    if (r < 0 || r > 4) return;
    laskuri.AsetaLaatu(r);
    AsetaElavatNappaimet(r);
    PoistaNayttoKankaidenAktiivisuus();
    laskuri.Kangas(static_cast<std::size_t>(r)).Aktiivinen = true;
    const std::string teksti = TextField1->text().toStdString();
    for (std::size_t i = 0; i < 5; ++i) {
        NayttoArvo& malli = laskuri.Kangas(i);
        if (r > 2) malli.SyotaLuku(std::string_view(teksti), r, laskuri.Kerroin());
        else malli.SyotaLuku(numeroteksti::LokaaliLuku(teksti), r, laskuri.Kerroin());
        Kangas[i]->Paivita();
    }
}

bool LaskuriIkkuna::Event_KeyDown(int avain) {
    (void)avain;
    QSlider* liuku = GroupBox1->Slider1;
    if (alhaalla.contains(Qt::Key_Left)) {
        const int v = liuku->value() - 1;
        liuku->setValue(v < 1 ? 0 : v);
    }
    if (alhaalla.contains(Qt::Key_Right)) {
        const int v = liuku->value() + 1;
        liuku->setValue(v > 99 ? 100 : v);
    }
    return false;
}

bool LaskuriIkkuna::eventFilter(QObject* kohde, QEvent* e) {
    const QEvent::Type tyyppi = e->type();
    if (tyyppi != QEvent::KeyPress && tyyppi != QEvent::KeyRelease &&
        tyyppi != QEvent::ShortcutOverride)
        return false;
    auto* ohjain = qobject_cast<QWidget*>(kohde);
    if (!ohjain || ohjain->window() != this) return false;
    if (tyyppi == QEvent::ShortcutOverride) {
        // A shortcut is about to be looked up: the menu bar must be as it would
        // be if the user had opened the menu.
        ValmisteleValikot();
        return false;
    }
    const auto* ke = static_cast<QKeyEvent*>(e);
    const int avain = ke->key();
    if (avain != Qt::Key_Left && avain != Qt::Key_Right) return false;
    if (ke->isAutoRepeat() && tyyppi == QEvent::KeyRelease) return false;
    if (tyyppi == QEvent::KeyRelease) {
        alhaalla.remove(avain);
        return false;
    }
    alhaalla.insert(avain);
    if (!(ke->modifiers() & Qt::AltModifier)) return false;
    Event_KeyDown(avain);
    // The nudge never touches the input, so the field does not see the key
    // (it would move its insertion point away from the end).
    return true;
}

void LaskuriIkkuna::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) alhaalla.clear();
}

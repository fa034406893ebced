// SPDX-License-Identifier: GPL-3.0-or-later
// The window's input handlers: keys in the text field, keypad clicks, the
// flash timer, the display panels' clicks and context menus, the unit popup
// and the Alt+arrow nudge of the highlight slider.
#include "laskuriikkuna.h"

#include "asetukset.h"
#include "ikkunanisanta.h"
#include "kangas.h"
#include "kielimoduli.h"
#include "listaluokka.h"
#include "nappaimistokangas.h"
#include "naytto.h"
#include "nayttokangas.h"
#include "numeroteksti.h"
#include "tekstikentta.h"
#include "variryhma.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTimer>

namespace {

// Whether the line edit would insert the key's text. X11 hands a Ctrl+letter
// over with its control character as the text (Ctrl+C comes as "\x03", the
// code of Enter), and Ctrl+1 with a plain "1"; neither types anything.
bool Kirjoittaa(const QKeyEvent* e) {
    const QString teksti = e->text();
    if (teksti.isEmpty() || !teksti.at(0).isPrint()) return false;
    const Qt::KeyboardModifiers muuntimet = e->modifiers();
    return muuntimet != Qt::ControlModifier &&
           muuntimet != (Qt::ControlModifier | Qt::ShiftModifier);
}

// The named keys are told by the key itself, never by the text they carry:
// Return and Enter both carry "\r", Backspace "\b".
Nappain NappainTapahtumasta(const QKeyEvent* e) {
    Nappain n;
    if (Kirjoittaa(e)) {
        n.merkki = e->text().toStdString();
        n.koodi = static_cast<int>(e->text().at(0).unicode());
    }
    switch (e->key()) {
    case Qt::Key_Clear:
        n.koodi = KoodiClear;
        break;
    case Qt::Key_Return:
        n.koodi = KoodiReturn;
        break;
    case Qt::Key_Enter:
        n.koodi = KoodiEnter;
        break;
    case Qt::Key_Backspace:
        n.koodi = KoodiBackspace;
        break;
    default:
        break;
    }
    return n;
}

// The panel menu's items are chosen by id, the Kielimoduli key of their text,
// so that no translation can change which command an item runs.
struct PaneelinKohta {
    const char* tunnus;
    QString (*teksti)();
};

constexpr PaneelinKohta KohtaKopioi{"kMenuKopioi", &Kielimoduli::kMenuKopioi};
constexpr PaneelinKohta KohtaSijoita{"kMenuSijoita", &Kielimoduli::kMenuSijoita};
constexpr PaneelinKohta KohtaAsetaVari{"k_aseta_vari", &Kielimoduli::k_aseta_vari};

struct YksikonKohdat {
    PaneelinKohta nayta;
    PaneelinKohta katke;
};

const std::array<YksikonKohdat, 5>& YksikoidenKohdat() {
    static const std::array<YksikonKohdat, 5> kohdat = {{
        {{"k_nayta_desimaalituuma", &Kielimoduli::k_nayta_desimaalituuma},
         {"k_katke_desimaalituuma", &Kielimoduli::k_katke_desimaalituuma}},
        {{"k_nayta_cm", &Kielimoduli::k_nayta_cm}, {"k_katke_cm", &Kielimoduli::k_katke_cm}},
        {{"k_nayta_piste", &Kielimoduli::k_nayta_piste},
         {"k_katke_piste", &Kielimoduli::k_katke_piste}},
        {{"k_nayta_pica", &Kielimoduli::k_nayta_pica},
         {"k_katke_pica", &Kielimoduli::k_katke_pica}},
        {{"k_nayta_murtolukutuuma", &Kielimoduli::k_nayta_murtolukutuuma},
         {"k_katke_fraktaalituuma", &Kielimoduli::k_katke_fraktaalituuma}},
    }};
    return kohdat;
}

void Lisaa(QMenu& valikko, const PaneelinKohta& kohta) {
    valikko.addAction(kohta.teksti())->setData(QString::fromLatin1(kohta.tunnus));
}

} // namespace

bool LaskuriIkkuna::TextField1_KeyDown(QKeyEvent* e) {
    return saannot.TextField1_KeyDown(NappainTapahtumasta(e));
}

void LaskuriIkkuna::TextField1_Sovita(QString& ennen, QString& jalkeen) {
    const KenttaSovitus s = SovitaKenttaan(ennen.toStdString(), jalkeen.toStdString());
    ennen = QString::fromStdString(s.ennen);
    jalkeen = QString::fromStdString(s.jalkeen);
    if (s.katkaistu) Piippaa();
}

void LaskuriIkkuna::Piippaa() {
    if (isanta.Dialogit().piippaus) isanta.Dialogit().piippaus();
}

void LaskuriIkkuna::TextField1_Focus(bool saa) {
    for (auto* k : Kangas) {
        k->SyottokentallaOnFocus = saa;
        k->update();
    }
}

void LaskuriIkkuna::TimerPoistaTummennus_Action() {
    nappaimistonTila.PoistaTummennus();
    NumeroNappis->update();
    TimerPoistaTummennus->stop();
}

void LaskuriIkkuna::NumeroNappis_MouseUp(int x, int y) {
    const std::int64_t ruutu =
        nappaimisto::MikaRuutu(x, y, NumeroNappis->width(), NumeroNappis->height());
    const std::string merkki = nappaimisto::MikaMerkki(ruutu, nappaimistonTila.Desimaalimerkki);
    TextField1->setFocus();
    saannot.NumeroNappis_MouseUp(merkki);
}

void LaskuriIkkuna::AsetaElavatNappaimet(std::int64_t yksikko) {
    nappaimistonTila.AsetaElavat(yksikko);
    NumeroNappis->ElavatMuuttuivat();
}

bool LaskuriIkkuna::Kangas_MouseDown(int u) {
    ValitseLaatu(u);
    TextField1->setFocus();
    AsetaElavatNappaimet(u);
    return true;
}

void LaskuriIkkuna::Lista_Palauta(int u, int rivi) {
    if (rivi < 0 || static_cast<std::size_t>(rivi) >= laskuri.Rivit().Koko()) return;
    const auto r = static_cast<std::size_t>(rivi);
    if (!laskuri.SyoteTeksti(r, u)) return;
    // The tape's unit becomes the active one as a click on its panel makes it;
    // the recalled text then takes the place of whatever was pending.
    Kangas_MouseDown(u);
    laskuri.Palauta(r, u);
    TextField1->setFocus();
}

void LaskuriIkkuna::Kangas_ConstructContextualMenu(QMenu& valikko) {
    int katketty = 0;
    const auto& katketyt = asetukset.KatketytKentat();
    for (bool k : katketyt)
        katketty += k ? 1 : 0;
    Lisaa(valikko, KohtaKopioi);
    Lisaa(valikko, KohtaSijoita);
    valikko.addSeparator();
    Lisaa(valikko, KohtaAsetaVari);
    valikko.addSeparator();
    for (std::size_t i = 0; i < 5; ++i) {
        if (katketyt[i])
            Lisaa(valikko, YksikoidenKohdat()[i].nayta);
        else if (katketty < 4)
            Lisaa(valikko, YksikoidenKohdat()[i].katke);
    }
}

void LaskuriIkkuna::Kangas_ContextualMenuItemSelected(int u, const QString& tunnus) {
    auto on = [&tunnus](const PaneelinKohta& kohta) {
        return tunnus == QLatin1String(kohta.tunnus);
    };
    QClipboard* leikepoyta = QApplication::clipboard();
    const NayttoArvo& malli = laskuri.Kangas(static_cast<std::size_t>(u));
    if (on(KohtaKopioi)) {
        const std::string arvo =
            u <= 2 ? numeroteksti::LokaaliTeksti(malli.SyotettyLuku) : malli.SyotettyLukuTekstina;
        leikepoyta->setText(QString::fromStdString(arvo));
        return;
    }
    if (on(KohtaSijoita)) {
        const QMimeData* sisalto = leikepoyta->mimeData();
        if (sisalto && sisalto->hasText()) {
            const QString liitettava = leikepoyta->text();
            TextField1->setText(QString());
            TextField1->setText(liitettava);
        }
        return;
    }
    if (on(KohtaAsetaVari)) {
        Varisaato();
        return;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const bool nayta = on(YksikoidenKohdat()[i].nayta);
        if (!nayta && !on(YksikoidenKohdat()[i].katke)) continue;
        asetukset.AsetaKatketty(static_cast<std::int64_t>(i), !nayta);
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
        if (r > 2)
            malli.SyotaLuku(std::string_view(teksti), r, laskuri.Kerroin());
        else
            malli.SyotaLuku(numeroteksti::LokaaliLuku(teksti), r, laskuri.Kerroin());
        Kangas[i]->Paivita();
    }
}

void LaskuriIkkuna::Event_KeyDown() {
    QSlider* liuku = GroupBox1->Slider1;
    if (alhaalla.contains(Qt::Key_Left)) {
        const int v = liuku->value() - 1;
        liuku->setValue(v < 1 ? 0 : v);
    }
    if (alhaalla.contains(Qt::Key_Right)) {
        const int v = liuku->value() + 1;
        liuku->setValue(v > 99 ? 100 : v);
    }
}

void LaskuriIkkuna::AvaaPaneelinValikko() {
    NayttoKangasLuokka* paneeli = Kangas[static_cast<std::size_t>(LaadunValinta())];
    const QPoint kohta(0, paneeli->height());
    QContextMenuEvent pyynto(QContextMenuEvent::Keyboard, kohta, paneeli->mapToGlobal(kohta));
    QApplication::sendEvent(paneeli, &pyynto);
}

bool LaskuriIkkuna::eventFilter(QObject* kohde, QEvent* e) {
    const QEvent::Type tyyppi = e->type();
    if (tyyppi != QEvent::KeyPress && tyyppi != QEvent::KeyRelease &&
        tyyppi != QEvent::ShortcutOverride && tyyppi != QEvent::ContextMenu)
        return false;
    auto* ohjain = qobject_cast<QWidget*>(kohde);
    if (!ohjain || ohjain->window() != this) return false;
    // A context menu asked for from the keyboard (X11 turns the Menu key into
    // one for the focused control; Shift+F10 is made into the same here) would
    // open the hidden text field's editing menu off the window's edge, or no
    // menu at all on a slider. The active panel's menu is what the user can see
    // and use; the tapes and the panels keep their own.
    if (tyyppi == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_F10 && ke->modifiers() == Qt::ShiftModifier) {
            const QPoint kohta = ohjain->rect().center();
            QContextMenuEvent pyynto(QContextMenuEvent::Keyboard, kohta,
                                     ohjain->mapToGlobal(kohta));
            QApplication::sendEvent(ohjain, &pyynto);
            return true;
        }
    }
    if (tyyppi == QEvent::ContextMenu) {
        if (static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Keyboard)
            return false;
        for (QWidget* w = ohjain; w && w != this; w = w->parentWidget())
            if (qobject_cast<ListaLuokka*>(w) || qobject_cast<NayttoKangasLuokka*>(w)) return false;
        AvaaPaneelinValikko();
        return true;
    }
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
    Event_KeyDown();
    // The nudge never touches the input, so the field does not see the key
    // (it would move its insertion point away from the end).
    return true;
}

void LaskuriIkkuna::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) alhaalla.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator window: five display panels, the keypad, the paper tape of the
// active unit and the colour group, laid out at fixed pixel positions, with
// its own menu bar. It owns its calculation (a Laskuri from core/) and only
// forwards events to it and repaints what it holds.
#pragma once

#include "laskuri.h"
#include "nappaimisto.h"
#include "syotto.h"

#include <QColor>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Asetukset;
class IkkunanIsanta;
class KangasLuokka;
class ListaLuokka;
class NauhaMalli;
class NauhanPitaja;
class NauhaotsikkoLuokka;
class NayttoKangasLuokka;
class NumeroNappainKangasLuokka;
class QComboBox;
class QMenu;
class QMenuBar;
class QPainter;
class QPrinter;
class QTimer;
class TekstiKentta;
class Valikkorivi;
class VariRyhma;

class LaskuriIkkuna : public QWidget {
    Q_OBJECT

public:
    // Building the window runs its opening: it takes its width, active unit,
    // hidden units and cm/mm factor from the host's settings and, as the only
    // window, places itself.
    explicit LaskuriIkkuna(IkkunanIsanta& isanta);

    // The two widths of the calculator area: without and with the paper tape.
    static constexpr int KapeaLeveys = 247;
    static constexpr int LeveaLeveys = 496;
    ~LaskuriIkkuna() override;

    // Window methods.
    void PoistaNayttoKankaidenAktiivisuus();
    void LuvutNauhoille();
    void ValitseLaatu(std::int64_t yksikko);
    void SaadaIkkunanKoko();
    void Varisaato();
    void TallennaNauha();
    void TulostaNauhat(QPainter* g, QPrinter* tulostin);

    // Menu commands of the window; each reports the command handled.
    bool _MenuNaytaPaperinauha_Action();
    bool _MenuDesituuma_Action() { return YksikkoKomento(0); }
    bool _MenuSentti_Action() { return YksikkoKomento(1); }
    bool _MenuPiste_Action() { return YksikkoKomento(2); }
    bool _MenuNaytaPica_Action() { return YksikkoKomento(3); }
    bool _MenuNaytaFraktaalituuma_Action() { return YksikkoKomento(4); }
    bool _FileMenuSulje_Action();
    bool _EditValitseVari_Action();
    bool _EditMenuKopioiErikoinen_Action();
    bool _MenuFileSaveAs_Action();
    bool _MenuFileVieNauha_Action();
    bool _MenuFilePageSetup_Action();
    bool _MenuFilePrintTape_Action();

    // Brings texts, check marks, visibility and enabling of the menu bar up to date.
    void ValmisteleValikot();
    // The cm/mm factor of the application changed.
    void PaivitaKerroin();
    // Keeping the tapes was turned on or off: on, this window's tape is
    // written to a file of its own from now on; off, it stops being written.
    void PidaNauha(bool paalle);
    // The file this window's tape is kept in; empty when it is not kept.
    QString PidettyNauha() const;

    std::int64_t LaadunValinta() const { return laskuri.LaadunValinta(); }
    // Width and height of the calculator area (below the menu bar).
    int Leveys() const;
    int Korkeus() const;
    bool VariryhmaNakyvissa() const;

    // Controls, reachable by name as the window's handlers reach them.
    std::array<NayttoKangasLuokka*, 5> Kangas{};
    TekstiKentta* TextField1 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    NumeroNappainKangasLuokka* NumeroNappis = nullptr;
    QTimer* TimerPoistaTummennus = nullptr;
    // A unit's tape list is built when it is first needed, mostly when its unit
    // becomes active in a window wide enough to show the tape: until then its
    // entry is null and its model alone follows the calculation. Nauha builds
    // it if need be. Only the active unit's list is shown, and only in the wide
    // layout: in the narrow one it would lie beyond the window's right edge.
    std::array<ListaLuokka*, 5> Lista{};
    std::array<NauhaMalli*, 5> Mallit{};
    ListaLuokka* Nauha(std::size_t yksikko);
    NauhaotsikkoLuokka* Nauhaotsikko = nullptr;
    VariRyhma* GroupBox1 = nullptr;
    QMenuBar* Valikot = nullptr;
    KangasLuokka* Sisalto = nullptr;

    Laskuri& Laskin() { return laskuri; }
    NappaimistoTila& Nappaimisto() { return nappaimistonTila; }
    Valikkorivi& ValikkoRivi() { return *valikkorivi; }

    double PohjanVariSavy = 0;
    bool LeveaEnnenVarisaatoa = false;
    double xScaleFactor = 1;
    double yScaleFactor = 1;
    bool AvattuKokonaan = false;

signals:
    // The window has been drawn for the first time: what it does not need
    // for its first frame can be done after this.
    void Piirretty();

protected:
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class Kentta;

    void LuoOhjaimet();
    void LuoValikot();
    void Avautuu();
    void Sijoita();
    void AsetaLeveys(int leveys);
    void AsetaKorkeus(int korkeus);
    // Shows the active unit's tape in the wide layout and hides it in the narrow one.
    void NaytaAktiivinenNauha();
    QRect AktiivisenNauhanAlue() const;
    void PiirraTausta(QPainter& g);
    // The backdrop strip as washed for the hue `taustanPesu`.
    QPixmap tausta;
    QColor taustanPesu;
    // The tape header names the active unit's tape.
    void PaivitaOtsikko();
    bool YksikkoKomento(std::int64_t k);
    void AsetaElavatNappaimet(std::int64_t yksikko);

    // Input and panel handlers.
    bool TextField1_KeyDown(QKeyEvent* e);
    void TextField1_Focus(bool saa);
    // Every change of the field's text passes here first: what the field never
    // holds is dropped, and a paste is cut to the limit with a beep.
    void TextField1_Sovita(QString& ennen, QString& jalkeen);
    void Piippaa();
    void NumeroNappis_MouseUp(int x, int y);
    void TimerPoistaTummennus_Action();
    bool Kangas_MouseDown(int u);
    void Kangas_ConstructContextualMenu(QMenu& valikko);
    // A row of the tape of `u` recalled into the text field.
    void Lista_Palauta(int u, int rivi);
    void Kangas_ContextualMenuItemSelected(int u, const QString& tunnus);
    void PopupMenu1_SelectionChanged(int r);
    void Slider1_ValueChanged(int v);
    void Slider2_ValueChanged(int v);
    // With Alt held: the arrow keys held down nudge Slider1.
    void Event_KeyDown();
    // The active panel's context menu, opened from the keyboard.
    void AvaaPaneelinValikko();

    IkkunanIsanta& isanta;
    Asetukset& asetukset;
    std::unique_ptr<Kentta> kentta;
    Laskuri laskuri;
    NappaimistoTila nappaimistonTila;
    Syottosaannot saannot;
    std::unique_ptr<Valikkorivi> valikkorivi;
    // Declared after the calculation it writes, so that it goes first.
    std::unique_ptr<NauhanPitaja> pitaja;
    QSet<int> alhaalla;     // arrow keys held down, for the Alt+arrow slider nudge
    QPoint sijoitettu;      // where the window placed itself, not a move of the user's
    bool piirretty = false; // the first frame has been drawn
};

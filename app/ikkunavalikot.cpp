// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu commands and the preparation of the menu bar: texts,
// check marks, the copy-special caption and what is enabled.
#include "laskuriikkuna.h"

#include "asetukset.h"
#include "ikkunanisanta.h"
#include "kielimoduli.h"
#include "kiinteat.h"
#include "kopiointi.h"
#include "listaluokka.h"
#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "tallennus.h"
#include "tulostus.h"
#include "valikkorivi.h"
#include "vienti.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>

namespace {

// Picks the header title for unit index 0..4 from the titles for the given factor, so that menus,
// saved tapes and prints name the units alike.
QString Nimike(std::int64_t kerroin, std::int64_t yksikko) {
    return QString::fromStdString(
        kiinteat::OtsikkoNimikkeet(kerroin)[static_cast<std::size_t>(yksikko)]);
}

} // namespace

void LaskuriIkkuna::LuoValikot() {
    valikkorivi = std::make_unique<Valikkorivi>(Valikot, isanta, *this);
}

void LaskuriIkkuna::ValmisteleValikot() {
    // Nothing can be prepared before LuoValikot has built the menu bar.
    if (!valikkorivi) return;
    Valikkorivi& v = *valikkorivi;
    // The application's part.
    // The unit items read as the tape header does: title case, "mm" or "cm".
    for (int i = 0; i < 5; ++i)
        v.Kohta(YksikkoValikkokohdat()[i])->setText(Nimike(asetukset.Senttimillikerroin(), i));
    v.Kohta("ViewMenuMM_CM")->setVisible(false);

    // The window's part.
    v.Kohta("MenuNaytaPaperinauha")
        ->setText(Leveys() == KapeaLeveys ? Kielimoduli::kNaytaPaperiNauha()
                                          : Kielimoduli::kKatkePaperinauha());
    // The active unit decides both which unit item is checked and whose tape the copy-special item
    // copies from.
    const auto a = static_cast<std::size_t>(LaadunValinta());
    for (int i = 0; i < 5; ++i)
        v.Kohta(YksikkoValikkokohdat()[i])->setChecked(static_cast<std::size_t>(i) == a);

    QAction* erikoinen = v.Kohta("EditMenuKopioiErikoinen");
    // A unit without a list, or a list with no selected row, gives -1, and the item is hidden.
    const int rivi = Lista[a] ? Lista[a]->ValittuRivi() : -1;
    if (rivi >= 0) {
        // Column 1 of the selected row is the value that NumeerinenMuoto turns into the caption's
        // text.
        const QString arvo = NumeerinenMuoto(Mallit[a]->index(rivi, 1).data().toString());
        erikoinen->setText(KopioiOtsikko(Kielimoduli::kMenuKopioi(), arvo));
        erikoinen->setVisible(true);
    } else {
        erikoinen->setVisible(false);
    }
    // Save, export and print are enabled only while the active unit's tape has rows, even though
    // export and print cover every shown unit.
    const bool riveja = Mallit[a]->rowCount() > 0;
    v.Kohta("MenuFileSaveAs")->setEnabled(riveja);
    v.Kohta("MenuFileVieNauha")->setEnabled(riveja);
    v.Kohta("MenuFilePrintTape")->setEnabled(riveja);

    const auto kohdat = isanta.IkkunaValikonKohdat();
    // Bounded by both lists, so a length mismatch leaves the extra items as they are. The entry
    // whose window is this one gets the check.
    for (std::size_t i = 0;
         i < v.IkkunaKohdat().size() && i < static_cast<std::size_t>(kohdat.size()); ++i)
        v.IkkunaKohdat()[i]->setChecked(kohdat[static_cast<qsizetype>(i)].first == this);
}

bool LaskuriIkkuna::_MenuNaytaPaperinauha_Action() {
    // Narrow becomes wide; any other width becomes narrow, and the stored flag follows.
    const bool levenee = Leveys() == KapeaLeveys;
    AsetaLeveys(levenee ? LeveaLeveys : KapeaLeveys);
    asetukset.AsetaLeveaIkkuna(levenee);
    // The paper-tape item's text depends on the width that has just changed.
    ValmisteleValikot();
    return true;
}

bool LaskuriIkkuna::YksikkoKomento(std::int64_t k) {
    const auto ki = static_cast<std::size_t>(k);
    // Choosing a hidden unit first shows it, stores that it is shown and resizes the window, so
    // the unit being selected has a visible panel.
    if (Kangas[ki]->isHidden()) {
        asetukset.AsetaKatketty(k, false);
        SaadaIkkunanKoko();
    }
    AsetaElavatNappaimet(k);
    ValitseLaatu(k);
    return true;
}

bool LaskuriIkkuna::_FileMenuSulje_Action() {
    // The Window-menu entry is removed before the window closes.
    isanta.CloseThisWindow(this);
    close();
    return true;
}

bool LaskuriIkkuna::_EditValitseVari_Action() {
    Varisaato();
    return true;
}

bool LaskuriIkkuna::_EditMenuKopioiErikoinen_Action() {
    const auto a = static_cast<std::size_t>(LaadunValinta());
    // The same lookup as in ValmisteleValikot, so the copied value matches the caption that was
    // shown.
    const int rivi = Lista[a] ? Lista[a]->ValittuRivi() : -1;
    if (rivi >= 0)
        QApplication::clipboard()->setText(
            NumeerinenMuoto(Mallit[a]->index(rivi, 1).data().toString()));
    return true;
}

void LaskuriIkkuna::TallennaNauha() {
    TallennaNauhaTiedostoon(this, laskuri, static_cast<int>(LaadunValinta()),
                            Nimike(asetukset.Senttimillikerroin(), LaadunValinta()),
                            isanta.Dialogit().nauha);
}

bool LaskuriIkkuna::_MenuFileSaveAs_Action() {
    TallennaNauha();
    return true;
}

bool LaskuriIkkuna::_MenuFileVieNauha_Action() {
    // Every shown unit, in unit order, as the printed tape has them.
    taulukko::Sarakkeet sarakkeet{};
    // One column for each shown unit: with units 1 and 3 hidden, the columns are true, false,
    // true, false, true.
    for (std::size_t i = 0; i < sarakkeet.size(); ++i)
        sarakkeet[i] = !asetukset.KatketytKentat()[i];
    VieNauhaTiedostoon(this, laskuri, sarakkeet, isanta.Dialogit().nauha);
    return true;
}

namespace {

// Loads the remembered page setup into the printer; a text that does not parse
// leaves the printer's default setup.
void LataaSivuasetus(const QString& teksti, QPrinter& tulostin) {
    QPageLayout asettelu;
    QString nimi;
    // Empty or unparseable text leaves the printer's default setup; the printer name is set only
    // when the text held one.
    if (teksti.isEmpty() || !LueSivuasetus(teksti, asettelu, nimi)) return;
    if (!nimi.isEmpty()) tulostin.setPrinterName(nimi);
    tulostin.setPageLayout(asettelu);
}

void MuistaSivuasetus(Asetukset& asetukset, const QPrinter& tulostin) {
    asetukset.AsetaTulostusAsetukset(
        SivuasetusTeksti(tulostin.pageLayout(), tulostin.printerName()));
}

} // namespace

bool LaskuriIkkuna::_MenuFilePageSetup_Action() {
    QPrinter tulostin(QPrinter::HighResolution);
    LataaSivuasetus(asetukset.TulostusAsetukset(), tulostin);
    // The setup is remembered only when the dialog is accepted.
    if (isanta.Dialogit().sivuasetus(tulostin, this)) MuistaSivuasetus(asetukset, tulostin);
    return true;
}

bool LaskuriIkkuna::_MenuFilePrintTape_Action() {
    QPrinter tulostin(QPrinter::HighResolution);
    const QString& sivuasetus = asetukset.TulostusAsetukset();
    // With a remembered setup, no page-setup dialog is shown. Otherwise the dialog comes first,
    // its result is stored if accepted, and printing goes on either way.
    if (!sivuasetus.isEmpty())
        LataaSivuasetus(sivuasetus, tulostin);
    else if (isanta.Dialogit().sivuasetus(tulostin, this))
        MuistaSivuasetus(asetukset, tulostin);
    if (isanta.Dialogit().tulostus(tulostin, this)) {
        QPainter g(&tulostin);
        TulostaNauhat(&g, &tulostin);
    } else {
        TulostaNauhat(nullptr, &tulostin);
    }
    return true;
}

void LaskuriIkkuna::TulostaNauhat(QPainter* g, QPrinter* tulostin) {
    // Titles are made for all five units with the current cm/mm factor; the hide flags passed
    // along go with them.
    std::array<QString, 5> nimikkeet;
    for (std::size_t i = 0; i < 5; ++i)
        nimikkeet[i] = Nimike(asetukset.Senttimillikerroin(), static_cast<std::int64_t>(i));
    TulostaNauhatSivuille(g, tulostin, laskuri, asetukset.KatketytKentat(), nimikkeet, xScaleFactor,
                          yScaleFactor);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "valikkorivi.h"

#include "ikkunanisanta.h"
#include "kielimoduli.h"
#include "laskuriikkuna.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <functional>

namespace {

// Shortcut texts are written with the Mac's key names: Cmd is Ctrl here, Option is Alt.
QKeySequence Pikanappain(const char* teksti) {
    // Empty or missing shortcut text gives an empty key sequence, so the action gets no shortcut.
    // Otherwise the Mac names are swapped and the text is parsed with Qt's portable (English) key
    // names, so "Cmd+Option+C" becomes Ctrl+Alt+C in any locale.
    if (!teksti || !*teksti) return {};
    QString s = QString::fromLatin1(teksti);
    s.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    s.replace(QLatin1String("Option"), QLatin1String("Alt"));
    return QKeySequence(s, QKeySequence::PortableText);
}

// The items whose text follows the window and the cm/mm factor: they get it
// each time the menu bar is prepared, which the window does as it opens.
QString Valmisteltava() {
    // Returning an empty string instead of using a null text function keeps these items real
    // actions. The constructor makes a separator only when the text function is null.
    return {};
}

using Isanta = IkkunanIsanta;
using Kasittelija = std::function<bool(Isanta&, LaskuriIkkuna&)>;

// Wraps a command of the host into the common handler type and ignores the window, so one table
// holds both host and window commands. The call through the member pointer is virtual, so App's
// override is the one that runs.
Kasittelija Sovelluksen(bool (Isanta::*komento)()) {
    return [komento](Isanta& a, LaskuriIkkuna&) { return (a.*komento)(); };
}

// The same as Sovelluksen for a command of the window whose menu bar was used; the host is
// ignored.
Kasittelija Ikkunan(bool (LaskuriIkkuna::*komento)()) {
    return [komento](Isanta&, LaskuriIkkuna& w) { return (w.*komento)(); };
}

// The standard edit commands act on the focused text control.
Kasittelija Muokkaus(void (*toiminto)(QLineEdit&)) {
    // When focus is not in a QLineEdit, qobject_cast gives null and nothing happens. The handler
    // still reports true.
    return [toiminto](Isanta&, LaskuriIkkuna&) {
        if (auto* kentta = qobject_cast<QLineEdit*>(QApplication::focusWidget())) toiminto(*kentta);
        return true;
    };
}

// Built once, on the first call. Keys are action names, matched against each action's data in the
// constructor. Separators and menu names have no entry, so their actions get no handler.
const QHash<QString, Kasittelija>& Kasittelijat() {
    static const QHash<QString, Kasittelija> taulu = {
        // The application's own commands work with or without a window.
        {"FileMenuUusi", Sovelluksen(&Isanta::_FileMenuUusi_Action)},
        {"ViewMenuMM_CM", Sovelluksen(&Isanta::_ViewMenuMM_CM_Action)},
        {"MenuApplicationTietojaOhjelmasta",
         Sovelluksen(&Isanta::_MenuApplicationTietojaOhjelmasta_Action)},
        // The window's thirteen.
        {"MenuNaytaPaperinauha", Ikkunan(&LaskuriIkkuna::_MenuNaytaPaperinauha_Action)},
        {"MenuDesituuma", Ikkunan(&LaskuriIkkuna::_MenuDesituuma_Action)},
        {"MenuSentti", Ikkunan(&LaskuriIkkuna::_MenuSentti_Action)},
        {"MenuPiste", Ikkunan(&LaskuriIkkuna::_MenuPiste_Action)},
        {"MenuNaytaPica", Ikkunan(&LaskuriIkkuna::_MenuNaytaPica_Action)},
        {"MenuNaytaFraktaalituuma", Ikkunan(&LaskuriIkkuna::_MenuNaytaFraktaalituuma_Action)},
        {"FileMenuSulje", Ikkunan(&LaskuriIkkuna::_FileMenuSulje_Action)},
        {"EditValitseVari", Ikkunan(&LaskuriIkkuna::_EditValitseVari_Action)},
        {"EditMenuKopioiErikoinen", Ikkunan(&LaskuriIkkuna::_EditMenuKopioiErikoinen_Action)},
        {"MenuFileSaveAs", Ikkunan(&LaskuriIkkuna::_MenuFileSaveAs_Action)},
        {"MenuFileVieNauha", Ikkunan(&LaskuriIkkuna::_MenuFileVieNauha_Action)},
        {"MenuFilePageSetup", Ikkunan(&LaskuriIkkuna::_MenuFilePageSetup_Action)},
        {"MenuFilePrintTape", Ikkunan(&LaskuriIkkuna::_MenuFilePrintTape_Action)},
        // The platform's own behaviour.
        {"FileQuit",
         [](Isanta&, LaskuriIkkuna&) {
             // Closes every top-level window through Qt directly, without calling the host's
             // Lopeta.
             QApplication::closeAllWindows();
             return true;
         }},
        {"EditUndo", Muokkaus([](QLineEdit& k) { k.undo(); })},
        {"EditCut", Muokkaus([](QLineEdit& k) { k.cut(); })},
        {"EditCopy", Muokkaus([](QLineEdit& k) { k.copy(); })},
        {"EditPaste", Muokkaus([](QLineEdit& k) { k.paste(); })},
        {"EditClear", Muokkaus([](QLineEdit& k) { k.del(); })},
        {"EditSelectAll", Muokkaus([](QLineEdit& k) { k.selectAll(); })},
        {"WindowMinimize",
         [](Isanta&, LaskuriIkkuna& w) {
             w.showMinimized();
             return true;
         }},
        {"AppWindowMenuTitleZoom", [](Isanta&, LaskuriIkkuna&) { return true; }},
        {"AppWindowMenuTitleBringAllToFront",
         [](Isanta& a, LaskuriIkkuna& w) {
             // Every open window is raised first. This window is raised last so that it ends on
             // top, and then it takes focus.
             for (auto* toinen : a.Ikkunat())
                 toinen->raise();
             w.raise();
             w.activateWindow();
             return true;
         }},
    };
    return taulu;
}

} // namespace

// The order follows the Cmd+1 to Cmd+5 items in MainMenuBar. The constructor makes every action
// named here checkable.
const QStringList& YksikkoValikkokohdat() {
    static const QStringList nimet = {"MenuDesituuma", "MenuSentti", "MenuPiste", "MenuNaytaPica",
                                      "MenuNaytaFraktaalituuma"};
    return nimet;
}

// Menus and items appear in this order. A null text marks a separator, but it still has a name,
// which becomes its object name and its key in Valikkorivi. The special copy uses the same text as
// Copy and differs only by its shortcut.
const std::vector<Valikkokuvaus>& MainMenuBar() {
    using namespace Kielimoduli;
    static const std::vector<Valikkokuvaus> kuvaus = {
        {"FileMenu",
         &kMenuArkisto,
         {{"FileMenuUusi", &kMenuUusi, "Cmd+N"},
          {"FileMenuSulje", &kMenuSulje, "Cmd+W"},
          {"UntitledSeparator4", nullptr, ""},
          {"MenuFileSaveAs", &kMenuTallennaNauha, ""},
          {"MenuFileVieNauha", &kMenuVieNauha, ""},
          {"UntitledSeparator5", nullptr, ""},
          {"MenuFilePageSetup", &kMenuArkinMaarittely, "Cmd+Shift+P"},
          {"MenuFilePrintTape", &kMenuTulostaNauha, "Cmd+P"},
          {"FileQuit", &kMenuLopetaOhjelma, "Cmd+Q"}}},
        {"EditMenu",
         &kMenuMuokkaa,
         {{"EditUndo", &kMenuPeru, "Cmd+Z"},
          {"EditSeparator1", nullptr, ""},
          {"EditCut", &kMenuLeikkaa, "Cmd+X"},
          {"EditCopy", &kMenuKopioi, "Cmd+C"},
          {"EditMenuKopioiErikoinen", &kMenuKopioi, "Cmd+Option+C"},
          {"EditPaste", &kMenuSijoita, "Cmd+V"},
          {"EditClear", &kMenuPoista, ""},
          {"EditSeparator2", nullptr, ""},
          {"EditSelectAll", &kMenuValitseKaikki, "Cmd+A"},
          {"UntitledSeparator3", nullptr, ""},
          {"EditValitseVari", &k_aseta_vari, ""}}},
        {"MenuNayta",
         &kMenuNayta,
         {{"MenuNaytaPaperinauha", &Valmisteltava, "Cmd+T"},
          {"ViewMenuMM_CM", &kMenuMmCm, ""},
          {"UntitledSeparator", nullptr, ""},
          {"MenuDesituuma", &Valmisteltava, "Cmd+1"},
          {"MenuSentti", &Valmisteltava, "Cmd+2"},
          {"MenuPiste", &Valmisteltava, "Cmd+3"},
          {"MenuNaytaPica", &Valmisteltava, "Cmd+4"},
          {"MenuNaytaFraktaalituuma", &Valmisteltava, "Cmd+5"},
          {"UntitledSeparator2", nullptr, ""},
          {"UntitledSeparator6", nullptr, ""}}},
        {"WindowMenu",
         &k_WindowMenuLocalizedText,
         {{"WindowMinimize", &k_MinimizeLocalizedText, "Cmd+M"},
          {"AppWindowMenuTitleZoom", &k_ZoomLocalizedText, ""},
          {"UntitledSeparator0", nullptr, ""},
          {"UntitledSeparator1", nullptr, ""},
          {"AppWindowMenuTitleBringAllToFront", &k_BringAllToFrontLocalizedText, ""},
          {"UntitledSeparator7", nullptr, ""}}},
        // There is no application menu on Linux desktops: About goes under Help.
        {"MenuItemHelpMenuLocalizedTextMenu",
         &k_HelpMenuLocalizedText,
         {{"MenuApplicationTietojaOhjelmasta", &kMenuTietojaOhjelmasta, ""}}},
    };
    return kuvaus;
}

// Each action is owned by the menu it was added to. Every connection uses the window as its
// context, so the connections end when the window is destroyed.
Valikkorivi::Valikkorivi(QMenuBar* rivi, IkkunanIsanta& i, LaskuriIkkuna& w)
    : isanta(i), ikkuna(w) {
    for (const Valikkokuvaus& kuvaus : MainMenuBar()) {
        QMenu* valikko = rivi->addMenu(kuvaus.teksti());
        valikko->setObjectName(QString::fromLatin1(kuvaus.nimi));
        valikot.insert(valikko->objectName(), valikko);
        // Opening any menu asks the window to prepare the menus first, so texts and checks are
        // current each time one is shown.
        QObject::connect(valikko, &QMenu::aboutToShow, &ikkuna,
                         [this] { ikkuna.ValmisteleValikot(); });
        for (const Valikkokohta& kohta : kuvaus.kohdat) {
            const QString nimi = QString::fromLatin1(kohta.nimi);
            QAction* toiminto =
                kohta.teksti ? valikko->addAction(kohta.teksti()) : valikko->addSeparator();
            toiminto->setObjectName(nimi);
            // Commands go by this id, never by the (translated) text.
            toiminto->setData(nimi);
            toiminto->setShortcut(Pikanappain(kohta.pikanappain));
            // Every window carries the same shortcuts in its own menu bar. Limiting each one to
            // its window keeps a key from being ambiguous between windows.
            toiminto->setShortcutContext(Qt::WindowShortcut);
            if (YksikkoValikkokohdat().contains(nimi)) toiminto->setCheckable(true);
            // For an unknown name the lookup gives an empty std::function, and the action is left
            // unconnected.
            const auto kasittelija = Kasittelijat().value(toiminto->data().toString());
            if (kasittelija)
                QObject::connect(toiminto, &QAction::triggered, &ikkuna,
                                 [this, kasittelija] { kasittelija(isanta, ikkuna); });
            kohdat.insert(nimi, toiminto);
        }
    }
    // The Window menu entries are built now and rebuilt whenever the host signals a change to its
    // list.
    PaivitaIkkunaValikko();
    QObject::connect(&isanta, &IkkunanIsanta::IkkunaValikkoMuuttui, &ikkuna,
                     [this] { PaivitaIkkunaValikko(); });
}

void Valikkorivi::PaivitaIkkunaValikko() {
    QMenu* valikko = valikot.value(QStringLiteral("WindowMenu"));
    // The previous entries are removed and deleted first, so repeated rebuilds do not pile up.
    // ikkunaKohdat holds only these dynamic entries, never the fixed items.
    for (QAction* vanha : ikkunaKohdat) {
        valikko->removeAction(vanha);
        delete vanha;
    }
    ikkunaKohdat.clear();
    // App's list leaves out windows that are already destroyed.
    for (const auto& [toinen, teksti] : isanta.IkkunaValikonKohdat()) {
        QAction* kohta = valikko->addAction(teksti);
        kohta->setCheckable(true);
        // Only the entry for this window is checked, so each window's menu marks itself.
        kohta->setChecked(toinen == &ikkuna);
        // A guarded pointer makes a trigger after that window is gone do nothing.
        QPointer<LaskuriIkkuna> kohde = toinen;
        QObject::connect(kohta, &QAction::triggered, &ikkuna, [kohde] {
            if (!kohde) return;
            // showNormal first brings back a minimised window; then it is raised and activated.
            kohde->showNormal();
            kohde->raise();
            kohde->activateWindow();
        });
        ikkunaKohdat.push_back(kohta);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// IkkunanIsanta: what a calculator window and its menu bar ask of the
// application that hosts them: the shared settings, the dialogs, the other
// open windows and the Window-menu entries, and the application's own menu
// commands. App implements it; the window knows nothing more of App.
#pragma once

#include "tallennus.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class Asetukset;
class LaskuriIkkuna;
class PidetytNauhat;
class QPrinter;
class QWidget;

// The dialogs the commands show, and the beep of refused input; tests replace
// them so that nothing modal blocks and a beep can be heard.
struct IkkunaDialogit {
    std::function<bool(QPrinter&, QWidget*)> sivuasetus;
    std::function<bool(QPrinter&, QWidget*)> tulostus;
    NauhaDialogit nauha = OletusDialogit();
    std::function<void(QWidget*)> tietoja;
    std::function<void()> piippaus;
};

class IkkunanIsanta : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual Asetukset& JaetutAsetukset() = 0;
    virtual const IkkunaDialogit& Dialogit() const = 0;

    // Open calculator windows, in opening order.
    virtual QList<LaskuriIkkuna*> Ikkunat() const = 0;
    // The Window-menu entries: windows opened by New, with the title each had
    // when its entry was made, in opening order.
    virtual QList<QPair<LaskuriIkkuna*, QString>> IkkunaValikonKohdat() const = 0;

    // Removes `w`'s Window-menu entry and closes it; a window without an entry
    // (the start-up window) is left as it is.
    virtual void CloseThisWindow(LaskuriIkkuna* w) = 0;
    // A window has closed and no longer counts as open.
    virtual void Suljettu(LaskuriIkkuna* w) = 0;

    // The folder of kept tapes, which a window takes its tape from when it
    // opens while tapes are kept.
    virtual PidetytNauhat& Pidetyt() = 0;
    // Quit: every window closes, and those whose tapes are kept keep them.
    virtual void Lopeta() = 0;
    // True once the program is quitting.
    virtual bool Lopetetaan() const = 0;

    // The application's menu commands, which work with or without a window:
    // New, the cm/mm switch (it refreshes every open window), About, and
    // keeping the tapes between runs (every open window follows it).
    virtual bool _FileMenuUusi_Action() = 0;
    virtual bool _ViewMenuMM_CM_Action() = 0;
    virtual bool _MenuApplicationTietojaOhjelmasta_Action() = 0;
    virtual bool _MenuNauhatPidetaan_Action() = 0;

signals:
    // The entries of the Window menu changed (a window opened by New or closed).
    void IkkunaValikkoMuuttui();
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the settings every calculator window shares (kept
// in the preferences store), the windows opened with New and the start-up
// order. It is the windows' host. Tests create their own App over a temporary store.
#pragma once

#include "asetukset.h"
#include "ikkunanisanta.h"
#include "pidetytnauhat.h"
#include "versio.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class AsetusVarasto;
class LaskuriIkkuna;

// The sizes of the icon the windows carry (the installed theme has more).
inline constexpr int IkkunanKuvakekoot[] = {16, 32, 48, 64};

class App : public IkkunanIsanta {
    Q_OBJECT

public:
    // Takes the store the preferences are read from and written to, and the
    // folder of kept tapes (empty: the user's data folder).
    explicit App(std::unique_ptr<AsetusVarasto> varasto, const QString& nauhaKansio = {},
                 QObject* parent = nullptr);
    ~App() override;

    bool eventFilter(QObject* kohde, QEvent* e) override;

    // The opening: reads every preference, then opens the first window.
    LaskuriIkkuna* Avaa();

    // File > New: a numbered window with a Window-menu entry.
    LaskuriIkkuna* CreateNewWindow();
    void CloseThisWindow(LaskuriIkkuna* w) override;
    void Suljettu(LaskuriIkkuna* w) override;
    // Re-applies the cm/mm factor to every open window.
    void PaivitaIkkunat();

    bool _FileMenuUusi_Action() override;
    bool _ViewMenuMM_CM_Action() override;
    bool _MenuApplicationTietojaOhjelmasta_Action() override;
    bool _MenuNauhatPidetaan_Action() override;

    PidetytNauhat& Pidetyt() override { return pidetyt; }
    void Lopeta() override;
    bool Lopetetaan() const override { return lopetetaan; }

    QList<LaskuriIkkuna*> Ikkunat() const override;
    QList<QPair<LaskuriIkkuna*, QString>> IkkunaValikonKohdat() const override;

    Asetukset& JaetutAsetukset() override { return asetukset; }
    const IkkunaDialogit& Dialogit() const override { return dialogit; }
    // Tests replace the dialogs so that nothing modal blocks.
    IkkunaDialogit& Dialogit() { return dialogit; }

private:
    LaskuriIkkuna* UusiIkkuna();
    void AsetaKuvake();

    IkkunaDialogit dialogit;
    Asetukset asetukset;
    PidetytNauhat pidetyt;
    bool lopetetaan = false;
    // How many windows New has opened; numbers their titles.
    std::int64_t mWindowCounter = 0;
    QList<QPointer<LaskuriIkkuna>> ikkunat;
    bool kuvakeAsetettu = false;
    QList<QPair<QPointer<LaskuriIkkuna>, QString>> valikonKohdat;
};

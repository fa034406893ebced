// The application object: the settings every calculator window shares, the
// preferences store they are kept in, the windows opened with New and the
// start-up order. Tests create their own App over a temporary store.
#pragma once

#include "tallennus.h"
#include "versio.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class AsetusVarasto;
class LaskuriIkkuna;
class QPrinter;
class QWidget;

class App : public QObject {
    Q_OBJECT

public:
    // Takes the store the preferences are read from and written to.
    explicit App(std::unique_ptr<AsetusVarasto> varasto, QObject* parent = nullptr);
    ~App() override;

    // The opening: reads every preference, then opens the first window.
    LaskuriIkkuna* Avaa();

    // File > New: a numbered window with a Window-menu entry.
    LaskuriIkkuna* CreateNewWindow();
    void CloseThisWindow(LaskuriIkkuna* w);
    // A window has closed and no longer counts as open.
    void Suljettu(LaskuriIkkuna* w);
    // Re-applies the cm/mm factor to every open window.
    void PaivitaIkkunat();

    bool _FileMenuUusi_Action();
    bool _ViewMenuMM_CM_Action();
    bool _MenuApplicationTietojaOhjelmasta_Action();

    // Open calculator windows, in opening order.
    QList<LaskuriIkkuna*> Ikkunat() const;
    // The Window-menu entries: windows opened by New, with the title each had
    // when its entry was made, in opening order.
    QList<QPair<LaskuriIkkuna*, QString>> IkkunaValikonKohdat() const;

    // The dialogs the commands show; tests replace them so that nothing modal blocks.
    struct Dialogit {
        std::function<bool(QPrinter&, QWidget*)> sivuasetus;
        std::function<bool(QPrinter&, QWidget*)> tulostus;
        NauhaDialogit nauha = OletusDialogit();
        std::function<void(QWidget*)> tietoja;
    } dialogit;

    AsetusVarasto& UserPrefs() { return *varasto; }

    // The shared settings.
    std::int64_t AktiivinenMitta = 0;
    std::int64_t teema = 0;
    std::array<bool, 5> KatketytKentat{};
    std::int64_t senttimillikerroin = 10;
    bool LeveaIkkuna = false;
    double VariTeemanSavy = 0;
    double VariTeemanPohjaSavy = 0;
    QString TulostusAsetukset;
    std::int64_t IkkunaLeft = 0;
    std::int64_t IkkunaTop = 0;
    std::int64_t mWindowCounter = 0;


signals:
    // The entries of the Window menu changed (a window opened by New or closed).
    void IkkunaValikkoMuuttui();

private:
    LaskuriIkkuna* UusiIkkuna();

    std::unique_ptr<AsetusVarasto> varasto;
    QList<QPointer<LaskuriIkkuna>> ikkunat;
    QList<QPair<QPointer<LaskuriIkkuna>, QString>> valikonKohdat;
};

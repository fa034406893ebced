// SPDX-License-Identifier: GPL-3.0-or-later
#include "sovellus.h"

#include "asetusvarasto.h"
#include "kielimoduli.h"
#include "laskuriikkuna.h"
#include "piirto.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

App::App(std::unique_ptr<AsetusVarasto> v, const QString& nauhaKansio, QObject* parent)
    : IkkunanIsanta(parent), asetukset(std::move(v)), pidetyt(nauhaKansio) {
    // However the program ends, the windows closing then keep their tapes:
    // Quit, the session ending, or quit() from anywhere. quit() closes every
    // window before aboutToQuit, so its Quit event is watched for as well.
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { lopetetaan = true; });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { lopetetaan = true; });
    dialogit.sivuasetus = [](QPrinter& tulostin, QWidget* vanhempi) {
        QPageSetupDialog dialogi(&tulostin, vanhempi);
        return dialogi.exec() == QDialog::Accepted;
    };
    dialogit.tulostus = [](QPrinter& tulostin, QWidget* vanhempi) {
        QPrintDialog dialogi(&tulostin, vanhempi);
        return dialogi.exec() == QDialog::Accepted;
    };
    dialogit.tietoja = [](QWidget* vanhempi) {
        QMessageBox::about(
            vanhempi, Kielimoduli::kMenuTietojaOhjelmasta(),
            QStringLiteral("<b>Pintorel</b> %1<p>%2</p>")
                .arg(QString::fromLatin1(Versio), Kielimoduli::kTietojaKuvaus().toHtmlEscaped()));
    };
    dialogit.piippaus = [] { QApplication::beep(); };
}

App::~App() {
    for (const auto& ikkuna : ikkunat)
        if (ikkuna) delete ikkuna.data();
}

LaskuriIkkuna* App::Avaa() {
    asetukset.Lue();
    return UusiIkkuna();
}

LaskuriIkkuna* App::UusiIkkuna() {
    ikkunat.removeAll(nullptr);
    auto* ikkuna = new LaskuriIkkuna(*this);
    ikkunat.append(ikkuna);
    // The icon comes once the first window is drawn, through the event loop
    // so that the frame reaches the screen before it.
    if (!kuvakeAsetettu)
        connect(ikkuna, &LaskuriIkkuna::Piirretty, this, &App::AsetaKuvake, Qt::QueuedConnection);
    ikkuna->show();
    return ikkuna;
}

void App::AsetaKuvake() {
    // Every window, and the About box through its parent, shows the program's
    // icon. Decoding its sizes and handing them to the window manager took
    // more than a tenth of the time from the window's mapping to its first
    // frame, and the frame does not need them. The windows carry the small
    // sizes only: launchers and task switchers take the large ones from the
    // installed icon theme, through the desktop file name.
    if (kuvakeAsetettu) return;
    kuvakeAsetettu = true;
    QIcon kuvake;
    for (const int koko : IkkunanKuvakekoot)
        kuvake.addPixmap(QPixmap::fromImage(LuePng(QStringLiteral(":/kuvake-%1.png").arg(koko))));
    QApplication::setWindowIcon(kuvake);
}

QList<LaskuriIkkuna*> App::Ikkunat() const {
    QList<LaskuriIkkuna*> avoimet;
    for (const auto& ikkuna : ikkunat)
        if (ikkuna) avoimet.append(ikkuna.data());
    return avoimet;
}

QList<QPair<LaskuriIkkuna*, QString>> App::IkkunaValikonKohdat() const {
    QList<QPair<LaskuriIkkuna*, QString>> kohdat;
    for (const auto& [ikkuna, teksti] : valikonKohdat)
        if (ikkuna) kohdat.append({ikkuna.data(), teksti});
    return kohdat;
}

LaskuriIkkuna* App::CreateNewWindow() {
    LaskuriIkkuna* ikkuna = UusiIkkuna();
    ikkuna->setWindowTitle(mWindowCounter > 0 ? QStringLiteral("Pintorel %1").arg(mWindowCounter)
                                              : QStringLiteral("Pintorel"));
    ++mWindowCounter;
    valikonKohdat.append({ikkuna, ikkuna->windowTitle()});
    emit IkkunaValikkoMuuttui();
    return ikkuna;
}

void App::CloseThisWindow(LaskuriIkkuna* w) {
    const auto maara = valikonKohdat.size();
    for (qsizetype i = 0; i < maara; ++i) {
        if (valikonKohdat[i].first != w) continue;
        valikonKohdat.removeAt(i);
        emit IkkunaValikkoMuuttui();
        // Closing a window that is already closing is harmless: close() does
        // nothing more for a window on its way out.
        w->close();
        return;
    }
}

void App::Suljettu(LaskuriIkkuna* w) {
    ikkunat.removeAll(w);
}

void App::PaivitaIkkunat() {
    for (auto* ikkuna : Ikkunat())
        ikkuna->PaivitaKerroin();
}

bool App::_FileMenuUusi_Action() {
    CreateNewWindow();
    return true;
}

bool App::_ViewMenuMM_CM_Action() {
    asetukset.AsetaSenttimillikerroin(asetukset.Senttimillikerroin() == 1 ? 10 : 1);
    PaivitaIkkunat();
    return true;
}

bool App::eventFilter(QObject* kohde, QEvent* e) {
    if (kohde == qApp && e->type() == QEvent::Quit) lopetetaan = true;
    return IkkunanIsanta::eventFilter(kohde, e);
}

void App::Lopeta() {
    lopetetaan = true;
    QApplication::closeAllWindows();
}

bool App::_MenuNauhatPidetaan_Action() {
    const bool paalle = !asetukset.NauhatPidetaan();
    asetukset.AsetaNauhatPidetaan(paalle);
    for (auto* ikkuna : Ikkunat())
        ikkuna->PidaNauha(paalle);
    return true;
}

bool App::_MenuApplicationTietojaOhjelmasta_Action() {
    QWidget* vanhempi = QApplication::activeWindow();
    if (dialogit.tietoja) dialogit.tietoja(vanhempi);
    return true;
}

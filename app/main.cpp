// SPDX-License-Identifier: GPL-3.0-or-later
// Pintorel's entry point: the command line decides between help, the version,
// the batch mode and the window. Only the window creates the application
// object, reads preferences or looks texts up in translations, so the other
// three work without a display and always speak English.
#include "asetusvarasto.h"
#include "eraajo.h"
#include "esilataus.h"
#include "kaannokset.h"
#include "kielimoduli.h"
#include "kiinteat.h"
#include "komentorivi.h"
#include "lokaali.h"
#include "nayttokangas.h"
#include "numeroteksti.h"
#include "sovellus.h"
#include "tyyli.h"
#include "versio.h"
#ifdef PINTOREL_SOAK
#include "kestotesti.h"
#endif

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The batch mode's separator: its locale is fixed for the whole run (set
// before the first number is written), so it is asked of Qt once rather than
// at each of the many numbers a key writes.
std::string LueEraajonErotin() {
    static const std::string erotin = LokaalinErotin();
    return erotin;
}

int Eraajo(const eraajo::Asetukset& asetukset) {
    // The number format follows the named locale, or the user's as the window's does.
    if (asetukset.lokaali) QLocale::setDefault(QLocale(QString::fromStdString(*asetukset.lokaali)));
    numeroteksti::AsetaErotinLahde(&LueEraajonErotin);
    return eraajo::Suorita(asetukset, stdin, stdout, stderr);
}

int Ikkuna(const QStringList& qtArgumentit) {
    // Fonts and the session bus are made ready on other threads while this
    // one connects to the display and builds the window. Only the panels'
    // family is resolved ahead: the tape's label is not in the first frame of
    // the window as it opens by default, and work on another thread still
    // slows this one here, so its family is left to Qt for when it is drawn.
    Esilataus esilataus({QString::fromLatin1(NayttoKangasLuokka::Perhe)});
    // QApplication keeps argc and argv for its whole life.
    std::vector<QByteArray> tavut;
    for (const QString& a : qtArgumentit)
        tavut.push_back(QByteArray::fromStdString(ArgumenttiTavuiksi(a)));
    std::vector<char*> argv;
    for (QByteArray& t : tavut)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(tavut.size());

    QApplication sovellus(argc, argv.data());
    QCoreApplication::setOrganizationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Versio));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(SovellusTunnus));
    AsennaSovelluksenTyyli();
    esilataus.SovellusOlemassa();
    // Its threads use the application object, so they end first.
    const auto odota = qScopeGuard([&esilataus] { esilataus.Odota(); });
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    // The batch mode above never gets here: its output stays in English for the
    // scripts that read it.
    const Kaannokset kaannokset(QLocale::system().uiLanguages());
    kiinteat::AsetaKaannosHaku(&KaannaStd);

    App app(std::make_unique<AsetusVarasto>());
    app.Avaa();
#ifdef PINTOREL_SOAK
    kestotesti::Asenna(app);
#endif
    return sovellus.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList argumentit;
    for (int i = 0; i < argc; ++i)
        argumentit << ArgumenttiTekstiksi(argv[i]);
    const Komentorivi komentorivi = JasennaKomentorivi(argumentit);
    switch (komentorivi.toiminto) {
    case Komentorivi::Toiminto::Virhe:
        std::fprintf(stderr, "pintorel: %s\nTry 'pintorel --help' for more information.\n",
                     komentorivi.virhe.toLocal8Bit().constData());
        return 2;
    case Komentorivi::Toiminto::OhjeenTulostus:
        // Help and version go out with the batch output's care: a failed write is an error.
        return eraajo::Tulosta(KomentorivinOhje().toStdString(), stdout, stderr);
    case Komentorivi::Toiminto::VersionTulostus:
        return eraajo::Tulosta(std::string("Pintorel ") + Versio + "\n", stdout, stderr);
    case Komentorivi::Toiminto::Eraajo:
        return Eraajo(komentorivi.eraajo);
    case Komentorivi::Toiminto::Ikkuna:
        break;
    }
    return Ikkuna(komentorivi.qtArgumentit);
}

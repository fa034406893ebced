// Pintorel's entry point: the batch mode when options are given, else the window.
#include "asetusvarasto.h"
#include "eraajo.h"
#include "kielimoduli.h"
#include "kiinteat.h"
#include "lokaali.h"
#include "numeroteksti.h"
#include "sovellus.h"

#include <QApplication>
#include <QLocale>

#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

int Eraajo(const std::vector<std::string>& argumentit) {
    eraajo::Asetukset asetukset;
    std::string virhe;
    if (!eraajo::JasennaArgumentit(argumentit, asetukset, virhe)) {
        std::cerr << "pintorel: " << virhe << "\n";
        return 2;
    }
    if (asetukset.ohje) {
        std::cout << eraajo::Ohje();
        return 0;
    }
    if (asetukset.versio) {
        std::cout << "Pintorel " << eraajo::Versio << "\n";
        return 0;
    }
    // The number format follows the named locale, or the user's as the window's does.
    if (asetukset.lokaali) QLocale::setDefault(QLocale(QString::fromStdString(*asetukset.lokaali)));
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    std::string nappaimet = asetukset.nappaimet;
    if (nappaimet == "-")
        nappaimet.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return eraajo::Aja(asetukset, nappaimet, std::cout, std::cerr);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> argumentit(argv + 1, argv + argc);
    if (eraajo::OnEraajo(argumentit)) return Eraajo(argumentit);

    QApplication sovellus(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Versio));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(SovellusTunnus));
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    kiinteat::AsetaKaannosHaku(&KaannaStd);

    App app(std::make_unique<AsetusVarasto>());
    app.Avaa();
    return sovellus.exec();
}

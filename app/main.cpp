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

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Help and version go to standard output like the batch output, with the same
// care: a write that fails is an error.
int Tulosta(const std::string& teksti) {
    std::string virhe;
    if (eraajo::KirjoitaKaikki(stdout, teksti, virhe)) return 0;
    std::fprintf(stderr, "pintorel: cannot write standard output: %s\n", virhe.c_str());
    return 1;
}

int Eraajo(const std::vector<std::string>& argumentit) {
    eraajo::Asetukset asetukset;
    std::string virhe;
    if (!eraajo::JasennaArgumentit(argumentit, asetukset, virhe)) {
        std::fprintf(stderr, "pintorel: %s\n", virhe.c_str());
        return 2;
    }
    if (asetukset.ohje) return Tulosta(eraajo::Ohje());
    if (asetukset.versio) return Tulosta(std::string("Pintorel ") + eraajo::Versio + "\n");
    // The number format follows the named locale, or the user's as the window's does.
    if (asetukset.lokaali) QLocale::setDefault(QLocale(QString::fromStdString(*asetukset.lokaali)));
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    return eraajo::Suorita(asetukset, stdin, stdout, stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> argumentit(argv + 1, argv + argc);
    if (eraajo::OnEraajo(argumentit)) return Eraajo(argumentit);

    QApplication sovellus(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pintorel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Versio));
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    kiinteat::AsetaKaannosHaku(&KaannaStd);

    App app(std::make_unique<AsetusVarasto>());
    app.Avaa();
    return sovellus.exec();
}

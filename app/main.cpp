// Pintorel's entry point: the batch mode when options are given, else the window.
#include "eraajo.h"
#include "numeroteksti.h"

#include <QLocale>

#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {
QLocale lokaali;
std::string LokaalinErotin() { return lokaali.decimalPoint().toStdString(); }
} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> argumentit(argv + 1, argv + argc);
    if (eraajo::OnEraajo(argumentit)) {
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
        lokaali = asetukset.lokaali ? QLocale(QString::fromStdString(*asetukset.lokaali)) : QLocale::system();
        numeroteksti::AsetaErotinLahde(&LokaalinErotin);
        std::string nappaimet = asetukset.nappaimet;
        if (nappaimet == "-")
            nappaimet.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return eraajo::Aja(asetukset, nappaimet, std::cout, std::cerr);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "vienti.h"

#include "kielimoduli.h"
#include "laskuri.h"

#include <QFileInfo>

namespace {

// Chooses the export format and file name, then writes the tape's table. VieNauhaTiedostoon asks
// for a path with the tab-separated filter preselected. VientiMuoto settles the format from the
// name's extension or, failing that, from the filter the dialog ended on. NauhaTaulukkona turns
// taulukko::Teksti into bytes, and KirjoitaTaiIlmoita writes them. Extensions are compared in
// lower case.
const QString SarkainPaate = QStringLiteral("tsv");
const QString PilkkuPaate = QStringLiteral("csv");

} // namespace

// Named by media type, as the text file's filter is.
QString SarkainSuodatin() {
    return QStringLiteral("text/tab-separated-values (*.tsv)");
}

QString PilkkuSuodatin() {
    return QStringLiteral("text/csv (*.csv)");
}

// An extension wins over the filter: 'taulu.CSV' chosen under the tab filter is still written
// comma-separated. A name with some other extension, such as 'taulu.txt', keeps that name and
// takes the filter's format.
taulukko::Muoto VientiMuoto(QString& polku, const QString& suodatin) {
    const QString paate = QFileInfo(polku).suffix().toLower();
    if (paate == PilkkuPaate) return taulukko::Muoto::Pilkku;
    if (paate == SarkainPaate) return taulukko::Muoto::Sarkain;
    const bool pilkku = suodatin == PilkkuSuodatin();
    if (paate.isEmpty()) polku += QLatin1Char('.') + (pilkku ? PilkkuPaate : SarkainPaate);
    return pilkku ? taulukko::Muoto::Pilkku : taulukko::Muoto::Sarkain;
}

QByteArray NauhaTaulukkona(const Laskuri& laskuri, const taulukko::Sarakkeet& sarakkeet,
                           taulukko::Muoto muoto) {
    return QByteArray::fromStdString(taulukko::Teksti(laskuri, sarakkeet, muoto));
}

bool VieNauhaTiedostoon(QWidget* vanhempi, const Laskuri& laskuri,
                        const taulukko::Sarakkeet& sarakkeet, const NauhaDialogit& dialogit) {
    // An empty tape returns before any dialog opens.
    if (laskuri.Rivit().Koko() == 0) return false;
    const NauhaDialogit oletukset = OletusDialogit();
    // A dialog set without a path callback falls back to the default one.
    const auto& kysyPolku = dialogit.vientiPolku ? dialogit.vientiPolku : oletukset.vientiPolku;

    // The default name has no extension, so that the filter the user picks
    // gives it one rather than a name that says otherwise.
    QString suodatin = SarkainSuodatin();
    QString polku =
        kysyPolku(vanhempi, QStringLiteral("Pintorel"),
                  SarkainSuodatin() + QStringLiteral(";;") + PilkkuSuodatin(), suodatin);
    if (polku.isEmpty()) return false;
    const taulukko::Muoto muoto = VientiMuoto(polku, suodatin);

    return KirjoitaTaiIlmoita(vanhempi, polku, NauhaTaulukkona(laskuri, sarakkeet, muoto),
                              Kielimoduli::kVientiVirheOtsikko(), dialogit);
}

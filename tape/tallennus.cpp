// The tape as a text file, written through QSaveFile.
#include "tallennus.h"

#include "kielimoduli.h"
#include "laskuri.h"

#include <QFileDialog>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

namespace {

constexpr const char* TekstiTyypinNimi = "text/plain";
constexpr const char* TekstiPaatteet =
    ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt";

} // namespace

QString TekstitiedostoSuodatin() {
    QStringList mallit;
    for (const QString& paate : QString::fromLatin1(TekstiPaatteet).split(QLatin1Char(';')))
        mallit << QLatin1Char('*') + paate;
    return QString::fromLatin1(TekstiTyypinNimi) + QStringLiteral(" (") + mallit.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

NauhaDialogit OletusDialogit() {
    NauhaDialogit d;
    d.tallennusPolku = [](QWidget* vanhempi, const QString& oletusNimi, const QString& suodatin) {
        return QFileDialog::getSaveFileName(vanhempi, QString(), oletusNimi, suodatin);
    };
    d.virhe = [](QWidget* vanhempi, const QString& otsikko, const QString& viesti) {
        QMessageBox::warning(vanhempi, otsikko, viesti);
    };
    return d;
}

QByteArray NauhaTekstina(const Laskuri& laskuri, int yksikko) {
    const NauhaRivit& rivit = laskuri.Rivit();
    std::string teksti;
    for (std::size_t i = 0; i < rivit.Koko(); ++i) {
        teksti += rivit.OperaattoriTeksti(i);
        teksti += '\t';
        teksti += laskuri.ArvoTeksti(i, yksikko);
        teksti += '\n';
    }
    return QByteArray::fromStdString(teksti);
}

bool TallennaNauha(QWidget* vanhempi, const Laskuri& laskuri, int yksikko, const QString& nimike,
                   const NauhaDialogit& dialogit) {
    if (laskuri.Rivit().Koko() == 0) return false;
    const NauhaDialogit oletukset = OletusDialogit();
    const auto& kysyPolku = dialogit.tallennusPolku ? dialogit.tallennusPolku : oletukset.tallennusPolku;
    const auto& ilmoita = dialogit.virhe ? dialogit.virhe : oletukset.virhe;

    const QString polku =
        kysyPolku(vanhempi, QStringLiteral("Pintorel ") + nimike + QStringLiteral(".txt"), TekstitiedostoSuodatin());
    if (polku.isEmpty()) return false;

    QSaveFile tiedosto(polku);
    bool onnistui = tiedosto.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString syy;
    if (onnistui) {
        const QByteArray sisalto = NauhaTekstina(laskuri, yksikko);
        // A short write (a full disk, a size limit) is retried until it fails
        // outright: Qt 6.4 takes a short final flush for success in commit(),
        // which would replace the old file with a cut one, and only the retry
        // brings the system's reason.
        qint64 kirjoitettu = 0;
        while (kirjoitettu < sisalto.size()) {
            const qint64 n = tiedosto.write(sisalto.constData() + kirjoitettu, sisalto.size() - kirjoitettu);
            if (n <= 0) break;
            kirjoitettu += n;
        }
        if (kirjoitettu != sisalto.size()) {
            syy = tiedosto.errorString();
            tiedosto.cancelWriting();
        }
        onnistui = tiedosto.commit() && kirjoitettu == sisalto.size();
    }
    if (!onnistui) {
        if (syy.isEmpty()) syy = tiedosto.errorString();
        ilmoita(vanhempi, Kielimoduli::kTallennusVirheOtsikko(),
                Kielimoduli::kTallennusVirhe().arg(QDir::toNativeSeparators(polku), syy));
        return false;
    }
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as a text file: a regular file is replaced atomically through
// QSaveFile where its folder allows, a pipe or a device is written as it is.
#include "tallennus.h"

#include "kielimoduli.h"
#include "laskuri.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* TekstiTyypinNimi = "text/plain";
constexpr const char* TekstiPaatteet =
    ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt";

// Writes all of `sisalto`. A short write (a full disk, a size limit) is
// retried until it fails outright: only the retry brings the system's reason.
bool KirjoitaKaikki(QFileDevice& laite, const QByteArray& sisalto, QString& syy) {
    qint64 kirjoitettu = 0;
    while (kirjoitettu < sisalto.size()) {
        const qint64 n =
            laite.write(sisalto.constData() + kirjoitettu, sisalto.size() - kirjoitettu);
        if (n <= 0) break;
        kirjoitettu += n;
    }
    if (kirjoitettu == sisalto.size()) return true;
    syy = laite.errorString();
    return false;
}

// A regular file, or a new one. QSaveFile writes a temporary file beside it and
// renames it over the old one, so any failure leaves the old content whole.
// Where the folder may not be written but the file may, that is impossible;
// then the file itself is rewritten in place.
bool TallennaTavalliseen(const QString& polku, const QByteArray& sisalto, QString& syy) {
    QSaveFile tiedosto(polku);
    tiedosto.setDirectWriteFallback(true);
    if (!tiedosto.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        syy = tiedosto.errorString();
        return false;
    }
    if (!KirjoitaKaikki(tiedosto, sisalto, syy)) {
        // Cancelled first: Qt 6.4 takes a short final flush for success in
        // commit(), which would replace the old file with a cut one. Committed
        // still: an uncommitted QSaveFile tries to remove its file when
        // destroyed, and after a direct write that is the user's own file.
        tiedosto.cancelWriting();
        tiedosto.commit();
        return false;
    }
    if (!tiedosto.commit()) {
        syy = tiedosto.errorString();
        return false;
    }
    return true;
}

// Blocks SIGPIPE for one write to a pipe: a reader that goes away mid-write
// makes the write fail with EPIPE instead of ending the program. A SIGPIPE
// raised meanwhile is taken off the thread before the old mask returns.
class PutkiSignaalinEsto {
public:
    PutkiSignaalinEsto() {
        sigemptyset(&putki);
        sigaddset(&putki, SIGPIPE);
        sigset_t odottavat;
        sigpending(&odottavat);
        joOdotti = sigismember(&odottavat, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &putki, &entinen);
    }
    ~PutkiSignaalinEsto() {
        if (!joOdotti) {
            const timespec heti{};
            while (sigtimedwait(&putki, nullptr, &heti) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &entinen, nullptr);
    }
    PutkiSignaalinEsto(const PutkiSignaalinEsto&) = delete;
    PutkiSignaalinEsto& operator=(const PutkiSignaalinEsto&) = delete;

private:
    sigset_t putki{};
    sigset_t entinen{};
    bool joOdotti = false;
};

// A named pipe, a device or a socket stays what it is: it is opened and
// written as a stream, never replaced by a regular file. The open does not
// wait for a pipe's reader, so a pipe nobody reads fails at once rather than
// freezing the window; the writes then wait as usual.
bool TallennaErikoiseen(const QString& polku, const QByteArray& sisalto, QString& syy) {
    const int kuvaaja =
        ::open(QFile::encodeName(polku).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (kuvaaja < 0) {
        syy = errno == ENXIO ? Kielimoduli::kTallennusEiLukijaa()
                             : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat tiedot {};
    if (::fstat(kuvaaja, &tiedot) == 0 && S_ISREG(tiedot.st_mode)) {
        // Replaced by a regular file since it was looked at: save that one the safe way.
        ::close(kuvaaja);
        return TallennaTavalliseen(polku, sisalto, syy);
    }
    const int liput = ::fcntl(kuvaaja, F_GETFL);
    if (liput != -1) ::fcntl(kuvaaja, F_SETFL, liput & ~O_NONBLOCK);

    QFile tiedosto;
    if (!tiedosto.open(kuvaaja, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle)) {
        syy = tiedosto.errorString();
        ::close(kuvaaja);
        return false;
    }
    PutkiSignaalinEsto esto;
    if (!KirjoitaKaikki(tiedosto, sisalto, syy)) return false;
    tiedosto.close();
    if (tiedosto.error() != QFileDevice::NoError) {
        syy = tiedosto.errorString();
        return false;
    }
    return true;
}

// The extension of a filter's first pattern: "csv" of "text/csv (*.csv)".
QString SuodattimenPaate(const QString& suodatin) {
    const qsizetype alku = suodatin.indexOf(QStringLiteral("*."));
    if (alku < 0) return {};
    qsizetype loppu = alku + 2;
    while (loppu < suodatin.size() && suodatin.at(loppu).isLetterOrNumber())
        ++loppu;
    return suodatin.mid(alku + 2, loppu - alku - 2);
}

} // namespace

QString TekstitiedostoSuodatin() {
    QStringList mallit;
    for (const QString& paate : QString::fromLatin1(TekstiPaatteet).split(QLatin1Char(';')))
        mallit << QLatin1Char('*') + paate;
    return QString::fromLatin1(TekstiTyypinNimi) + QStringLiteral(" (") +
           mallit.join(QLatin1Char(' ')) + QLatin1Char(')');
}

NauhaDialogit OletusDialogit() {
    NauhaDialogit d;
    d.tallennusPolku = [](QWidget* vanhempi, const QString& oletusNimi, const QString& suodatin) {
        return QFileDialog::getSaveFileName(vanhempi, QString(), oletusNimi, suodatin);
    };
    d.vientiPolku = [](QWidget* vanhempi, const QString& oletusNimi, const QString& suodattimet,
                       QString& valittu) {
        QFileDialog dialogi(vanhempi);
        dialogi.setAcceptMode(QFileDialog::AcceptSave);
        dialogi.setNameFilters(suodattimet.split(QStringLiteral(";;")));
        dialogi.selectNameFilter(valittu);
        dialogi.selectFile(oletusNimi);
        // The dialog adds the filter's extension to a bare name itself, so
        // that it is the dialog that asks before a file of that name is replaced.
        dialogi.setDefaultSuffix(SuodattimenPaate(valittu));
        QObject::connect(&dialogi, &QFileDialog::filterSelected, &dialogi,
                         [&dialogi](const QString& suodatin) {
                             dialogi.setDefaultSuffix(SuodattimenPaate(suodatin));
                         });
        if (dialogi.exec() != QDialog::Accepted || dialogi.selectedFiles().isEmpty())
            return QString();
        valittu = dialogi.selectedNameFilter();
        return dialogi.selectedFiles().constFirst();
    };
    d.virhe = [](QWidget* vanhempi, const QString& otsikko, const QString& viesti) {
        QMessageBox::warning(vanhempi, otsikko, viesti);
    };
    return d;
}

bool KirjoitaTiedostoon(const QString& polku, const QByteArray& sisalto, QString& syy) {
    // QFileInfo follows a symbolic link: what counts is the kind of its target.
    const QFileInfo kohde(polku);
    return kohde.exists() && !kohde.isFile() && !kohde.isDir()
               ? TallennaErikoiseen(polku, sisalto, syy)
               : TallennaTavalliseen(polku, sisalto, syy);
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

bool KirjoitaTaiIlmoita(QWidget* vanhempi, const QString& polku, const QByteArray& sisalto,
                        const QString& otsikko, const NauhaDialogit& dialogit) {
    QString syy;
    if (KirjoitaTiedostoon(polku, sisalto, syy)) return true;
    const auto& ilmoita = dialogit.virhe ? dialogit.virhe : OletusDialogit().virhe;
    ilmoita(vanhempi, otsikko,
            Kielimoduli::kTallennusVirhe().arg(QDir::toNativeSeparators(polku), syy));
    return false;
}

bool TallennaNauhaTiedostoon(QWidget* vanhempi, const Laskuri& laskuri, int yksikko,
                             const QString& nimike, const NauhaDialogit& dialogit) {
    if (laskuri.Rivit().Koko() == 0) return false;
    const NauhaDialogit oletukset = OletusDialogit();
    const auto& kysyPolku =
        dialogit.tallennusPolku ? dialogit.tallennusPolku : oletukset.tallennusPolku;

    const QString polku =
        kysyPolku(vanhempi, QStringLiteral("Pintorel ") + nimike + QStringLiteral(".txt"),
                  TekstitiedostoSuodatin());
    if (polku.isEmpty()) return false;
    return KirjoitaTaiIlmoita(vanhempi, polku, NauhaTekstina(laskuri, yksikko),
                              Kielimoduli::kTallennusVirheOtsikko(), dialogit);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pidetytnauhat.h"

#include "nauhatiedosto.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString Paate = QStringLiteral(".tape");
const QString LukonPaate = QStringLiteral(".lock");
const QString SivuunPaate = QStringLiteral(".damaged");

// "12.tape" gives 12; anything else, 0.
int Numero(const QString& nimi, const QString& paate) {
    if (!nimi.endsWith(paate)) return 0;
    const QString alku = nimi.left(nimi.size() - paate.size());
    if (alku.isEmpty() || alku.startsWith(QLatin1Char('0'))) return 0;
    for (const QChar c : alku)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    bool kelpaa = false;
    const int n = alku.toInt(&kelpaa);
    return kelpaa ? n : 0;
}

std::unique_ptr<QLockFile> Lukitse(const QString& polku) {
    auto lukko = std::make_unique<QLockFile>(polku + LukonPaate);
    // A window holds its lock as long as it is open, so age says nothing;
    // a lock whose program no longer runs is still taken over.
    lukko->setStaleLockTime(0);
    if (!lukko->tryLock(0)) return nullptr;
    return lukko;
}

} // namespace

NauhanPitaja::NauhanPitaja(QString p, std::unique_ptr<QLockFile> l,
                           const std::vector<TapahtumaLuokka>& t)
    : polku(std::move(p)), lukko(std::move(l)), tapahtumat(t) {
    ajastin.setSingleShot(true);
    ajastin.setInterval(Vali);
    QObject::connect(&ajastin, &QTimer::timeout, [this] { Kirjoita(); });
}

NauhanPitaja::~NauhanPitaja() {
    if (paalla) Kirjoita();
}

void NauhanPitaja::Pysayta() {
    Kirjoita();
    paalla = false;
}

void NauhanPitaja::Muuttui() {
    odottaa = true;
    if (!ajastin.isActive()) ajastin.start();
}

void NauhanPitaja::Kirjoita() {
    ajastin.stop();
    if (!odottaa) return;
    odottaa = false;
    KirjoitaHeti();
}

void NauhanPitaja::KirjoitaHeti() {
    // An empty tape leaves no file: the next start has nothing to give back.
    if (tapahtumat.empty()) {
        QFile::remove(polku);
        return;
    }
    // QSaveFile writes beside the file and renames it over the old one when
    // all is written, so a crash or a full disk leaves the last good tape.
    // A write that fails changes nothing; there is nobody to tell.
    nauhatiedosto::LisaaRivit(rivit, tapahtumat, rivitetyt);
    rivitetyt = tapahtumat.size();
    QSaveFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly)) return;
    const std::string loppu = nauhatiedosto::LoppuRivi(rivitetyt);
    for (const std::string_view osa : {nauhatiedosto::Otsikko, std::string_view("\n"),
                                       std::string_view(rivit), std::string_view(loppu)})
        tiedosto.write(osa.data(), static_cast<qint64>(osa.size()));
    tiedosto.commit();
}

void NauhanPitaja::Hylkaa() {
    ajastin.stop();
    odottaa = false;
    paalla = false;
    QFile::remove(polku);
}

PidetytNauhat::PidetytNauhat(QString k) : kansio(std::move(k)) {}

QString PidetytNauhat::Kansio() const {
    if (kansio.isEmpty())
        kansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/tapes");
    return kansio;
}

QString PidetytNauhat::Polku(int numero) const {
    return Kansio() + QLatin1Char('/') + QString::number(numero) + Paate;
}

QList<int> PidetytNauhat::Numerot() const {
    QList<int> numerot;
    const QStringList nimet = QDir(Kansio()).entryList({QLatin1Char('*') + Paate}, QDir::Files);
    for (const QString& nimi : nimet)
        if (const int n = Numero(nimi, Paate); n > 0) numerot.append(n);
    std::sort(numerot.begin(), numerot.end());
    return numerot;
}

bool PidetytNauhat::AsetaSivuun(int numero) {
    const QString polku = Polku(numero);
    // rename never replaces a file, so an older damaged one stays too.
    QString uusi = polku + SivuunPaate;
    for (int i = 2; i < 1000; ++i) {
        if (QFile::rename(polku, uusi)) return true;
        if (!QFile::exists(uusi)) return false;
        uusi = polku + SivuunPaate + QLatin1Char('-') + QString::number(i);
    }
    return false;
}

PidetytNauhat::Otettu PidetytNauhat::Ota(const std::vector<TapahtumaLuokka>& tapahtumat) {
    if (!QDir().mkpath(Kansio())) return {};
    for (const int n : Numerot()) {
        if (ohitetut.contains(n)) continue;
        auto lukko = Lukitse(Polku(n));
        if (!lukko) continue; // another window, here or in another program, has it
        if (!QFile::exists(Polku(n))) continue; // its window closed meanwhile
        QFile tiedosto(Polku(n));
        std::optional<std::vector<TapahtumaLuokka>> luettu;
        if (tiedosto.open(QIODevice::ReadOnly) && tiedosto.size() <= SuurinKoko) {
            const QByteArray tavut = tiedosto.readAll();
            luettu = nauhatiedosto::Lue(
                std::string_view(tavut.constData(), static_cast<std::size_t>(tavut.size())));
        }
        tiedosto.close();
        if (luettu)
            return {std::make_unique<NauhanPitaja>(Polku(n), std::move(lukko), tapahtumat),
                    std::move(*luettu)};
        if (!AsetaSivuun(n)) ohitetut.insert(n);
    }
    return {Uusi(tapahtumat), {}};
}

std::unique_ptr<NauhanPitaja> PidetytNauhat::Uusi(const std::vector<TapahtumaLuokka>& tapahtumat) {
    if (!QDir().mkpath(Kansio())) return nullptr;
    // After every number in use, so that the files stay in the order their
    // windows opened; locks count, since a window's file appears only with
    // its first entry.
    int suurin = 0;
    const QStringList nimet = QDir(Kansio()).entryList(
        {QLatin1Char('*') + Paate, QLatin1Char('*') + Paate + LukonPaate}, QDir::Files);
    for (const QString& nimi : nimet)
        suurin = std::max({suurin, Numero(nimi, Paate), Numero(nimi, Paate + LukonPaate)});
    for (const int n : ohitetut)
        suurin = std::max(suurin, n);
    for (int n = suurin + 1; n < suurin + 100; ++n) {
        auto lukko = Lukitse(Polku(n));
        if (!lukko) {
            if (!QFile::exists(Polku(n) + LukonPaate)) return nullptr; // the folder is not writable
            continue;
        }
        // Another program may have kept a tape here since the folder was listed.
        if (!QFile::exists(Polku(n)))
            return std::make_unique<NauhanPitaja>(Polku(n), std::move(lukko), tapahtumat);
    }
    return nullptr;
}

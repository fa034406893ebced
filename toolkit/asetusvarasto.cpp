// SPDX-License-Identifier: GPL-3.0-or-later
#include "asetusvarasto.h"

#include <QStringList>

#include <cmath>

namespace {

void Aseta(bool* kelpaa, bool arvo) {
    if (kelpaa) *kelpaa = arvo;
}

// INI files hold only text; a hand-edited value with commas comes back as a list.
bool OnTeksti(const QVariant& v) {
    return v.typeId() == QMetaType::QString;
}

} // namespace

AsetusVarasto::AsetusVarasto()
    : asetukset(
          std::make_unique<QSettings>(QStringLiteral("Pintorel"), QStringLiteral("Pintorel"))) {}

AsetusVarasto::AsetusVarasto(const QString& iniPolku)
    : asetukset(std::make_unique<QSettings>(iniPolku, QSettings::IniFormat)) {}

AsetusVarasto::~AsetusVarasto() = default;

bool AsetusVarasto::LueTotuus(const QString& avain, bool* kelpaa) const {
    const QVariant v = asetukset->value(avain);
    Aseta(kelpaa, true);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (OnTeksti(v)) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        bool luku = false;
        const qlonglong n = t.toLongLong(&luku);
        if (luku) return n != 0;
    } else {
        bool luku = false;
        const qlonglong n = v.toLongLong(&luku);
        if (luku) return n != 0;
    }
    Aseta(kelpaa, false);
    return false;
}

double AsetusVarasto::LueReaali(const QString& avain, bool* kelpaa) const {
    const QVariant v = asetukset->value(avain);
    Aseta(kelpaa, true);
    if (!v.isValid()) return 0;
    bool luku = false;
    double arvo = 0;
    // QString::toDouble reads "." whatever the locale, as the store writes it.
    if (OnTeksti(v))
        arvo = v.toString().trimmed().toDouble(&luku);
    else if (v.typeId() != QMetaType::Bool && v.typeId() != QMetaType::QStringList)
        arvo = v.toDouble(&luku);
    // "inf" and "nan" parse, but no setting of ours can hold them.
    if (luku && std::isfinite(arvo)) return arvo;
    Aseta(kelpaa, false);
    return 0;
}

QString AsetusVarasto::LueTeksti(const QString& avain) const {
    const QVariant v = asetukset->value(avain);
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

bool AsetusVarasto::Sisaltaa(const QString& avain) const {
    return asetukset->contains(avain);
}

void AsetusVarasto::KirjoitaTotuus(const QString& avain, bool arvo) {
    Kirjoita(avain, arvo);
}

void AsetusVarasto::KirjoitaKokonaisluku(const QString& avain, qint64 arvo) {
    Kirjoita(avain, QVariant::fromValue(arvo));
}

void AsetusVarasto::KirjoitaTeksti(const QString& avain, const QString& arvo) {
    Kirjoita(avain, arvo);
}

QString AsetusVarasto::Polku() const {
    return asetukset->fileName();
}

void AsetusVarasto::Kirjoita(const QString& avain, const QVariant& arvo) {
    // A value the file holds already is not written again. Every window writes
    // its unit as it opens and the sliders their stored hues, and rewriting an
    // unchanged file (a lock file, a temporary file, two disk syncs and a
    // rename) held up each start. The first sync takes in what another process
    // may have written since, so the comparison is with the file as it is now;
    // INI files hold text, so the values are compared as text.
    asetukset->sync();
    const QVariant vanha = asetukset->value(avain);
    if (vanha.isValid() && vanha.typeId() != QMetaType::QStringList &&
        vanha.toString() == arvo.toString())
        return;
    asetukset->setValue(avain, arvo);
    asetukset->sync();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// AsetusVarasto: the per-user preferences store, a thin layer over QSettings.
// Every write is flushed at once so another process sees it; a write of the
// value the file already holds leaves the file alone.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

class AsetusVarasto {
public:
    // The user's own store: organisation and application "Pintorel".
    AsetusVarasto();
    // An INI file of its own, for tests.
    explicit AsetusVarasto(const QString& iniPolku);
    ~AsetusVarasto();
    AsetusVarasto(const AsetusVarasto&) = delete;
    AsetusVarasto& operator=(const AsetusVarasto&) = delete;

    // Absent keys read false, 0 and the empty text. `kelpaa` turns false when
    // the key is present but its value is not of the asked type.
    bool LueTotuus(const QString& avain, bool* kelpaa = nullptr) const;
    double LueReaali(const QString& avain, bool* kelpaa = nullptr) const;
    QString LueTeksti(const QString& avain) const;
    bool Sisaltaa(const QString& avain) const;

    void KirjoitaTotuus(const QString& avain, bool arvo);
    void KirjoitaKokonaisluku(const QString& avain, qint64 arvo);
    void KirjoitaTeksti(const QString& avain, const QString& arvo);

    QString Polku() const;

private:
    void Kirjoita(const QString& avain, const QVariant& arvo);

    std::unique_ptr<QSettings> asetukset;
};

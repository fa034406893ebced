// SPDX-License-Identifier: GPL-3.0-or-later
// Asetukset: the settings every calculator window shares, over the preferences
// store that keeps them between runs. The store is read once, by Lue(); a
// damaged store never crashes or misdraws the program: each key that does not
// hold a sensible value gives the value an empty store gives. Every setter
// writes its key at once, so nothing needs saving at quit. Windows read and
// change the settings only through this class, never through the store.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class AsetusVarasto;

class Asetukset {
public:
    // The store's keys.
    struct Avain {
        static inline const QString LeveaIkkuna = QStringLiteral("LeveaIkkuna");
        static inline const QString VariTeemanSavy = QStringLiteral("VariTeemanSavy");
        static inline const QString VariTeemanPohjaSavy = QStringLiteral("VariTeemanPohjaSavy");
        static inline const QString AktiivinenMitta = QStringLiteral("AktiivinenMitta");
        static inline const QString TulostusAsetukset = QStringLiteral("TulostusAsetukset");
        static inline const QString IkkunaTop = QStringLiteral("IkkunaTop");
        static inline const QString IkkunaLeft = QStringLiteral("IkkunaLeft");
        static inline const QString NauhatPidetaan = QStringLiteral("NauhatPidetaan");
        // "KatketytKentat0" .. "KatketytKentat4": the digit is the unit index.
        static QString KatketytKentat(int yksikko) {
            return QStringLiteral("KatketytKentat") + QString::number(yksikko);
        }
    };

    // Takes the store the settings are read from and written to; until Lue()
    // the settings hold what an empty store gives.
    explicit Asetukset(std::unique_ptr<AsetusVarasto> varasto);
    ~Asetukset();
    Asetukset(const Asetukset&) = delete;
    Asetukset& operator=(const Asetukset&) = delete;

    // Reads every key from the store.
    void Lue();

    // True for each hidden unit (its display panel is not shown).
    const std::array<bool, 5>& KatketytKentat() const { return katketyt; }
    bool LeveaIkkuna() const { return levea; }
    // The two theme hues, 0..100.
    double VariTeemanSavy() const { return savy; }
    double VariTeemanPohjaSavy() const { return pohjaSavy; }
    // Unit index 0..4 that a window opens with.
    std::int64_t AktiivinenMitta() const { return aktiivinen; }
    // The page-setup text, decoded; empty when no page setup has been made.
    const QString& TulostusAsetukset() const { return tulostus; }
    // Where the window moved last was, in screen pixels; not validated, the
    // first window tests it against the screen.
    std::int64_t IkkunaTop() const { return top; }
    std::int64_t IkkunaLeft() const { return left; }
    // The cm/mm factor: 1 for centimetres, 10 for millimetres. Shared by all
    // windows but never stored, so every run starts in millimetres.
    std::int64_t Senttimillikerroin() const { return kerroin; }
    // Whether each window's tape is kept in the data folder for the next start.
    bool NauhatPidetaan() const { return pidetaan; }

    // The setters store at once. Those returning bool refuse a value outside
    // the setting's range (and a hide that would leave no unit shown): the
    // setting and the store stay as they were.
    bool AsetaKatketty(std::int64_t yksikko, bool katketty);
    void AsetaLeveaIkkuna(bool levea);
    bool AsetaVariTeemanSavy(int savy);
    bool AsetaVariTeemanPohjaSavy(int savy);
    bool AsetaAktiivinenMitta(std::int64_t yksikko);
    // Stored as Base64 in lines of 76 characters.
    void AsetaTulostusAsetukset(const QString& teksti);
    // Stores top first, then left.
    void AsetaIkkunanSijainti(std::int64_t top, std::int64_t left);
    void AsetaNauhatPidetaan(bool pidetaan);
    // Only 1 or 10; not stored.
    bool AsetaSenttimillikerroin(std::int64_t kerroin);

private:
    std::unique_ptr<AsetusVarasto> varasto;

    // What an empty store gives.
    std::array<bool, 5> katketyt{};
    bool levea = false;
    double savy = 0;
    double pohjaSavy = 0;
    std::int64_t aktiivinen = 0;
    QString tulostus;
    std::int64_t top = 0;
    std::int64_t left = 0;
    std::int64_t kerroin = 10;
    bool pidetaan = false;
};

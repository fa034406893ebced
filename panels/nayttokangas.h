// SPDX-License-Identifier: GPL-3.0-or-later
// NayttoKangasLuokka: one unit display panel. It paints the value and label of
// a core NayttoArvo on a shaded background, with the active and focus marks.
#pragma once

#include "kangas.h"

#include <cstdint>
#include <functional>

class NayttoArvo;

class NayttoKangasLuokka : public KangasLuokka {
    Q_OBJECT
public:
    explicit NayttoKangasLuokka(QWidget* parent = nullptr);

    // The family the value and label are drawn in where the system has it.
    static constexpr const char* Perhe = "Lucida Grande";

    QString Lukufontti;
    QString Laatufontti;
    qint64 LukufontinKoko = 13;
    qint64 LaatufontinKoko = 9;
    bool AvattuKokonaan = false;
    double VariSavy = 0;
    bool SyottokentallaOnFocus = false;
    // The application's cm/mm factor, read at paint time for the "cm"/"mm" label.
    std::function<std::int64_t()> SovelluksenKerroin;

    // The model this panel shows; it must outlive the panel or be replaced.
    void AsetaMalli(const NayttoArvo* malli);
    const NayttoArvo* Malli() const { return malli; }

    // The opening: defaults, then the panel starts painting.
    void Avaa();
    void AlkuAsetukset();
    // The model changed: repaint and refresh what assistive tools read.
    void Paivita();

    // Texts exactly as drawn.
    QString NimikeTeksti() const;
    QString ArvoTeksti() const;

protected:
    void Paint(QPainter& g) override;

private:
    void NaytaAktiivisuus(QPainter& g);
    void Piirra(QPainter& g);
    bool Aktiivinen() const;

    const NayttoArvo* malli = nullptr;
    // What assistive tools were last told, so that they hear of changes only.
    QString saavutettavaArvo;
    bool saavutettavaAktiivinen = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// NumeroNappainKangasLuokka: the on-screen keypad. It paints the keys and the
// darkened key held in core's NappaimistoTila; a press darkens the key under
// the pointer, and the window's MouseUp acts on it.
#pragma once

#include "kangas.h"

#include <QHash>
#include <QImage>

class NappaimistoTila;

class NumeroNappainKangasLuokka : public KangasLuokka {
    Q_OBJECT
public:
    // The keypad's flags live in `tila`, which must outlive the canvas.
    explicit NumeroNappainKangasLuokka(NappaimistoTila& tila, QWidget* parent = nullptr);

    NappaimistoTila& Tila() { return tila; }

    // The opening: the decimal key takes the locale's separator once.
    void Alkuasetukset();

    // The live keys may have changed: repaint, and tell assistive tools which
    // keys were enabled or disabled.
    void ElavatMuuttuivat();

    // Darkens the cell under the pointer and claims the press.
    bool OnMouseDown(QPoint kohta) override;

    // The key faces' labels in cell order 1..24.
    static const QString& Nimio(int ruutu);

    // Keys are drawn once per shape and kind into stored pictures, which every
    // paint then copies; off, every key is drawn afresh (the tests compare the two).
    void KaytaKuvavarastoa(bool kaytetaan);
    qsizetype VarastonKuvia() const { return pohjakuvat.size(); }

protected:
    void Paint(QPainter& g) override;

private:
    enum class Laji { Tavallinen = 0, Korkea = 1, Levea = 2, Fraktaali = 4 };

    // A cell's width and height, and how much wider (e) or taller (f) than
    // one cell a key of `laji` is.
    struct Mitat {
        double cw, ch, e, f;
    };
    Mitat NappaimenMitat(Laji laji) const;

    void PiirraNappaimisto(QPainter& g);
    void PiirraNappain(QPainter& g, double x, double y, const QString& nimio, Laji laji);
    void PiirraPohja(QPainter& g, double x, double y, Laji laji, bool elava) const;
    const QImage* Pohjakuva(const QPainter& g, Laji laji, bool elava);
    void PiirraTummennus(QPainter& g);

    NappaimistoTila& tila;
    // The live flags assistive tools were last told of.
    bool ilmoitettuFraktaali = false;
    bool ilmoitettuPica = false;

    // A key's face and outline without its label, by kind and liveness, for the
    // canvas size and pixel ratio they were drawn at.
    bool kuvavarasto = true;
    QSize varastonKoko;
    qreal varastonSuhde = 0;
    QHash<int, QImage> pohjakuvat;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour group: two hue sliders with their swatches and a round close
// button. The window connects the sliders and moves the group in and out.
#pragma once

#include "kangas.h"

#include <QGroupBox>

#include <functional>

class QSlider;

// A swatch of the hue of a slider value 0..100, captioned with that value.
class Varimaaraluokka : public KangasLuokka {
    Q_OBJECT
public:
    explicit Varimaaraluokka(QWidget* parent = nullptr);

    double Varimaara = 0;
    QString Etuteksti;

    // The caption as drawn: Etuteksti, a space and the value as a whole number.
    QString Kuvateksti() const;

protected:
    void Paint(QPainter& g) override;
};

// The round button that hides the group: it claims the press, and its release calls Painettu.
class SuljentapainikeLuokka : public KangasLuokka {
    Q_OBJECT
public:
    explicit SuljentapainikeLuokka(QWidget* parent = nullptr);

    std::function<void()> Painettu;

    bool OnMouseDown(QPoint kohta) override;
    void OnMouseUp(QPoint kohta) override;

protected:
    void Paint(QPainter& g) override;
};

// GroupBox1: 219 by 143 with no caption; children at their places inside it.
class VariRyhma : public QGroupBox {
    Q_OBJECT
public:
    explicit VariRyhma(QWidget* parent = nullptr);

    SuljentapainikeLuokka* Suljentapainike;
    Varimaaraluokka* Varimaara;
    Varimaaraluokka* Varimaara1;
    QSlider* Slider1;
    QSlider* Slider2;

    static constexpr int Leveys = 219;
    static constexpr int Korkeus = 143;
};

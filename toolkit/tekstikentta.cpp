// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekstikentta.h"

#include <QKeyEvent>
#include <QSignalBlocker>

TekstiKentta::TekstiKentta(QWidget* parent) : QLineEdit(parent) {}

void TekstiKentta::Lisaa(const QString& lisays) {
    if (lisays.isEmpty()) return;
    const QSignalBlocker hiljaa(this);
    setText(text() + lisays);
    setCursorPosition(static_cast<int>(text().size()));
}

void TekstiKentta::KursoriLoppuun() {
    setCursorPosition(static_cast<int>(text().size()));
}

void TekstiKentta::keyPressEvent(QKeyEvent* e) {
    if (KeyDown && KeyDown(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TekstiKentta::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (FocusReceived) FocusReceived();
}

void TekstiKentta::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (FocusLost) FocusLost();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekstikentta.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace {

// The line edit runs its validator on every change of the text, setText
// included, and takes the text as the validator leaves it before it raises
// textChanged: the one place every way into the field passes.
class Sovittaja : public QValidator {
public:
    explicit Sovittaja(TekstiKentta* k) : QValidator(k), kentta(k) {}

    State validate(QString& teksti, int& kohta) const override {
        if (!kentta->Sovita) return Acceptable;
        const qsizetype k = std::clamp<qsizetype>(kohta, 0, teksti.size());
        QString ennen = teksti.left(k);
        QString jalkeen = teksti.mid(k);
        kentta->Sovita(ennen, jalkeen);
        QString uusi = ennen + jalkeen;
        if (uusi != teksti) {
            teksti = std::move(uusi);
            kohta = static_cast<int>(ennen.size());
        }
        return Acceptable;
    }

private:
    TekstiKentta* kentta;
};

} // namespace

TekstiKentta::TekstiKentta(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Sovittaja(this));
}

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

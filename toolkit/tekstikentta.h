// SPDX-License-Identifier: GPL-3.0-or-later
// TekstiKentta: the line edit that holds the pending input. Its key handler
// may claim a key before the edit applies it, and text can be appended
// without raising textChanged.
#pragma once

#include <QLineEdit>

#include <functional>

class TekstiKentta : public QLineEdit {
    Q_OBJECT
public:
    explicit TekstiKentta(QWidget* parent = nullptr);

    // True claims the key, and the edit never sees it.
    std::function<bool(QKeyEvent*)> KeyDown;
    std::function<void()> FocusReceived;
    std::function<void()> FocusLost;

    // Appends at the end without raising textChanged (setText still raises it
    // whenever the text differs).
    void Lisaa(const QString& lisays);
    void KursoriLoppuun();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// TekstiKentta: the line edit that holds the pending input. Its key handler
// may claim a key before the edit applies it, text can be appended without
// raising textChanged, and every change of its text, however it came (typed,
// pasted, set, undone), can be mended before anyone sees it.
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
    // Mends the text about to be taken, in place: the text before and after the
    // insertion point. Runs before textChanged is raised.
    std::function<void(QString& ennen, QString& jalkeen)> Sovita;

    // Appends at the end without raising textChanged (setText still raises it
    // whenever the text differs).
    void Lisaa(const QString& lisays);
    void KursoriLoppuun();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

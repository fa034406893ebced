// SPDX-License-Identifier: GPL-3.0-or-later
// The pending-input text field as the calculator sees it. The window backs it
// with its off-screen line edit, the batch mode with a plain string.
#pragma once

#include <functional>
#include <string>

class SyottoKentta {
public:
    virtual ~SyottoKentta() = default;
    virtual std::string Teksti() const = 0;
    // Replacing the text raises the change notification when the text differs.
    virtual void AsetaTeksti(const std::string& teksti) = 0;
    // Appending never raises it; whoever appends runs the engine itself.
    virtual void Lisaa(const std::string& teksti) = 0;
    virtual void KursoriLoppuun() = 0;

    // Called after every change of the text that raises the notification.
    std::function<void()> Muuttui;

protected:
    void IlmoitaMuutos() {
        if (Muuttui) Muuttui();
    }
};

// A field held in memory: the batch mode's, and the tests'.
class MuistiKentta : public SyottoKentta {
public:
    std::string Teksti() const override { return teksti; }
    void AsetaTeksti(const std::string& uusi) override {
        if (uusi == teksti) return;
        teksti = uusi;
        IlmoitaMuutos();
    }
    void Lisaa(const std::string& lisays) override { teksti += lisays; }
    void KursoriLoppuun() override {}

private:
    std::string teksti;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator engine of one window: the entry list, the active unit, the
// five panels' values and the tape rows. The window drives it and paints what
// it holds; the batch mode drives the very same object.
#pragma once

#include "nauha.h"
#include "naytto.h"
#include "syottokentta.h"
#include "tapahtuma.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Laskuri {
public:
    // The field's change notification runs the engine on the field's text.
    explicit Laskuri(SyottoKentta& kentta);
    ~Laskuri();
    Laskuri(const Laskuri&) = delete;
    Laskuri& operator=(const Laskuri&) = delete;

    // Processes the field's text: a live display while a number is typed, entries
    // and (on "=") an evaluation when the text ends in an operator.
    void KasitteleLuku(const std::string& teksti);

    // The calculator's part of choosing the active unit: the pending input is
    // dropped and the unit's panel is marked active.
    void ValitseLaatu(std::int64_t yksikko);

    // Forgets the tape rows, which the caller has written out, and the entries
    // that no later calculation reads: those before the last result. The batch
    // mode calls it after every key, so its memory does not grow with the keys;
    // the window keeps everything for its tapes.
    void UnohdaRivit();

    // Whether the panels follow the keys. A batch run that prints only the
    // tape turns them off: nobody reads them, and converting every key for five
    // panels is most of a key's cost.
    void AsetaPaneelitKaytossa(bool kaytossa) { paneelitKaytossa = kaytossa; }

    // Changes the unit typed numbers are read in, and nothing else.
    void AsetaLaatu(std::int64_t yksikko) {
        if (yksikko >= 0 && yksikko <= 4) laadunValinta = yksikko;
    }

    // Takes a kept calculation's entries into an engine that has none yet: the
    // tapes show them, and the next input goes on from the last of them as if
    // the calculation had never stopped. An engine with entries keeps its own.
    void OtaPidetyt(std::vector<TapahtumaLuokka> pidetyt);

    // Sets the cm/mm factor (1 or 10) used by new entries, the panels and the tapes.
    void AsetaKerroin(std::int64_t kerroin);
    std::int64_t Kerroin() const { return senttimillikerroin; }

    std::int64_t LaadunValinta() const { return laadunValinta; }
    const std::vector<TapahtumaLuokka>& Tapahtumat() const { return tapahtumat; }
    const NauhaRivit& Rivit() const { return rivit; }
    const NayttoArvo& Kangas(std::size_t i) const { return kankaat[i]; }
    NayttoArvo& Kangas(std::size_t i) { return kankaat[i]; }
    SyottoKentta& Kentta() { return kentta; }

    // Cell text of the tape of unit `yksikko`.
    std::string ArvoTeksti(std::size_t rivi, int yksikko) const {
        return rivit.ArvoTeksti(rivi, yksikko, tapahtumat, senttimillikerroin);
    }

    // Tape row `rivi`'s value as unit `yksikko` would have it typed, or nothing.
    std::optional<std::string> SyoteTeksti(std::size_t rivi, int yksikko) const {
        return rivit.SyoteTeksti(rivi, yksikko, tapahtumat, senttimillikerroin);
    }
    // Recalls tape row `rivi` of the tape of `yksikko` as if it were typed: that
    // unit becomes the active one and the field holds the value in place of the
    // pending input, so the panels show it and the next operator goes on with
    // it. Returns false, changing nothing, for a row without a value to recall.
    bool Palauta(std::size_t rivi, int yksikko);

    // Listeners: the panels changed and want a repaint; rows were appended to the tapes.
    std::function<void()> PaneelitMuuttuivat;
    std::function<void()> NauhatMuuttuivat;

private:
    void NaytaSyote();
    void Laske();
    void LuvutNauhoille();

    SyottoKentta& kentta;
    std::vector<TapahtumaLuokka> tapahtumat;
    NauhaRivit rivit;
    std::array<NayttoArvo, 5> kankaat;
    std::int64_t laadunValinta = 0;
    std::int64_t senttimillikerroin = 10;
    // Index of the last result in the entry list; 0 before the first, when a
    // calculation reaches back to the first entry.
    std::size_t viimeinenTulos = 0;
    bool paneelitKaytossa = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules: keys typed into the text field, with the key each one
// flashes, and clicks on the keypad, in every unit that changes them.
#include "muunnokset.h"
#include "syotto.h"
#include "testiapu.h"

#include <vector>

namespace {

using testiapu::operator<<;

// The window's text field around the rules: a key the rules leave alone is
// applied by the field, and that change runs the engine.
class SyottoPohja {
protected:
    // Members are built in declaration order, so the field comes before the engine that takes it,
    // and the engine and keypad state come before the rules that take both.
    MuistiKentta kentta;
    Laskuri laskuri{kentta};
    NappaimistoTila nappaimisto;
    Syottosaannot saannot{laskuri, nappaimisto};
    std::vector<std::int64_t> valaytykset; // PainettuRuutu at every keypad change
    // Counts KaynnistaAjastin calls; the key table expects exactly one per character typed.
    int ajastimet = 0;

    // Counts Piippaa calls; the limit tests expect one beep for each refused addition and none for
    // a dropped control character.
    int piippaukset = 0;

    // The callbacks capture this, so each one records into this fixture's own counters.
    SyottoPohja() {
        saannot.NappaimistoMuuttui = [this] { valaytykset.push_back(nappaimisto.PainettuRuutu); };
        saannot.KaynnistaAjastin = [this] { ++ajastimet; };
        saannot.Piippaa = [this] { ++piippaukset; };
    }

    // The unit picked by a click on its panel; the separator must be pinned first.
    void Aloita(std::int64_t yksikko) {
        // The fixture is constructed before SetUp pins the separator, so the keypad's decimal key
        // is read here, in the test body, and not in the constructor.
        nappaimisto.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
        laskuri.ValitseLaatu(yksikko);
        // After this, only the keys live in this unit act: in unit 0 the Pica and Fraktaali clicks
        // add nothing (row EiElaviaNappaimia).
        nappaimisto.AsetaElavat(yksikko);
    }

    void Paina(const Nappain& n) {
        // A true return means the rules took the key. Otherwise the field applies it, and setting
        // the text runs the engine; "5x" in unit 0 stays "5x" this way.
        if (!saannot.TextField1_KeyDown(n)) kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), n));
    }

    // '\r' is Return, '\b' Backspace; every other character is typed as itself.
    void Kirjoita(std::string_view merkit) {
        // This goes byte by byte, so a multi-byte UTF-8 character would be pressed as several
        // keys; the character table calls Paina with the whole character instead.
        for (char c : merkit) {
            if (c == '\r')
                Paina({"", KoodiReturn});
            else if (c == '\b')
                Paina({"", KoodiBackspace});
            else
                Paina({std::string(1, c), static_cast<unsigned char>(c)});
        }
    }

    // Gives 0 when no keypad change has been reported yet.
    std::int64_t Valaytetty() const { return valaytykset.empty() ? 0 : valaytykset.back(); }
};

struct NappainRivi {
    const char* nimi;
    std::int64_t yksikko;
    const char* nappaimet; // "." stands for the separator key
    const char* kentta;
    std::int64_t valaytetty; // the cell darkened after the last key
};

// In the pica unit the first separator becomes "p" and a second one stays a separator, so "3..5"
// gives "3p.5". In the fraction unit the separators give the inch mark and then the bar.
const NappainRivi Nappaimet[] = {
    {"PicaErotinOnP", 3, "3.", "3p", 2},
    {"PicaToinenErotinOnErotin", 3, "3..5", "3p.5", 14},
    {"PicaKirjainJaaPicaksi", 3, "3p", "3p", 2},
    {"MurtolukuErottimilla", 4, "1.3.8", "1\"3|8", 10},
    {"ErotinHetiTuumamerkinJalkeen", 4, "1..", "1\"|", 1},
    {"KolmasErotinLisaaViivan", 4, "1.3.8.", "1\"3|8|", 1},
    {"TuumamerkkiValayttaaMurtoluvun", 4, "1\"", "1\"", 1},
    {"DesimaaliTuumat", 0, "12.5", "12.5", 14},
    {"ErotinValayttaaDesimaalin", 0, "12.", "12.", 23},
    {"AskelpalautinValayttaaDeleten", 0, "12\b", "1", 6},
    {"MiinusValayttaaMiinuksen", 0, "7-", "", 12},
    {"KertoValayttaaKerron", 2, "7*", "", 8},
    {"ReturnValayttaaEnterin", 1, "5\r", "", 20},
    {"YhtakuinmerkkiEiValayta", 0, "5=", "", 14},
    {"KirjainEiValayta", 0, "5x", "5x", 14},
};

class NappaimetTesti : public testiapu::ErotinTesti<NappainRivi>, protected SyottoPohja {};
TEST_P(NappaimetTesti, KenttaJaValaytys) {
    Aloita(R().yksikko);
    Kirjoita(L(R().nappaimet));
    EXPECT_EQ(kentta.Teksti(), L(R().kentta));
    EXPECT_EQ(Valaytetty(), R().valaytetty);
    EXPECT_TRUE(nappaimisto.Tummennetaan);
    // The untranslated key text has the right length because "." and "," are both one byte.
    EXPECT_EQ(ajastimet, static_cast<int>(std::string_view(R().nappaimet).size()));
}
ERO_TAULUKKO(NappaimetTesti, Nappaimet);

class SyottoTesti : public testing::Test, protected SyottoPohja {};

TEST_F(SyottoTesti, JakoMurtoluvussaValayttaaMolemmatJaJakaa) {
    Aloita(4);
    Kirjoita("3/");
    // '3' flashes one cell, then '/' flashes two in turn and also enters a division.
    EXPECT_EQ(valaytykset, (std::vector<std::int64_t>{19, 1, 7}));
    // The entries are the value 3 and the division operator.
    ASSERT_EQ(laskuri.Tapahtumat().size(), 2u);
    EXPECT_EQ(laskuri.Tapahtumat()[1].MatemaattinenMerkki, MerkkiJako);
}

TEST_F(SyottoTesti, PicanErotinNakyyPaneeleissaHeti) {
    Aloita(3);
    Kirjoita("3.");
    EXPECT_EQ(laskuri.Kangas(3).ArvoTeksti(), "3p");
    // The points panel shows 3 picas as 3 × 12 = 36 points as soon as the separator is typed; ".5"
    // then adds half a point, giving 36.5.
    EXPECT_EQ(laskuri.Kangas(2).ArvoTeksti(), "36");
    Kirjoita(".5");
    EXPECT_EQ(laskuri.Kangas(2).ArvoTeksti(), "36.5");
}

TEST_F(SyottoTesti, MurtoluvunErotinNakyyPaneeleissaHeti) {
    Aloita(4);
    Kirjoita("1.");
    EXPECT_EQ(laskuri.Kangas(4).ArvoTeksti(), "1\"");
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "1");
}

TEST_F(SyottoTesti, ReturnTyhjassaKentassaEiLaskeMitaan) {
    Aloita(0);
    Kirjoita("\r");
    // Return with an empty field adds no value, so the starting operator entry is the only one.
    ASSERT_EQ(laskuri.Tapahtumat().size(), 1u);
    EXPECT_EQ(laskuri.Tapahtumat()[0].Status, TilaOperaattori);
}

TEST_F(SyottoTesti, ReturnLaskeeKutenYhtakuinmerkki) {
    Aloita(0);
    Kirjoita("5+3\r");
    ASSERT_EQ(laskuri.Tapahtumat().size(), 5u);
    EXPECT_EQ(laskuri.Tapahtumat().back().Status, TilaTulos);
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "8");
}

TEST_F(SyottoTesti, ClearTyhjentaaVainKentan) {
    Aloita(0);
    Kirjoita("5+3");
    // Clear empties only the field: the 5 and the "+" stay entered, and the pending 3 is dropped,
    // so panel 2 shows 0.
    Paina({"", KoodiClear});
    EXPECT_EQ(kentta.Teksti(), "");
    EXPECT_EQ(laskuri.Tapahtumat().size(), 2u);
    EXPECT_EQ(laskuri.Kangas(2).ArvoTeksti(), "0");
    EXPECT_EQ(Valaytetty(), 5);
}

struct KlikkiRivi {
    const char* nimi;
    std::int64_t yksikko;
    std::vector<const char*> klikit; // key names; "." stands for the decimal key
    const char* kentta;
};

// A second Pica click adds the decimal separator, and one on an empty point part writes 0 first; a
// third adds nothing.
const KlikkiRivi Klikit[] = {
    {"PicaNappain", 3, {"3", "Pica", "6"}, "3p6"},
    {"PicaToistamiseenLisaaErottimen", 3, {"3", "Pica", "6", "Pica"}, "3p6."},
    {"PicaTyhjaanPisteosaanNolla", 3, {"3", "Pica", "Pica"}, "3p0."},
    {"PicaErottimenJalkeenEiMitaan", 3, {"3", "Pica", "6", "Pica", "Pica"}, "3p6."},
    {"DesimaaliPicassaOnPica", 3, {"3", "."}, "3p"},
    {"MurtolukuNappain", 4, {"1", "Fraktaali", "Fraktaali", "8"}, "1\"1|8"},
    {"MurtolukuOsoittajalla", 4, {"1", "Fraktaali", "3", "Fraktaali", "8"}, "1\"3|8"},
    {"MurtolukuKolmasEiMitaan", 4, {"1", "Fraktaali", "Fraktaali", "Fraktaali"}, "1\"1|"},
    {"DesimaaliMurtoluvussaOnMurtoluku", 4, {"1", ".", "3", ".", "8"}, "1\"3|8"},
    {"EiElaviaNappaimia", 0, {"3", "Pica", "Fraktaali", "."}, "3."},
    {"DeletePoistaaViimeisen", 0, {"1", "2", "Delete"}, "1"},
    {"DeleteTyhjassa", 0, {"Delete"}, ""},
    {"ClearTyhjentaa", 0, {"1", "2", "Clear"}, ""},
    {"TyhjaRuutuEiKirjoita", 0, {"1", ""}, "1"},
    {"OperaattoriTyhjentaa", 0, {"1", "+"}, ""},
};

class KlikitTesti : public testing::TestWithParam<std::tuple<KlikkiRivi, std::string>>,
                    protected SyottoPohja {
protected:
    void SetUp() override { kiinni.emplace(std::get<1>(GetParam())); }
    // Resetting unpins the separator, so the default "." is back before the next parameter runs.
    void TearDown() override { kiinni.reset(); }
    std::optional<testiapu::ErotinKiinni> kiinni;
};

TEST_P(KlikitTesti, Kentta) {
    const auto& [r, erotin] = GetParam();
    Aloita(r.yksikko);
    for (const char* nimi : r.klikit)
        saannot.NumeroNappis_MouseUp(testiapu::Lokalisoi(nimi, erotin));
    EXPECT_EQ(kentta.Teksti(), testiapu::Lokalisoi(r.kentta, erotin));
}
ERO_TAULUKKO(KlikitTesti, Klikit);

TEST_F(SyottoTesti, HiirenNostoVaalentaaJaAjaaLaskimen) {
    Aloita(0);
    int paneelit = 0;
    // The callback is set after Aloita, so only the mouse-up's panel refresh is counted.
    laskuri.PaneelitMuuttuivat = [&] { ++paneelit; };
    nappaimisto.PainettuRuutu = 4;
    nappaimisto.Tummennetaan = true;
    // A click with an empty name still lightens the darkened cell, runs the engine once and
    // reports one keypad change.
    saannot.NumeroNappis_MouseUp("");
    EXPECT_FALSE(nappaimisto.Tummennetaan);
    EXPECT_EQ(paneelit, 1);
    EXPECT_EQ(valaytykset.size(), 1u);
}

TEST_F(SyottoTesti, NappaimistonClearEiPoistaLaskua) {
    Aloita(0);
    for (const char* nimi : {"5", "+", "3", "Clear"})
        saannot.NumeroNappis_MouseUp(nimi);
    EXPECT_EQ(laskuri.Tapahtumat().size(), 2u);
    EXPECT_EQ(laskuri.Kangas(2).ArvoTeksti(), "0");
    saannot.NumeroNappis_MouseUp("=");
    // "=" after Clear gives 5, so the cleared 3 takes no part in the sum.
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "5");
}

// A character typed between 1 and 2 in the pica unit, where the text goes
// into the tape cells as it stands; and the same character in pasted text.
struct MerkkiRivi {
    const char* nimi;
    std::string merkki;
    bool pysyy;
};

// Control characters, bidirectional formatting marks and malformed UTF-8 bytes are dropped;
// printable characters of one to four bytes stay.
const MerkkiRivi Merkit[] = {
    {"Nul", std::string(1, '\0'), false},
    {"Sarkain", "\t", false},
    {"Rivinvaihto", "\n", false},
    {"Escape", "\x1B", false},
    {"Del", "\x7F", false},
    {"C1Nel", "\u0085", false},
    {"C1Csi", "\u009B", false},
    {"UpotusLre", "\u202A", false},
    {"PaluuPdf", "\u202C", false},
    {"OhitusRlo", "\u202E", false},
    {"EristysLri", "\u2066", false},
    {"EristyksenPaluuPdi", "\u2069", false},
    {"MerkkiLrm", "\u200E", false},
    {"MerkkiRlm", "\u200F", false},
    {"ArabianMerkkiAlm", "\u061C", false},
    {"Rivierotin", "\u2028", false},
    {"VirheellinenTavu", "\xFF", false},
    {"IrrallinenJatkotavu", "\x80", false},
    {"KoodattuSijaismerkki", "\xED\xA0\x80", false},
    {"Numero", "7", true},
    {"PicaKirjain", "p", true},
    {"Tuumamerkki", "\"", true},
    {"Murtoviiva", "|", true},
    {"Kirjain", "\u00E4", true},
    {"KolmiTavuinen", "\u20AC", true},
    {"NelitavuinenMerkki", "\U0001D7D8", true},
};

class MerkitTesti : public testing::TestWithParam<MerkkiRivi>, protected SyottoPohja {};

TEST_P(MerkitTesti, KenttaEiPidaOhjausmerkkeja) {
    const MerkkiRivi& r = GetParam();
    const std::string odotettu = "1" + (r.pysyy ? r.merkki : std::string()) + "2";
    Aloita(3);
    Kirjoita("1");
    // A one-byte character passes its own byte as the key code, a longer one passes 0.
    Paina({r.merkki, r.merkki.size() == 1 ? static_cast<unsigned char>(r.merkki[0]) : 0});
    Kirjoita("2");
    EXPECT_EQ(kentta.Teksti(), odotettu);
    // The pica unit copies the text into the tape cells as it stands, so the panel must show the
    // cleaned text as well.
    EXPECT_EQ(laskuri.Kangas(3).ArvoTeksti(), odotettu);
    // Pasted text is cleaned the same way.
    EXPECT_EQ(PuhdistaSyote("1" + r.merkki + "2"), odotettu);
    EXPECT_EQ(piippaukset, 0);
}
INSTANTIATE_TEST_SUITE_P(Merkit, MerkitTesti, testing::ValuesIn(Merkit),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// A text of `n` characters: zeros ending in a 5, so that it reads as 5.
std::string Viisi(std::size_t n) {
    // n must be at least 1; Viisi(3) is "005".
    return std::string(n - 1, '0') + "5";
}

TEST_F(SyottoTesti, RajallaMerkkiHylataanJaOperaattoriLaskee) {
    Aloita(0);
    Kirjoita(Viisi(SyotteenPituusraja));
    EXPECT_EQ(piippaukset, 0);
    // Field is full, so the extra digit is refused with a beep and the value stays 5.
    Kirjoita("9");
    EXPECT_EQ(piippaukset, 1);
    EXPECT_EQ(kentta.Teksti(), Viisi(SyotteenPituusraja));
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "5");
    // An operator is still accepted at the limit and enters the 5.
    Kirjoita("+");
    EXPECT_EQ(kentta.Teksti(), "");
    ASSERT_EQ(laskuri.Tapahtumat().size(), 2u);
    EXPECT_EQ(laskuri.Tapahtumat()[0].SyotettyLuku, 5);

    // Return too, and the keypad's "=".
    Kirjoita(Viisi(SyotteenPituusraja) + "\r");
    // The pending 5 is added to the earlier 5 by Return, giving 10.
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "10");
    for (char c : Viisi(SyotteenPituusraja))
        saannot.NumeroNappis_MouseUp(std::string(1, c));
    saannot.NumeroNappis_MouseUp("=");
    // The keypad path gives 5 again without a further beep.
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "5");
    EXPECT_EQ(piippaukset, 1);
}

// At the limit every key or click that would add to the text is refused with a
// beep, whatever it would add; the limit counts characters, not bytes.
struct RajaRivi {
    const char* nimi;
    std::int64_t yksikko;
    std::string teksti; // typed first
    std::string nappain;
    bool klikki;
    bool hylataan;
};

// Exactly SyotteenPituusraja zeros, a field that is already full.
const std::string Tayttoa(SyotteenPituusraja, '0');

// An empty text for kertaa 0.
std::string Toista(std::string_view osa, std::size_t kertaa) {
    std::string t;
    for (std::size_t i = 0; i < kertaa; ++i)
        t += osa;
    return t;
}

// KirjaimetLasketaanMerkkeina fills one short of the limit with a two-byte character; the digit is
// still accepted because the limit counts characters.
const RajaRivi Rajat[] = {
    {"Numero", 0, Tayttoa, "7", false, true},
    {"Erotin", 0, Tayttoa, ".", false, true},
    {"PicanErotinOnP", 3, Tayttoa, ".", false, true},
    {"PicanErotinPJalkeen", 3, std::string(SyotteenPituusraja - 1, '0') + "p", ".", false, true},
    {"MurtoluvunErotinOnTuuma", 4, Tayttoa, ".", false, true},
    {"NappaimistonNumero", 0, Tayttoa, "7", true, true},
    {"NappaimistonDesimaali", 0, Tayttoa, ".", true, true},
    {"NappaimistonPica", 3, std::string(SyotteenPituusraja - 1, '0') + "p", "Pica", true, true},
    {"NappaimistonMurtoluku", 4, Tayttoa, "Fraktaali", true, true},
    {"YksiMahtuuViela", 0, std::string(SyotteenPituusraja - 1, '0'), "7", false, false},
    {"KirjaimetLasketaanMerkkeina", 0, Toista("\u00E4", SyotteenPituusraja - 1), "7", false, false},
};

class RajaTesti : public testing::TestWithParam<RajaRivi>, protected SyottoPohja {};

TEST_P(RajaTesti, LisaysHylataanPiippaamalla) {
    const RajaRivi& r = GetParam();
    Aloita(r.yksikko);
    // The field holds the text as a paste would leave it.
    kentta.AsetaTeksti(r.teksti);
    if (r.klikki)
        saannot.NumeroNappis_MouseUp(r.nappain == "." ? nappaimisto.Desimaalimerkki : r.nappain);
    else
        Kirjoita(r.nappain);
    EXPECT_EQ(piippaukset, r.hylataan ? 1 : 0);
    if (r.hylataan)
        EXPECT_EQ(kentta.Teksti(), r.teksti);
    else
        EXPECT_EQ(kentta.Teksti(), r.teksti + r.nappain);
}
INSTANTIATE_TEST_SUITE_P(Rajat, RajaTesti, testing::ValuesIn(Rajat),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// A paste: the text before and after the insertion point as the field holds it
// afterwards.
struct SovitusRivi {
    const char* nimi;
    std::string ennen;
    std::string jalkeen;
    std::string odotettuEnnen;
    std::string odotettuJalkeen;
    // True when the paste was cut to fit.
    bool katkaistu;
};

// Operators past the limit survive on their own, but two of them are dropped and the paste counts
// as cut. Text after the insertion point is kept whole and the text before it is shortened
// instead, and control characters are removed before the length is checked.
const SovitusRivi Sovitukset[] = {
    {"OhjausmerkitPois", "1\t2\n3\u202E4", "\r5", "1234", "5", false},
    {"RajaanAsti", Tayttoa, "", Tayttoa, "", false},
    {"OperaattoriRajanYli", Tayttoa + "=", "", Tayttoa + "=", "", false},
    {"YliRajanOtetaanAlku", Viisi(SyotteenPituusraja) + "123", "", Viisi(SyotteenPituusraja), "",
     true},
    {"KaksiOperaattoriaRajanYli", Tayttoa + "+=", "", Tayttoa, "", true},
    {"LiitettyKatkeaaEiPerassaOleva", Tayttoa, "12", std::string(SyotteenPituusraja - 2, '0'), "12",
     true},
    {"PuhdistusEnnenPituutta", Tayttoa.substr(1) + "\t\t7", "", Tayttoa.substr(1) + "7", "", false},
};

class SovitusTesti : public testing::TestWithParam<SovitusRivi> {};

TEST_P(SovitusTesti, Liitos) {
    const SovitusRivi& r = GetParam();
    const KenttaSovitus s = SovitaKenttaan(r.ennen, r.jalkeen);
    EXPECT_EQ(s.ennen, r.odotettuEnnen);
    EXPECT_EQ(s.jalkeen, r.odotettuJalkeen);
    EXPECT_EQ(s.katkaistu, r.katkaistu);
}
INSTANTIATE_TEST_SUITE_P(Sovitukset, SovitusTesti, testing::ValuesIn(Sovitukset),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

TEST(KenttaSoveltaa, AskelpalautinPoistaaKokonaisenMerkin) {
    // Backspace removes the whole multi-byte "∞", not its last byte; on an empty text it does
    // nothing, and "|" is simply appended.
    EXPECT_EQ(KenttaSoveltaa("5∞", {"", KoodiBackspace}), "5");
    EXPECT_EQ(KenttaSoveltaa("", {"", KoodiBackspace}), "");
    EXPECT_EQ(KenttaSoveltaa("5", {"|", '|'}), "5|");
}

} // namespace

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
    MuistiKentta kentta;
    Laskuri laskuri{kentta};
    NappaimistoTila nappaimisto;
    Syottosaannot saannot{laskuri, nappaimisto};
    std::vector<std::int64_t> valaytykset; // PainettuRuutu at every keypad change
    int ajastimet = 0;

    SyottoPohja() {
        saannot.NappaimistoMuuttui = [this] { valaytykset.push_back(nappaimisto.PainettuRuutu); };
        saannot.KaynnistaAjastin = [this] { ++ajastimet; };
    }

    // The unit picked by a click on its panel; the separator must be pinned first.
    void Aloita(std::int64_t yksikko) {
        nappaimisto.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
        laskuri.ValitseLaatu(yksikko);
        nappaimisto.AsetaElavat(yksikko);
    }

    void Paina(const Nappain& n) {
        if (!saannot.TextField1_KeyDown(n)) kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), n));
    }

    // '\r' is Return, '\b' Backspace; every other character is typed as itself.
    void Kirjoita(std::string_view merkit) {
        for (char c : merkit) {
            if (c == '\r')
                Paina({"", KoodiReturn});
            else if (c == '\b')
                Paina({"", KoodiBackspace});
            else
                Paina({std::string(1, c), static_cast<unsigned char>(c)});
        }
    }

    std::int64_t Valaytetty() const { return valaytykset.empty() ? 0 : valaytykset.back(); }
};

struct NappainRivi {
    const char* nimi;
    std::int64_t yksikko;
    const char* nappaimet; // "." stands for the separator key
    const char* kentta;
    std::int64_t valaytetty; // the cell darkened after the last key
};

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
    EXPECT_EQ(ajastimet, static_cast<int>(std::string_view(R().nappaimet).size()));
}
ERO_TAULUKKO(NappaimetTesti, Nappaimet);

class SyottoTesti : public testing::Test, protected SyottoPohja {};

TEST_F(SyottoTesti, JakoMurtoluvussaValayttaaMolemmatJaJakaa) {
    Aloita(4);
    Kirjoita("3/");
    EXPECT_EQ(valaytykset, (std::vector<std::int64_t>{19, 1, 7}));
    ASSERT_EQ(laskuri.Tapahtumat().size(), 2u);
    EXPECT_EQ(laskuri.Tapahtumat()[1].MatemaattinenMerkki, MerkkiJako);
}

TEST_F(SyottoTesti, PicanErotinNakyyPaneeleissaHeti) {
    Aloita(3);
    Kirjoita("3.");
    EXPECT_EQ(laskuri.Kangas(3).ArvoTeksti(), "3p");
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
    laskuri.PaneelitMuuttuivat = [&] { ++paneelit; };
    nappaimisto.PainettuRuutu = 4;
    nappaimisto.Tummennetaan = true;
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
    EXPECT_EQ(laskuri.Kangas(0).ArvoTeksti(), "5");
}

TEST(KenttaSoveltaa, AskelpalautinPoistaaKokonaisenMerkin) {
    EXPECT_EQ(KenttaSoveltaa("5∞", {"", KoodiBackspace}), "5");
    EXPECT_EQ(KenttaSoveltaa("", {"", KoodiBackspace}), "");
    EXPECT_EQ(KenttaSoveltaa("5", {"|", '|'}), "5|");
}

} // namespace

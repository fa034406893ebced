// SPDX-License-Identifier: GPL-3.0-or-later
// Recalling a tape row into the text field: the text each kind of row and unit
// gives, and that the value typed back from it is the entry's value exactly.
#include "laskuri.h"
#include "muunnokset.h"
#include "syotto.h"
#include "testiapu.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using testiapu::Kirjoita;
using testiapu::operator<<;

struct PalautusRivi {
    const char* nimi;
    const char* nappaimet; // "." stands for the locale separator
    std::size_t rivi;
    int yksikko;
    const char* teksti;    // nullptr: nothing is recalled; "." the locale separator
    bool pisteena = false; // the text keeps "." whatever the locale
};

const PalautusRivi Palautukset[] = {
    {"Luku", "{2}5+3=", 0, 2, "5"},
    {"OperaattoriRivi", "{2}5+3=", 1, 2, "3"},
    {"Tulos", "{2}5+3=", 2, 2, "8"},
    {"TyhjaRivi", "{2}5+3=", 3, 2, nullptr},
    {"TuumaDesimaaleineen", "{0}1.25+", 0, 0, "1.25"},
    {"TuumaTaydellaTarkkuudella", "{0}1/3=", 2, 0, "0.33333333544041993"},
    {"MillimetritNykyisellaKertoimella", "{1}2.5+", 0, 1, "2.5"},
    {"MillimetritTuumina", "{1}25.4+", 0, 0, "1"},
    {"Pica", "{3}3p6.5+", 0, 3, "3p6.5"},
    {"PicaKokonaisinaPicoina", "{3}3p+", 0, 3, "3p0"},
    {"PicaPisteista", "{2}42.25+", 0, 3, "3p6.25"},
    {"PicaNegatiivinen", "{3}1p-2p=", 2, 3, "-1p0"},
    {"Murtotuuma", "{4}1\"1|2+", 0, 4, "1\"1|2"},
    {"MurtotuumaTuloksesta", "{0}1.5*2=", 2, 4, "3\""},
    {"MurtotuumaPyoristyy", "{0}1/3=", 2, 4, "\"43|128"},
    {"NegatiivinenTulos", "{2}2-5=", 2, 2, "-3"},
    {"KerroinKertomerkinJalkeen", "{1}10*2.5=", 1, 1, "2.5"},
    {"KerroinJakomerkinJalkeenPicana", "{1}10/2.5=", 1, 3, "2.5"},
    {"KerroinMurtotuumanaPisteella", "{1}10*2.5=", 1, 4, "2.5", true},
    {"KerroinEiMuunnuYksikoksi", "{3}3p*2=", 1, 0, "2"},
    {"Aareton", "{2}1/0=", 2, 2, nullptr},
    {"AaretonPicana", "{2}1/0=", 2, 3, nullptr},
    {"EiLuku", "{2}0/0=", 2, 4, nullptr},
};

class PalautusTesti : public testiapu::ErotinTesti<PalautusRivi> {
protected:
    MuistiKentta kentta;
    Laskuri laskuri{kentta};
};

TEST_P(PalautusTesti, RivinArvoKenttaan) {
    Kirjoita(kentta, laskuri, L(R().nappaimet));
    Kirjoita(kentta, laskuri, "7"); // pending input, replaced by the recall
    const auto teksti = laskuri.SyoteTeksti(R().rivi, R().yksikko);
    if (!R().teksti) {
        EXPECT_FALSE(teksti.has_value()) << *teksti;
        EXPECT_FALSE(laskuri.Palauta(R().rivi, R().yksikko));
        EXPECT_EQ(kentta.Teksti(), "7");
        return;
    }
    const std::string odotettu = R().pisteena ? R().teksti : L(R().teksti);
    EXPECT_EQ(teksti, odotettu);
    ASSERT_TRUE(laskuri.Palauta(R().rivi, R().yksikko));
    EXPECT_EQ(kentta.Teksti(), odotettu);
    EXPECT_EQ(laskuri.LaadunValinta(), R().yksikko);
    EXPECT_TRUE(laskuri.Kangas(static_cast<std::size_t>(R().yksikko)).Aktiivinen);
}
ERO_TAULUKKO(PalautusTesti, Palautukset);

// The value an entry holds in unit `u` at the factor `kerroin`.
double Arvo(const TapahtumaLuokka& e, int u, std::int64_t kerroin) {
    switch (u) {
    case 0:
        return e.Tuuma;
    case 1:
        return e.Senttimetri * static_cast<double>(kerroin) /
               static_cast<double>(e.LaskunaikainenSenttiMillikerroin);
    default:
        return e.Piste;
    }
}

// Sessions whose values need every digit: thirds, a huge and a tiny value,
// negatives, a typed fraction that is no power of two.
const std::string Istunnot[] = {
    "{1}10/3=*7-100=",
    "{0}1/3=+{3}1p.7=",
    "{2}1" + std::string(300, '0') + "*7/3=",
    "{0}1/1000000000/1000000000/3=",
    "{2}0.3-0.1-0.2=-{4}1\"3|7=",
};

class KierrosTesti : public testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    void SetUp() override { kiinni.emplace(std::get<1>(GetParam())); }
    std::optional<testiapu::ErotinKiinni> kiinni;
};

// Every row recalled in every unit, at both cm/mm factors, and taken up by
// "+": the new entry holds the row's value exactly, in that unit or as the
// factor it was; a fraction comes back as the same fraction.
TEST_P(KierrosTesti, PalautettuArvoOnTasmalleen) {
    for (std::int64_t kerroin : {10, 1}) {
        MuistiKentta kentta;
        Laskuri laskuri{kentta};
        Kirjoita(kentta, laskuri,
                 testiapu::Lokalisoi(std::get<0>(GetParam()), std::get<1>(GetParam())));
        laskuri.AsetaKerroin(kerroin);
        const std::size_t rivit = laskuri.Rivit().Koko();
        int palautettu = 0;
        for (std::size_t r = 0; r < rivit; ++r) {
            for (int u = 0; u < 5; ++u) {
                if (!laskuri.Palauta(r, u)) continue;
                ++palautettu;
                kentta.AsetaTeksti(kentta.Teksti() + "+");
                const auto& t = laskuri.Tapahtumat();
                const std::size_t i = laskuri.Rivit().Tapahtuma(r);
                const TapahtumaLuokka& alkuperainen = t[i];
                const TapahtumaLuokka& uusi = t[t.size() - 2];
                ASSERT_EQ(uusi.Status, TilaArvo);
                const auto kohta = testing::Message() << "rivi " << r << ", yksikko " << u;
                if (i > 0 && t[i - 1].MatemaattinenMerkki >= MerkkiKerto)
                    EXPECT_EQ(uusi.SyotettyLuku, alkuperainen.SyotettyLuku) << kohta;
                else if (u == 4)
                    EXPECT_EQ(uusi.Fraktaalituuma, alkuperainen.Fraktaalituuma) << kohta;
                else
                    EXPECT_EQ(Arvo(uusi, u, kerroin), Arvo(alkuperainen, u, kerroin)) << kohta;
            }
        }
        EXPECT_GT(palautettu, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Istunnot, KierrosTesti,
                         testing::Combine(testing::ValuesIn(Istunnot), testiapu::Erottimet()));

TEST(Palautus, PisinArvoMahtuuKenttaan) {
    // The smallest positive double written out in full.
    const double pienin = std::nextafter(0.0, 1.0);
    const std::string teksti = numeroteksti::TarkkaTeksti(pienin, ",");
    EXPECT_EQ(teksti.size(), 326u);
    EXPECT_EQ(numeroteksti::LueLuku(teksti, ","), pienin);
    const double suurin = std::numeric_limits<double>::max();
    EXPECT_EQ(numeroteksti::PisteLuku(numeroteksti::TarkkaTeksti(-suurin, ".")), -suurin);
    EXPECT_EQ(Muunnokseet::pica2piste(Muunnokseet::TarkkaPica(suurin)), suurin);
    EXPECT_TRUE(MahtuuKenttaan(Muunnokseet::TarkkaPica(-suurin)));
}

} // namespace

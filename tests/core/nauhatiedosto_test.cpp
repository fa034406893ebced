// SPDX-License-Identifier: GPL-3.0-or-later
// The kept tape's file: calculations of every kind of entry and unit come back
// field for field and draw the same tape rows; every damaged form is refused.
#include "laskuri.h"
#include "nauhatiedosto.h"
#include "testiapu.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Istunto {
    const char* nimi;
    // Keys as typed; "{n}" picks unit n, "[k]" sets the cm/mm factor k.
    const char* nappaimet;
};

// GoogleTest calls PrintTo when it prints a parameter, so failures show the session's name instead
// of raw bytes.
void PrintTo(const Istunto& i, std::ostream* os) {
    *os << i.nimi;
}

// Every kind of entry (values, results, all five operators, factors after ×
// and ÷, repeated operators) in every unit and both cm/mm factors, with the
// non-finite results of a division by zero.
constexpr Istunto Istunnot[] = {
    {"DesimaalituumatJaTulos", "{0}1.5+2.25=*3=/4="},
    {"SenttejaJaMillejaSekaisin", "[1]{1}2.54+[10]10=-5="},
    {"PisteetJaKaikkiOperaattorit", "{2}72+36-12*2/3="},
    {"PicatKirjaimellaJaIlman", "{3}3p6+3+0p11="},
    {"MurtotuumatSievennetaan", "{4}1\"2|4+\"3|8="},
    {"PerakkaisetOperaattorit", "{0}5+*2="},
    {"Kesken", "{2}12+7-"},
    {"NollallaJako", "{0}1/0=-1/0=0/0="},
    {"Negatiivinen", "{0}2-5="},
};

class NauhatiedostoTesti : public ::testing::TestWithParam<Istunto> {};

// Two doubles the same to the bit, NaN's sign included.
bool Sama(double a, double b) {
    // memcmp compares bit patterns, so 0.0 and -0.0 differ and identical NaNs match. The second
    // clause lets NaNs with different payloads match as long as their sign bits agree.
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b));
}

std::vector<std::array<std::string, 6>> Rivit(const Laskuri& l) {
    std::vector<std::array<std::string, 6>> rivit;
    for (std::size_t r = 0; r < l.Rivit().Koko(); ++r) {
        // Brace-initializing with one string fills cell 0 and leaves the other five empty until
        // the loop sets them.
        std::array<std::string, 6> rivi{l.Rivit().OperaattoriTeksti(r)};
        for (int u = 0; u < 5; ++u)
            rivi[static_cast<std::size_t>(u) + 1] = l.ArvoTeksti(r, u);
        rivit.push_back(rivi);
    }
    return rivit;
}

TEST_P(NauhatiedostoTesti, KirjoitettuPalaaSamoinaTapahtuminaJaRiveina) {
    // The same session is typed under both separators, and the file must read back the same way
    // under each.
    for (const char* erotin : {".", ","}) {
        testiapu::ErotinKiinni kiinni(erotin);
        MuistiKentta kentta;
        Laskuri laskuri(kentta);
        // Lokalisoi turns each "." in the key script into the separator, so the engine sees what a
        // user of that locale types.
        testiapu::Kirjoita(kentta, laskuri, testiapu::Lokalisoi(GetParam().nappaimet, erotin));
        const auto& e = laskuri.Tapahtumat();

        const std::string teksti = nauhatiedosto::Kirjoita(e);
        std::string syy;
        const auto luettu = nauhatiedosto::Lue(teksti, &syy);
        // On failure Lue's reason in syy is printed along with the whole text.
        ASSERT_TRUE(luettu) << syy << "\n" << teksti;
        ASSERT_EQ(luettu->size(), e.size());
        // Every field is compared: the integer and text fields directly, and the four numbers by
        // bit, so infinities and NaN from a division by zero must survive unchanged.
        for (std::size_t i = 0; i < e.size(); ++i) {
            const TapahtumaLuokka& a = e[i];
            const TapahtumaLuokka& b = (*luettu)[i];
            EXPECT_EQ(a.Status, b.Status) << i;
            EXPECT_EQ(a.MatemaattinenMerkki, b.MatemaattinenMerkki) << i;
            EXPECT_EQ(a.LaskunaikainenSenttiMillikerroin, b.LaskunaikainenSenttiMillikerroin) << i;
            EXPECT_EQ(a.Pica, b.Pica) << i;
            EXPECT_EQ(a.Fraktaalituuma, b.Fraktaalituuma) << i;
            for (auto luku : {&TapahtumaLuokka::SyotettyLuku, &TapahtumaLuokka::Tuuma,
                              &TapahtumaLuokka::Senttimetri, &TapahtumaLuokka::Piste})
                EXPECT_TRUE(Sama(a.*luku, b.*luku)) << i << ": " << a.*luku << " " << b.*luku;
        }
        // Writing the read entries again must give the same bytes, so no field may be rounded or
        // reformatted on the way through.
        EXPECT_EQ(nauhatiedosto::Kirjoita(*luettu), teksti);
        // Written in two goes, as the keeper writes a growing tape.
        const std::vector<TapahtumaLuokka> alkuosa(e.begin(), e.begin() + e.size() / 2);
        std::string osina = std::string(nauhatiedosto::Otsikko) + "\n";
        nauhatiedosto::LisaaRivit(osina, alkuosa, 0);
        nauhatiedosto::LisaaRivit(osina, e, alkuosa.size());
        EXPECT_EQ(osina + nauhatiedosto::LoppuRivi(e.size()), teksti);

        // The restored engine draws the same tapes, in either cm/mm unit.
        MuistiKentta toinenKentta;
        Laskuri palautettu(toinenKentta);
        palautettu.OtaPidetyt(*luettu);
        // Rows are compared at both factors because drawn value cells follow the current cm/mm
        // choice, not only the factor stored with each entry.
        for (const std::int64_t kerroin : {10, 1}) {
            palautettu.AsetaKerroin(kerroin);
            laskuri.AsetaKerroin(kerroin);
            EXPECT_EQ(Rivit(palautettu), Rivit(laskuri));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Istunnot, NauhatiedostoTesti, ::testing::ValuesIn(Istunnot),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(Nauhatiedosto, TiedostoOnLuettavaaTekstia) {
    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    laskuri.ValitseLaatu(3);
    kentta.AsetaTeksti("3p6+");
    EXPECT_EQ(nauhatiedosto::Kirjoita(laskuri.Tapahtumat()),
              "Pintorel tape 1\n"
              "value\t10\t3.5\t0.583333337007874\t14.816666760000002\t42\t3p6\t\"75/128\n"
              "operator\t+\t10\n"
              "end\t2\n");
}

// A kept calculation left at "12 +" goes on where it stopped; an engine that
// already has entries keeps them.
TEST(Nauhatiedosto, PalautettuLaskuJatkuu) {
    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    laskuri.ValitseLaatu(2);
    testiapu::Kirjoita(kentta, laskuri, "12+");
    const auto pidetyt = nauhatiedosto::Lue(nauhatiedosto::Kirjoita(laskuri.Tapahtumat()));
    ASSERT_TRUE(pidetyt);

    MuistiKentta uusiKentta;
    Laskuri uusi(uusiKentta);
    // The unit is selected before restoring so that the 30 typed next is read in points like the
    // kept 12, giving 42 pt.
    uusi.ValitseLaatu(2);
    uusi.OtaPidetyt(*pidetyt);
    EXPECT_EQ(uusi.Rivit().Koko(), 1u);
    testiapu::Kirjoita(uusiKentta, uusi, "30=");
    EXPECT_EQ(uusi.Tapahtumat().back().Status, TilaTulos);
    EXPECT_DOUBLE_EQ(uusi.Tapahtumat().back().Piste, 42);

    const auto ennen = uusi.Tapahtumat().size();
    uusi.OtaPidetyt(*pidetyt);
    EXPECT_EQ(uusi.Tapahtumat().size(), ennen);
}

// The texts hold tab, backslash, newline, carriage return and other control bytes. The file must
// escape them, so no raw 0x01 appears, and must escape the backslash too, so a literal "\x41"
// comes back as those four characters and not as a decoded byte; UTF-8 letters round-trip.
TEST(Nauhatiedosto, TekstitPalaavatKoodinmerkkeineen) {
    TapahtumaLuokka e;
    e.SetArvo(1.0, 0, 10);
    e.Pica = "a\tb\\c\nd\re\x01\x7f";
    e.Fraktaalituuma = "1\"1/2 ä ∞ \\x41";
    const std::string teksti = nauhatiedosto::Kirjoita({e});
    EXPECT_EQ(teksti.find('\x01'), std::string::npos);
    const auto luettu = nauhatiedosto::Lue(teksti);
    ASSERT_TRUE(luettu);
    EXPECT_EQ((*luettu)[0].Pica, e.Pica);
    EXPECT_EQ((*luettu)[0].Fraktaalituuma, e.Fraktaalituuma);
}

// An empty list writes a file that reads back as a present but empty list, not as a failure.
TEST(Nauhatiedosto, TyhjaNauha) {
    const auto luettu = nauhatiedosto::Lue(nauhatiedosto::Kirjoita({}));
    ASSERT_TRUE(luettu);
    EXPECT_TRUE(luettu->empty());
}

struct Vaurio {
    const char* nimi;
    // Held as a std::string because the cases are built by concatenating the lines below.
    std::string teksti;
};

void PrintTo(const Vaurio& v, std::ostream* os) {
    *os << v.nimi;
}

// Alku, Arvo and Op are lines of a good file. The refused forms include another version number, a
// count with a leading zero, CRLF line endings, a wrong field count, an unknown kind or operator,
// a factor other than 1 or 10, and any number not in the plain form the writer produces: comma,
// trailing text, leading space, empty, hex, leading plus or spelled-out infinity.
const std::string Alku = "Pintorel tape 1\n";
const std::string Arvo = "value\t10\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\n";
const std::string Op = "operator\t+\t10\n";

// Each is one change away from a good file.
const Vaurio Vauriot[] = {
    {"Tyhja", ""},
    {"VainOtsikko", Alku},
    {"ToinenVersio", "Pintorel tape 2\n" + Arvo + "end\t1\n"},
    {"TavujarjestysmerkkiAlussa", "\xEF\xBB\xBF" + Alku + Arvo + "end\t1\n"},
    {"KatkennutViimeinenRivi", Alku + Arvo + "end\t1"},
    {"KatkennutKeskelta", Alku + Arvo + "value\t10\t1"},
    {"LoppuriviPuuttuu", Alku + Arvo + Op},
    {"MaaraVaarin", Alku + Arvo + Op + "end\t1\n"},
    {"MaaraEtunollalla", Alku + Arvo + "end\t01\n"},
    {"TekstiaLopunJalkeen", Alku + Arvo + "end\t1\n" + Op},
    {"TyhjaRiviLopussa", Alku + Arvo + "end\t1\n\n"},
    {"WindowsinRivinvaihdot",
     "Pintorel tape 1\r\nvalue\t10\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\r\nend\t1\r\n"},
    {"TuntematonLaji", Alku + "memory\t10\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"ArvoriviltaPuuttuuKentta", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\nend\t1\n"},
    {"ArvorivillaLiikaaKenttia", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\t\nend\t1\n"},
    {"OperaattorillaLiikaaKenttia", Alku + "operator\t+\t10\t0\nend\t1\n"},
    {"TuntematonOperaattori", Alku + "operator\t\u00D7\t10\nend\t1\n"},
    {"KerroinEiYksiTaiKymmenen", Alku + "value\t5\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuPilkulla", Alku + "value\t10\t1,5\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuPerassaRoskaa", Alku + "value\t10\t1.5x\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuValilyonnilla", Alku + "value\t10\t 1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuTyhja", Alku + "value\t10\t\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuHeksana", Alku + "value\t10\t0x1p3\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"LukuPlussalla", Alku + "value\t10\t+1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"AaretonPitkasti", Alku + "value\t10\tinfinity\t1.5\t38.1\t108\t9p0\t1\"1/2\nend\t1\n"},
    {"TuntematonKoodinvaihto", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\\q\t1\"1/2\nend\t1\n"},
    {"KoodinvaihtoLopussa", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\\\t1\"1/2\nend\t1\n"},
    {"LyhytHeksa", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\\x1\t1\"1/2\nend\t1\n"},
    {"RaakaKoodinmerkki", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p\x01\t1\"1/2\nend\t1\n"},
    {"EiUtf8", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\t1\"1/2\xFF\nend\t1\n"},
    {"Utf8YlipitkaMuoto", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\t\xC0\xAF\nend\t1\n"},
    {"Utf8KatkennutMerkki", Alku + "value\t10\t1.5\t1.5\t38.1\t108\t9p0\t\xE2\x88\nend\t1\n"},
};

class NauhatiedostoVaurioTesti : public ::testing::TestWithParam<Vaurio> {};

// Lue must return nothing for each damaged text and also give a reason in syy.
TEST_P(NauhatiedostoVaurioTesti, Hylataan) {
    std::string syy;
    EXPECT_FALSE(nauhatiedosto::Lue(GetParam().teksti, &syy));
    EXPECT_FALSE(syy.empty());
}

INSTANTIATE_TEST_SUITE_P(Vauriot, NauhatiedostoVaurioTesti, ::testing::ValuesIn(Vauriot),
                         [](const auto& i) { return std::string(i.param.nimi); });

// The good file the damaged ones are made from reads.
TEST(Nauhatiedosto, VaurioidenPohjaKelpaa) {
    // The end line counts every entry line, operators included, so two values and one operator
    // make 3.
    EXPECT_TRUE(nauhatiedosto::Lue(Alku + Arvo + Op + Arvo + "end\t3\n"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode in-process: the keys as key presses, unit words in braces,
// the exact output of the tape and of the panels, and failing input and output.
#include "eraajo.h"
#include "laskuri.h"
#include "syotto.h"
#include "syottokentta.h"
#include "taulukko.h"
#include "testiapu.h"

#include <cstdio>
#include <sstream>

namespace {

using testiapu::operator<<;

struct Tulos {
    int tila;
    std::string ulos;
    std::string virheet;
};

Tulos Aja(const std::string& nappaimet, bool naytto = false, std::int64_t yksikko = 0,
          std::int64_t kerroin = 10) {
    eraajo::Asetukset a;
    a.naytto = naytto;
    a.yksikko = yksikko;
    a.kerroin = kerroin;
    std::ostringstream ulos;
    std::ostringstream virheet;
    const int tila = eraajo::Aja(a, nappaimet, ulos, virheet);
    return {tila, ulos.str(), virheet.str()};
}

const std::string Otsikko = "\tDecimal Inch\tmm\tPt\tPica\tFractional Inch\n";

TEST(Eraajo, NauhaSarkaimin) {
    const Tulos t = Aja("5+3=");
    EXPECT_EQ(t.tila, 0);
    EXPECT_EQ(t.ulos, Otsikko + "\t5\t127\t360\t30p0\t5\"\n"
                                "+\t3\t76.2\t216\t18p0\t3\"\n"
                                "=\t8\t203.2\t576\t48p0\t8\"\n"
                                "\t\t\t\t\t\n");
    EXPECT_EQ(t.virheet, "");
}

TEST(Eraajo, SenttimetritOtsikossa) {
    const Tulos t = Aja("2.54=", false, 1, 1);
    EXPECT_EQ(t.ulos, "\tDecimal Inch\tcm\tPt\tPica\tFractional Inch\n"
                      "\t1\t2.54\t72\t6p0\t1\"\n"
                      "=\t1\t2.54\t72\t6p0\t1\"\n"
                      "\t\t\t\t\t\n");
}

TEST(Eraajo, PaneelitYhdellaRivilla) {
    EXPECT_EQ(Aja("10+2*3=", true, 1).ulos, ".6299\t16\t45.3543\t3p9.3543\t\"81/128\n");
    EXPECT_EQ(Aja("12.5", true).ulos, "12.5\t317.5\t900\t75p0\t12\"1/2\n");
}

TEST(Eraajo, PilkkuLokaalissa) {
    testiapu::ErotinKiinni pilkku(",");
    EXPECT_EQ(Aja("1,5+2=", true).ulos, "3,5\t88,9\t252\t21p0\t3\"1/2\n");
    EXPECT_EQ(Aja("{pica}3,6,5", true).ulos, ",5903\t14,9931\t42,5\t3p6,5\t\"19/32\n");
}

// Keys and what they give: the panels' line, or for keys in error status 2,
// nothing on standard output and one line on standard error.
struct NappainRivi {
    const char* nimi;
    const char* nappaimet;
    const char* naytot; // empty for keys in error
    const char* virhe;  // empty for keys that run
};

const NappainRivi Nappainrivit[] = {
    {"YhtakuinmerkkiLaskee", "5+3=", "8\t203.2\t576\t48p0\t8\"", ""},
    {"RivinvaihtoLaskee", "5+3\n", "8\t203.2\t576\t48p0\t8\"", ""},
    {"AskelpalautinOnBackspace", "56\b+3=", "8\t203.2\t576\t48p0\t8\"", ""},
    {"YksinainenLoppusulkuKirjoitetaan", "5}+3=", "8\t203.2\t576\t48p0\t8\"", ""},
    {"PicaErotin", "{pica}3.6*2=", "1.1667\t29.6333\t84\t7p0\t1\"21/128", ""},
    {"YksikkosanaIsoillaKirjaimilla", "{PICA}3.6*2=", "1.1667\t29.6333\t84\t7p0\t1\"21/128", ""},
    {"MurtolukuErottimilla", "{frac}1.3.8", "1.375\t34.925\t99\t8p3\t1\"3/8", ""},
    {"YksikkoVaihtuuKesken", "1+{Mm}2=", "1.0787\t27.4\t77.6693\t6p5.6693\t1\"5/64", ""},
    {"YksikonValintaPudottaaSyotteen", "12{cm}", "\t0\t0\t0p0\t\"", ""},
    {"NumeroYksikkona", "{2}72", "1\t25.4\t72\t6p0\t1\"", ""},
    // U+F739, the Clear key's character, empties the pending input and nothing else.
    {"ClearMerkkiTyhjentaaSyotteen",
     "5+2\xEF\x9C\xB9"
     "3=",
     "8\t203.2\t576\t48p0\t8\"", ""},
    {"TyhjatAaltosulkeet", "{}", "", "pintorel: unknown unit '' in keys"},
    {"SulkematonAaltosulje", "5+{pica", "", "pintorel: unclosed '{' in keys"},
    {"PelkkaAlkusulje", "{", "", "pintorel: unclosed '{' in keys"},
    {"TuntematonYksikko", "5{furlong}3", "", "pintorel: unknown unit 'furlong' in keys"},
    {"ValilyontiYksikkosanassa", "1+{mm }2", "", "pintorel: unknown unit 'mm ' in keys"},
    // What the keys quote in an error cannot break the line or steer the terminal.
    {"OhjausmerkkiYksikkosanassa", "1{\x1b[2J\n}", "",
     "pintorel: unknown unit '\\x1b[2J\\x0a' in keys"},
    {"PitkaYksikkosanaLyhennetaan", "{abcdefghijklmnopqrstuvwxyz0123456789}", "",
     "pintorel: unknown unit 'abcdefghijklmnopqrstuvwxyz012345...' in keys"},
    // Keys that are not UTF-8, with the place of the first byte that is not.
    {"YksinainenAlkutavu", "{pica}1\xC3", "", "pintorel: invalid UTF-8 in keys at byte 8"},
    {"YksinainenJatkotavu", "1\x80+2=", "", "pintorel: invalid UTF-8 in keys at byte 2"},
    {"KatkennutJono", "1\xE2\x82+2=", "", "pintorel: invalid UTF-8 in keys at byte 2"},
    {"YlipitkaMuoto", "1\xC0\xAF", "", "pintorel: invalid UTF-8 in keys at byte 2"},
    {"Sijaismerkki", "\xED\xA0\x80", "", "pintorel: invalid UTF-8 in keys at byte 1"},
    {"YliUnicodenRajan", "\xF4\x90\x80\x80", "", "pintorel: invalid UTF-8 in keys at byte 1"},
    {"VirheellinenYksikkosanassa", "{p\xFFica}", "", "pintorel: invalid UTF-8 in keys at byte 3"},
};

class EraajoNappaimetTesti : public testing::TestWithParam<NappainRivi> {};
TEST_P(EraajoNappaimetTesti, PaneelitTaiVirherivi) {
    const NappainRivi& r = GetParam();
    const bool virheellinen = *r.virhe != '\0';
    const Tulos t = Aja(r.nappaimet, true);
    EXPECT_EQ(t.tila, virheellinen ? 2 : 0);
    EXPECT_EQ(t.ulos, virheellinen ? "" : std::string(r.naytot) + "\n");
    EXPECT_EQ(t.virheet, virheellinen ? std::string(r.virhe) + "\n" : "");
}
INSTANTIATE_TEST_SUITE_P(Rivit, EraajoNappaimetTesti, testing::ValuesIn(Nappainrivit),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

TEST(Eraajo, CrLfOnYksiReturn) {
    const Tulos lf = Aja("5+3\n");
    EXPECT_EQ(Aja("5+3\r\n").ulos, lf.ulos);
    EXPECT_EQ(Aja("5+3\r").ulos, lf.ulos);
}

// A temporary file to read back what was written to it.
struct Tiedosto {
    std::FILE* f = std::tmpfile();
    ~Tiedosto() {
        if (f) std::fclose(f);
    }
    std::string Sisalto() const {
        std::rewind(f);
        std::string teksti;
        std::string virhe;
        eraajo::LueKaikki(f, teksti, virhe);
        return teksti;
    }
};

// Opens a path that works as a FILE but fails on the first read or flush.
struct Rikki {
    std::FILE* f;
    explicit Rikki(const char* polku, const char* tila) : f(std::fopen(polku, tila)) {}
    ~Rikki() {
        if (f) std::fclose(f);
    }
};

// A full disk ends the run at the first piece it refuses, with one line.
TEST(Suorita, KirjoitusvirheOnTilaYksi) {
    std::string paljon;
    while (paljon.size() < 3 * eraajo::PalanKoko)
        paljon += "12.5+3*2-1/4=";
    for (const std::string& nappaimet : {std::string("5+3="), paljon}) {
        Rikki taysi("/dev/full", "w");
        ASSERT_NE(taysi.f, nullptr);
        Tiedosto sisaan;
        std::fputs(nappaimet.c_str(), sisaan.f);
        std::rewind(sisaan.f);
        Tiedosto virheet;
        eraajo::Asetukset a;
        a.nappaimet = "-";
        EXPECT_EQ(eraajo::Suorita(a, sisaan.f, taysi.f, virheet.f), 1);
        EXPECT_EQ(virheet.Sisalto(),
                  "pintorel: cannot write standard output: No space left on device\n");
    }
}

TEST(Suorita, LukuvirheOnTilaYksi) {
    Rikki kansio("/", "r");
    ASSERT_NE(kansio.f, nullptr);
    Tiedosto ulos;
    Tiedosto virheet;
    eraajo::Asetukset a;
    a.nappaimet = "-";
    EXPECT_EQ(eraajo::Suorita(a, kansio.f, ulos.f, virheet.f), 1);
    EXPECT_EQ(ulos.Sisalto(), "");
    EXPECT_EQ(virheet.Sisalto(), "pintorel: cannot read standard input: Is a directory\n");
}

TEST(Suorita, NappaimetSyotteestaJaTulosUlos) {
    Tiedosto sisaan;
    std::fputs("12.5\n", sisaan.f);
    std::rewind(sisaan.f);
    Tiedosto ulos;
    Tiedosto virheet;
    eraajo::Asetukset a;
    a.nappaimet = "-";
    a.naytto = true;
    EXPECT_EQ(eraajo::Suorita(a, sisaan.f, ulos.f, virheet.f), 0);
    EXPECT_EQ(ulos.Sisalto(), "12.5\t317.5\t900\t75p0\t12\"1/2\n");
    EXPECT_EQ(virheet.Sisalto(), "");
}

// Keys of several pieces: the output of each piece is out before the next
// is read, so an error in a later piece leaves the rows before it written.
TEST(Suorita, VirheMyohemmassaPalassa) {
    std::string istunnot;
    while (istunnot.size() < eraajo::PalanKoko + 100)
        istunnot += "1+2=\n";
    Tiedosto sisaan;
    std::fputs((istunnot + "{furlong}").c_str(), sisaan.f);
    std::rewind(sisaan.f);
    Tiedosto ulos;
    Tiedosto virheet;
    eraajo::Asetukset a;
    a.nappaimet = "-";
    EXPECT_EQ(eraajo::Suorita(a, sisaan.f, ulos.f, virheet.f), 2);
    EXPECT_EQ(virheet.Sisalto(), "pintorel: unknown unit 'furlong' in keys\n");
    const std::string kirjoitettu = ulos.Sisalto();
    const std::string kaikki = Aja(istunnot).ulos;
    EXPECT_GT(kirjoitettu.size(), Otsikko.size());
    EXPECT_LT(kirjoitettu.size(), kaikki.size());
    EXPECT_EQ(kaikki.compare(0, kirjoitettu.size(), kirjoitettu), 0);
    EXPECT_EQ(kirjoitettu.back(), '\n');
}

TEST(Eraajo, YksikkosanatIlmanKirjainkokoa) {
    const std::pair<const char*, std::int64_t> sanat[] = {
        {"in", 0}, {"IN", 0}, {"mm", 1}, {"Cm", 1}, {"pt", 2}, {"Pica", 3}, {"FRAC", 4}, {"4", 4}};
    for (const auto& [sana, yksikko] : sanat)
        EXPECT_EQ(eraajo::YksikkoSanasta(sana), yksikko) << sana;
    EXPECT_EQ(eraajo::YksikkoSanasta("inch"), std::nullopt);
    EXPECT_EQ(eraajo::YksikkoSanasta(""), std::nullopt);
}

// Control characters and bidirectional controls among the keys type nothing,
// so a value's tape row keeps its six cells and reads the right way round.
TEST(Eraajo, OhjausmerkitEivatPaadyNauhaan) {
    const std::string puhdas = Aja("{pica}123=").ulos;
    EXPECT_EQ(Aja("{pica}1\t2\x7F"
                  "3=")
                  .ulos,
              puhdas);
    EXPECT_EQ(Aja("{pica}1\u202E2\u2066\u0085"
                  "3=")
                  .ulos,
              puhdas);
    EXPECT_EQ(Aja(std::string("{pica}1\0002\x1B"
                              "3=",
                              12))
                  .ulos,
              puhdas);
}

// The number being typed stops at the same length as in the window; the
// operator after it still acts.
TEST(Eraajo, SyotteenPituusraja) {
    const std::string viisi = std::string(SyotteenPituusraja - 1, '0') + "5";
    EXPECT_EQ(Aja(viisi + "999+1=", true).ulos, Aja("5+1=", true).ulos);
}

TEST(Eraajo, VirheriviEiKuljetaOhjausmerkkeja) {
    const std::pair<std::string, std::string> tekstit[] = {
        {"furlong", "furlong"},         {"a\\b \u00E9", "a\\b \u00E9"},
        {"\x1b[31m", "\\x1b[31m"},      {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F\u0085", "\\x7f\\u0085"}, {"\u202Eabc\u2066", "\\u202eabc\\u2066"},
        {"\xFF\xC3", "\\xff\\xc3"},
    };
    for (const auto& [teksti, nakyva] : tekstit)
        EXPECT_EQ(eraajo::Nakyvaksi(teksti), nakyva) << teksti;
}

// Keys fed in pieces give what the keys in one piece give, wherever a
// character, a CR LF pair or a unit word is split.
struct PalaRivi {
    const char* nimi;
    const char* nappaimet;
    bool naytto;
};

const PalaRivi Palarivit[] = {
    {"Yksikot", "{pica}3.6*2={frac}1.3.8+{MM}5={pt}72/2=", false},
    {"PaneelitLopuksi", "{pica}3.6*2={frac}1.3.8", true},
    {"CrLfJaCr", "5+3\r\n\r\n2*\r\n4\r", false},
    {"AskelpalautinJaClear",
     "56\b+3=\b9\xEF\x9C\xB9"
     "7==",
     false},
    {"MonitavuisetMerkit", "{pica}1\u00E92\u202E3=", false},
    {"ToistoJaKetju", "2*3===+1=/2=", false},
    {"VirheLopussa", "5+3={furlong}", false},
    {"SulkeLopussaAuki", "5+3={pic", false},
    {"KatkennutMerkkiLopussa", "5+3=\xE2\x82", false},
    {"VirheellinenMerkkiKesken", "5+\xE2\x82+3=", false},
};

class EraajoPalatTesti : public testing::TestWithParam<PalaRivi> {};
TEST_P(EraajoPalatTesti, SamaKuinYhtena) {
    const PalaRivi& r = GetParam();
    const Tulos kokonaan = Aja(r.nappaimet, r.naytto);
    const std::string_view nappaimet = r.nappaimet;
    for (std::size_t koko : {1, 2, 3, 5}) {
        eraajo::Asetukset a;
        a.naytto = r.naytto;
        eraajo::Ajo ajo(a);
        std::string tuloste;
        bool onnistui = true;
        for (std::size_t i = 0; onnistui && i < nappaimet.size(); i += koko)
            onnistui = ajo.Syota(nappaimet.substr(i, koko), tuloste);
        onnistui = onnistui && ajo.Lopeta(tuloste);
        EXPECT_EQ(onnistui ? 0 : 2, kokonaan.tila) << koko;
        EXPECT_EQ(ajo.Virhe(), kokonaan.virheet) << koko;
        if (onnistui) {
            EXPECT_EQ(tuloste, kokonaan.ulos) << koko;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Rivit, EraajoPalatTesti, testing::ValuesIn(Palarivit),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// The tape of the keys as an engine that forgets nothing makes it, the way
// the window's does.
std::string MuistavaNauha(std::string_view nappaimet) {
    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    NappaimistoTila nappaimisto;
    Syottosaannot saannot(laskuri, nappaimisto);
    for (char c : nappaimet) {
        const Nappain n{std::string(1, c), static_cast<unsigned char>(c)};
        if (!saannot.TextField1_KeyDown(n)) kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), n));
    }
    std::string nauha = Otsikko;
    for (std::size_t r = 0; r < laskuri.Rivit().Koko(); ++r)
        nauha += taulukko::Rivi(laskuri, r, taulukko::KaikkiSarakkeet, taulukko::Muoto::Sarkain);
    return nauha;
}

// Long sessions, so the batch run forgets entries many times over: a result
// repeated, taken on as a left operand and followed by a new calculation
// reads the same as with every entry kept.
TEST(Eraajo, UnohtavaAjoKuinMuistava) {
    const char* istunnot[] = {"12.5+3*2-1/4=", "2*3=+1==/4=", "1=", "7-2*=3=+", "5+=="};
    for (const char* istunto : istunnot) {
        std::string nappaimet;
        for (int i = 0; i < 300; ++i)
            nappaimet += istunto;
        EXPECT_EQ(Aja(nappaimet).ulos, MuistavaNauha(nappaimet)) << istunto;
    }
}

// What the batch mode's engine holds stays small however many keys it runs.
TEST(Eraajo, MuistiEiKasva) {
    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    std::size_t enintaan = 0;
    for (int i = 0; i < 5000; ++i) {
        for (const char* teksti : {"12.5+", "3*", "2-", "1/", "4="}) {
            kentta.AsetaTeksti(teksti);
            laskuri.UnohdaRivit();
            EXPECT_EQ(laskuri.Rivit().Koko(), 0u);
        }
        enintaan = std::max(enintaan, laskuri.Tapahtumat().size());
    }
    EXPECT_LT(enintaan, 200u);
}

} // namespace

namespace {

TEST(Taulukko, PilkuinLainataanVainTarvittaessa) {
    using taulukko::Muoto;
    EXPECT_EQ(taulukko::Solu("3,5", Muoto::Sarkain), "3,5");
    EXPECT_EQ(taulukko::Solu("3.5", Muoto::Pilkku), "3.5");
    EXPECT_EQ(taulukko::Solu("3,5", Muoto::Pilkku), "\"3,5\"");
    EXPECT_EQ(taulukko::Solu("12\"1/2", Muoto::Pilkku), "\"12\"\"1/2\"");
    EXPECT_EQ(taulukko::Solu("a\nb", Muoto::Pilkku), "\"a\nb\"");
}

TEST(Taulukko, SarakkeetJaRivinLoppu) {
    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    kentta.AsetaTeksti("2+");
    kentta.AsetaTeksti("1=");
    const taulukko::Sarakkeet ilmanPisteita = {true, true, false, true, true};
    EXPECT_EQ(taulukko::Otsikko(10, ilmanPisteita, taulukko::Muoto::Pilkku),
              ",Decimal Inch,mm,Pica,Fractional Inch\r\n");
    EXPECT_EQ(taulukko::Rivi(laskuri, 2, ilmanPisteita, taulukko::Muoto::Pilkku),
              "=,3,76.2,18p0,\"3\"\"\"\r\n");
    EXPECT_EQ(taulukko::Rivi(laskuri, 3, taulukko::KaikkiSarakkeet, taulukko::Muoto::Sarkain),
              "\t\t\t\t\t\n");
}

} // namespace

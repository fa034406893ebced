// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation entry: a value set in one unit holds it in all five.
#include "tapahtuma.h"
#include "testiapu.h"

namespace {

using testiapu::operator<<;
using testiapu::ErotinTesti;

// A value typed in one unit, and what the entry holds in every unit. The typed
// text uses "." for the decimal separator and is localised per run.
struct ArvoRivi {
    const char* nimi;
    const char* teksti;
    std::int64_t yksikko;
    std::int64_t kerroin;
    double syotettyLuku;
    double tuuma;
    double senttimetri;
    double piste;
    const char* pica;
    const char* fraktaalituuma;
};

// With factor 10 the cm/mm value is in millimetres, so 1.5 inches gives 1.5 × 25.4 ≈ 38.1; with
// factor 1 it is in centimetres, so 5 gives 5 / 2.54 ≈ 1.9685 inches. The points value is 72 per
// inch, 1.5 inches giving about 108, which is "9p0".
const ArvoRivi Arvot[] = {
    {"TuumatMillimetreina", "1.5", 0, 10, 1.5, 1.5, 38.099999999999994, 108.00000000238109, "9p0",
     "1\"1/2"},
    {"PicatekstiTallentuuSellaisenaan", "3p6", 3, 10, 3.5, 0.583333337007874, 14.816666760000002,
     42, "3p6", "\"75/128"},
    {"PicaIlmanPKirjainta", "3", 3, 10, 3, 0.50000000314960635, 12.700000080000002, 36, "3",
     "\"1/2"},
    {"MurtolukuSievennetaanMuttaEiLasketaUudelleen", "1\"4|8", 4, 10, 1.5, 1.5, 38.099999999999994,
     108.00000000238109, "9p0", "1\"1/2"},
    {"MillimetritKertoimellaKymmenen", "5", 1, 10, 5, 0.19685039370078738, 5, 14.173228346769173,
     "1p2.1732", "\"25/128"},
    {"SenttimetritKertoimellaYksi", "5", 1, 1, 5, 1.9685039370078741, 5, 141.73228346769173,
     "11p9.7323", "1\"31/32"},
};

using TapahtumaTesti = ErotinTesti<ArvoRivi>;

TEST_P(TapahtumaTesti, ArvoKaikissaYksikoissa) {
    TapahtumaLuokka e;
    e.SyotaArvo(L(R().teksti), R().yksikko, R().kerroin);
    EXPECT_EQ(e.Status, TilaArvo);
    // SyotettyLuku holds the number as typed in its unit: "3p6" gives 3.5 and "1\"4|8" gives 1.5.
    EXPECT_EQ(e.SyotettyLuku, R().syotettyLuku);
    EXPECT_EQ(e.Tuuma, R().tuuma);
    EXPECT_EQ(e.Senttimetri, R().senttimetri);
    EXPECT_EQ(e.Piste, R().piste);
    EXPECT_EQ(e.Pica, L(R().pica));
    EXPECT_EQ(e.Fraktaalituuma, R().fraktaalituuma);
    // The factor in force at entry is stored with the value.
    EXPECT_EQ(e.LaskunaikainenSenttiMillikerroin, R().kerroin);
    // A typed value carries MerkkiYhtasuuri as its sign.
    EXPECT_EQ(e.MatemaattinenMerkki, MerkkiYhtasuuri);
}

ERO_TAULUKKO(TapahtumaTesti, Arvot);

TEST(TapahtumaLuokka, NumeroTekstiyksikossaAsettaaVainLuvunJaKertoimen) {
    TapahtumaLuokka e;
    // A number given in unit 3 sets only the number and the factor; points, pica and fraction
    // texts stay empty.
    e.SetArvo(5.0, 3, 10);
    EXPECT_EQ(e.SyotettyLuku, 5);
    EXPECT_EQ(e.LaskunaikainenSenttiMillikerroin, 10);
    EXPECT_EQ(e.Piste, 0);
    EXPECT_EQ(e.Pica, "");
    EXPECT_EQ(e.Fraktaalituuma, "");
}

struct OperaattoriRivi {
    const char* symboli;
    std::int64_t kerroin;
    std::int64_t status;
    std::int64_t merkki;
    std::int64_t tallennettuKerroin;
};

TEST(TapahtumaLuokka, Operaattorit) {
    const OperaattoriRivi rivit[] = {
        {"=", 10, TilaOperaattori, MerkkiYhtasuuri, 10},
        {"+", 10, TilaOperaattori, MerkkiPlus, 10},
        {"-", 10, TilaOperaattori, MerkkiMiinus, 10},
        {"*", 1, TilaOperaattori, MerkkiKerto, 1},
        {"/", 1, TilaOperaattori, MerkkiJako, 1},
        // Anything else leaves the entry as it was.
        {"x", 10, TilaArvo, MerkkiYhtasuuri, 0},
    };
    for (const auto& r : rivit) {
        SCOPED_TRACE(r.symboli);
        TapahtumaLuokka e;
        e.SyotaOperaattori(r.symboli, r.kerroin);
        EXPECT_EQ(e.Status, r.status);
        EXPECT_EQ(e.MatemaattinenMerkki, r.merkki);
        EXPECT_EQ(e.LaskunaikainenSenttiMillikerroin, r.tallennettuKerroin);
        // No operator sets a points value.
        EXPECT_EQ(e.Piste, 0);
    }
}

} // namespace

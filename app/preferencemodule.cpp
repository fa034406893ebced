#include "preferencemodule.h"

#include "asetusvarasto.h"
#include "base64.h"
#include "numeroteksti.h"
#include "sovellus.h"

#include <cmath>

namespace PreferenceModule {

namespace {

// The number rule of the store: dot reading of the text, cut toward zero.
std::int64_t LueKokonaisluku(const AsetusVarasto& v, const QString& avain) {
    const QString teksti = v.LueTeksti(avain);
    if (teksti == QLatin1String("0")) return 0;
    return numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PisteLuku(teksti.toStdString()));
}

// A hue: read as a real; a value other than 60 is taken from its text. Anything
// outside 0..100 (or not a number) gives 0, as an empty store does.
double LueSavy(const AsetusVarasto& v, const QString& avain) {
    bool kelpaa = true;
    double savy = v.LueReaali(avain, &kelpaa);
    if (!kelpaa) return 0;
    if (savy != 60) savy = numeroteksti::PisteLuku(v.LueTeksti(avain).toStdString());
    if (!std::isfinite(savy) || savy < 0 || savy > 100) return 0;
    return savy;
}

} // namespace

void LoadPrefs(App& app, const AsetusVarasto& v) {
    app.VariTeemanSavy = 60;
    app.VariTeemanPohjaSavy = 60;

    int katketty = 0;
    for (int i = 0; i < 5; ++i) {
        bool kelpaa = true;
        const bool arvo = v.LueTotuus(KatketytKentatAvain(i), &kelpaa);
        app.KatketytKentat[static_cast<std::size_t>(i)] = kelpaa && arvo;
        katketty += app.KatketytKentat[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    // The program never hides the last shown unit; a store that hides all five
    // is damaged, and a window without panels would be unusable.
    if (katketty == 5) app.KatketytKentat.fill(false);

    bool kelpaa = true;
    const bool levea = v.LueTotuus(LeveaIkkuna, &kelpaa);
    app.LeveaIkkuna = kelpaa && levea;

    app.VariTeemanSavy = LueSavy(v, VariTeemanSavy);
    app.VariTeemanPohjaSavy = LueSavy(v, VariTeemanPohjaSavy);

    const std::int64_t mitta = LueKokonaisluku(v, AktiivinenMitta);
    app.AktiivinenMitta = mitta >= 0 && mitta <= 4 ? mitta : 0;

    const QString asetukset = v.LueTeksti(TulostusAsetukset);
    if (!asetukset.isEmpty()) {
        const auto purettu = Base64Pura(asetukset);
        app.TulostusAsetukset = purettu ? QString::fromUtf8(*purettu) : QString();
    }

    app.IkkunaTop = LueKokonaisluku(v, IkkunaTop);
    app.IkkunaLeft = LueKokonaisluku(v, IkkunaLeft);
}

} // namespace PreferenceModule

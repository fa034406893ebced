// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonttiperheet.h"

#ifdef PINTOREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace {

// Shared between the resolving thread and the threads that draw: `lukko` guards `ratkaisut`, and
// `valmis` is signalled each time a resolution is stored, so waiters in KaytettavaPerhe can check
// again for their own family.
struct Perheet {
    std::mutex lukko;
    std::condition_variable valmis;
    // An announced family maps to nothing until it is resolved.
    QHash<QString, std::optional<QString>> ratkaisut;
};

// A function-local static is built once, on first use, by whichever thread gets there first, so
// the state needs no separate setup step before the start's threads run.
Perheet& Tila() {
    static Perheet tila;
    return tila;
}

#ifdef PINTOREL_FONTCONFIG
// Works in two steps. If any installed face lists the family, the name is returned unchanged;
// otherwise fontconfig's sorted list of substitutes is walked for the first family with a
// different name.
QString Ratkaise(const QString& perhe) {
    const QByteArray nimi = perhe.toUtf8();
    const auto* fcNimi = reinterpret_cast<const FcChar8*>(nimi.constData());

    // Installed: Qt finds it by name.
    FcPattern* haku = FcPatternCreate();
    FcObjectSet* kentat = FcObjectSetBuild(FC_FAMILY, nullptr);
    bool asennettu = false;
    if (haku && kentat) {
        FcPatternAddString(haku, FC_FAMILY, fcNimi);
        // A null configuration means fontconfig's current one. Any listed face, even one, counts
        // as installed.
        if (FcFontSet* loydetyt = FcFontList(nullptr, haku, kentat)) {
            asennettu = loydetyt->nfont > 0;
            FcFontSetDestroy(loydetyt);
        }
    }
    if (kentat) FcObjectSetDestroy(kentat);
    if (haku) FcPatternDestroy(haku);
    if (asennettu) return perhe;

    // Missing: the question Qt asks for a substitute, an upright face of the
    // family with sans-serif as the weak alternative, in the user's languages.
    FcPattern* kuvio = FcPatternCreate();
    // If the pattern cannot be made, the family stays itself, as it would without fontconfig.
    if (!kuvio) return perhe;
    FcPatternAddString(kuvio, FC_FAMILY, fcNimi);
    FcPatternAddInteger(kuvio, FC_SLANT, FC_SLANT_ROMAN);
    // The user's language goes in before the configuration's rules, some of
    // which choose faces by language.
    if (FcPattern* oletukset = FcPatternCreate()) {
        FcDefaultSubstitute(oletukset);
        FcChar8* kieli = nullptr;
        if (FcPatternGetString(oletukset, FC_LANG, 0, &kieli) == FcResultMatch)
            FcPatternAddString(kuvio, FC_LANG, kieli);
        FcPatternDestroy(oletukset);
    }
    FcValue sans;
    sans.type = FcTypeString;
    sans.u.s = reinterpret_cast<const FcChar8*>("sans-serif");
    FcPatternAddWeak(kuvio, FC_FAMILY, sans, FcTrue);
    // The configuration's rules run first, then fontconfig's defaults fill in whatever is still
    // unset.
    FcConfigSubstitute(nullptr, kuvio, FcMatchPattern);
    FcDefaultSubstitute(kuvio);
    FcResult tulos = FcResultNoMatch;
    QString korvaava = perhe;
    // With trim off the set holds every face in order of preference. Entries of the family itself
    // are skipped: asking for "Helvetica" and finding "helvetica" first moves on to the next
    // family. If no other family appears, the name itself is kept.
    if (FcFontSet* jarjestys = FcFontSort(nullptr, kuvio, FcFalse, nullptr, &tulos)) {
        const QString itse = perhe.toCaseFolded();
        for (int i = 0; i < jarjestys->nfont; ++i) {
            FcChar8* loydetty = nullptr;
            if (FcPatternGetString(jarjestys->fonts[i], FC_FAMILY, 0, &loydetty) != FcResultMatch)
                continue;
            const QString ehdokas = QString::fromUtf8(reinterpret_cast<const char*>(loydetty));
            if (ehdokas.toCaseFolded() == itse) continue;
            korvaava = ehdokas;
            break;
        }
        FcFontSetDestroy(jarjestys);
    }
    FcPatternDestroy(kuvio);
    return korvaava;
}
#else
QString Ratkaise(const QString& perhe) {
    return perhe;
}
#endif

} // namespace

// Only absent names get an empty slot, so announcing a family again never erases a resolution
// already made. This must happen before the drawing code asks, or KaytettavaPerhe returns the
// plain name without waiting.
void IlmoitaRatkaistavat(const QStringList& perheet) {
    Perheet& t = Tila();
    const std::lock_guard<std::mutex> l(t.lukko);
    for (const QString& p : perheet)
        if (!t.ratkaisut.contains(p)) t.ratkaisut.insert(p, std::nullopt);
}

// The lock is released while fontconfig works, so lookups of other families are not held up by it.
// A family that was never announced is still stored here, and later lookups return its resolution.
void RatkaisePerheet(const QStringList& perheet) {
    Perheet& t = Tila();
    for (const QString& p : perheet) {
        {
            const std::lock_guard<std::mutex> l(t.lukko);
            const auto kohta = t.ratkaisut.constFind(p);
            if (kohta != t.ratkaisut.cend() && kohta->has_value()) continue;
        }
        const QString ratkaisu = Ratkaise(p);
        {
            const std::lock_guard<std::mutex> l(t.lukko);
            t.ratkaisut.insert(p, ratkaisu);
        }
        t.valmis.notify_all();
    }
}

// An announced family waits until RatkaisePerheet stores its value. The wait ends only then, so
// every announced family has to be passed to RatkaisePerheet.
QString KaytettavaPerhe(const QString& perhe) {
    Perheet& t = Tila();
    std::unique_lock<std::mutex> l(t.lukko);
    if (!t.ratkaisut.contains(perhe)) return perhe;
    t.valmis.wait(l, [&] { return t.ratkaisut.value(perhe).has_value(); });
    return *t.ratkaisut.value(perhe);
}

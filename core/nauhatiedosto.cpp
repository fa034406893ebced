// SPDX-License-Identifier: GPL-3.0-or-later
#include "nauhatiedosto.h"

#include "syotto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace nauhatiedosto {

namespace {

// The first field of each entry line names its kind. A value or result line carries the cm/mm
// factor, four numbers and two texts, eight fields in all. An operator line carries the operator
// symbol and the factor, three fields.
constexpr std::string_view Arvo = "value";
constexpr std::string_view Tulos = "result";
constexpr std::string_view Operaattori = "operator";
// Lue tests for this prefix before it tries to read an entry, so the tab is part of the marker. A
// bare "end" does not match and goes to the entry reader, which refuses it as an unknown kind.
constexpr std::string_view Loppu = "end\t"; // then the number of entries
constexpr char Erotin = '\t';

void LisaaLuku(std::string& s, double x) {
    // to_chars writes the shortest text that reads back as the same double,
    // with "." and no grouping whatever the locale; non-finite values as
    // "inf", "-inf", "nan" or "-nan".
    char puskuri[32];
    // A double's shortest text stays well inside 32 characters. If to_chars still reported an
    // error, the empty range puskuri..puskuri would append nothing rather than half a number.
    const auto [loppu, virhe] = std::to_chars(puskuri, puskuri + sizeof puskuri, x);
    s.append(puskuri, virhe == std::errc() ? loppu : puskuri);
}

void LisaaKokonaisluku(std::string& s, std::int64_t n) {
    // 24 bytes hold the longest int64 text, "-9223372036854775808", which is 20 characters.
    char puskuri[24];
    const auto [loppu, virhe] = std::to_chars(puskuri, puskuri + sizeof puskuri, n);
    s.append(puskuri, virhe == std::errc() ? loppu : puskuri);
}

// Tab and line end separate fields and lines; they and the other control
// characters are escaped, the backslash too, so any text comes back as it was.
void LisaaTeksti(std::string& s, std::string_view t) {
    // Lower-case digits only, because Heksa on the reading side accepts no others.
    static constexpr char Heksat[] = "0123456789abcdef";
    for (const char c : t) {
        // The unsigned view keeps bytes from 0x80 up, which are UTF-8, above the control range, so
        // they pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\')
            s += "\\\\";
        else if (c == '\t')
            s += "\\t";
        else if (c == '\n')
            s += "\\n";
        else if (c == '\r')
            s += "\\r";
        else if (u < 0x20 || u == 0x7f) {
            // A control byte becomes \x and two hex digits, high nibble first. For example 0x1b is
            // written as "\x1b".
            s += "\\x";
            s += Heksat[u >> 4];
            s += Heksat[u & 0xf];
        } else
            s += c;
    }
}

// Well-formed UTF-8, as the text field reads it.
bool OnUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        // LueUtf8 gives length 0 for a bad lead byte, a cut-short sequence, an overlong form, a
        // surrogate or a value above 0x10FFFF. One such character fails the whole text, while
        // empty text passes.
        const std::size_t pituus = LueUtf8(t, i).pituus;
        if (pituus == 0) return false;
        i += pituus;
    }
    return true;
}

int Heksa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes LisaaTeksti. Each escape maps back to one byte, and anything LisaaTeksti never writes is
// refused.
std::optional<std::string> LueTeksti(std::string_view kentta) {
    std::string t;
    t.reserve(kentta.size());
    for (std::size_t i = 0; i < kentta.size(); ++i) {
        const char c = kentta[i];
        const auto u = static_cast<unsigned char>(c);
        // A written field holds no raw control byte, because all of them are escaped, so one here
        // means the file was edited.
        if (u < 0x20 || u == 0x7f) return std::nullopt;
        if (c != '\\') {
            t += c;
            continue;
        }
        // A backslash that is the field's last character has nothing to escape.
        if (++i == kentta.size()) return std::nullopt;
        switch (kentta[i]) {
        case '\\':
            t += '\\';
            break;
        case 't':
            t += '\t';
            break;
        case 'n':
            t += '\n';
            break;
        case 'r':
            t += '\r';
            break;
        case 'x': {
            // The field needs i at the 'x' plus two more characters. For "\x1" the size is 4 and i
            // is 2, so 4 − 2 = 2 < 3 and the field is refused.
            if (kentta.size() - i < 3) return std::nullopt;
            const int a = Heksa(kentta[i + 1]);
            const int b = Heksa(kentta[i + 2]);
            if (a < 0 || b < 0) return std::nullopt;
            // "\x1b" gives 1 * 16 + 11 = 27.
            t += static_cast<char>(a * 16 + b);
            // Skips the first hex digit here; the loop's own ++i skips the second.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    // An escape can produce any byte, for example "\xff". So the decoded text is checked as UTF-8
    // again, as the text field would read it.
    if (!OnUtf8(t)) return std::nullopt;
    return t;
}

// Only what LisaaLuku writes: from_chars alone would also take "infinity",
// "nan(...)" and upper case.
std::optional<double> LueLuku(std::string_view kentta) {
    // These are the four spellings LisaaLuku writes for non-finite values. They are matched before
    // the character filter below, which would refuse their letters.
    if (kentta == "inf") return HUGE_VAL;
    if (kentta == "-inf") return -HUGE_VAL;
    if (kentta == "nan") return std::nan("");
    if (kentta == "-nan") return -std::nan("");
    if (kentta.empty()) return std::nullopt;
    // Upper-case "E", spaces, hex prefixes and "infinity" fail here, before from_chars sees them.
    for (const char c : kentta)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'))
            return std::nullopt;
    double x = 0;
    const auto [loppu, virhe] = std::from_chars(kentta.data(), kentta.data() + kentta.size(), x);
    // The whole field must be consumed. "1-2" reads as 1 and leaves "-2", so it is refused. An
    // out-of-range value such as "1e999" is refused too.
    if (virhe != std::errc() || loppu != kentta.data() + kentta.size()) return std::nullopt;
    return x;
}

// The cm/mm factor is 1 or 10; no entry holds anything else.
std::optional<std::int64_t> LueKerroin(std::string_view kentta) {
    // Only the exact text counts: "01" or "10.0" does not read.
    if (kentta == "1") return 1;
    if (kentta == "10") return 10;
    return std::nullopt;
}

std::optional<std::int64_t> LueOperaattori(std::string_view kentta) {
    // Compares the field with the symbol of each code from MerkkiYhtasuuri through MerkkiJako, and
    // the first match gives the code.
    for (std::int64_t i = MerkkiYhtasuuri; i <= MerkkiJako; ++i)
        if (OperaattoriMerkit[i] == kentta) return i;
    return std::nullopt;
}

std::optional<std::size_t> LueMaara(std::string_view kentta) {
    // Each count has one spelling: "0" reads, "07" and an empty field do not. from_chars into an
    // unsigned type takes no sign, and an overflow is refused as well.
    if (kentta.empty() || (kentta.size() > 1 && kentta.front() == '0')) return std::nullopt;
    std::size_t n = 0;
    const auto [loppu, virhe] = std::from_chars(kentta.data(), kentta.data() + kentta.size(), n);
    if (virhe != std::errc() || loppu != kentta.data() + kentta.size()) return std::nullopt;
    return n;
}

// Splits at every tab and keeps empty fields, so "a\t\tb" gives "a", "" and "b". An empty line
// gives one empty field, so k[0] below always exists.
std::vector<std::string_view> Kentat(std::string_view rivi) {
    std::vector<std::string_view> kentat;
    std::size_t alku = 0;
    for (;;) {
        const std::size_t p = rivi.find(Erotin, alku);
        kentat.push_back(rivi.substr(alku, p == std::string_view::npos ? p : p - alku));
        if (p == std::string_view::npos) return kentat;
        alku = p + 1;
    }
}

// One entry line; a reason when it is out of form.
std::optional<TapahtumaLuokka> LueTapahtuma(std::string_view rivi, std::string& syy) {
    const std::vector<std::string_view> k = Kentat(rivi);
    TapahtumaLuokka e;
    if (k[0] == Operaattori) {
        if (k.size() != 3) {
            syy = "an operator line has 3 fields";
            return std::nullopt;
        }
        const auto koodi = LueOperaattori(k[1]);
        const auto kerroin = LueKerroin(k[2]);
        if (!koodi || !kerroin) {
            syy = "unknown operator or cm/mm factor";
            return std::nullopt;
        }
        e.SetArvo(*koodi, *kerroin);
        return e;
    }
    if (k[0] != Arvo && k[0] != Tulos) {
        syy = "unknown kind of entry";
        return std::nullopt;
    }
    // Eight fields: the kind, the factor, four numbers and two texts.
    if (k.size() != 8) {
        syy = "a value or result line has 8 fields";
        return std::nullopt;
    }
    const auto kerroin = LueKerroin(k[1]);
    const auto syotetty = LueLuku(k[2]);
    const auto tuuma = LueLuku(k[3]);
    const auto sentti = LueLuku(k[4]);
    const auto piste = LueLuku(k[5]);
    auto pica = LueTeksti(k[6]);
    auto fraktaali = LueTeksti(k[7]);
    // Every field is read before any is checked, and a failure in any of them gives the same
    // reason.
    if (!kerroin || !syotetty || !tuuma || !sentti || !piste || !pica || !fraktaali) {
        syy = "a field does not read";
        return std::nullopt;
    }
    // The fields go into the entry in the order LisaaRivit writes them.
    e.Status = k[0] == Tulos ? TilaTulos : TilaArvo;
    e.LaskunaikainenSenttiMillikerroin = *kerroin;
    e.SyotettyLuku = *syotetty;
    e.Tuuma = *tuuma;
    e.Senttimetri = *sentti;
    e.Piste = *piste;
    e.Pica = std::move(*pica);
    e.Fraktaalituuma = std::move(*fraktaali);
    return e;
}

} // namespace

void LisaaRivit(std::string& s, const std::vector<TapahtumaLuokka>& tapahtumat, std::size_t alku) {
    // Reserves about 48 bytes per new entry. The min keeps the subtraction from wrapping when alku
    // lies past the end.
    s.reserve(s.size() + (tapahtumat.size() - std::min(alku, tapahtumat.size())) * 48);
    for (std::size_t i = alku; i < tapahtumat.size(); ++i) {
        const TapahtumaLuokka& e = tapahtumat[i];
        if (e.Status == TilaOperaattori) {
            s += Operaattori;
            s += Erotin;
            // A code that OnOperaattoriKoodi refuses is written as "?" and is never used to index
            // OperaattoriMerkit.
            s += OnOperaattoriKoodi(e.MatemaattinenMerkki)
                     ? OperaattoriMerkit[e.MatemaattinenMerkki]
                     : std::string_view("?");
            s += Erotin;
            LisaaKokonaisluku(s, e.LaskunaikainenSenttiMillikerroin);
        } else {
            s += e.Status == TilaTulos ? Tulos : Arvo;
            s += Erotin;
            LisaaKokonaisluku(s, e.LaskunaikainenSenttiMillikerroin);
            // This order, input then inches, centimetres and points, is the order in which
            // LueTapahtuma reads fields 2 to 5.
            for (const double x : {e.SyotettyLuku, e.Tuuma, e.Senttimetri, e.Piste}) {
                s += Erotin;
                LisaaLuku(s, x);
            }
            s += Erotin;
            LisaaTeksti(s, e.Pica);
            s += Erotin;
            LisaaTeksti(s, e.Fraktaalituuma);
        }
        // Every line ends with a line end, the last one too, because Lue treats text without one
        // as a cut-short file.
        s += '\n';
    }
}

// For three entries the result is "end\t3\n".
std::string LoppuRivi(std::size_t maara) {
    std::string s(Loppu);
    LisaaKokonaisluku(s, static_cast<std::int64_t>(maara));
    s += '\n';
    return s;
}

// Header line, all entries from index 0, then the end line: the same text that the three-part
// writer assembles.
std::string Kirjoita(const std::vector<TapahtumaLuokka>& tapahtumat) {
    std::string s(Otsikko);
    s += '\n';
    LisaaRivit(s, tapahtumat, 0);
    s += LoppuRivi(tapahtumat.size());
    return s;
}

// numero counts lines from 1 so that the reason can name the line that broke.
std::optional<std::vector<TapahtumaLuokka>> Lue(std::string_view teksti, std::string* syy) {
    std::string s;
    std::size_t numero = 0;
    const auto virhe = [&](std::string_view miksi) {
        if (syy) *syy = "line " + std::to_string(numero) + ": " + std::string(miksi);
        return std::nullopt;
    };

    std::vector<TapahtumaLuokka> tapahtumat;
    std::size_t alku = 0;
    bool loppui = false;
    // Since each line must end in a line end, the loop ends exactly after the last one.
    while (alku < teksti.size()) {
        ++numero;
        const std::size_t p = teksti.find('\n', alku);
        // A file ends with a line end: one without it was cut short.
        if (p == std::string_view::npos) return virhe("the file ends inside a line");
        const std::string_view rivi = teksti.substr(alku, p - alku);
        alku = p + 1;
        // Any line after the end line is refused, even an empty one.
        if (loppui) return virhe("text after the end line");
        if (numero == 1) {
            // An exact match only: a header with another version number fails here.
            if (rivi != Otsikko) return virhe("not a Pintorel tape of this version");
            continue;
        }
        if (rivi.starts_with(Loppu)) {
            const auto maara = LueMaara(rivi.substr(Loppu.size()));
            // The count must equal the entries read so far, which catches lines lost or added in
            // between.
            if (!maara || *maara != tapahtumat.size())
                return virhe("the end line does not count the entries");
            loppui = true;
            continue;
        }
        auto e = LueTapahtuma(rivi, s);
        if (!e) return virhe(s);
        tapahtumat.push_back(std::move(*e));
    }
    // Empty text never enters the loop, so it is reported here.
    if (numero == 0) return virhe("the file is empty");
    // A file cut exactly at a line end passes every line, but it lacks its end line.
    if (!loppui) return virhe("the end line is missing");
    return tapahtumat;
}

} // namespace nauhatiedosto

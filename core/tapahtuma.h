// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation entry: a typed value, an operator or a result, holding its
// value in all five units so that every tape can show it without converting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Status codes of an entry.
inline constexpr std::int64_t TilaArvo = 0;
inline constexpr std::int64_t TilaTulos = 1;
inline constexpr std::int64_t TilaOperaattori = 2;

// Operator codes are positions in "= + - * /".
inline constexpr std::int64_t MerkkiYhtasuuri = 0;
inline constexpr std::int64_t MerkkiPlus = 1;
inline constexpr std::int64_t MerkkiMiinus = 2;
inline constexpr std::int64_t MerkkiKerto = 3;
inline constexpr std::int64_t MerkkiJako = 4;
inline constexpr std::string_view OperaattoriMerkit[] = {"=", "+", "-", "*", "/"};

inline constexpr bool OnOperaattoriKoodi(std::int64_t koodi) {
    return koodi >= MerkkiYhtasuuri && koodi <= MerkkiJako;
}

// Whether `c` is one of the operator characters.
inline constexpr bool OnOperaattoriMerkki(char c) {
    for (auto s : OperaattoriMerkit)
        if (s.front() == c) return true;
    return false;
}

class TapahtumaLuokka {
public:
    std::int64_t Status = TilaArvo;
    std::string Fraktaalituuma;
    std::string Pica;
    double Tuuma = 0;
    double Senttimetri = 0;
    double Piste = 0;
    std::int64_t MatemaattinenMerkki = MerkkiYhtasuuri;
    double SyotettyLuku = 0;
    std::int64_t LaskunaikainenSenttiMillikerroin = 0;

    // k is the application's cm/mm factor at the time the entry is set.
    void SetArvo(double x, std::int64_t yksikko, std::int64_t k);
    void SetArvo(std::string_view teksti, std::int64_t yksikko, std::int64_t k);
    void SetArvo(std::int64_t koodi, std::int64_t k);
    void SyotaArvo(std::string_view teksti, std::int64_t yksikko, std::int64_t k);
    void SyotaOperaattori(std::string_view symboli, std::int64_t k);
};

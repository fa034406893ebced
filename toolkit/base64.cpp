// SPDX-License-Identifier: GPL-3.0-or-later
#include "base64.h"

namespace {
constexpr qsizetype RivinPituus = 76;
}

QByteArray Base64Rivit(const QByteArray& data) {
    const QByteArray yhtena = data.toBase64();
    QByteArray tulos;
    tulos.reserve(yhtena.size() + yhtena.size() / RivinPituus);
    for (qsizetype i = 0; i < yhtena.size(); i += RivinPituus) {
        if (i > 0) tulos += '\n';
        tulos += yhtena.mid(i, RivinPituus);
    }
    return tulos;
}

std::optional<QByteArray> Base64Pura(const QString& teksti) {
    QByteArray puhdas;
    puhdas.reserve(teksti.size());
    for (const QChar c : teksti) {
        if (c.isSpace()) continue;
        if (c.unicode() > 0x7F) return std::nullopt;
        puhdas += static_cast<char>(c.unicode());
    }
    // One character past a whole group carries only 6 bits: no byte ends there.
    // Qt would drop it silently.
    if (puhdas.size() % 4 == 1) return std::nullopt;
    auto tulos = QByteArray::fromBase64Encoding(puhdas, QByteArray::AbortOnBase64DecodingErrors);
    if (!tulos) return std::nullopt;
    return *tulos;
}

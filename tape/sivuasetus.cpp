// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered page setup as our own key=value text. Every number is written
// with 17 significant digits so that reading it back gives the same double.
#include "tulostus.h"

#include <QHash>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <QUrl>

#include <cmath>
#include <optional>

namespace {

// The first line of the text. LueSivuasetus rejects any text whose first line differs.
const QString Tunniste = QStringLiteral("Pintorel page setup 1");

QString Luku(double x) {
    // 17 significant digits let every double read back exactly: 0.1 is written as
    // 0.10000000000000001.
    return QString::number(x, 'g', 17);
}

QString Reunat(const QMarginsF& m) {
    // The order is left, top, right, bottom, joined by single spaces. LueReunat splits on the same
    // space and needs exactly four parts.
    return QStringList{Luku(m.left()), Luku(m.top()), Luku(m.right()), Luku(m.bottom())}.join(
        QLatin1Char(' '));
}

// Names may hold any character; percent-encoding keeps each on one line.
QString Koodaa(const QString& s) {
    // Percent-encoding yields only ASCII, so fromLatin1 loses nothing. Pura reverses it.
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}
QString Pura(const QString& s) {
    return QUrl::fromPercentEncoding(s.toLatin1());
}

std::optional<double> LueLuku(const QString& s) {
    bool kelpaa = false;
    const double x = s.toDouble(&kelpaa);
    // Text that does not parse is rejected, and so are infinity and NaN.
    if (!kelpaa || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<int> LueKokonainen(const QString& s, int pienin, int suurin) {
    bool kelpaa = false;
    const int n = s.toInt(&kelpaa);
    // Both bounds are inclusive. The caller passes enum limits, so no cast further down can form a
    // value outside its enum.
    if (!kelpaa || n < pienin || n > suurin) return std::nullopt;
    return n;
}

std::optional<QMarginsF> LueReunat(const QString& s) {
    const QStringList osat = s.split(QLatin1Char(' '));
    if (osat.size() != 4) return std::nullopt;
    double arvot[4];
    for (int i = 0; i < 4; ++i) {
        const auto x = LueLuku(osat[i]);
        // A negative margin rejects the whole set.
        if (!x || *x < 0) return std::nullopt;
        arvot[i] = *x;
    }
    return QMarginsF(arvot[0], arvot[1], arvot[2], arvot[3]);
}

} // namespace

QString SivuasetusTeksti(const QPageLayout& asettelu, const QString& tulostin) {
    const QPageSize koko = asettelu.pageSize();
    const QSizeF maaritelty = koko.definitionSize();
    // The size is stored both as an id and as width, height, unit and name. The reader uses the
    // last four only when the id is Custom.
    const QStringList rivit{
        Tunniste,
        QStringLiteral("printer=") + Koodaa(tulostin),
        QStringLiteral("size=") + QString::number(static_cast<int>(koko.id())),
        QStringLiteral("width=") + Luku(maaritelty.width()),
        QStringLiteral("height=") + Luku(maaritelty.height()),
        QStringLiteral("sizeunit=") + QString::number(static_cast<int>(koko.definitionUnits())),
        QStringLiteral("name=") + Koodaa(koko.name()),
        QStringLiteral("orientation=") + QString::number(static_cast<int>(asettelu.orientation())),
        QStringLiteral("unit=") + QString::number(static_cast<int>(asettelu.units())),
        QStringLiteral("margins=") + Reunat(asettelu.margins()),
        QStringLiteral("minmargins=") + Reunat(asettelu.minimumMargins()),
        QStringLiteral("mode=") + QString::number(static_cast<int>(asettelu.mode()))};
    // The trailing newline is removed again by the reader before it parses the lines.
    return rivit.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool LueSivuasetus(const QString& teksti, QPageLayout& ulos, QString& tulostin) {
    QStringList rivit = teksti.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and "". Only that one empty element is dropped, so a second
    // trailing newline leaves an empty line that fails the '=' check below.
    if (!rivit.isEmpty() && rivit.back().isEmpty()) rivit.removeLast();
    if (rivit.isEmpty() || rivit.front() != Tunniste) return false;

    QHash<QString, QString> arvot;
    for (qsizetype i = 1; i < rivit.size(); ++i) {
        const qsizetype yhtasuuri = rivit[i].indexOf(QLatin1Char('='));
        // A line with no '=', or with '=' first (an empty key), rejects the whole text.
        if (yhtasuuri <= 0) return false;
        const QString avain = rivit[i].left(yhtasuuri);
        // A repeated key rejects the text instead of letting one copy win.
        if (arvot.contains(avain)) return false;
        arvot.insert(avain, rivit[i].mid(yhtasuuri + 1));
    }
    // Keys a later version may add are passed over; these must all be there.
    for (const char* avain : {"printer", "size", "width", "height", "sizeunit", "name",
                              "orientation", "unit", "margins", "minmargins", "mode"})
        if (!arvot.contains(QLatin1String(avain))) return false;

    const auto id = LueKokonainen(arvot[QStringLiteral("size")], 0, QPageSize::LastPageSize);
    const auto leveys = LueLuku(arvot[QStringLiteral("width")]);
    const auto korkeus = LueLuku(arvot[QStringLiteral("height")]);
    const auto kokoYksikko =
        LueKokonainen(arvot[QStringLiteral("sizeunit")], QPageSize::Millimeter, QPageSize::Cicero);
    const auto suunta = LueKokonainen(arvot[QStringLiteral("orientation")], QPageLayout::Portrait,
                                      QPageLayout::Landscape);
    const auto yksikko =
        LueKokonainen(arvot[QStringLiteral("unit")], QPageLayout::Millimeter, QPageLayout::Cicero);
    const auto reunat = LueReunat(arvot[QStringLiteral("margins")]);
    const auto vahimmat = LueReunat(arvot[QStringLiteral("minmargins")]);
    const auto tila = LueKokonainen(arvot[QStringLiteral("mode")], QPageLayout::StandardMode,
                                    QPageLayout::FullPageMode);
    // Every field is parsed before any is used, and any single bad field rejects them all.
    if (!id || !leveys || !korkeus || !kokoYksikko || !suunta || !yksikko || !reunat || !vahimmat ||
        !tila)
        return false;

    QPageSize koko;
    if (*id == QPageSize::Custom) {
        // A custom size needs a positive width and height. ExactMatch keeps the size exactly as
        // stored instead of matching it to a standard one.
        if (*leveys <= 0 || *korkeus <= 0) return false;
        koko = QPageSize(QSizeF(*leveys, *korkeus), static_cast<QPageSize::Unit>(*kokoYksikko),
                         Pura(arvot[QStringLiteral("name")]), QPageSize::ExactMatch);
    } else {
        // A standard size is rebuilt from its id alone. The stored dimensions and name must still
        // parse, but they are ignored here.
        koko = QPageSize(static_cast<QPageSize::PageSizeId>(*id));
    }
    if (!koko.isValid()) return false;

    QPageLayout asettelu(koko, static_cast<QPageLayout::Orientation>(*suunta), *reunat,
                         static_cast<QPageLayout::Unit>(*yksikko), *vahimmat);
    asettelu.setMode(static_cast<QPageLayout::Mode>(*tila));
    if (!asettelu.isValid()) return false;
    // The outputs are assigned only on success. Every false return leaves ulos and tulostin as the
    // caller passed them.
    ulos = asettelu;
    tulostin = Pura(arvot[QStringLiteral("printer")]);
    return true;
}

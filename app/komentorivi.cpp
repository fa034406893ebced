// SPDX-License-Identifier: GPL-3.0-or-later
// The command line through QCommandLineParser. A single dash works like two
// (-platform, -calc), as Qt's own options are written with one; a value may
// follow as the next argument or after "=".
#include "komentorivi.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include "syotto.h"

#include <string_view>

namespace {

struct QtValinta {
    const char* nimi;
    bool arvo;
};

// The options QGuiApplication, QApplication and the X11 platform read. X11's
// -display is left out: --display is the batch mode's, and DISPLAY does the same.
// clang-format off
constexpr QtValinta QtValinnat[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"reverse", false},        {"style", true},              {"stylesheet", true},    {"widgetcount", false},
    {"qmljsdebugger", true},   {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},            {"visual", true},             {"nograb", false},       {"dograb", false},
    {"sync", false},
};
// clang-format on

QString Nimi(const char* nimi) {
    return QString::fromLatin1(nimi);
}

// Whether QLocale knows the name, rather than falling back to "C" or to another
// territory: the language, and the territory when one is named, must be known.
bool TunnettuLokaali(const QString& nimi) {
    const QString perus = nimi.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (perus.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
        perus.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
        return true;
    const QStringList osat = perus.split(QRegularExpression(QStringLiteral("[_-]")));
    if (QLocale::codeToLanguage(osat.front()) == QLocale::AnyLanguage) return false;
    // A four-letter part is the script (sr_Latn_RS); the territory comes last.
    if (osat.size() > 1 && osat.back().size() != 4 &&
        QLocale::codeToTerritory(osat.back()) == QLocale::AnyTerritory)
        return false;
    return QLocale(nimi).language() != QLocale::C;
}

// The argument as typed for an option the parser did not know.
QString Kirjoitettuna(const QStringList& argumentit, const QString& nimi) {
    for (qsizetype i = 1; i < argumentit.size(); ++i) {
        const QString& a = argumentit[i];
        if (a == QLatin1String("--")) break;
        if (!a.startsWith(QLatin1Char('-'))) continue;
        QString paljas = a.section(QLatin1Char('='), 0, 0);
        while (paljas.startsWith(QLatin1Char('-')))
            paljas.remove(0, 1);
        if (paljas == nimi) return a;
    }
    return nimi;
}

// QCommandLineParser's sentences ("Missing value after '--calc'.") as the
// batch mode writes its other errors.
QString Virherivi(QString teksti) {
    if (teksti.endsWith(QLatin1Char('.'))) teksti.chop(1);
    if (!teksti.isEmpty()) teksti[0] = teksti[0].toLower();
    return teksti;
}

// The surrogates ArgumenttiTekstiksi stands bytes for.
constexpr char16_t TavunSijainen = 0xDC00;

// An error line may quote what was typed: whatever in it could break the line
// or steer the terminal is written as an escape.
Komentorivi Virhe(const QString& teksti) {
    Komentorivi k;
    k.toiminto = Komentorivi::Toiminto::Virhe;
    k.virhe = QString::fromStdString(eraajo::Nakyvaksi(ArgumenttiTavuiksi(teksti)));
    return k;
}

} // namespace

QString ArgumenttiTekstiksi(const char* tavut) {
    const std::string_view t(tavut);
    QString teksti;
    teksti.reserve(static_cast<qsizetype>(t.size()));
    for (std::size_t i = 0; i < t.size();) {
        const Utf8Merkki m = LueUtf8(t, i);
        if (m.pituus == 0) {
            teksti +=
                QChar(static_cast<char16_t>(TavunSijainen + static_cast<unsigned char>(t[i])));
            ++i;
            continue;
        }
        const char32_t koodi = m.koodi;
        teksti += QString::fromUcs4(&koodi, 1);
        i += m.pituus;
    }
    return teksti;
}

std::string ArgumenttiTavuiksi(const QString& teksti) {
    std::string tavut;
    qsizetype alku = 0;
    const auto kirjoitaValiin = [&](qsizetype loppu) {
        tavut += QStringView(teksti).mid(alku, loppu - alku).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const char16_t c = teksti[i].unicode();
        // A lone low surrogate: one with no high surrogate before it.
        const bool yksin = c >= TavunSijainen + 0x80 && c <= TavunSijainen + 0xFF &&
                           (i == 0 || !teksti[i - 1].isHighSurrogate());
        if (!yksin) continue;
        kirjoitaValiin(i);
        tavut += static_cast<char>(c - TavunSijainen);
        alku = i + 1;
    }
    kirjoitaValiin(teksti.size());
    return tavut;
}

Komentorivi JasennaKomentorivi(const QStringList& argumentit) {
    QCommandLineParser jasentaja;
    jasentaja.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption calc(Nimi("calc"), {}, Nimi("KEYS"));
    const QCommandLineOption unit(Nimi("unit"), {}, Nimi("UNIT"));
    const QCommandLineOption cm(Nimi("cm"));
    const QCommandLineOption locale(Nimi("locale"), {}, Nimi("NAME"));
    const QCommandLineOption display(Nimi("display"));
    const QCommandLineOption help(QStringList{Nimi("h"), Nimi("help")});
    const QCommandLineOption version(QStringList{Nimi("v"), Nimi("version")});
    jasentaja.addOptions({calc, unit, cm, locale, display, help, version});
    for (const QtValinta& q : QtValinnat)
        jasentaja.addOption(q.arvo ? QCommandLineOption(Nimi(q.nimi), {}, Nimi("VALUE"))
                                   : QCommandLineOption(Nimi(q.nimi)));

    if (!jasentaja.parse(argumentit)) {
        const QStringList tuntemattomat = jasentaja.unknownOptionNames();
        if (!tuntemattomat.isEmpty())
            return Virhe(QStringLiteral("unknown option '%1'")
                             .arg(Kirjoitettuna(argumentit, tuntemattomat.front())));
        return Virhe(Virherivi(jasentaja.errorText()));
    }
    if (!jasentaja.positionalArguments().isEmpty())
        return Virhe(QStringLiteral("unexpected argument '%1'")
                         .arg(jasentaja.positionalArguments().front()));

    Komentorivi k;
    if (jasentaja.isSet(help)) {
        k.toiminto = Komentorivi::Toiminto::OhjeenTulostus;
        return k;
    }
    if (jasentaja.isSet(version)) {
        k.toiminto = Komentorivi::Toiminto::VersionTulostus;
        return k;
    }

    const bool onEraajo = jasentaja.isSet(calc) || jasentaja.isSet(unit) || jasentaja.isSet(cm) ||
                          jasentaja.isSet(locale) || jasentaja.isSet(display);
    if (onEraajo) {
        k.toiminto = Komentorivi::Toiminto::Eraajo;
        if (!jasentaja.isSet(calc)) return Virhe(QStringLiteral("missing --calc KEYS"));
        k.eraajo.nappaimet = ArgumenttiTavuiksi(jasentaja.value(calc));
        if (jasentaja.isSet(unit)) {
            const QString sana = jasentaja.value(unit);
            const auto yksikko = eraajo::YksikkoSanasta(ArgumenttiTavuiksi(sana));
            if (!yksikko) return Virhe(QStringLiteral("unknown unit '%1'").arg(sana));
            k.eraajo.yksikko = *yksikko;
        }
        if (jasentaja.isSet(cm)) k.eraajo.kerroin = 1;
        if (jasentaja.isSet(locale)) {
            const QString nimi = jasentaja.value(locale);
            if (!TunnettuLokaali(nimi))
                return Virhe(QStringLiteral("unknown locale '%1'").arg(nimi));
            k.eraajo.lokaali = ArgumenttiTavuiksi(nimi);
        }
        k.eraajo.naytto = jasentaja.isSet(display);
        return k;
    }

    k.qtArgumentit << argumentit.value(0);
    for (const QtValinta& q : QtValinnat) {
        const QString nimi = Nimi(q.nimi);
        if (!q.arvo) {
            if (jasentaja.isSet(nimi)) k.qtArgumentit << QLatin1Char('-') + nimi;
            continue;
        }
        for (const QString& arvo : jasentaja.values(nimi)) {
            // QCoreApplication reads the debugger's option only with "=".
            if (nimi == QLatin1String("qmljsdebugger"))
                k.qtArgumentit << QStringLiteral("-qmljsdebugger=") + arvo;
            else
                k.qtArgumentit << QLatin1Char('-') + nimi << arvo;
        }
    }
    return k;
}

QString KomentorivinOhje() {
    return QStringLiteral(
        "Usage: pintorel [QT-OPTION...]\n"
        "       pintorel --calc KEYS [--unit UNIT] [--cm] [--locale NAME] [--display]\n"
        "       pintorel --help | --version\n"
        "\n"
        "Without options, or with Qt's own options only (-platform, -style, ...),\n"
        "opens the calculator window.\n"
        "\n"
        "  --calc KEYS     type KEYS into a fresh calculation and print its tape\n"
        "                  (\"-\" reads the keys from standard input). \"=\" or a newline\n"
        "                  evaluates; {in} {mm} {cm} {pt} {pica} {frac} pick a unit.\n"
        "  --unit UNIT     active unit at the start: 0-4 or in, mm, cm, pt, pica, frac\n"
        "  --cm            unit 1 works in centimetres instead of millimetres\n"
        "  --locale NAME   number format to use (en_US, fi_FI, C, ...)\n"
        "  --display       print the five display panels instead of the tape\n"
        "  -h, --help      show this help\n"
        "  -v, --version   show the version\n"
        "\n"
        "A value follows its option as the next argument or after \"=\" (--unit=pt).\n"
        "Exit status: 0 on success, 1 when standard input or output fails, 2 for an\n"
        "error in the options or in KEYS.\n");
}

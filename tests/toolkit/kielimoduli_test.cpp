// SPDX-License-Identifier: GPL-3.0-or-later
// Localised texts: the English default without a translation, the translation
// once a translator knows the id, for the Qt side and for core's hook alike.
#include "kielimoduli.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// An id-based catalogue knows messages by id alone, with no context.
class Suomi : public QTranslator {
public:
    // Returning false matters: Qt's installTranslator reports failure for a translator that says
    // it is empty, which would stop the test at the install assertion.
    bool isEmpty() const override { return false; }
    QString translate(const char* konteksti, const char* avain, const char*, int) const override {
        // Id-based lookups come with no context, so only a null or empty context with exactly this
        // id is answered; every other id falls through.
        if ((!konteksti || !*konteksti) && qstrcmp(avain, "Kielimoduli.kMenuKopioi") == 0)
            return QStringLiteral("Kopioi");
        // A null string means "unknown id", so the caller keeps its English default, which is how
        // kMenuSijoita still reads "Paste" below.
        return {};
    }
};

TEST(Kielimoduli, DefaultsWithoutTranslation) {
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Copy"));
    EXPECT_EQ(Kielimoduli::kMenuTallennaNauha(), QStringLiteral("Save Tape As…"));
    EXPECT_EQ(Kielimoduli::k_korostusvari(), QStringLiteral("Highlight color"));
    EXPECT_EQ(Kielimoduli::k_pohjavari(), QStringLiteral("Background Color"));
    EXPECT_EQ(Kielimoduli::kMenuMmCm(), QStringLiteral("mm <-> cm"));
    // kSivunumero carries a placeholder; arg(1) fills it to give "- 1 -".
    EXPECT_EQ(Kielimoduli::kSivunumero().arg(1), QStringLiteral("- 1 -"));
    EXPECT_EQ(Kielimoduli::kTallennusVirhe().arg("a.txt", "Disk full"),
              QStringLiteral("The tape could not be saved to \"a.txt\": Disk full"));
    // An id no translator knows comes back as the default passed in, as a std::string.
    EXPECT_EQ(KaannaStd("kiinteat.k_piste", "pt"), "pt");
}

TEST(Kielimoduli, InstalledTranslationWins) {
    // The translator lives on the stack, so it must be removed before it goes out of scope.
    Suomi suomi;
    ASSERT_TRUE(QCoreApplication::installTranslator(&suomi));
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Kopioi"));
    // The core-side hook consults the same installed Qt translator.
    EXPECT_EQ(KaannaStd("Kielimoduli.kMenuKopioi", "Copy"), "Kopioi");
    EXPECT_EQ(Kielimoduli::kMenuSijoita(), QStringLiteral("Paste"));
    QCoreApplication::removeTranslator(&suomi);
    // Once removed, the default returns at once; nothing is cached.
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Copy"));
}

TEST(Kielimoduli, EveryIdIsListedOnceWithItsDefault) {
    QSet<QByteArray> nahdyt;
    for (const Kielimoduli::Avain& a : Kielimoduli::KaikkiAvaimet()) {
        EXPECT_FALSE(nahdyt.contains(a.avain)) << a.avain;
        nahdyt.insert(a.avain);
        // With no translator installed, each listed id must read as its own default.
        EXPECT_EQ(Kaanna(a.avain, a.oletus), QString::fromUtf8(a.oletus)) << a.avain;
    }
    // Ids with both the "kiinteat." and "Kielimoduli." prefixes are listed.
    EXPECT_TRUE(nahdyt.contains("kiinteat.k_fractional_inch"));
    EXPECT_TRUE(nahdyt.contains("Kielimoduli.k_HelpMenuLocalizedText"));
}

} // namespace

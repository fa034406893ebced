// Localised texts: the English default without a translation, the translation
// once a translator knows the key, for the Qt side and for core's hook alike.
#include "kielimoduli.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class Suomi : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* konteksti, const char* avain, const char*, int) const override {
        if (qstrcmp(konteksti, "Pintorel") == 0 && qstrcmp(avain, "Kielimoduli.kMenuKopioi") == 0)
            return QStringLiteral("Kopioi");
        return {};
    }
};

TEST(Kielimoduli, DefaultsWithoutTranslation) {
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Copy"));
    EXPECT_EQ(Kielimoduli::kMenuTallennaNauha(), QStringLiteral("Save Tape As…"));
    EXPECT_EQ(Kielimoduli::k_korostusvari(), QStringLiteral("Highlight color"));
    EXPECT_EQ(Kielimoduli::k_pohjavari(), QStringLiteral("Background Color"));
    EXPECT_EQ(KaannaStd("kiinteat.k_piste", "pt"), "pt");
}

TEST(Kielimoduli, InstalledTranslationWins) {
    Suomi suomi;
    ASSERT_TRUE(QCoreApplication::installTranslator(&suomi));
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Kopioi"));
    EXPECT_EQ(KaannaStd("Kielimoduli.kMenuKopioi", "Copy"), "Kopioi");
    EXPECT_EQ(Kielimoduli::kMenuSijoita(), QStringLiteral("Paste"));
    QCoreApplication::removeTranslator(&suomi);
    EXPECT_EQ(Kielimoduli::kMenuKopioi(), QStringLiteral("Copy"));
}

} // namespace

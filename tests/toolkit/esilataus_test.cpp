// SPDX-License-Identifier: GPL-3.0-or-later
// The start's preloading: the families the program names resolve to the face
// Qt would have found by its own search, and the helper threads end cleanly
// whether or not the application object ever arrived.
#include "esilataus.h"
#include "fonttiperheet.h"
#include "piirto.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The face Qt draws a sans-serif request for `perhe` with, found its own way.
QString QtnValinta(const QString& perhe, bool lihava = false) {
    QFont f(perhe);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    f.setBold(lihava);
    const QFontInfo valittu(f);
    return valittu.family() + QLatin1Char('/') + valittu.styleName();
}

TEST(FonttiPerheet, AResolvedFamilyIsTheFaceQtsOwnSearchFinds) {
    // Installed here (a build dependency), missing on most systems, a
    // fontconfig alias, and a name nothing knows.
    const QStringList perheet = {QStringLiteral("DejaVu Sans"), QStringLiteral("Lucida Grande"),
                                 QStringLiteral("Helvetica"),
                                 QStringLiteral("Pintorel Nonexistent Sans")};
    IlmoitaRatkaistavat(perheet);
    RatkaisePerheet(perheet);
    for (const QString& p : perheet) {
        SCOPED_TRACE(p.toStdString());
        const QString ratkaisu = KaytettavaPerhe(p);
        EXPECT_EQ(QtnValinta(ratkaisu).toStdString(), QtnValinta(p).toStdString());
        EXPECT_EQ(QtnValinta(ratkaisu, true).toStdString(), QtnValinta(p, true).toStdString());
        // Asked for by name, the resolution is found without a search.
        EXPECT_TRUE(QFontDatabase::hasFamily(ratkaisu));
    }
    EXPECT_EQ(KaytettavaPerhe(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    // The drawing helper asks for the resolution.
    EXPECT_EQ(Fontti(QStringLiteral("Pintorel Nonexistent Sans"), 9).family(),
              KaytettavaPerhe(QStringLiteral("Pintorel Nonexistent Sans")));
}

TEST(FonttiPerheet, AFamilyNobodyAnnouncedIsLeftToQt) {
    EXPECT_EQ(KaytettavaPerhe(QStringLiteral("Pintorel Unannounced")),
              QStringLiteral("Pintorel Unannounced"));
}

TEST(Esilataus, ResolvesItsFamiliesAndEndsWithOrWithoutTheApplication) {
    const QString ilman = QStringLiteral("Pintorel Preloaded Without App");
    {
        // Gone before the application object was announced: the thread still
        // resolves what it announced, and ends.
        Esilataus e({ilman});
    }
    EXPECT_EQ(QtnValinta(KaytettavaPerhe(ilman)).toStdString(), QtnValinta(ilman).toStdString());

    const QString kanssa = QStringLiteral("Pintorel Preloaded With App");
    Esilataus e({kanssa});
    e.SovellusOlemassa();
    // A window drawing early waits for the answer rather than taking the name.
    EXPECT_EQ(QtnValinta(KaytettavaPerhe(kanssa)).toStdString(), QtnValinta(kanssa).toStdString());
    e.Odota();
    e.Odota();
}

} // namespace

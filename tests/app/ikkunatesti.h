// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for the window tests: an App over a preferences file in a temporary
// folder, "." as the separator, and dialogs that never block.
#pragma once

#include "asetusvarasto.h"
#include "laskuriikkuna.h"
#include "nappaimistokangas.h"
#include "numeroteksti.h"
#include "sovellus.h"
#include "tekstikentta.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class IkkunaTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kansio.isValid());
        numeroteksti::AsetaErotinLahde(+[] { return std::string("."); });
        Kaynnista();
    }
    void TearDown() override {
        app.reset();
        numeroteksti::AsetaErotinLahde(nullptr);
    }

    QString Polku() const { return kansio.filePath(QStringLiteral("Pintorel.conf")); }

    // A fresh App over the same store, as a restart of the program.
    void Kaynnista() {
        app.reset();
        app = std::make_unique<App>(std::make_unique<AsetusVarasto>(Polku()));
        app->Dialogit().sivuasetus = [this](QPrinter&, QWidget*) { return sivuasetusHyvaksytaan; };
        app->Dialogit().tulostus = [](QPrinter&, QWidget*) { return false; };
        app->Dialogit().nauha.tallennusPolku = [this](QWidget*, const QString& nimi,
                                                      const QString&) {
            tallennusNimet << nimi;
            return tallennusPolku;
        };
        app->Dialogit().nauha.virhe = [this](QWidget*, const QString&, const QString& v) {
            virheet << v;
        };
        app->Dialogit().tietoja = [this](QWidget*) { ++tietoja; };
    }

    LaskuriIkkuna* Avaa() {
        LaskuriIkkuna* w = app->Avaa();
        Aktivoi(w);
        return w;
    }

    static void Aktivoi(LaskuriIkkuna* w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->TextField1->setFocus();
    }

    static void Kirjoita(LaskuriIkkuna* w, const QString& teksti) {
        for (QChar c : teksti) {
            if (c == '\n')
                QTest::keyClick(w->TextField1, Qt::Key_Return);
            else
                QTest::keyClicks(w->TextField1, QString(c));
        }
    }

    // A click in the centre of a keypad cell (column and row from 1).
    static void Klikkaa(LaskuriIkkuna* w, int sarake, int rivi) {
        const double cw = w->NumeroNappis->width() / 4.0;
        const double ch = w->NumeroNappis->height() / 6.0;
        QTest::mouseClick(
            w->NumeroNappis, Qt::LeftButton, {},
            QPoint(static_cast<int>((sarake - 0.5) * cw), static_cast<int>((rivi - 0.5) * ch)));
    }

    static QString Paneeli(LaskuriIkkuna* w, std::size_t i) {
        return QString::fromStdString(w->Laskin().Kangas(i).ArvoTeksti());
    }

    QTemporaryDir kansio;
    std::unique_ptr<App> app;
    bool sivuasetusHyvaksytaan = false;
    QStringList virheet;
    QStringList tallennusNimet;
    QString tallennusPolku; // empty: the save dialog is cancelled
    int tietoja = 0;
};

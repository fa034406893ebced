// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar. One description, MainMenuBar, is shared by every calculator
// window; each window builds its own QMenuBar from it (menu bars belong to
// windows on Linux desktops), and items are found by name.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class IkkunanIsanta;
class LaskuriIkkuna;
class QAction;
class QMenu;
class QMenuBar;

struct Valikkokohta {
    const char* nimi;
    QString (*teksti)(); // nullptr for a separator
    const char* pikanappain;
};

struct Valikkokuvaus {
    const char* nimi;
    QString (*teksti)();
    std::vector<Valikkokohta> kohdat;
};

const std::vector<Valikkokuvaus>& MainMenuBar();
// Names of the View menu's unit items, by unit index.
const QStringList& YksikkoValikkokohdat();

class Valikkorivi {
public:
    Valikkorivi(QMenuBar* rivi, IkkunanIsanta& isanta, LaskuriIkkuna& ikkuna);

    QAction* Kohta(const QString& nimi) const { return kohdat.value(nimi); }
    QMenu* Valikko(const QString& nimi) const { return valikot.value(nimi); }
    // The entries for the windows opened by New, in opening order.
    const std::vector<QAction*>& IkkunaKohdat() const { return ikkunaKohdat; }
    // Rebuilds those entries from the application's list.
    void PaivitaIkkunaValikko();

private:
    IkkunanIsanta& isanta;
    LaskuriIkkuna& ikkuna;
    QHash<QString, QAction*> kohdat;
    QHash<QString, QMenu*> valikot;
    std::vector<QAction*> ikkunaKohdat;
};

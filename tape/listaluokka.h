// SPDX-License-Identifier: GPL-3.0-or-later
// One unit's tape list: a table view with the tape's fixed look, result rows
// banded in the theme hue, values lined up on the decimal separator, the Tab
// hand-off to the input field and the one-item copy menu.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTableView>

#include <functional>

class NauhaMalli;
class QFontMetricsF;
class QMenu;
class QPaintDevice;

// Left end (x) of a cell's text in the cell `solu` as the design places it.
// Column 0 is centred 5 px right of the middle; the value column of units 0..2
// puts the left edge of the decimal separator `erotinVara` px left of the
// cell's right edge (see NauhanErotinVara); a value without separator (72, ∞)
// stands as if the separator followed its last character, so whole numbers
// line up with the whole part of the others. Pica and fractional-inch values
// start 25 px from the left edge.
double NauhaTekstinX(const QRectF& solu, const QString& teksti, const QFontMetricsF& mitat,
                     int sarake, int yksikko, const QString& erotin, double erotinVara);

// The separator's distance from the value cell's right edge: 43 px on the
// inch tape and 35 px on the cm/mm and point tapes, or more where the font's
// four widest decimals, plain or bold, need more room than that.
double NauhanErotinVara(int yksikko, const QFont& perus, const QString& erotin,
                        const QPaintDevice* laite);

// The bold of result values: the view's font in bold, narrowed so that its
// digits are no wider than the plain ones (a bold face is often much wider).
QFont NauhanLihava(const QFont& perus, const QPaintDevice* laite);

// A cell's text as it is drawn: its font and the x of its left end.
struct NauhanSolunTeksti {
    QFont fontti;
    double x = 0;
};

// Places a cell's text where the design puts it and keeps all of it inside the
// cell: a value too wide for its place moves toward the free side (a whole
// number of 15 digits into the room kept for decimals, a long pica value into
// the indent), and one wider than the whole cell is drawn smaller.
NauhanSolunTeksti NauhanTekstinPaikka(const QRectF& solu, const QString& teksti,
                                      const QFont& fontti, const QPaintDevice* laite, int sarake,
                                      int yksikko, const QString& erotin, double erotinVara);

class ListaLuokka : public QTableView {
    Q_OBJECT
public:
    explicit ListaLuokka(int yksikko, QWidget* parent = nullptr);

    void AsetaMalli(NauhaMalli* malli);
    NauhaMalli* Malli() const { return malli; }
    int Yksikko() const { return yksikko; }

    // After every rebuild: the selection goes, and a tape of more than 30 rows,
    // or one whose appended rows would fall out of view, shows its end.
    void Uudelleenrakennettu();

    // How the text of the cell `index` is drawn in its current place, or in `solu`.
    NauhanSolunTeksti SolunTeksti(const QModelIndex& index) const;
    NauhanSolunTeksti SolunTeksti(const QModelIndex& index, const QRectF& solu) const;

    // The single selected row, or -1 when none (or, in principle, several).
    int ValittuRivi() const;

    // Adds the copy item to `valikko` when exactly one row is selected.
    void TaytaKontekstivalikko(QMenu& valikko) const;
    // Copies when `otsikko` is still the caption of the current selection.
    void KontekstivalikkoValittu(const QString& otsikko) const;

    // The theme hue 0..100, read at every paint.
    std::function<double()> Savy;
    // A row chosen for recall: double-clicked, or Return or Enter pressed on
    // the selected row while the list has the focus.
    std::function<void(int rivi)> Palauta;
    // Tab while the list has focus; the window puts the focus in its text field.
    std::function<void()> TabPainettu;
    // The localised "Copy".
    std::function<QString()> KopioiTeksti;
    // Shows the menu and returns the chosen action; tests replace the modal popup.
    std::function<QAction*(QMenu&, const QPoint&)> NaytaValikko;

    double NykyinenSavy() const;

protected:
    bool event(QEvent* tapahtuma) override;
    void changeEvent(QEvent* tapahtuma) override;
    void resizeEvent(QResizeEvent* tapahtuma) override;
    void contextMenuEvent(QContextMenuEvent* tapahtuma) override;
    void mouseDoubleClickEvent(QMouseEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

private:
    void AsetaSarakeleveydet();
    void AsetaRivinKorkeus();
    bool ViimeinenNakyvissa() const;
    QString ValitunKopioOtsikko(QString* arvo) const;

    int yksikko;
    NauhaMalli* malli = nullptr;
    // Rows at the last rebuild: more rows since then were appended.
    int rivejaEdella = 0;
    mutable struct {
        bool valmis = false;
        QFont perus;
        QString erotin;
        QFont lihava;
        double erotinVara = 0;
    } mitattu;
};

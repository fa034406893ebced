// One unit's tape list: a table view with the tape's fixed look, result rows
// banded in the theme hue, values lined up on the decimal separator, the Tab
// hand-off to the input field and the one-item copy menu.
#pragma once

#include <QRectF>
#include <QString>
#include <QTableView>

#include <functional>

class NauhaMalli;
class QFontMetricsF;
class QMenu;

// Left end (x) of a cell's text in the cell `solu`. Column 0 is centred 5 px
// right of the middle; the value column of units 0..2 puts the left edge of the
// decimal separator 43 px (unit 0) or 35 px (units 1, 2) left of the cell's
// right edge; a value without separator (72, ∞) stands as if the separator
// followed its last character, so whole numbers line up with the whole part of
// the others. Pica and fractional-inch values start 25 px from the left edge.
double NauhaTekstinX(const QRectF& solu, const QString& teksti, const QFontMetricsF& mitat,
                     int sarake, int yksikko, const QString& erotin);

class ListaLuokka : public QTableView {
    Q_OBJECT
public:
    explicit ListaLuokka(int yksikko, QWidget* parent = nullptr);

    void AsetaMalli(NauhaMalli* malli);
    NauhaMalli* Malli() const { return malli; }
    int Yksikko() const { return yksikko; }

    // After every rebuild: the selection goes, and a tape of more than 30 rows
    // shows its end.
    void Uudelleenrakennettu();

    // The single selected row, or -1 when none (or, in principle, several).
    int ValittuRivi() const;

    // Adds the copy item to `valikko` when exactly one row is selected.
    void TaytaKontekstivalikko(QMenu& valikko) const;
    // Copies when `otsikko` is still the caption of the current selection.
    void KontekstivalikkoValittu(const QString& otsikko) const;

    // The theme hue 0..100, read at every paint.
    std::function<double()> Savy;
    // Tab while the list has focus; the window puts the focus in its text field.
    std::function<void()> TabPainettu;
    // The localised "Copy".
    std::function<QString()> KopioiTeksti;
    // Shows the menu and returns the chosen action; tests replace the modal popup.
    std::function<QAction*(QMenu&, const QPoint&)> NaytaValikko;

    double NykyinenSavy() const;

protected:
    bool event(QEvent* tapahtuma) override;
    void resizeEvent(QResizeEvent* tapahtuma) override;
    void contextMenuEvent(QContextMenuEvent* tapahtuma) override;

private:
    void AsetaSarakeleveydet();
    QString ValitunKopioOtsikko(QString* arvo) const;

    int yksikko;
    NauhaMalli* malli = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The tape list's setup, its cell painting and its key and menu handling.
#include "listaluokka.h"

#include "kopiointi.h"
#include "nauhamalli.h"
#include "numeroteksti.h"
#include "piirto.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

constexpr double OperaattoriSiirto = 5; // column 0: right of centre
constexpr double ErotinTuumat = 43;     // unit 0: separator left of the right edge
constexpr double ErotinMuut = 35;       // units 1 and 2
constexpr double NotaatioSisennys = 25; // units 3 and 4: from the left edge
constexpr double Reunus = 1;            // text kept this far inside its cell
constexpr double PieninKoko = 6;        // line height in pixels a shrunk text keeps
constexpr int RivinValit = 4;           // row height: the font's line and this
constexpr double BandinKyllaisyys = 0.5;
constexpr double BandinKirkkaus = 1.0;
// The tape lies on the window's fixed light backdrop, so its text keeps the
// design's black whatever the desktop palette; only a selected row takes the
// palette's highlight pair.
constexpr QRgb TekstinVari = 0x000000;
constexpr int VieritysRaja = 30; // more rows than this: show the end

bool OnTulosSolu(const QModelIndex& index) {
    return index.siblingAtColumn(0).data().toString().contains(QLatin1Char('='));
}

double LeveinNumero(const QFontMetricsF& mitat) {
    double leveys = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        leveys = std::max(leveys, mitat.horizontalAdvance(QChar(c)));
    return leveys;
}

QFont Koko(QFont fontti, double kerroin) {
    if (fontti.pointSizeF() > 0)
        fontti.setPointSizeF(fontti.pointSizeF() * kerroin);
    else
        fontti.setPixelSize(std::max(1, static_cast<int>(fontti.pixelSize() * kerroin)));
    return fontti;
}

class NauhaDelegaatti : public QStyledItemDelegate {
public:
    // Owned by the list: a view does not take its delegate over.
    explicit NauhaDelegaatti(ListaLuokka& l) : QStyledItemDelegate(&l), lista(l) {}

    void paint(QPainter* g, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString teksti = opt.text;
        opt.text.clear();

        g->save();
        // The band goes under the style's panel so that a selected row shows
        // the selection highlight rather than the band.
        if (OnTulosSolu(index)) {
            const double h = std::clamp(lista.NykyinenSavy() / 100.0, 0.0, 1.0);
            g->fillRect(opt.rect, Hsv(h, BandinKyllaisyys, BandinKirkkaus));
        }
        const QWidget* w = opt.widget;
        QStyle* tyyli = w ? w->style() : QApplication::style();
        tyyli->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, g, w);

        if (!teksti.isEmpty()) {
            const NauhanSolunTeksti paikka = lista.SolunTeksti(index, QRectF(opt.rect));
            const QFontMetricsF mitat(paikka.fontti, lista.viewport());
            const double y =
                opt.rect.top() + (opt.rect.height() - mitat.height()) / 2 + mitat.ascent();
            const QPalette::ColorGroup ryhma =
                !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                     : QPalette::Inactive;
            const bool valittu = opt.state & QStyle::State_Selected;
            g->setPen(valittu ? opt.palette.color(ryhma, QPalette::HighlightedText)
                              : QColor(TekstinVari));
            g->setFont(paikka.fontti);
            g->setClipRect(opt.rect);
            g->drawText(QPointF(paikka.x, y), teksti);
        }
        g->restore();
    }

private:
    const ListaLuokka& lista;
};

} // namespace

double NauhaTekstinX(const QRectF& solu, const QString& teksti, const QFontMetricsF& mitat,
                     int sarake, int yksikko, const QString& erotin, double erotinVara) {
    if (sarake == 0)
        return solu.left() + (solu.width() - mitat.horizontalAdvance(teksti)) / 2 +
               OperaattoriSiirto;
    if (yksikko > 2) return solu.left() + NotaatioSisennys;
    const double ankkuri = solu.left() + solu.width() - erotinVara;
    const qsizetype kohta = erotin.isEmpty() ? -1 : teksti.indexOf(erotin);
    return ankkuri - mitat.horizontalAdvance(kohta < 0 ? teksti : teksti.left(kohta));
}

double NauhanErotinVara(int yksikko, const QFont& perus, const QString& erotin,
                        const QPaintDevice* laite) {
    const double suunniteltu = yksikko == 0 ? ErotinTuumat : ErotinMuut;
    double desimaalit = 0;
    for (const QFont& fontti : {perus, NauhanLihava(perus, laite)}) {
        const QFontMetricsF mitat = laite ? QFontMetricsF(fontti, laite) : QFontMetricsF(fontti);
        desimaalit =
            std::max(desimaalit, mitat.horizontalAdvance(erotin) + 4 * LeveinNumero(mitat));
    }
    return std::max(suunniteltu, desimaalit + Reunus);
}

QFont NauhanLihava(const QFont& perus, const QPaintDevice* laite) {
    QFont lihava = perus;
    lihava.setBold(true);
    const auto mitat = [laite](const QFont& f) {
        return laite ? QFontMetricsF(f, laite) : QFontMetricsF(f);
    };
    const double tavallinen = LeveinNumero(mitat(perus));
    // A stretch between the faces a family has is matched to the nearest face
    // and scaled from there, so the width is measured again until it fits.
    int venytys = 100;
    for (double paksu = LeveinNumero(mitat(lihava)); paksu > tavallinen && venytys > 50;
         paksu = LeveinNumero(mitat(lihava))) {
        venytys = std::max(
            50, std::min(venytys - 1, static_cast<int>(std::floor(venytys * tavallinen / paksu))));
        lihava.setStretch(venytys);
    }
    return lihava;
}

NauhanSolunTeksti NauhanTekstinPaikka(const QRectF& solu, const QString& teksti,
                                      const QFont& fontti, const QPaintDevice* laite, int sarake,
                                      int yksikko, const QString& erotin, double erotinVara) {
    const auto mitat = [laite](const QFont& f) {
        return laite ? QFontMetricsF(f, laite) : QFontMetricsF(f);
    };
    NauhanSolunTeksti paikka{fontti, 0};
    const double vasen = solu.left() + Reunus;
    const double tila = solu.width() - 2 * Reunus;
    double leveys = mitat(fontti).horizontalAdvance(teksti);
    if (leveys > tila) {
        // Only values of more than 15 digits come here (the inch tape writes
        // every whole digit). Hinting does not scale widths exactly, so the
        // size is taken down until the text fits.
        for (int kierros = 0; kierros < 8 && leveys > tila; ++kierros) {
            const QFont pienempi = Koko(paikka.fontti, std::min(0.98, tila / leveys));
            if (mitat(pienempi).height() < PieninKoko) break;
            paikka.fontti = pienempi;
            leveys = mitat(pienempi).horizontalAdvance(teksti);
        }
        paikka.x = vasen;
        return paikka;
    }
    const double x =
        NauhaTekstinX(solu, teksti, mitat(fontti), sarake, yksikko, erotin, erotinVara);
    paikka.x = std::clamp(x, vasen, vasen + tila - leveys);
    return paikka;
}

ListaLuokka::ListaLuokka(int u, QWidget* parent) : QTableView(parent), yksikko(u) {
    setItemDelegate(new NauhaDelegaatti(*this));
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    AsetaRivinKorkeus();
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_MacShowFocusRect, true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void ListaLuokka::AsetaMalli(NauhaMalli* uusi) {
    malli = uusi;
    setModel(uusi);
    AsetaSarakeleveydet();
}

// Also reached when the vertical scroll bar comes or goes: the viewport's
// resize is delivered to the scroll area's resizeEvent.
void ListaLuokka::resizeEvent(QResizeEvent* tapahtuma) {
    QTableView::resizeEvent(tapahtuma);
    AsetaSarakeleveydet();
}

void ListaLuokka::AsetaSarakeleveydet() {
    if (!model()) return;
    // "*,3*": a quarter and three quarters of the room left by the scroll bar.
    const int leveys = viewport()->width();
    const int ensimmainen = leveys / 4;
    setColumnWidth(0, ensimmainen);
    setColumnWidth(1, leveys - ensimmainen);
}

// The toolkit's own row height differs much between platforms (about 30 px on
// some); the tape was laid out for rows little taller than the text, some 30
// of them in the window's tape.
void ListaLuokka::AsetaRivinKorkeus() {
    const int korkeus = QFontMetrics(font()).height() + RivinValit;
    verticalHeader()->setMinimumSectionSize(korkeus);
    verticalHeader()->setDefaultSectionSize(korkeus);
}

void ListaLuokka::changeEvent(QEvent* tapahtuma) {
    QTableView::changeEvent(tapahtuma);
    if (tapahtuma->type() == QEvent::FontChange) AsetaRivinKorkeus();
}

// Past 30 rows the end is always shown; below that, rows just appended are
// brought into view whenever they would fall below the visible part.
void ListaLuokka::Uudelleenrakennettu() {
    clearSelection();
    if (!model()) return;
    const int rivit = model()->rowCount();
    const bool lisattiin = rivit > rivejaEdella;
    rivejaEdella = rivit;
    if (rivit > VieritysRaja || (lisattiin && !ViimeinenNakyvissa())) scrollToBottom();
}

bool ListaLuokka::ViimeinenNakyvissa() const {
    const int rivit = model()->rowCount();
    if (rivit == 0) return true;
    // The row's place is known at once, even while the view's own layout is pending.
    const int yla = rowViewportPosition(rivit - 1);
    return yla >= 0 && yla + rowHeight(rivit - 1) <= viewport()->height();
}

NauhanSolunTeksti ListaLuokka::SolunTeksti(const QModelIndex& index) const {
    return SolunTeksti(index, QRectF(visualRect(index)));
}

NauhanSolunTeksti ListaLuokka::SolunTeksti(const QModelIndex& index, const QRectF& solu) const {
    const QString erotin = QString::fromStdString(numeroteksti::Erotin());
    // The bold face and the separator's room are measured once for a font
    // and separator rather than for every cell painted.
    if (!mitattu.valmis || mitattu.perus != font() || mitattu.erotin != erotin) {
        mitattu.valmis = true;
        mitattu.perus = font();
        mitattu.erotin = erotin;
        mitattu.lihava = NauhanLihava(mitattu.perus, viewport());
        mitattu.erotinVara = NauhanErotinVara(yksikko, mitattu.perus, erotin, viewport());
    }
    const bool lihava = index.data(Qt::FontRole).value<QFont>().bold();
    return NauhanTekstinPaikka(solu, index.data().toString(),
                               lihava ? mitattu.lihava : mitattu.perus, viewport(), index.column(),
                               yksikko, erotin, mitattu.erotinVara);
}

int ListaLuokka::ValittuRivi() const {
    if (!selectionModel()) return -1;
    const QModelIndexList rivit = selectionModel()->selectedRows();
    return rivit.size() == 1 ? rivit.front().row() : -1;
}

double ListaLuokka::NykyinenSavy() const {
    return Savy ? Savy() : 0.0;
}

QString ListaLuokka::ValitunKopioOtsikko(QString* arvo) const {
    const int rivi = ValittuRivi();
    if (rivi < 0 || !malli) return {};
    const QString teksti = NauhanArvoTeksti(malli->ArvoSolu(rivi), yksikko, true);
    if (arvo) *arvo = teksti;
    return KopioiOtsikko(KopioiTeksti ? KopioiTeksti() : QStringLiteral("Copy"), teksti);
}

void ListaLuokka::TaytaKontekstivalikko(QMenu& valikko) const {
    const QString otsikko = ValitunKopioOtsikko(nullptr);
    if (!otsikko.isEmpty()) valikko.addAction(otsikko);
}

void ListaLuokka::KontekstivalikkoValittu(const QString& otsikko) const {
    QString arvo;
    const QString nykyinen = ValitunKopioOtsikko(&arvo);
    if (!nykyinen.isEmpty() && nykyinen == otsikko) QGuiApplication::clipboard()->setText(arvo);
}

void ListaLuokka::contextMenuEvent(QContextMenuEvent* tapahtuma) {
    QMenu valikko(this);
    TaytaKontekstivalikko(valikko);
    if (valikko.isEmpty()) return;
    QAction* valittu = NaytaValikko ? NaytaValikko(valikko, tapahtuma->globalPos())
                                    : valikko.exec(tapahtuma->globalPos());
    if (valittu) KontekstivalikkoValittu(valittu->text());
}

void ListaLuokka::mouseDoubleClickEvent(QMouseEvent* tapahtuma) {
    QTableView::mouseDoubleClickEvent(tapahtuma);
    const QModelIndex kohta = indexAt(tapahtuma->position().toPoint());
    if (kohta.isValid() && tapahtuma->button() == Qt::LeftButton && Palauta) Palauta(kohta.row());
}

void ListaLuokka::keyPressEvent(QKeyEvent* tapahtuma) {
    const int nappain = tapahtuma->key();
    const int rivi = ValittuRivi();
    if ((nappain == Qt::Key_Return || nappain == Qt::Key_Enter) && rivi >= 0 && Palauta) {
        Palauta(rivi);
        tapahtuma->accept();
        return;
    }
    QTableView::keyPressEvent(tapahtuma);
}

bool ListaLuokka::event(QEvent* tapahtuma) {
    // Tab is caught before QWidget moves the focus along the chain: the window
    // wants it in its text field, and a second move would take it away again.
    if (tapahtuma->type() == QEvent::KeyPress && TabPainettu) {
        const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
        if (nappain == Qt::Key_Tab || nappain == Qt::Key_Backtab) {
            TabPainettu();
            tapahtuma->accept();
            return true;
        }
    }
    return QTableView::event(tapahtuma);
}

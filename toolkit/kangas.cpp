// SPDX-License-Identifier: GPL-3.0-or-later
#include "kangas.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

KangasLuokka::KangasLuokka(QWidget* parent) : QWidget(parent) {}

KangasLuokka::~KangasLuokka() = default;

// The secondary button counts whatever the modifiers. The primary button counts only with the
// control key. Any other button is a plain press.
bool KangasLuokka::OnKontekstiKlikkaus(const QMouseEvent* e) {
    if (e->button() == Qt::RightButton) return true;
        // On macOS Qt reports the physical Control key as Meta.
#ifdef Q_OS_MACOS
    constexpr Qt::KeyboardModifier kontrolli = Qt::MetaModifier;
#else
    constexpr Qt::KeyboardModifier kontrolli = Qt::ControlModifier;
#endif
    return e->button() == Qt::LeftButton && e->modifiers().testFlag(kontrolli);
}

// Replacing `valikko` deletes the previous menu, so a pointer returned by an earlier build must
// not be kept. Only items whose text is exactly "-" become separators.
QMenu* KangasLuokka::RakennaKontekstivalikko(QPoint kohta) {
    valikko = std::make_unique<QMenu>(this);
    if (ConstructContextualMenu) ConstructContextualMenu(*valikko, kohta);
    for (QAction* a : valikko->actions())
        if (a->text() == QLatin1String("-")) a->setSeparator(true);
    return valikko.get();
}

void KangasLuokka::ValitseKontekstista(const QString& tunnus) {
    if (ContextualMenuItemSelected) ContextualMenuItemSelected(tunnus);
}

// An action with data "kopioi" and text "Copy" gives "kopioi". One without data gives "Copy".
QString KangasLuokka::KohdanTunnus(const QAction& kohta) {
    return kohta.data().isValid() ? kohta.data().toString() : kohta.text();
}

// A menu that is empty, or holds only separators, is not shown at all.
void KangasLuokka::AvaaKontekstivalikko(QPoint kohta, QPoint globaali) {
    QMenu* rakennettu = RakennaKontekstivalikko(kohta);
    const auto toimintoja = rakennettu->actions();
    const bool jotainValittavaa = std::any_of(toimintoja.begin(), toimintoja.end(),
                                              [](QAction* a) { return !a->isSeparator(); });
    if (!jotainValittavaa) return;
    QAction* valittu =
        NaytaValikko ? NaytaValikko(*rakennettu, globaali) : rakennettu->exec(globaali);
    // The id is copied before anything can rebuild the menu.
    if (valittu) ValitseKontekstista(KohdanTunnus(*valittu));
}

void KangasLuokka::Paint(QPainter& g) {
    if (Piirto) Piirto(g);
}

bool KangasLuokka::OnMouseDown(QPoint kohta) {
    return MouseDown ? MouseDown(kohta) : false;
}

void KangasLuokka::OnMouseUp(QPoint kohta) {
    if (MouseUp) MouseUp(kohta);
}

// Antialiasing is switched on for every paint before Paint or Piirto draws.
void KangasLuokka::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    Paint(g);
}

// A contextual press opens the menu on the press itself. Clearing the claim keeps its release away
// from OnMouseUp.
void KangasLuokka::mousePressEvent(QMouseEvent* e) {
    const QPoint kohta = e->position().toPoint();
    if (OnKontekstiKlikkaus(e)) {
        painallusOtettu = false;
        e->accept();
        AvaaKontekstivalikko(kohta, e->globalPosition().toPoint());
        return;
    }
    // An unclaimed press is ignored, so Qt passes it on to the parent widget.
    painallusOtettu = OnMouseDown(kohta);
    if (painallusOtettu)
        e->accept();
    else
        e->ignore();
}

// Only the release of a claimed press reaches OnMouseUp. The claim is cleared first, so one press
// yields at most one release.
void KangasLuokka::mouseReleaseEvent(QMouseEvent* e) {
    if (!painallusOtettu) {
        e->ignore();
        return;
    }
    painallusOtettu = false;
    e->accept();
    OnMouseUp(e->position().toPoint());
}

// Keyboard and other non-mouse requests open the menu at the position the event reports.
void KangasLuokka::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    // Mouse-made context menus were already opened by the press itself.
    if (e->reason() == QContextMenuEvent::Mouse) return;
    AvaaKontekstivalikko(e->pos(), e->globalPos());
}

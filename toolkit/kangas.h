// SPDX-License-Identifier: GPL-3.0-or-later
// KangasLuokka: a canvas that paints through a stack QPainter and hands its mouse
// and context-menu events to handlers the window sets.
#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMouseEvent;
class QPainter;

class KangasLuokka : public QWidget {
    Q_OBJECT
public:
    explicit KangasLuokka(QWidget* parent = nullptr);
    ~KangasLuokka() override;

    // Draws when the canvas has no Paint of its own.
    std::function<void(QPainter&)> Piirto;
    // A plain press; returning true claims the press so its release reaches MouseUp.
    std::function<bool(QPoint)> MouseDown;
    std::function<void(QPoint)> MouseUp;
    // Fills the menu of a contextual click; an item whose text is "-" becomes a separator.
    std::function<void(QMenu&, QPoint)> ConstructContextualMenu;
    // The chosen item, named by its id: the action's data() as text, or its
    // text for an item given no id. Ids keep a translated text from changing
    // which command runs.
    std::function<void(const QString& tunnus)> ContextualMenuItemSelected;

    // How the built menu is shown; returns the chosen action or nullptr. Unset,
    // the menu pops up modally at the given global point. Tests replace it.
    std::function<QAction*(QMenu&, QPoint globaali)> NaytaValikko;

    // Secondary button, or primary button with the platform's control key.
    static bool OnKontekstiKlikkaus(const QMouseEvent* e);

    // Builds the context menu for a click at `kohta` (canvas pixels). The menu
    // belongs to the canvas and lives until the next build.
    QMenu* RakennaKontekstivalikko(QPoint kohta);
    // Acts as if the item of that id had been chosen from the context menu.
    void ValitseKontekstista(const QString& tunnus);
    // The id an item of the context menu is chosen by.
    static QString KohdanTunnus(const QAction& kohta);

    // A plain press and its release; subclasses that act on presses themselves
    // override these. The defaults call MouseDown and MouseUp.
    virtual bool OnMouseDown(QPoint kohta);
    virtual void OnMouseUp(QPoint kohta);

protected:
    virtual void Paint(QPainter& g);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void AvaaKontekstivalikko(QPoint kohta, QPoint globaali);

    std::unique_ptr<QMenu> valikko;
    bool painallusOtettu = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The application's widget style: the desktop's own, with the icons a window
// makes at its start but rarely shows read only when they are first drawn.
#pragma once

#include <QProxyStyle>

// Every menu bar asks its style for an overflow icon when it is made, and the
// style reads it as a picture without naming the format, which makes Qt load
// every image-format plugin installed to ask each whether it reads it. The
// icon is drawn only when the window is too narrow for its menus. Here it is
// an icon that asks the desktop's style for the real one the first time it is
// drawn or measured; everything else is the desktop's style unchanged.
class SovelluksenTyyli : public QProxyStyle {
public:
    explicit SovelluksenTyyli(QStyle* pohja);

    QIcon standardIcon(StandardPixmap kuvake, const QStyleOption* valinta,
                       const QWidget* ohjain) const override;
};

// Wraps the application's current style (the desktop's, or the one named with
// -style) in SovelluksenTyyli. Call once the application object exists and
// before any widget is made.
void AsennaSovelluksenTyyli();

// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the canvases: the theme's colours, fonts sized in
// pixels, text at a baseline, and rounded outlines that stay inside their box.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// Hue, saturation and value; h is a fraction of the colour circle (1.0 is 0 again).
QColor Hsv(double h, double s, double v);
// 0xRRGGBB with a transparency byte t: opacity (255 - t) / 255.
QColor Vari(quint32 rgb, int t = 0);

// A font of `koko` pixels. The design's text sizes are 72-dpi points, so they
// are applied as pixels to keep the layout the same on every screen.
QFont Fontti(const QString& perhe, double koko);
// The widget default face at `koko` pixels.
QFont OletusFontti(double koko);
double TekstinLeveys(const QFont& fontti, const QString& teksti);

// Text with y as its baseline.
void TekstiPerusviivalle(QPainter& g, double x, double y, const QString& teksti);

// Strokes a rounded rectangle with the painter's pen so the stroke covers the
// pixels of `alue` from its edge inwards, as a pen that hangs inside the box.
// The arcs are the corner ellipse's full width and height.
void ReunaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus);
// Fills a rounded rectangle with the painter's brush and no outline.
void TaytaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus);

// Runs `piirra` once for each band of 64 rows of `alue` that is being painted
// (within the paint event's region and the painter's clip), the painter
// clipped to the band within whatever clip it had; once and unclipped when the
// rows being painted fit in one band, and not at all when none are. Qt's
// raster engine splits every fill of more than 95 rows among the threads of
// the global thread pool, and with few cores starting those threads and
// handing them the pieces costs more than the fills themselves: the window's
// first frame spent more than twice as long on its backdrop. Bands keep each
// fill on the painting thread; the pixels are the same.
void Kaistoittain(QPainter& g, const QRect& alue, const std::function<void()>& piirra);

// A PNG picture of the program's own, such as one in its resources; a null
// image when it cannot be read.
QImage LuePng(const QString& polku);
// A picture of the program's own stored as a binary PPM (P6, 8 bits a
// channel), read without Qt's image readers: the first reader of a process
// looks through every image-format plugin installed, which the first frame
// should not wait for. A null image when it cannot be read.
QImage LuePpm(const QString& polku);

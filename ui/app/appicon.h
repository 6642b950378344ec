#pragma once

// The program's icon, painted in code (the SVG installed beside it draws the
// same on a 256 x 256 canvas: keep the two in step).

#include <QIcon>
#include <QImage>
#include <QPainter>

// Paints the icon on a 256 x 256 canvas.
void paintAppIcon(QPainter &p);

// The icon at one size, transparent around it.
QImage appIconImage(int size);

// All installed sizes, for the window.
QIcon appIcon();

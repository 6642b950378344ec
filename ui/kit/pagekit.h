#pragma once

// Shared pieces of the program's drawn pages: fonts, labels, and the frame
// of a plot (grid, tick labels, axes with arrows).

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QLabel;
class QLocale;
class QPainter;
class QWidget;

namespace kit {

inline const QString FontFamily = QStringLiteral("Liberation Sans");
inline const QColor Ink(0, 0, 0);
inline const QColor HeadingInk(0, 51, 102);
// The plots' inks: measured points, the model's curve and the fitted line,
// points left out of the fit, the fit range.
inline const QColor MeasuredInk(190, 20, 20);
inline const QColor ModelInk(0, 70, 150);
inline const QColor SkippedInk(150, 150, 150);
inline const QColor RangeInk(255, 236, 170);

QFont pageFont(int pixelSize, bool bold = false, bool italic = false);

// White page with black text whatever the window's palette and bold font.
void makePage(QWidget *page, int width, int height);

// A label at x,y; wrapped to the width, or as wide as its text.
QLabel *addLabel(QWidget *page, const QString &text, const QFont &font, int x, int y, int width, bool wrap);

void setTextColour(QWidget *w, const QColor &c);

// A number on a page: decimal commas whatever the user's locale while the
// program is German, the English locale's points when English is installed.
QString pageNumber(double v, int decimals);

// The locale's decimal character for lab's number texts, which are plain
// ASCII: '.' where the locale's is not a single ASCII character.
char decimalCharacter(const QLocale &locale);

int scriptSize(int px);

void drawArrowHead(QPainter &p, QPointF tip, QPointF direction, double size);

// Draws a symbol with an index and the rest of a label ("E" "k" " in MeV")
// from the left end of the baseline.
void drawIndexedLabel(QPainter &p, QPointF o, const QString &symbol, const QString &index, const QString &rest,
                      int px);
double indexedLabelWidth(const QString &symbol, const QString &index, const QString &rest, int px);

struct Axis {
    double max;
    double step;
    int decimals;
};

// Round axis end with four or five ticks of 1, 2 or 5 times a power of ten.
Axis niceAxis(double top);

// A plot area with linear axes from 0 to their maxima.
struct PlotFrame {
    QRectF area;
    Axis x;
    Axis y;

    QPointF toPixel(double xv, double yv) const;
    // Grid lines and tick labels (14 px).
    void drawGrid(QPainter &p) const;
    // Both axes with arrow heads; draw last, on top of the data.
    void drawAxes(QPainter &p) const;
    // Ends of the arrows, for placing the axis titles.
    QPointF xArrowEnd() const;
    QPointF yArrowEnd() const;
};

} // namespace kit

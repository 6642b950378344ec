#pragma once

// Shared pieces of the program's drawn pages: fonts, labels, and the frame
// of a plot (grid, tick labels, axes with arrows).

#include "colours.h"

#include <QColor>
#include <QList>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QLabel;
class QLocale;
class QPainter;
class QWidget;

namespace kit {

inline const QString FontFamily = QStringLiteral("Liberation Sans");

// The colours of one profile by role: ink(Role::Heading).
class Inks {
public:
    explicit Inks(ColourProfile profile) : profile_(profile) {}
    QColor operator()(Role role) const { return colour(role, profile_); }
    ColourProfile profile() const { return profile_; }

private:
    ColourProfile profile_;
};

QFont pageFont(int pixelSize, bool bold = false, bool italic = false);

// A page (white, with black text) whatever the window's palette and bold
// font; colourPage gives it the colours of its profile.
void makePage(QWidget *page, int width, int height);
// The page's background and text in a profile, repainted. The page colours
// its headings (colourHeading) and its painted parts tell their own.
void colourPage(QWidget *page, ColourProfile profile);
// A heading's colour in a profile.
void colourHeading(QLabel *heading, ColourProfile profile);

// A label at x,y; wrapped to the width, or as wide as its text.
QLabel *addLabel(QWidget *page, const QString &text, const QFont &font, int x, int y, int width, bool wrap);
// Gives a label made by addLabel a new text (in another language) and
// places it at x,y in design pixels, as addLabel would have: measured with
// its design font whatever the scale it is shown at.
void placeLabel(QLabel *label, const QString &text, int x, int y, int width, bool wrap);
// A label's, button's, check box's or combo box's preferred size in design
// pixels, for its text now; other widgets keep their design size.
QSize designSizeHint(const QWidget *w);
// Moves a widget to x,y in design pixels, keeping its design size.
void moveTo(QWidget *w, int x, int y);
// The fields under root (and in its dialogs) show their numbers in the
// default locale, which follows the language. A value being typed and not
// yet finished stays in its field, written in the new locale's numbers.
void followDefaultLocale(QWidget *root);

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
    void drawGrid(QPainter &p, ColourProfile profile) const;
    // Both axes with arrow heads; draw last, on top of the data.
    void drawAxes(QPainter &p, ColourProfile profile) const;
    // Ends of the arrows, for placing the axis titles.
    QPointF xArrowEnd() const;
    QPointF yArrowEnd() const;
};

} // namespace kit

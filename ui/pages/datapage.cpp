/*
 * Shows a fixed table of beta emitters, one row for each id in DataOrder, with the electron mass
 * and the atomic mass unit below it. The constructor creates the labels and symbol widgets once
 * and without their texts; retranslate() fills and places them, and runs again on a language
 * change because the layout depends on measured text. The fills and rules are painted by
 * paintEvent() from the same columnLeft() and rowTop() that place the labels, so grid and contents
 * stay in step. Colour profiles arrive through followColours() callbacks, one for the page and one
 * in each symbol widget.
 */
#include "datapage.h"

#include "nuclidesymbol.h"
#include "formscale.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"

#include "nuclides.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pages {

using namespace kit;

namespace {

// Data page.

// The order of the table's rows.
const char *const DataOrder[] = {"H-3", "C-14", "P-32", "Ar-42", "Kr-85", "Y-90", "Ar-41", "I-131", "Cs-137", "Pb-210"};

} // namespace

// Element symbol with mass number above and atomic number below, both
// right-aligned against the symbol.
class NuclideSymbol : public QWidget {
public:
    // Keeps a pointer to n, not a copy, so the parameters must outlive the widget. The size is set
    // once, since neither the fonts nor the element symbol depends on the language.
    NuclideSymbol(const model::NuclideParameters &n, const ObservedLab *lab, QWidget *parent)
        : QWidget(parent), nuclide_(&n), symbol_(QString::fromUtf8(n.symbol))
    {
        setAccessibleName(QString::fromUtf8(n.id));
        describe();
        resize(sizeHint());
        followColours(this, lab, [this](ColourProfile profile) {
            profile_ = profile;
            update();
        });
    }

    // The widget does not watch for a language change itself: DataPage::retranslate() calls this
    // again for each symbol.
    void describe()
    {
        const model::NuclideParameters &n = *nuclide_;
        setAccessibleDescription(QCoreApplication::translate("DataPage", "%1, Massenzahl %2, Ordnungszahl %3")
                                     .arg(nuclideCaption(n), QString::number(n.massNumber),
                                          QString::number(n.atomicNumber)));
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF big(symbolFont()), small(indexFont());
        const double w = scriptWidth() + 3 + big.horizontalAdvance(symbol_);
        // Digits and capitals have no descenders: the ink reaches from the top
        // of the mass number to the foot of the atomic number.
        const double h = RaiseMass + big.capHeight() + small.capHeight() - LowerCharge;
        // With cap heights of 13 and 9, h is 3 + 13 + 9 − 1 = 24 and the widget 30 high. The 2
        // added to the width leaves room for the 1 by which paintEvent() starts in from the left,
        // and as much on the right.
        return {int(std::ceil(w)) + 2, int(std::ceil(h)) + 2 * Margin};
    }

    // Baseline of the element symbol, so the table can put it on the line of
    // the text beside it.
    double baseline() const { return Margin + RaiseMass + QFontMetricsF(symbolFont()).capHeight(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Inks ink(profile_);
        DesignPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ink(Role::PageText));
        const QFontMetricsF big(symbolFont()), small(indexFont());
        // The last two offsets count down from the element's baseline. With cap heights of 13 and
        // 9 the mass number's is 9 − 13 − 3 = −7 and the atomic number's 9 − 1 = 8. As baseline()
        // is then 19, the ink runs from 3 to 27 in a height of 30, which is the margin that
        // sizeHint() reckons with.
        drawNuclideSymbol(p, QPointF(1 + scriptWidth() + 3, baseline()), *nuclide_, symbolFont(), indexFont(), 0,
                          small.capHeight() - big.capHeight() - RaiseMass, small.capHeight() - LowerCharge);
    }

private:
    static QFont symbolFont() { return pageFont(18); }
    static QFont indexFont() { return pageFont(12); }
    static constexpr double RaiseMass = 3, LowerCharge = 1;
    static constexpr int Margin = 3;
    // The same for every nuclide, so the element symbols of the table line up.
    static double scriptWidth() { return QFontMetricsF(indexFont()).horizontalAdvance(QStringLiteral("000")); }

    const model::NuclideParameters *nuclide_;
    QString symbol_;
    ColourProfile profile_ = ColourProfile::Classic;
};

namespace {

// Table geometry of the data page.
constexpr int TableLeft = 40;
constexpr int TableTop = 78;
constexpr int HeaderHeight = 50;
constexpr int RowHeight = 36;
// Together 720, which leaves TableLeft free on both sides of the 800 wide page.
constexpr int ColumnWidths[] = {120, 200, 200, 200};
constexpr int RowCount = int(std::size(DataOrder));
// The member arrays are sized by Rows while the loops run to RowCount, so a nuclide added to
// DataOrder needs Rows raised with it.
static_assert(RowCount == DataPage::Rows);

// Also takes 4, one past the last column, for the right edge of the table: 40 + 720 = 760.
// Anything larger would read beyond ColumnWidths.
int columnLeft(int column)
{
    int x = TableLeft;
    for (int i = 0; i < column; ++i)
        x += ColumnWidths[i];
    return x;
}
int tableWidth() { return columnLeft(4) - TableLeft; }
// RowCount is a valid row here and gives the bottom edge of the table: 78 + 50 + 10 · 36 = 488.
int rowTop(int row) { return TableTop + HeaderHeight + row * RowHeight; }

} // namespace

DataPage::DataPage(const ObservedLab *lab, QWidget *parent) : QWidget(parent)
{
    makePage(this, 800, 600);

    // Made before the colour callback below is registered, because that callback uses heading_.
    heading_ = addLabel(this, QString(), pageFont(22, true), TableLeft, 24, 0, false);
    // The page, its heading and its table in the lab's colours; the
    // nuclide symbols follow them themselves.
    followColours(this, lab, [this](ColourProfile profile) {
        profile_ = profile;
        colourPage(this, profile);
        colourHeading(heading_, profile);
    });

    const QFont headerFont = pageFont(15, true), cellFont = pageFont(16);
    for (QLabel *&l : headers_) {
        l = new QLabel(this);
        l->setFont(headerFont);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < RowCount; ++r) {
        // Dereferenced directly here and in retranslate(), so each id in DataOrder must be one
        // that nuclideById() knows.
        const model::NuclideParameters &d = *model::nuclideById(DataOrder[r]);
        symbols_[r] = new NuclideSymbol(d, lab, this);
        for (QLabel *&l : cells_[r]) {
            l = new QLabel(this);
            l->setFont(cellFont);
        }
    }
    electron_ = addLabel(this, QString(), cellFont, TableLeft, 0, 0, false);
    unit_ = addLabel(this, QString(), cellFont, TableLeft, 0, 0, false);
    // Has to come last: it writes to the labels and symbols created above.
    retranslate();
}

void DataPage::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts and numbers in the language installed now, placed for their
// lengths: the half-lives in their words, the masses with the language's
// decimal sign.
void DataPage::retranslate()
{
    setAccessibleName(QCoreApplication::translate("DataPage", "Daten"));
    placeLabel(heading_, QCoreApplication::translate("DataPage", "Einige Daten der verwendeten Betastrahler:"), TableLeft,
               24, 0, false);

    const QString headers[] = {QCoreApplication::translate("DataPage", "Präparat"), QCoreApplication::translate("DataPage", "Halbwertszeit"),
                               QCoreApplication::translate("DataPage", "Kernmasse des Präparats"),
                               QCoreApplication::translate("DataPage", "Kernmasse des Tochteratoms")};
    for (int c = 0; c < 4; ++c) {
        const int w = ColumnWidths[c] - 16;
        // Placed at height 0 at first, only to wrap the text and learn its height; the move below
        // then centres it in the header. A label 40 high ends up at 78 + (50 − 40) / 2 = 83.
        placeLabel(headers_[c], headers[c], columnLeft(c) + 8, 0, w, true);
        const int h = FormScale::designGeometry(headers_[c]).height();
        moveTo(headers_[c], columnLeft(c) + 8, TableTop + (HeaderHeight - h) / 2);
    }

    // Masses line up on the decimal sign, the block centred in its column.
    const QFont cellFont = FormScale::designFont(electron_);
    const QFontMetrics fm(cellFont);
    // Width of the text before the decimal sign. If a mass had no sign, indexOf() would give −1
    // and left(−1) the whole text, so all of it would count as integer part.
    const auto integerWidth = [&](const char *mass) {
        const QString s = massText(mass);
        return fm.horizontalAdvance(s.left(s.indexOf(pageLocale().decimalPoint())));
    };
    // Index 0 is the parent mass, 1 the daughter mass. fullMax holds the widest remainder from the
    // decimal sign on, not a full width; the two maxima may come from different masses.
    int intMax[2] = {0, 0}, fullMax[2] = {0, 0};
    for (const char *id : DataOrder) {
        const model::NuclideParameters &d = *model::nuclideById(id);
        const char *masses[] = {d.parentMass, d.daughterMass};
        for (int k = 0; k < 2; ++k) {
            const int iw = integerWidth(masses[k]);
            intMax[k] = std::max(intMax[k], iw);
            fullMax[k] = std::max(fullMax[k], fm.horizontalAdvance(massText(masses[k])) - iw);
        }
    }

    for (int r = 0; r < RowCount; ++r) {
        const model::NuclideParameters &d = *model::nuclideById(DataOrder[r]);
        const int top = rowTop(r);
        const auto place = [&](QLabel *l, const QString &text, int x) {
            placeLabel(l, text, x, top, 0, false);
            const int h = FormScale::designGeometry(l).height();
            moveTo(l, x, top + (RowHeight - h) / 2);
        };

        symbols_[r]->describe();
        // Baseline of a line in the cell font centred in the row. With a font height of 20 and an
        // ascent of 16 it lies 8 + 16 = 24 below top, and a symbol whose baseline() is 19 is
        // placed at top + 5.
        const int textBaseline = top + (RowHeight - fm.height()) / 2 + fm.ascent();
        moveTo(symbols_[r], columnLeft(0) + 34, textBaseline - int(std::lround(symbols_[r]->baseline())));
        place(cells_[r][0], halfLifeText(d), columnLeft(1) + 14);
        const char *masses[] = {d.parentMass, d.daughterMass};
        for (int k = 0; k < 2; ++k) {
            const int c = 2 + k;
            // The x of the decimal sign, shared by the whole column. For column 2, which starts at
            // 360, with intMax 30 and fullMax 90, it is 360 + 40 + 30 = 430; a mass with an
            // integer part 20 wide then starts at 410.
            const int comma = columnLeft(c) + (ColumnWidths[c] - intMax[k] - fullMax[k]) / 2 + intMax[k];
            place(cells_[r][1 + k], massText(masses[k]), comma - integerWidth(masses[k]));
        }
    }

    int y = rowTop(RowCount) + 28;
    placeLabel(electron_, QCoreApplication::translate("DataPage", "Masse des Elektrons: <i>m</i><sub>e</sub> = 0,000548579909 u"),
               TableLeft, y, 0, false);
    y += FormScale::designGeometry(electron_).height() + 10;
    placeLabel(unit_,
               QCoreApplication::translate("DataPage", "1 u = 1,660539040·10<sup>−27</sup> kg = 931,4940954 MeV/<i>c</i><sup>2</sup>"),
               TableLeft, y, 0, false);
}

void DataPage::paintEvent(QPaintEvent *)
{
    const Inks ink(profile_);
    DesignPainter p(this);
    const int right = TableLeft + tableWidth(), bottom = rowTop(RowCount);
    p.fillRect(QRect(TableLeft, TableTop, tableWidth(), HeaderHeight), ink(Role::TableHeader));
    // Stripes the odd rows, so the row right under the header stays plain.
    for (int r = 1; r < RowCount; r += 2)
        p.fillRect(QRect(TableLeft, rowTop(r), tableWidth(), RowHeight), ink(Role::TableStripe));

    p.setPen(ink(Role::TableLine));
    // Row 0 is left out, as its upper edge gets the heavier rule further down.
    for (int r = 1; r < RowCount; ++r)
        p.drawLine(TableLeft, rowTop(r), right - 1, rowTop(r));
    for (int c = 1; c < 4; ++c)
        p.drawLine(columnLeft(c), TableTop, columnLeft(c), bottom - 1);
    // Drawn last so that the heavy rules lie over the ends of the column lines. The pen is 2 wide
    // and centred on its line; the + 1 lets the top and bottom rules begin at the table's edge
    // instead of straddling it.
    p.setPen(QPen(ink(Role::TableRule), 2));
    p.drawLine(TableLeft, TableTop + 1, right, TableTop + 1);
    p.drawLine(TableLeft, rowTop(0), right, rowTop(0));
    p.drawLine(TableLeft, bottom + 1, right, bottom + 1);
}

} // namespace pages

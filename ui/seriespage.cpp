/*
 * Shows the measurement series as a table beside a plot of measured and expected rates, and lets
 * the user copy or clear it. The page and its plot hold pointers to the same state and series,
 * which must outlive them. Neither is notified of changes: whoever alters the series calls
 * refresh(), which refills the table and schedules a repaint of the plot. Table and clipboard
 * share Headings and cells(), so both show the same columns and number formats. The plot collects
 * its points and works out the model curve anew on each paint.
 */
#include "seriespage.h"

#include "detector.h"
#include "nuclides.h"
#include "pagekit.h"
#include "series.h"
#include "spectrum.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include <string>
#endif

namespace pages {

namespace {

// The order here must match that of cells(), as both the table and the copied text pair heading
// and value by position. The sample's name has to stay at index 1, which refresh() aligns to the
// left.
const QStringList Headings = {
    QStringLiteral("Nr."),       QStringLiteral("Präparat"),    QStringLiteral("Stellung"),
    QStringLiteral("B in T"),    QStringLiteral("Ek in MeV"),   QStringLiteral("t in s"),
    QStringLiteral("N"),         QStringLiteral("N/t in 1/s"), QStringLiteral("√N/t in 1/s"),
};

// The cells of one row as text, numbers in the given locale.
QStringList cells(const model::SeriesRow &r, const QLocale &l)
{
    // Whole numbers go through QString::number, which adds no group separators. The measured
    // quantities use the locale, so their decimal sign is the user's.
    return {
        QString::number(r.number),
        QString::fromStdString(r.nuclide),
        QString::number(r.position),
        l.toString(r.tesla, 'f', 4),
        l.toString(r.energy, 'f', 4),
        l.toString(r.seconds, 'f', 1),
        QString::number(r.counts),
        l.toString(r.rate(), 'f', 2),
        l.toString(r.uncertainty(), 'f', 2),
    };
}

// Used for both the plot and its legend, so the two cannot drift apart.
const QColor PointColour(190, 20, 20);
const QColor CurveColour(0, 70, 150);

} // namespace

SeriesPage::SeriesPage(const model::ExperimentState *state, model::MeasurementSeries *series, QWidget *parent)
    : QWidget(parent), state_(state), series_(series)
{
    makePage(this, 962, 689);
    setAccessibleName(QStringLiteral("Messreihe"));
    QLabel *heading = addLabel(this, QStringLiteral("Messreihe"), pageFont(26, true), 26, 14, 300, false);
    setTextColour(heading, HeadingInk);
    addLabel(this,
             QStringLiteral("Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile "
                            "hinzu. Die Messreihe gilt nur, solange das Programm läuft."),
             pageFont(14), 26, 52, 540, true);

    table_ = new QTableWidget(0, int(Headings.size()), this);
    table_->setGeometry(26, 100, 540, 470);
    table_->setHorizontalHeaderLabels(Headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; arrows move inside
    table_->setFont(pageFont(15));
    table_->horizontalHeader()->setFont(pageFont(13, true));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QStringLiteral("Tabelle der Messreihe"));

    copy_ = new QPushButton(QStringLiteral("Kopieren"), this);
    copy_->setGeometry(26, 584, 110, 28);
    copy_->setFont(pageFont(15, true));
    copy_->setAccessibleName(QStringLiteral("Kopieren"));
    copy_->setAccessibleDescription(QStringLiteral("Messreihe als Tabelle in die Zwischenablage kopieren"));
    clear_ = new QPushButton(QStringLiteral("Löschen"), this);
    clear_->setGeometry(146, 584, 110, 28);
    clear_->setFont(pageFont(15, true));
    clear_->setAccessibleName(QStringLiteral("Löschen"));
    clear_->setAccessibleDescription(QStringLiteral("Alle Messungen der Messreihe löschen"));
    // Inside a dialog, push buttons are auto-default, and Enter could then press one of these
    // unasked.
    for (QPushButton *b : {copy_, clear_})
        b->setAutoDefault(false);

    plot_ = new SeriesPlot(state, series, this);
    plot_->setGeometry(580, 40, 370, 580);

#ifdef Q_OS_WASM
    // The browser has no nested event loop for a modal box: ask with its own
    // dialog, which blocks.
    confirmClear = [] {
        return emscripten::val::global("window").call<bool>("confirm",
                                                            std::string("Alle Messungen der Messreihe löschen?"));
    };
#else
    // exec() blocks until the box is closed. Leaving it with Escape counts as the reject button,
    // so the comparison yields true for "Löschen" alone.
    confirmClear = [this] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Messreihe löschen"),
                        QStringLiteral("Alle Messungen der Messreihe löschen?"), QMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(QStringLiteral("Löschen"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == yes;
    };
#endif
    connect(copy_, &QPushButton::clicked, this, &SeriesPage::copyToClipboard);
    connect(clear_, &QPushButton::clicked, this, &SeriesPage::clearSeries);
    setTabOrder(table_, copy_);
    setTabOrder(copy_, clear_);
    // Has to come after table_ and plot_ are created, since refresh() uses both.
    refresh();
}

void SeriesPage::refresh()
{
    const QLocale locale;
    const auto &rows = series_->rows();
    // Setting the count first drops surplus rows when the series got shorter and makes room when
    // it grew. In the rows that remain, setItem() below takes ownership of the new item and
    // deletes the one it replaces.
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList texts = cells(rows[r], locale);
        for (int c = 0; c < texts.size(); ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(c == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            table_->setItem(r, c, item);
        }
    }
    // Brings the newest measurement into view, as rows are listed in the order of the series.
    if (!rows.empty())
        table_->scrollToBottom();
    plot_->update();
}

QString SeriesPage::copyText() const
{
    const QLocale locale;
    // The heading line is written even for an empty series, and each line, the last included, ends
    // with a line break.
    QString text = Headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const auto &r : series_->rows())
        text += cells(r, locale).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

void SeriesPage::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(copyText());
}

void SeriesPage::clearSeries()
{
    // The order of the tests matters: an empty series asks no question, and an unset confirmClear
    // is caught before the call, which would otherwise throw. Without a way to ask, nothing is
    // deleted.
    if (series_->rows().empty() || !confirmClear || !confirmClear())
        return;
    series_->clear();
    refresh();
}

SeriesPlot::SeriesPlot(const model::ExperimentState *state, const model::MeasurementSeries *series,
                       QWidget *parent)
    : QWidget(parent), state_(state), series_(series)
{
    setAccessibleName(QStringLiteral("Diagramm der Messreihe"));
    setAccessibleDescription(QStringLiteral(
        "Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV, für das gewählte Präparat, "
        "und die vom Modell erwartete Zählrate."));
}

double SeriesPlot::expectedAt(int position) const
{
    // Uncovered positions give 0 instead of being left out, so the curve runs along the axis there
    // and has no gaps.
    if (!picture::detectorCoveredAt(*state_, position))
        return 0;
    // The same conversion from position to energy as in paintEvent(), so a curve point's height
    // belongs to its place on the energy axis.
    return model::ExpectedDisplayedRate(*state_, model::DetectorEnergy(position / state_->FieldDivisor));
}

// The pointers lead into the series itself and hold until it is changed, so use the list at once
// and do not store it. Without a chosen nuclide the list is empty.
std::vector<const model::SeriesRow *> SeriesPlot::points() const
{
    std::vector<const model::SeriesRow *> chosen;
    const model::NuclideParameters *nuclide = nuclideOf(*state_);
    for (const auto &r : series_->rows())
        if (nuclide && r.nuclide == nuclide->id)
            chosen.push_back(&r);
    return chosen;
}

int SeriesPlot::pointCount() const
{
    return int(points().size());
}

void SeriesPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const model::ExperimentState &s = *state_;
    const model::NuclideParameters *nuclide = nuclideOf(s);

    const std::vector<const model::SeriesRow *> points = this->points();

    // Energies up to a little past EMax, or further where measured.
    double eTop = s.EMax * 1.15, yTop = 10;
    for (const auto *r : points) {
        eTop = std::max(eTop, r->energy * 1.05);
        // Counts the upper end of the error bar, not just the point, so the bar fits in the plot.
        yTop = std::max(yTop, r->rate() + r->uncertainty());
    }
    std::vector<QPointF> curve;
    // Walks the slider positions upwards and stops at the first energy past eTop, which relies on
    // the energy growing with the position.
    for (int position = 1; position <= 3200; ++position) {
        const double e = model::DetectorEnergy(position / s.FieldDivisor);
        if (e > eTop)
            break;
        const double y = expectedAt(position);
        curve.emplace_back(e, y);
        yTop = std::max(yTop, y);
    }

    // Built after both loops, because the axes need the final eTop and yTop. The wide lower margin
    // holds the axis title and the legend: at a height of 580 the plot area ends at 450.
    const PlotFrame frame{QRectF(QPointF(56, 64), QPointF(width() - 30, height() - 130)), niceAxis(eTop),
                          niceAxis(yTop * 1.08)};

    p.setPen(HeadingInk);
    p.setFont(pageFont(16, true));
    const QString caption = nuclide ? QString::fromUtf8(nuclide->caption) : QStringLiteral("Präparat");
    p.drawText(QRectF(0, 0, width(), 24), Qt::AlignHCenter | Qt::AlignVCenter, caption);

    frame.drawGrid(p);

    // The curve can be empty if the first position already lies past eTop, and front() needs a
    // point.
    if (!curve.empty()) {
        QPainterPath line;
        line.moveTo(frame.toPixel(curve.front().x(), curve.front().y()));
        for (const QPointF &c : curve)
            line.lineTo(frame.toPixel(c.x(), c.y()));
        p.setPen(QPen(CurveColour, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }

    for (const auto *r : points) {
        const QPointF at = frame.toPixel(r->energy, r->rate());
        // A rate cannot be negative, so the bar stops at the axis: 0.2 with an uncertainty of 0.45
        // starts at 0 and not at -0.25.
        const QPointF lo = frame.toPixel(r->energy, std::max(0.0, r->rate() - r->uncertainty()));
        const QPointF hi = frame.toPixel(r->energy, r->rate() + r->uncertainty());
        p.setPen(QPen(PointColour, 2));
        p.drawLine(lo, hi);
        p.drawLine(lo + QPointF(-5, 0), lo + QPointF(5, 0));
        p.drawLine(hi + QPointF(-5, 0), hi + QPointF(5, 0));
        p.setBrush(PointColour);
        p.drawEllipse(at, 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
    }

    // Drawn after the curve and the points so that the axes stay on top.
    frame.drawAxes(p);

    p.setPen(Ink);
    p.setFont(pageFont(15));
    const QPointF yEnd = frame.yArrowEnd();
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 4), QStringLiteral("Zählrate in 1/s"));
    const QString unit = QStringLiteral(" in MeV");
    // Measured beforehand so that the title ends level with the tip of the axis arrow.
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, 15);
    drawIndexedLabel(p, QPointF(frame.xArrowEnd().x() - w, frame.area.bottom() + 46), QStringLiteral("E"),
                     QStringLiteral("k"), unit, 15);

    // Legend below the axis title.
    const double ly = frame.area.bottom() + 78;
    p.setFont(pageFont(14));
    p.setPen(QPen(CurveColour, 2.2));
    p.drawLine(QPointF(20, ly), QPointF(48, ly));
    p.setPen(Ink);
    p.drawText(QPointF(56, ly + 5), QStringLiteral("erwartet (Modell)"));
    p.setPen(QPen(PointColour, 2));
    p.setBrush(PointColour);
    // Same radius and colours as a measured point, with a short upright line for the error bar.
    p.drawEllipse(QPointF(34, ly + 26), 4.5, 4.5);
    p.drawLine(QPointF(34, ly + 17), QPointF(34, ly + 35));
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink);
    p.drawText(QPointF(56, ly + 31), QStringLiteral("gemessen, mit Fehler √N/t"));
}

} // namespace pages

#include "seriespage.h"

#include "askuser.h"
#include "analysistext.h"
#include "experiment.h"
#include "formscale.h"
#include "labtools.h"
#include "language.h"
#include "pagekit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>


namespace pages {

namespace {

// The table's frame is drawn in the highlight colour while the table has the
// keyboard focus (a focus change repaints the table anyway): the style marks
// a focused item only, and an empty table or one without a current row would
// show no focus at all.
class FocusFramedTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    bool event(QEvent *e) override
    {
        const bool done = QTableWidget::event(e);
        if (e->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
            QPainter p(this);
            const int w = std::max(2, frameWidth());
            QPen pen(palette().color(QPalette::Highlight), w);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
        }
        return done;
    }
};

// Built when asked, after the translations are installed.
QStringList plainHeadings()
{
    return {
        QCoreApplication::translate("SeriesPage", "Nr."), QCoreApplication::translate("SeriesPage", "Präparat"), QCoreApplication::translate("SeriesPage", "Stellung"),
        QCoreApplication::translate("SeriesPage", "B in T"), QCoreApplication::translate("SeriesPage", "Ek in MeV"), QCoreApplication::translate("SeriesPage", "t in s"),
        QCoreApplication::translate("SeriesPage", "N"), QCoreApplication::translate("SeriesPage", "N/t in 1/s"), QCoreApplication::translate("SeriesPage", "√N/t in 1/s"),
    };
}

QStringList netHeadings() { return {QCoreApplication::translate("SeriesPage", "netto in 1/s"), QCoreApplication::translate("SeriesPage", "Δnetto in 1/s")}; }

// The cells of one row as text, numbers in the given locale; with a measured
// background also the net rate and its error.
QStringList cells(const lab::Experiment &lab, const model::SeriesRow &r, const QLocale &l,
                  const model::BackgroundEstimate &b)
{
    QStringList c = {
        QString::number(r.number),
        r.background ? QCoreApplication::translate("SeriesPage", "Nullrate") : QString::fromStdString(lab.shownName(r)),
        QString::number(r.position),
        l.toString(r.tesla, 'f', 4),
        l.toString(r.energy, 'f', 4),
        l.toString(r.seconds, 'f', 1),
        QString::number(r.counts),
        l.toString(r.rate(), 'f', 2),
        l.toString(r.uncertainty(), 'f', 2),
    };
    if (b.measured) {
        if (r.background)
            c << QString() << QString();
        else
            c << l.toString(model::netRate(r, b), 'f', 2) << l.toString(model::netUncertainty(r, b), 'f', 2);
    }
    return c;
}

QStringList headings(const model::BackgroundEstimate &b)
{
    return b.measured ? plainHeadings() + netHeadings() : plainHeadings();
}

const QColor PointColour(190, 20, 20);
const QColor CurveColour(0, 70, 150);

} // namespace

SeriesPage::SeriesPage(lab::Experiment *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    makePage(this, 962, 689);
    setAccessibleName(QCoreApplication::translate("SeriesPage", "Messreihe"));
    QLabel *heading = addLabel(this, QCoreApplication::translate("SeriesPage", "Messreihe"), pageFont(26, true), 26, 14, 300, false);
    setTextColour(heading, HeadingInk);
    addLabel(this,
             QCoreApplication::translate("SeriesPage", "Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile "
                           "hinzu. Die Messreihe gilt nur, solange das Programm läuft."),
             pageFont(14), 26, 52, 540, true);

    const QStringList headings = plainHeadings();
    table_ = new FocusFramedTable(0, int(headings.size()), this);
    table_->setGeometry(26, 100, 540, 360);
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; arrows move inside
    table_->setFont(pageFont(15));
    table_->horizontalHeader()->setFont(pageFont(13, true));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QCoreApplication::translate("SeriesPage", "Tabelle der Messreihe"));

    copy_ = new QPushButton(QCoreApplication::translate("SeriesPage", "Kopieren"), this);
    copy_->setGeometry(26, 584, 110, 28);
    copy_->setFont(pageFont(15, true));
    copy_->setAccessibleName(copy_->text());
    copy_->setAccessibleDescription(QCoreApplication::translate("SeriesPage", "Messreihe als Tabelle in die Zwischenablage kopieren"));
    clear_ = new QPushButton(QCoreApplication::translate("SeriesPage", "Löschen"), this);
    clear_->setGeometry(146, 584, 110, 28);
    clear_->setFont(pageFont(15, true));
    clear_->setAccessibleName(clear_->text());
    clear_->setAccessibleDescription(QCoreApplication::translate("SeriesPage", "Alle Messungen der Messreihe löschen"));
    analysis_ = new QPushButton(QCoreApplication::translate("SeriesPage", "Auswertung"), this);
    analysis_->setGeometry(266, 584, 130, 28);
    analysis_->setFont(pageFont(15, true));
    analysis_->setAccessibleName(analysis_->text());
    analysis_->setAccessibleDescription(
        QCoreApplication::translate("SeriesPage", "Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats"));
    for (QPushButton *b : {copy_, clear_, analysis_})
        b->setAutoDefault(false);
    file_ = addFileMenu(this, &fileActions);
    file_->setGeometry(406, 584, 110, 28);

    tools_ = new LabTools(lab, this);
    tools_->move(26, 468);

    plot_ = new SeriesPlot(lab, this);
    plot_->setGeometry(580, 40, 370, 580);

    confirmClear = [this] {
        return askuser::confirm(this, QCoreApplication::translate("SeriesPage", "Messreihe löschen"),
                                QCoreApplication::translate("SeriesPage", "Alle Messungen der Messreihe löschen?"),
                                QCoreApplication::translate("SeriesPage", "Löschen"),
                                QCoreApplication::translate("SeriesPage", "Abbrechen"));
    };
    connect(copy_, &QPushButton::clicked, this, &SeriesPage::copyToClipboard);
    connect(clear_, &QPushButton::clicked, this, &SeriesPage::clearSeries);
    connect(analysis_, &QPushButton::clicked, this, [this] {
        if (openAnalysis)
            openAnalysis();
    });
    setTabOrder(table_, tools_->fromBox());
    tools_->chainTabOrder();
    setTabOrder(tools_->lastFocusable(), copy_);
    setTabOrder(copy_, clear_);
    setTabOrder(clear_, analysis_);
    setTabOrder(analysis_, file_);
    refresh();
}

void SeriesPage::refresh()
{
    const QLocale locale;
    const auto &rows = lab_->series().rows();
    const model::BackgroundEstimate b = model::estimateBackground(rows);
    const QStringList heads = headings(b);
    if (table_->columnCount() != heads.size()) {
        table_->setColumnCount(int(heads.size()));
        table_->setHorizontalHeaderLabels(heads);
    }
    table_->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList texts = cells(*lab_, rows[r], locale, b);
        for (int c = 0; c < texts.size(); ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(c == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
            table_->setItem(r, c, item);
        }
    }
    if (!rows.empty())
        table_->scrollToBottom();
    tools_->refresh();
    plot_->describe();
    plot_->update();
}

QList<QStringList> SeriesPage::tableLines(const lab::Experiment &lab, const QLocale &locale, bool withKurie)
{
    const char decimal = decimalCharacter(locale);
    const model::BackgroundEstimate b = model::estimateBackground(lab.series().rows());
    QList<QStringList> lines{headings(b)};
    // With the Kurie variable K and its error, for the analysis in a spreadsheet.
    if (withKurie)
        lines.front() << labText(lab::KurieHeading) << labText(lab::KurieSigmaHeading);
    for (const auto &r : lab.series().rows()) {
        lines << cells(lab, r, locale, b);
        if (withKurie) {
            const lab::KurieCells k = lab::kurieCells(r, decimal, b);
            lines.back() << QString::fromStdString(k.k) << QString::fromStdString(k.sigmaK);
        }
    }
    return lines;
}

QString SeriesPage::copyText() const
{
    QString text;
    for (const QStringList &line : tableLines(*lab_, QLocale()))
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

void SeriesPage::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(copyText());
}

void SeriesPage::clearSeries()
{
    if (lab_->series().rows().empty() || !confirmClear || !confirmClear())
        return;
    lab_->clearSeries();
    labChanged();
}

SeriesPlot::SeriesPlot(const lab::Experiment *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    setAccessibleName(QCoreApplication::translate("SeriesPage", "Diagramm der Messreihe"));
    describe();
}

void SeriesPlot::describe()
{
    setAccessibleDescription(QCoreApplication::translate(
        "SeriesPage",
        "Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat "
        "(Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.").arg(pointCount()));
}

int SeriesPlot::pointCount() const
{
    return int(lab_->plot().points.size());
}

void SeriesPlot::paintEvent(QPaintEvent *)
{
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const lab::PlotData d = lab_->plot();
    const model::NuclideParameters *nuclide = lab_->state().nuclide;
    const bool hidden = lab_->state().options.hidden;
    const PlotFrame frame{QRectF(QPointF(56, 64), QPointF(p.width() - 30, p.height() - 130)), niceAxis(d.energyTop),
                          niceAxis(d.rateTop * 1.08)};

    p.setPen(HeadingInk);
    p.setFont(pageFont(16, true));
    const QString caption = hidden ? QCoreApplication::translate("SeriesPage", "Präparat X") : nuclideCaption(*nuclide);
    p.drawText(QRectF(0, 0, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter, caption);

    frame.drawGrid(p);

    if (!d.curve.empty()) {
        QPainterPath line;
        line.moveTo(frame.toPixel(d.curve.front().first, d.curve.front().second));
        for (const auto &[e, y] : d.curve)
            line.lineTo(frame.toPixel(e, y));
        p.setPen(QPen(CurveColour, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }

    for (const lab::PlotData::Point &r : d.points) {
        const QPointF at = frame.toPixel(r.energy, r.rate);
        const QPointF lo = frame.toPixel(r.energy, std::max(0.0, r.rate - r.uncertainty));
        const QPointF hi = frame.toPixel(r.energy, r.rate + r.uncertainty);
        p.setPen(QPen(PointColour, 2));
        p.drawLine(lo, hi);
        p.drawLine(lo + QPointF(-5, 0), lo + QPointF(5, 0));
        p.drawLine(hi + QPointF(-5, 0), hi + QPointF(5, 0));
        p.setBrush(PointColour);
        p.drawEllipse(at, 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
    }

    frame.drawAxes(p);

    p.setPen(Ink);
    p.setFont(pageFont(15));
    const QPointF yEnd = frame.yArrowEnd();
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 4),
               d.net ? QCoreApplication::translate("SeriesPage", "Zählrate ohne Nullrate in 1/s") : QCoreApplication::translate("SeriesPage", "Zählrate in 1/s"));
    const QString unit = QCoreApplication::translate("SeriesPage", " in MeV");
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, 15);
    drawIndexedLabel(p, QPointF(frame.xArrowEnd().x() - w, frame.area.bottom() + 46), QStringLiteral("E"),
                     QStringLiteral("k"), unit, 15);

    // Legend below the axis title.
    const double ly = frame.area.bottom() + 78;
    p.setFont(pageFont(14));
    if (!d.curve.empty()) {
        p.setPen(QPen(CurveColour, 2.2));
        p.drawLine(QPointF(20, ly), QPointF(48, ly));
        p.setPen(Ink);
        p.drawText(QPointF(56, ly + 5), QCoreApplication::translate("SeriesPage", "erwartet (Modell)"));
    }
    p.setPen(QPen(PointColour, 2));
    p.setBrush(PointColour);
    p.drawEllipse(QPointF(34, ly + 26), 4.5, 4.5);
    p.drawLine(QPointF(34, ly + 17), QPointF(34, ly + 35));
    p.setBrush(Qt::NoBrush);
    p.setPen(Ink);
    p.drawText(QPointF(56, ly + 31), d.net ? QCoreApplication::translate("SeriesPage", "gemessen minus Nullrate, mit Fehler")
                                           : QCoreApplication::translate("SeriesPage", "gemessen, mit Fehler √N/t"));
}

} // namespace pages

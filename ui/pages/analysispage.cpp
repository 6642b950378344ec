#include "analysispage.h"
#include "analysistext.h"

#include "formscale.h"

#include "experiment.h"
#include "formula.h"
#include "language.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

// The page's prose, translated where it is shown.
const char *const KurieInfoText = QT_TRANSLATE_NOOP(
    "AnalysisPage",
    "Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern "
    "K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, "
    "E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. "
    "Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen "
    "und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. "
    "Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus "
    "Messpunkten deutlich unterhalb des Endes bestimmen kann.");

const char *const OffsetSaturationText = QT_TRANSLATE_NOOP(
    "AnalysisPage",
    "Das Zählrohr zeigt auch ohne Elektronen im Mittel 0,1 Impulse pro Sekunde an; nahe Emax, "
    "wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der "
    "Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. "
    "Umgekehrt kann der Zähler nie mehr als 80 Impulse pro Sekunde anzeigen: Wo das Spektrum höher "
    "wäre, bleiben die Punkte unter der Geraden. "
    "Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und "
    "übersteuerte Punkte (ab 72 Impulsen pro Sekunde) aus.");

const char *const ZeroCountsText = QT_TRANSLATE_NOOP(
    "AnalysisPage",
    "Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert "
    "für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der "
    "null Impulse noch verträglich sind (90 %).");

const char *const UncertaintyText = QT_TRANSLATE_NOOP(
    "AnalysisPage",
    "Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb "
    "nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. "
    "Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.");

const QColor PointColour(190, 20, 20);
const QColor SkippedColour(150, 150, 150);
const QColor LineColour(0, 70, 150);
const QColor RangeColour(255, 236, 170);

// "χ²/f = 1,07 (f = 23)" with the language's symbol of the degrees of freedom.
QString chi2Text(const lab::LineFit &fit, char decimal)
{
    return QString::fromStdString(
        lab::formatChi2(fit, decimal, QCoreApplication::translate("AnalysisPage", "f", "degrees of freedom").toStdString()));
}

// Why there is no fit, as a sentence of its own.
QString noFitReason(lab::FitStatus status)
{
    switch (status) {
    case lab::FitStatus::Ok: break;
    case lab::FitStatus::TooFewPoints:
        return QCoreApplication::translate("AnalysisPage", "Weniger als zwei verwendbare Messpunkte im Bereich.");
    case lab::FitStatus::SameEnergy:
        return QCoreApplication::translate("AnalysisPage", "Alle Messpunkte bei derselben Energie.");
    case lab::FitStatus::NotFalling:
        return QCoreApplication::translate("AnalysisPage", "Die Gerade fällt nicht zur Achse ab.");
    case lab::FitStatus::NotFinite:
        return QCoreApplication::translate("AnalysisPage", "Ungültige Werte.");
    }
    return {};
}

} // namespace

AnalysisPage::AnalysisPage(lab::Experiment *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    makePage(this, 962, 689);
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Auswertung"));
    constexpr int Left = 26, Width = 420;

    QLabel *heading = addLabel(this, QCoreApplication::translate("AnalysisPage", "Auswertung: Kurie-Diagramm"), pageFont(26, true), Left, 14, 0,
                               false);
    setTextColour(heading, HeadingInk);
    int y = 56;
    QLabel *info = addLabel(this, QCoreApplication::translate("AnalysisPage", KurieInfoText), pageFont(14), Left, y, Width, true);
    y += info->height() + 8;
    const Node E = var(QStringLiteral("E"));
    auto *formula = new FormulaView(
        row({var(QStringLiteral("K")), op(QStringLiteral("=")),
             root(frac(var(QStringLiteral("N")),
                       row({var(QStringLiteral("p")), dot(), num(QStringLiteral("(")), E, op(QStringLiteral("+")),
                            pages::E("0"), num(QStringLiteral(")")), dot(), var(QStringLiteral("F"))}))),
             op(QStringLiteral("=")), root(var(QStringLiteral("k"))), dot(), num(QStringLiteral("(")),
             pages::E("max"), op(QStringLiteral("−")), E, num(QStringLiteral(")"))}),
        18, QStringLiteral("K = √(N / (p·(E + E0)·F)) = √k·(Emax − E)"),
        QCoreApplication::translate("AnalysisPage", "Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet"), this);
    formula->move(Left + 20, y);
    y += formula->height() + 10;

    result_ = addLabel(this, QString(), pageFont(22, true), Left, y, Width, false);
    result_->setFixedWidth(Width);
    result_->setObjectName(QStringLiteral("fitResultLabel"));
    // The text is the value a screen reader must read; what it is goes in
    // the description (a name would replace the text).
    result_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Ergebnis der Anpassung"));
    y += result_->height() + 4;
    table_ = addLabel(this, QString(), pageFont(15), Left, y, Width, false);
    table_->setFixedWidth(Width);
    table_->setObjectName(QStringLiteral("tableValueLabel"));
    y += table_->height() + 2;
    quality_ = addLabel(this, QString(), pageFont(15), Left, y, Width, false);
    quality_->setFixedWidth(Width);
    y += quality_->height() + 12;

    range_ = addLabel(this, QString(), pageFont(15), Left, y, Width, false);
    range_->setFixedWidth(Width);
    y += range_->height() + 6;
    const QString moveNames[4] = {
        QCoreApplication::translate("AnalysisPage", "Untere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Untere Grenze zu größeren Energien"),
        QCoreApplication::translate("AnalysisPage", "Obere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Obere Grenze zu größeren Energien")};
    const QString captions[2] = {QCoreApplication::translate("AnalysisPage", "untere Grenze"), QCoreApplication::translate("AnalysisPage", "obere Grenze")};
    int x = Left;
    for (int end = 0; end < 2; ++end) {
        QLabel *l = addLabel(this, captions[end], pageFont(14), x, y + 5, 0, false);
        x += l->width() + 4;
        for (int dir = 0; dir < 2; ++dir) {
            auto *b = new QPushButton(dir == 0 ? QStringLiteral("◀") : QStringLiteral("▶"), this);
            b->setFont(pageFont(13, true));
            b->setGeometry(x, y, 30, 26);
            b->setAccessibleName(moveNames[2 * end + dir]);
            b->setAutoDefault(false);
            move_[2 * end + dir] = b;
            // rangeButton0 to 3: the lower end left and right, then the upper end.
            b->setObjectName(QStringLiteral("rangeButton%1").arg(2 * end + dir));
            const auto which = end == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper;
            const int steps = dir == 0 ? -1 : 1;
            connect(b, &QPushButton::clicked, this, [this, which, steps] {
                lab_->stepFitRangeEnd(which, steps);
                labChanged();
            });
            x += 32;
        }
        x += 14;
    }
    reset_ = new QPushButton(QCoreApplication::translate("AnalysisPage", "Standardbereich"), this);
    reset_->setFont(pageFont(13, true));
    reset_->setObjectName(QStringLiteral("defaultRangeButton"));
    y += 26 + 6;
    reset_->setGeometry(Left, y, std::max(150, reset_->sizeHint().width()), 26);
    reset_->setAccessibleName(reset_->text());
    reset_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Den Anpassungsbereich wieder automatisch wählen"));
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, [this] {
        lab_->resetFitRange();
        labChanged();
    });
    file_ = addFileMenu(this, &fileActions);
    file_->setGeometry(reset_->geometry().right() + 1 + 24, y, 110, 26);
    y += 26 + 14;

    addLabel(this, QCoreApplication::translate("AnalysisPage", OffsetSaturationText), pageFont(13), Left, y, Width, true);

    plot_ = new KuriePlot(lab, this);
    plot_->setGeometry(470, 40, 480, 450);
    plot_->changed = [this] { labChanged(); };
    y = 500;
    for (const char *note : {ZeroCountsText, UncertaintyText}) {
        QLabel *l = addLabel(this, QCoreApplication::translate("AnalysisPage", note), pageFont(13), 480, y, 460, true);
        y += l->height() + 8;
    }

    chainTabOrder();
    refresh();
}

void AnalysisPage::chainTabOrder()
{
    setTabOrder(plot_, move_[0]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(move_[i - 1], move_[i]);
    setTabOrder(move_[3], reset_);
    setTabOrder(reset_, file_);
}

QWidget *AnalysisPage::lastFocusable() const
{
    return file_;
}

QWidget *AnalysisPage::firstFocusable() const
{
    return plot_;
}

void AnalysisPage::refresh()
{
    const char d = decimalCharacter(QLocale());
    const lab::Analysis &a = lab_->analysis();
    const model::NuclideParameters *n = lab_->state().nuclide;
    // Without a fit the reason goes on the smaller line below: the result
    // line has room for a number, not a sentence.
    result_->setText(a.fit.ok() ? labText(lab::formatEMax(a.fit, d))
                                : QCoreApplication::translate("AnalysisPage", "Emax: keine Anpassung"));
    if (lab_->state().options.hidden)
        table_->setText(QCoreApplication::translate("AnalysisPage", "Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“."));
    else
        table_->setText(QCoreApplication::translate("AnalysisPage", "Tabellenwert für %1: Emax = %2 MeV (grüne Marke)")
                            .arg(QString::fromUtf8(n->id), QLocale().toString(n->EMax, 'g', 4)));
    quality_->setText(a.fit.ok() ? chi2Text(a.fit, d) : noFitReason(a.fit.status));
    const bool any = std::any_of(a.points.begin(), a.points.end(), [](const lab::KuriePoint &p) { return p.usable(); });
    if (!any)
        range_->setText(QCoreApplication::translate("AnalysisPage", "Anpassungsbereich: noch keine verwendbaren Messpunkte"));
    else
        range_->setText(QCoreApplication::translate("AnalysisPage", "Anpassungsbereich: %1 MeV bis %2 MeV")
                            .arg(QLocale().toString(a.range.lo, 'f', 3), QLocale().toString(a.range.hi, 'f', 3)));
    for (QPushButton *b : move_)
        b->setEnabled(any);
    reset_->setEnabled(any);
    plot_->describe(a, d);
    plot_->update();
}

// ---------------------------------------------------------------------------

struct KuriePlot::Frame {
    PlotFrame plot;
    lab::Analysis analysis;
};

KuriePlot::KuriePlot(lab::Experiment *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Kurie-Diagramm"));
}

void KuriePlot::describe(const lab::Analysis &a, char decimal)
{
    const auto usable = std::count_if(a.points.begin(), a.points.end(), [](const lab::KuriePoint &p) { return p.usable(); });
    QString what = QCoreApplication::translate("AnalysisPage", "K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1")
                       .arg(usable);
    if (a.fit.ok())
        what += QCoreApplication::translate("AnalysisPage", "; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.")
                    .arg(QLocale().toString(a.range.lo, 'f', 3), QLocale().toString(a.range.hi, 'f', 3),
                         labText(lab::formatEMax(a.fit, decimal)));
    else
        what += QCoreApplication::translate("AnalysisPage", "; keine angepasste Gerade.");
    setAccessibleDescription(what + QLatin1Char(' ') + QCoreApplication::translate("AnalysisPage",
        "Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der "
        "Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen."));
}

KuriePlot::Frame KuriePlot::frame() const
{
    Frame f{PlotFrame{}, lab_->analysis()};
    const lab::Analysis &a = f.analysis;
    // For the unknown sample only what was measured sets the axis.
    const bool hidden = lab_->state().options.hidden;
    double eTop = hidden ? 0.1 : lab_->state().loaded.EMax * 1.1, kTop = 0;
    for (const lab::KuriePoint &p : a.points) {
        if (p.status == lab::PointStatus::OtherNuclide || p.status == lab::PointStatus::NotFinite)
            continue;
        eTop = std::max(eTop, p.energy * 1.05);
        kTop = std::max({kTop, p.k + p.sigmaK, p.kUpper});
    }
    if (a.fit.ok()) {
        eTop = std::max(eTop, std::min(a.fit.eMax * 1.05, 3 * eTop));
        kTop = std::max(kTop, a.fit.a + a.fit.b * std::max(0.0, std::min(a.range.lo, a.fit.eMax)));
    }
    if (!(kTop > 0) || !std::isfinite(kTop))
        kTop = 1;
    // In design pixels: the painter and the mouse are scaled to them.
    const double s = FormScale::of(this);
    f.plot = PlotFrame{QRectF(QPointF(64, 58), QPointF(width() / s - 34, height() / s - 58)), niceAxis(eTop),
                       niceAxis(kTop * 1.08)};
    return f;
}

double KuriePlot::energyAt(double x) const
{
    const PlotFrame p = frame().plot;
    return std::clamp((x - p.area.left()) / p.area.width(), 0.0, 1.0) * p.x.max;
}

void KuriePlot::paintEvent(QPaintEvent *)
{
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f = frame();
    const PlotFrame &plot = f.plot;
    const lab::Analysis &a = f.analysis;

    p.setPen(HeadingInk);
    p.setFont(pageFont(16, true));
    p.drawText(QRectF(0, 0, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QCoreApplication::translate("AnalysisPage", "Kurie-Diagramm: %1")
                   .arg(lab_->state().options.hidden ? QCoreApplication::translate("AnalysisPage", "Präparat X")
                                                     : nuclideCaption(*lab_->state().nuclide)));

    const bool any = std::any_of(a.points.begin(), a.points.end(), [](const lab::KuriePoint &k) { return k.usable(); });
    if (any) {
        const QPointF lo = plot.toPixel(std::min(a.range.lo, plot.x.max), plot.y.max);
        const QPointF hi = plot.toPixel(std::min(a.range.hi, plot.x.max), 0);
        p.fillRect(QRectF(lo, hi).normalized().adjusted(-3, 0, 3, 0), RangeColour);
    }
    plot.drawGrid(p);

    for (const lab::KuriePoint &k : a.points) {
        if (k.status == lab::PointStatus::OtherNuclide || k.status == lab::PointStatus::NotFinite
            || k.status == lab::PointStatus::NotReached || k.status == lab::PointStatus::NoTime)
            continue;
        const bool inFit = k.usable() && k.energy >= a.range.lo && k.energy <= a.range.hi;
        const QColor c = inFit ? PointColour : SkippedColour;
        p.setPen(QPen(c, 2));
        if (k.status == lab::PointStatus::ZeroCounts) {
            // An upper limit: a bar from the limit down to the axis.
            const QPointF top = plot.toPixel(k.energy, k.kUpper), foot = plot.toPixel(k.energy, 0);
            p.drawLine(top, foot);
            p.drawLine(top + QPointF(-5, 0), top + QPointF(5, 0));
            drawArrowHead(p, foot, QPointF(0, 1), 8);
            continue;
        }
        if (!k.usable() && k.k <= 0)
            continue;
        const QPointF at = plot.toPixel(k.energy, k.k);
        const QPointF lo = plot.toPixel(k.energy, std::max(0.0, k.k - k.sigmaK));
        const QPointF hi = plot.toPixel(k.energy, k.k + k.sigmaK);
        p.drawLine(lo, hi);
        p.drawLine(lo + QPointF(-4, 0), lo + QPointF(4, 0));
        p.drawLine(hi + QPointF(-4, 0), hi + QPointF(4, 0));
        p.setBrush(inFit ? c : QColor(Qt::white));
        p.drawEllipse(at, 4, 4);
        p.setBrush(Qt::NoBrush);
    }

    if (a.fit.ok()) {
        // Solid over the fit range, dashed on to the axis at Emax.
        const auto lineAt = [&](double e) { return plot.toPixel(e, a.fit.a + a.fit.b * e); };
        const double from = std::max(0.0, std::min(a.range.lo, a.fit.eMax));
        const double to = std::min(a.fit.eMax, plot.x.max);
        p.setPen(QPen(LineColour, 2.4));
        p.drawLine(lineAt(from), lineAt(std::min(a.range.hi, to)));
        p.setPen(QPen(LineColour, 1.6, Qt::DashLine));
        p.drawLine(lineAt(std::min(a.range.hi, to)), lineAt(to));
        if (a.fit.eMax <= plot.x.max) {
            const QPointF cross = plot.toPixel(a.fit.eMax, 0);
            p.setPen(QPen(LineColour, 2));
            p.drawLine(cross + QPointF(0, -7), cross + QPointF(0, 7));
        }
    } else {
        p.setPen(Ink);
        p.setFont(pageFont(15));
        p.drawText(plot.area.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("AnalysisPage", "Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen "
                                  "im Anpassungsbereich."));
    }

    // The table value of the endpoint on the axis.
    const double table = lab_->state().loaded.EMax;
    if (!lab_->state().options.hidden && table <= plot.x.max) {
        const QPointF at = plot.toPixel(table, 0);
        p.setPen(QPen(QColor(0, 130, 60), 2));
        p.drawLine(at + QPointF(0, -12), at);
    }

    plot.drawAxes(p);
    p.setPen(Ink);
    p.setFont(pageFont(15));
    const QPointF yEnd = plot.yArrowEnd();
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 4), labText(lab::KurieHeading));
    const QString unit = QCoreApplication::translate("AnalysisPage", " in MeV");
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, 15);
    drawIndexedLabel(p, QPointF(plot.xArrowEnd().x() - w, plot.area.bottom() + 46), QStringLiteral("E"),
                     QStringLiteral("k"), unit, 15);
    if (hasFocus()) {
        p.setPen(QPen(HeadingInk, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(p.rect().adjusted(1, 1, -2, -2));
    }
}

void KuriePlot::mousePressEvent(QMouseEvent *e)
{
    const Frame f = frame();
    const double energy = energyAt(e->position().x() / FormScale::of(this));
    // The nearer end follows the mouse.
    dragging_ = std::fabs(energy - f.analysis.range.lo) <= std::fabs(energy - f.analysis.range.hi) ? 0 : 1;
    lab_->setFitRangeEnd(dragging_ == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper, energy);
    if (changed)
        changed();
}

void KuriePlot::mouseMoveEvent(QMouseEvent *e)
{
    if (dragging_ < 0)
        return;
    lab_->setFitRangeEnd(dragging_ == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper, energyAt(e->position().x() / FormScale::of(this)));
    if (changed)
        changed();
}

void KuriePlot::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = -1;
}

void KuriePlot::keyPressEvent(QKeyEvent *e)
{
    const int steps = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    if (steps == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    const auto end = e->modifiers() & Qt::ShiftModifier ? lab::RangeEnd::Upper : lab::RangeEnd::Lower;
    lab_->stepFitRangeEnd(end, steps);
    if (changed)
        changed();
}

} // namespace pages

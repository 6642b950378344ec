#include "analysispage.h"
#include "analysistext.h"

#include "formscale.h"

#include "experiment.h"
#include "formula.h"
#include "kurieplot.h"
#include "observedlab.h"
#include "language.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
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

using namespace kit;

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
    "Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, "
    "wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der "
    "Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. "
    "Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher "
    "wäre, bleiben die Punkte unter der Geraden. "
    "Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und "
    "übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.");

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

namespace {
constexpr int Left = 26, Width = 420;

QString pageText(const char *text)
{
    return QCoreApplication::translate("AnalysisPage", text);
}
} // namespace

AnalysisPage::AnalysisPage(ObservedLab *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    makePage(this, 962, 689);

    // Made in reading order; retranslate() gives them their texts and places.
    heading_ = addLabel(this, QString(), pageFont(26, true), Left, 14, 0, false);
    // The page and its heading in the lab's colours; its painted parts
    // follow them themselves.
    followColours(this, lab, [this](ColourProfile profile) {
        colourPage(this, profile);
        colourHeading(heading_, profile);
    });
    info_ = addLabel(this, QString(), pageFont(14), Left, 0, Width, true);
    const Node E = var(QStringLiteral("E"));
    formula_ = new FormulaView(
        row({var(QStringLiteral("K")), op(QStringLiteral("=")),
             root(frac(var(QStringLiteral("N")),
                       row({var(QStringLiteral("p")), dot(), num(QStringLiteral("(")), E, op(QStringLiteral("+")),
                            kit::E("0"), num(QStringLiteral(")")), dot(), var(QStringLiteral("F"))}))),
             op(QStringLiteral("=")), root(var(QStringLiteral("k"))), dot(), num(QStringLiteral("(")),
             kit::E("max"), op(QStringLiteral("−")), E, num(QStringLiteral(")"))}),
        18, QStringLiteral("K = √(N / (p·(E + E0)·F)) = √k·(Emax − E)"), QString(), lab, this);

    // The lines that show the fit: their texts come from the lab (refresh()).
    const auto line = [this](int px, bool bold, const char *objectName) {
        QLabel *l = addLabel(this, QString(), pageFont(px, bold), Left, 0, Width, false);
        l->setFixedWidth(Width);
        if (objectName)
            l->setObjectName(QString::fromLatin1(objectName));
        return l;
    };
    result_ = line(22, true, "fitResultLabel");
    table_ = line(15, false, "tableValueLabel");
    quality_ = line(15, false, "fitQualityLabel");
    range_ = line(15, false, nullptr);
    for (int end = 0; end < 2; ++end) {
        ends_[end] = addLabel(this, QString(), pageFont(14), Left, 0, 0, false);
        for (int dir = 0; dir < 2; ++dir) {
            auto *b = new QPushButton(dir == 0 ? QStringLiteral("◀") : QStringLiteral("▶"), this);
            b->setFont(pageFont(13, true));
            b->setGeometry(0, 0, 30, 26);
            b->setAutoDefault(false);
            move_[2 * end + dir] = b;
            // rangeButton0 to 3: the lower end left and right, then the upper end.
            b->setObjectName(QStringLiteral("rangeButton%1").arg(2 * end + dir));
            const auto which = end == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper;
            const int steps = dir == 0 ? -1 : 1;
            connect(b, &QPushButton::clicked, this, [this, which, steps] {
                lab_->stepFitRangeEnd(which, steps);
            });
        }
    }
    reset_ = new QPushButton(this);
    reset_->setFont(pageFont(13, true));
    reset_->setObjectName(QStringLiteral("defaultRangeButton"));
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, [this] {
        lab_->resetFitRange();
    });
    file_ = files::addFileMenu(this, &fileActions);
    counter_ = addLabel(this, QString(), pageFont(13), Left, 0, Width, true);

    plot_ = new KuriePlot(lab, this);
    plot_->setGeometry(470, 40, 480, 450);
    for (QLabel *&note : notes_)
        note = addLabel(this, QString(), pageFont(13), 480, 0, 460, true);

    chainTabOrder();
    retranslate();
    connect(lab, &ObservedLab::changed, this, [this](const LabChange &change) {
        if (change.moved(&lab::Versions::series) || change.moved(&lab::Versions::settings) || change.moved(&lab::Versions::fitRange))
            refresh();
    });
}

void AnalysisPage::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts in the language installed now, the column laid out again for
// their lengths, and what the lab holds said again.
void AnalysisPage::retranslate()
{
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Auswertung"));
    placeLabel(heading_, QCoreApplication::translate("AnalysisPage", "Auswertung: Kurie-Diagramm"), Left, 14, 0, false);
    int y = 56;
    placeLabel(info_, pageText(KurieInfoText), Left, y, Width, true);
    y += FormScale::designGeometry(info_).height() + 8;
    formula_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet"));
    moveTo(formula_, Left + 20, y);
    y += FormScale::designGeometry(formula_).height() + 10;

    // The text is the value a screen reader must read; what it is goes in
    // the description (a name would replace the text).
    result_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Ergebnis der Anpassung"));
    for (const auto &[l, gap] : std::initializer_list<std::pair<QLabel *, int>>{{result_, 4}, {table_, 2}, {quality_, 12}, {range_, 6}}) {
        moveTo(l, Left, y);
        y += FormScale::designGeometry(l).height() + gap;
    }

    const QString moveNames[4] = {QCoreApplication::translate("AnalysisPage", "Untere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Untere Grenze zu größeren Energien"),
                                  QCoreApplication::translate("AnalysisPage", "Obere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Obere Grenze zu größeren Energien")};
    const QString captions[2] = {QCoreApplication::translate("AnalysisPage", "untere Grenze"), QCoreApplication::translate("AnalysisPage", "obere Grenze")};
    int x = Left;
    for (int end = 0; end < 2; ++end) {
        placeLabel(ends_[end], captions[end], x, y + 5, 0, false);
        x += FormScale::designGeometry(ends_[end]).width() + 4;
        for (int dir = 0; dir < 2; ++dir) {
            QPushButton *b = move_[2 * end + dir];
            b->setAccessibleName(moveNames[2 * end + dir]);
            moveTo(b, x, y);
            x += 32;
        }
        x += 14;
    }
    reset_->setText(QCoreApplication::translate("AnalysisPage", "Standardbereich"));
    reset_->setAccessibleName(reset_->text());
    reset_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Den Anpassungsbereich wieder automatisch wählen"));
    y += 26 + 6;
    const int resetWidth = std::max(150, designSizeHint(reset_).width());
    FormScale::setDesignGeometry(reset_, QRect(Left, y, resetWidth, 26));
    FormScale::setDesignGeometry(file_, QRect(Left + resetWidth + 24, y, 110, 26));
    y += 26 + 14;

    // The counter's numbers as the analysis takes them.
    const QLocale l;
    placeLabel(counter_,
               pageText(OffsetSaturationText)
                   .arg(l.toString(lab::counterOffsetRate()), l.toString(lab::counterCeilingRate()),
                        l.toString(lab::saturationRate())),
               Left, y, Width, true);

    y = 500;
    const char *const notes[] = {ZeroCountsText, UncertaintyText};
    for (int i = 0; i < 2; ++i) {
        placeLabel(notes_[i], pageText(notes[i]), 480, y, 460, true);
        y += FormScale::designGeometry(notes_[i]).height() + 8;
    }
    refresh();
}

QString AnalysisPage::resultText(const lab::Analysis &a)
{
    return a.fit.ok() ? labText(lab::formatEMax(a.fit, decimalCharacter(QLocale())))
                      : QCoreApplication::translate("AnalysisPage", "Emax: keine Anpassung");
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
    const lab::Analysis &a = lab_->experiment().analysis();
    const model::NuclideParameters *n = lab_->state().nuclide;
    // Without a fit the reason goes on the smaller line below: the result
    // line has room for a number, not a sentence.
    result_->setText(resultText(a));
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

} // namespace pages

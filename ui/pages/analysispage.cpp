/*
 * Builds and runs the page that shows the Kurie plot, the straight-line fit through it, the
 * controls for the fit range and a self-check of the user's own result. The constructor makes the
 * widgets, mostly empty; retranslate() then gives them texts and places and ends in refresh(),
 * which fills in what the lab holds. Buttons and fields only send commands to the lab; its changed
 * signal brings the new state back through refresh() or refreshSelfCheck(). Placing depends on
 * measured text, so a label needs its text before whatever stands below or beside it is laid out.
 */
#include "analysispage.h"
#include "analysistext.h"

#include "formscale.h"

#include "experiment.h"
#include "formula.h"
#include "kurieplot.h"
#include "observedlab.h"
#include "language.h"
#include "pagekit.h"
#include "selfchecktext.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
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

// retranslate() fills the placeholders in this order: %1 the offset rate, %2 the ceiling, %3 the
// saturation rate. A translation may move them about in the sentence but must keep their numbers.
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
    // The third argument is the translator's disambiguation: a bare "f" would otherwise share one
    // entry with any other "f" in this context.
    return QString::fromStdString(
        lab::formatChi2(fit, decimal, QCoreApplication::translate("AnalysisPage", "f", "degrees of freedom").toStdString()));
}

// Why there is no fit, as a sentence of its own.
QString noFitReason(lab::FitStatus status)
{
    // Ok has no reason to give and leaves the switch for the empty string at the end. refresh()
    // asks only when the fit is not ok.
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
// The left column in design units: it ends at 26 + 420 = 446, which leaves 24 before the plot at
// 470.
constexpr int Left = 26, Width = 420;

QString pageText(const char *text)
{
    // QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens here, under the same
    // context name. Since the constants stay in the source language, calling this again after a
    // language change gives the new wording.
    return QCoreApplication::translate("AnalysisPage", text);
}
} // namespace

// The order matters: buildSelfCheck() must come before chainTabOrder() and retranslate(), as both
// use the widgets it makes. The changed signal is connected last, when there is a complete page to
// refresh.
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
    // This local E hides the function of the same name from kit, which is why the subscripted
    // energies in the formula are written kit::E.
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
        // The width is fixed because refresh() changes these texts later without placing the
        // labels again.
        l->setFixedWidth(Width);
        if (objectName)
            l->setObjectName(QString::fromLatin1(objectName));
        return l;
    };
    result_ = line(22, true, "fitResultLabel");
    table_ = line(15, false, "tableValueLabel");
    quality_ = line(15, false, "fitQualityLabel");
    range_ = line(15, false, nullptr);
    // The four arrow buttons lie in move_ at 2 * end + dir, so the upper end's right arrow is 2 *
    // 1 + 1 = 3. Their names, places and tab order all rely on this numbering.
    for (int end = 0; end < 2; ++end) {
        ends_[end] = addLabel(this, QString(), pageFont(14), Left, 0, 0, false);
        for (int dir = 0; dir < 2; ++dir) {
            auto *b = new QPushButton(dir == 0 ? QStringLiteral("◀") : QStringLiteral("▶"), this);
            b->setFont(pageFont(13, true));
            b->setGeometry(0, 0, 30, 26);
            // Inside a dialog a push button is an auto-default one, and Enter could then press it;
            // this keeps Enter from moving the range.
            b->setAutoDefault(false);
            move_[2 * end + dir] = b;
            // rangeButton0 to 3: the lower end left and right, then the upper end.
            b->setObjectName(QStringLiteral("rangeButton%1").arg(2 * end + dir));
            // Both values are captured by copy, so each button keeps its own end and direction.
            // The click changes nothing on the page itself: the range line is written in
            // refresh(), once the lab reports a moved range.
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
    // The loop variable is a reference to the pointer, so the new labels land in notes_ itself.
    for (QLabel *&note : notes_)
        note = addLabel(this, QString(), pageFont(13), 480, 0, 460, true);
    buildSelfCheck();

    chainTabOrder();
    retranslate();
    // refresh() ends in refreshSelfCheck(), so a change that touches both the series and the check
    // needs only the first branch. A change to the check alone skips the fit's texts and the plot.
    // Changes to other versions are ignored here.
    connect(lab, &ObservedLab::changed, this, [this](const LabChange &change) {
        if (change.moved(&lab::Versions::series) || change.moved(&lab::Versions::settings) || change.moved(&lab::Versions::fitRange))
            refresh();
        else if (change.moved(&lab::Versions::check))
            refreshSelfCheck();
    });
}

void AnalysisPage::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Qt sends this event when a translator is installed or removed; the base class handles it
    // first.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The texts in the language installed now, the column laid out again for
// their lengths, and what the lab holds said again.
void AnalysisPage::retranslate()
{
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Auswertung"));
    placeLabel(heading_, QCoreApplication::translate("AnalysisPage", "Auswertung: Kurie-Diagramm"), Left, 14, 0, false);
    // y runs down the left column. Each block's height is measured after its text is set, because
    // wrapped text is taller in a wordier language: with an explanation 200 high the formula goes
    // to 56 + 200 + 8 = 264.
    int y = 56;
    placeLabel(info_, pageText(KurieInfoText), Left, y, Width, true);
    y += FormScale::designGeometry(info_).height() + 8;
    formula_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet"));
    moveTo(formula_, Left + 20, y);
    y += FormScale::designGeometry(formula_).height() + 10;

    // The text is the value a screen reader must read; what it is goes in
    // the description (a name would replace the text).
    result_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Ergebnis der Anpassung"));
    // Each pair is a label and the gap below it. These labels are only moved here; their texts
    // follow in refresh() at the end.
    for (const auto &[l, gap] : std::initializer_list<std::pair<QLabel *, int>>{{result_, 4}, {table_, 2}, {quality_, 12}, {range_, 6}}) {
        moveTo(l, Left, y);
        y += FormScale::designGeometry(l).height() + gap;
    }

    const QString moveNames[4] = {QCoreApplication::translate("AnalysisPage", "Untere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Untere Grenze zu größeren Energien"),
                                  QCoreApplication::translate("AnalysisPage", "Obere Grenze zu kleineren Energien"), QCoreApplication::translate("AnalysisPage", "Obere Grenze zu größeren Energien")};
    const QString captions[2] = {QCoreApplication::translate("AnalysisPage", "untere Grenze"), QCoreApplication::translate("AnalysisPage", "obere Grenze")};
    // x runs along the row: caption, 4 units, two buttons 30 wide at steps of 32, then 14 before
    // the next caption. With a first caption 90 wide the buttons stand at 120 and 152 and the
    // second caption at 198.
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
    // The text is set before this, as the size hint measures it. 150 is the least width; a longer
    // translation widens the button and pushes the file menu along, which at the least width
    // starts at 26 + 150 + 24 = 200.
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

    // The right column starts afresh below the plot, which ends at 40 + 450 = 490.
    y = 500;
    const char *const notes[] = {ZeroCountsText, UncertaintyText};
    for (int i = 0; i < 2; ++i) {
        placeLabel(notes_[i], pageText(notes[i]), 480, y, 460, true);
        y += FormScale::designGeometry(notes_[i]).height() + 8;
    }
    // This goes before refresh(), which also ends in refreshSelfCheck(): that method reads the
    // feedback label's position, and it is set here.
    retranslateSelfCheck();
    refresh();
}

namespace {
// The panel takes the same place under the plot as the two notes, so refreshSelfCheck() shows
// either the one or the others. It ends at 498 + 186 = 684, within the page's height of 689;
// anything added to it has to fit in that.
constexpr int CheckLeft = 480, CheckTop = 498, CheckWidth = 470, CheckHeight = 186;
} // namespace

// Makes the widgets of the self-check once, without regard to whether a check is running. Texts
// that depend on the language and nearly all places come from retranslateSelfCheck(), the values
// from refreshSelfCheck().
void AnalysisPage::buildSelfCheck()
{
    checkPanel_ = new QWidget(this);
    checkPanel_->setObjectName(QStringLiteral("selfCheckPanel"));
    FormScale::setDesignGeometry(checkPanel_, QRect(CheckLeft, CheckTop, CheckWidth, CheckHeight));
    // All parts are children of the panel: their coordinates count from its corner, and hiding the
    // panel hides them together.
    QWidget *p = checkPanel_;
    checkHeading_ = addLabel(p, QString(), pageFont(15, true), 0, 0, 0, false);
    followColours(checkHeading_, lab_, [this](ColourProfile profile) { colourHeading(checkHeading_, profile); });
    checkEMaxLabel_ = addLabel(p, QStringLiteral("Emax ="), pageFont(14), 0, 0, 0, false);
    checkPlusMinus_ = addLabel(p, QStringLiteral("±"), pageFont(14), 0, 0, 0, false);
    checkUnit_ = addLabel(p, QStringLiteral("MeV"), pageFont(14), 0, 0, 0, false);
    checkNuclideLabel_ = addLabel(p, QString(), pageFont(14), 0, 0, 0, false);
    const auto field = [p](const char *name) {
        auto *f = new QDoubleSpinBox(p);
        f->setObjectName(QString::fromLatin1(name));
        f->setFont(pageFont(14));
        // The decimals come before the range because the box rounds its limits to the decimals it
        // has at that moment; the default of two could shift the upper limit.
        f->setDecimals(3);
        f->setRange(0, lab::MaxFitEnergy);
        f->setSingleStep(0.001);
        // 0 stands for no number yet (no fit, nothing typed).
        f->setSpecialValueText(QStringLiteral("–"));
        // valueChanged comes with each keystroke, so the lab has the typed number before the field
        // loses focus. This is also why refreshSelfCheck() must not write a value back that the
        // field already shows.
        f->setKeyboardTracking(true);
        return f;
    };
    checkEMax_ = field("checkEMaxField");
    checkSigma_ = field("checkSigmaField");
    // Every change is a command; the lab's value comes back (refreshSelfCheck).
    connect(checkEMax_, &QDoubleSpinBox::valueChanged, this, [this](double v) { lab_->setCheckEMax(v); });
    connect(checkSigma_, &QDoubleSpinBox::valueChanged, this, [this](double v) { lab_->setCheckUncertainty(v); });
    checkNuclide_ = new QComboBox(p);
    checkNuclide_->setObjectName(QStringLiteral("checkNuclideChoice"));
    checkNuclide_->setFont(pageFont(14));
    // Entry 0 is the prompt, with an empty id as its data; the nuclides follow, so nuclide i sits
    // at i + 1. retranslateSelfCheck() counts on this order when it sets the captions.
    checkNuclide_->addItem(QString(), QString());
    for (const model::NuclideParameters &n : model::Nuclides)
        checkNuclide_->addItem(QString(), QString::fromLatin1(n.id));
    // activated comes only from a choice by the user, not from setCurrentIndex(), so showing the
    // lab's value does not send a command back.
    connect(checkNuclide_, &QComboBox::activated, this, [this](int index) {
        lab_->setCheckNuclide(checkNuclide_->itemData(index).toString().toStdString());
    });
    const auto button = [p](const char *name) {
        auto *b = new QPushButton(p);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(pageFont(13, true));
        b->setAutoDefault(false);
        return b;
    };
    checkButton_ = button("checkButton");
    connect(checkButton_, &QPushButton::clicked, this, [this] { lab_->check(); });
    answerButton_ = button("showAnswerButton");
    connect(answerButton_, &QPushButton::clicked, this, [this] { lab_->showCheckAnswer(); });
    checkFeedback_ = addLabel(p, QStringLiteral(" "), pageFont(13, true), 0, 0, CheckWidth, true);
    checkFeedback_->setObjectName(QStringLiteral("checkFeedbackLabel"));
    checkTries_ = addLabel(p, QString(), pageFont(13), 0, 0, 0, false);
    checkTries_->setObjectName(QStringLiteral("checkTriesLabel"));
    checkAnswer_ = addLabel(p, QStringLiteral(" "), pageFont(13, true), 0, 0, CheckWidth, true);
    checkAnswer_->setObjectName(QStringLiteral("checkAnswerLabel"));
}

// Sets texts and places from left to right and top to bottom, each place resting on the measured
// width before it. It also runs while the panel is hidden, so the panel is ready when a check
// starts.
void AnalysisPage::retranslateSelfCheck()
{
    // Compact, so that it ends above the window's close button: the heading
    // with the tries beside it, the numbers, the nuclide with "Prüfen",
    // then the feedback and the answer (refreshSelfCheck).
    placeLabel(checkHeading_, QCoreApplication::translate("AnalysisPage", "Selbstkontrolle: Ihr Ergebnis prüfen"), 0, 0, 0, false);
    int y = 24;
    placeLabel(checkEMaxLabel_, QStringLiteral("Emax ="), 0, y + 3, 0, false);
    // With a caption 50 wide the first field stands at 56 and is 92 wide; the step of 96 leaves 4
    // before the plus-minus sign at 152.
    int x = FormScale::designGeometry(checkEMaxLabel_).width() + 6;
    FormScale::setDesignGeometry(checkEMax_, QRect(x, y, 92, 26));
    x += 96;
    placeLabel(checkPlusMinus_, QStringLiteral("±"), x, y + 3, 0, false);
    x += FormScale::designGeometry(checkPlusMinus_).width() + 4;
    FormScale::setDesignGeometry(checkSigma_, QRect(x, y, 92, 26));
    x += 96;
    placeLabel(checkUnit_, QStringLiteral("MeV"), x, y + 3, 0, false);
    checkEMax_->setAccessibleName(QCoreApplication::translate("AnalysisPage", "Emax in MeV"));
    checkEMax_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Aus Ihrer Anpassung übernommen; Sie können ihn ändern."));
    checkSigma_->setAccessibleName(QCoreApplication::translate("AnalysisPage", "Unsicherheit von Emax in MeV"));
    checkSigma_->setAccessibleDescription(checkEMax_->accessibleDescription());
    // With any number of tries the answer is asked for at the end of this line.
    answerButton_->setText(QCoreApplication::translate("AnalysisPage", "Lösung zeigen"));
    answerButton_->setAccessibleName(answerButton_->text());
    // Set against the panel's right edge: at the least width it covers 350 to 470, and a longer
    // text makes it grow to the left, towards the unit.
    const int answerWidth = std::max(120, designSizeHint(answerButton_).width());
    FormScale::setDesignGeometry(answerButton_, QRect(CheckWidth - answerWidth, y, answerWidth, 26));

    y += 32;
    placeLabel(checkNuclideLabel_, QCoreApplication::translate("AnalysisPage", "Nuklid:"), 0, y + 3, 0, false);
    x = FormScale::designGeometry(checkNuclideLabel_).width() + 6;
    checkNuclide_->setItemText(0, QCoreApplication::translate("AnalysisPage", "– bitte wählen –"));
    for (int i = 0; i < int(model::Nuclides.size()); ++i)
        checkNuclide_->setItemText(i + 1, nuclideCaption(model::Nuclides[std::size_t(i)]));
    checkNuclide_->setAccessibleName(QCoreApplication::translate("AnalysisPage", "Nuklid, das Sie bestimmt haben"));
    checkNuclide_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Wählen Sie das Nuklid, das zu Ihrer Messung passt."));
    // Measured after all entries have their captions, since the hint depends on the entries'
    // texts.
    const int comboWidth = std::max(190, designSizeHint(checkNuclide_).width());
    FormScale::setDesignGeometry(checkNuclide_, QRect(x, y, comboWidth, 26));
    x += comboWidth + 10;
    checkButton_->setText(QCoreApplication::translate("AnalysisPage", "Prüfen"));
    checkButton_->setAccessibleName(checkButton_->text());
    checkButton_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Emax und das Nuklid prüfen lassen"));
    FormScale::setDesignGeometry(checkButton_, QRect(x, y, std::max(90, designSizeHint(checkButton_).width()), 26));

    y += 32;
    checkFeedback_->setAccessibleDescription(QCoreApplication::translate("AnalysisPage", "Rückmeldung der Selbstkontrolle"));
    // Only the place is set, at 24 + 32 + 32 = 88. refreshSelfCheck() reads it back as the start
    // of the feedback and the answer, so the move has to come before that call.
    moveTo(checkFeedback_, 0, y);
    refreshSelfCheck();
}

// Copies the lab's check state into the panel without sending commands back, and tells assistive
// technology about news. It can be called at any time and any number of times; the announced
// members keep the same news from being spoken twice.
void AnalysisPage::refreshSelfCheck()
{
    const lab::Experiment &e = lab_->experiment();
    const lab::SelfCheckState &c = e.state().check;
    const bool runs = e.checkRuns();
    checkPanel_->setVisible(runs);
    for (QLabel *note : notes_)
        note->setVisible(!runs);
    // With no check running the memory of what was announced is cleared, so the first result of
    // the next check is spoken even if its number of tries matches the last one.
    if (!runs) {
        announcedTries_ = 0;
        announcedResult_ = announcedAnswer_ = false;
        return;
    }
    const QLocale locale;
    const lab::CheckEntry entry = e.checkEntry();
    // A value that is not finite becomes the minimum, 0, which the field shows as a dash; others
    // are held within the range. Signals are blocked because the field rounds: an entry of 0.76349
    // is displayed as 0.763, and that must not go back to the lab as if it had been typed.
    const auto show = [](QDoubleSpinBox *f, double v) {
        const double shown = std::isfinite(v) ? std::clamp(v, f->minimum(), f->maximum()) : f->minimum();
        if (f->value() != shown) {
            const QSignalBlocker quiet(f);
            f->setValue(shown);
        }
    };
    show(checkEMax_, entry.eMax);
    show(checkSigma_, entry.sigma);
    // findData() gives -1 for an id that is not in the list; max() turns that into 0, the prompt.
    const int index = std::max(0, checkNuclide_->findData(QString::fromStdString(entry.nuclide)));
    if (checkNuclide_->currentIndex() != index) {
        const QSignalBlocker quiet(checkNuclide_);
        checkNuclide_->setCurrentIndex(index);
    }
    const std::optional<int> left = c.triesLeft();
    // No value in left means no limit. With 0 tries left the inputs are locked even if the check
    // is not finished; a finished check locks them whatever is left.
    const bool open = !c.finished() && (!left || *left > 0);
    for (QWidget *w : std::initializer_list<QWidget *>{checkEMax_, checkSigma_, checkNuclide_, checkButton_})
        w->setEnabled(open);
    // The answer can be asked for only with unlimited tries, and the button goes once the answer
    // is shown.
    answerButton_->setVisible(c.tries == lab::CheckTries::Any && !c.answerShown);

    // The tries at the end of the heading's line; the feedback and the
    // answer one below the other, each as long as it is.
    placeLabel(checkTries_, kit::checkTriesText(c), 0, 2, 0, false);
    // The label had to be placed with its text first, because its width decides where it starts:
    // 80 wide, it goes to 470 - 80 = 390.
    moveTo(checkTries_, CheckWidth - FormScale::designGeometry(checkTries_).width(), 2);
    // The start is read back from the label, and the label is placed at that same y again, so
    // repeated calls do not drift. A feedback 20 high puts the answer at 88 + 20 + 2 = 110;
    // without feedback the answer starts at 88 itself.
    int y = FormScale::designGeometry(checkFeedback_).y();
    checkFeedback_->setVisible(c.result.has_value());
    if (c.result) {
        placeLabel(checkFeedback_, kit::checkFeedback(*c.result), 0, y, CheckWidth, true);
        y += FormScale::designGeometry(checkFeedback_).height() + 2;
    }
    checkAnswer_->setVisible(c.answerShown);
    if (c.answerShown)
        placeLabel(checkAnswer_, kit::checkAnswerText(*e.state().nuclide, locale), 0, y, CheckWidth, true);

    // A try judged, or the answer shown: said at once, as the end of a
    // measurement is.
    const bool judged = c.result && (c.triesUsed != announcedTries_ || !announcedResult_);
    // Both flags compare with the last pass: going from one try to two is news, while a language
    // change with the same result and count stays silent. The memory is updated right after,
    // whether or not anything is spoken.
    const bool answered = c.answerShown && !announcedAnswer_;
    announcedTries_ = c.triesUsed;
    announcedResult_ = c.result.has_value();
    announcedAnswer_ = c.answerShown;
    if (judged || answered) {
        // If both are new in the same pass, only the answer is announced.
        QLabel *said = answered ? checkAnswer_ : checkFeedback_;
        QAccessibleEvent alert(said, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString AnalysisPage::resultText(const lab::Analysis &a)
{
    return a.fit.ok() ? labText(lab::formatEMax(a.fit, decimalCharacter(QLocale())))
                      : QCoreApplication::translate("AnalysisPage", "Emax: keine Anpassung");
}

// Qt builds the chain from pairs, so each call must start with the widget the one before ended on.
// The first and last widgets here must agree with firstFocusable() and lastFocusable().
void AnalysisPage::chainTabOrder()
{
    setTabOrder(plot_, move_[0]);
    for (int i = 1; i < 4; ++i)
        setTabOrder(move_[i - 1], move_[i]);
    setTabOrder(move_[3], reset_);
    setTabOrder(reset_, file_);
    setTabOrder(file_, checkEMax_);
    setTabOrder(checkEMax_, checkSigma_);
    setTabOrder(checkSigma_, checkNuclide_);
    setTabOrder(checkNuclide_, checkButton_);
    setTabOrder(checkButton_, answerButton_);
}

// Hidden or disabled ones are passed over by the keyboard.
QWidget *AnalysisPage::lastFocusable() const
{
    return answerButton_;
}

QWidget *AnalysisPage::firstFocusable() const
{
    return plot_;
}

void AnalysisPage::refresh()
{
    const char d = decimalCharacter(QLocale());
    const lab::Analysis &a = lab_->experiment().analysis();
    // Used only when the preparation is not hidden; it must then point to a nuclide.
    const model::NuclideParameters *n = lab_->state().nuclide;
    // Without a fit the reason goes on the smaller line below: the result
    // line has room for a number, not a sentence.
    result_->setText(resultText(a));
    // For a hidden preparation neither the name nor the table value may appear, as they are what
    // the user is to find. Otherwise Emax has four significant digits, so 1.23456 reads 1.235.
    if (lab_->state().options.hidden)
        table_->setText(QCoreApplication::translate("AnalysisPage", "Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“."));
    else
        table_->setText(QCoreApplication::translate("AnalysisPage", "Tabellenwert für %1: Emax = %2 MeV (grüne Marke)")
                            .arg(QString::fromUtf8(n->id), QLocale().toString(n->EMax, 'g', 4)));
    quality_->setText(a.fit.ok() ? chi2Text(a.fit, d) : noFitReason(a.fit.status));
    // One usable point is enough for the range to be shown and moved, though a fit needs two: the
    // buttons can be enabled while the line above still says why there is no fit.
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
    // update() only schedules the repaint, so several refreshes in a row lead to one painting.
    plot_->update();
    // The check's numbers can be taken from the fit, so the panel follows every refresh of it.
    refreshSelfCheck();
}

} // namespace pages

/*
 * Sends what the user enters in a block of fields and buttons to the lab as commands, and shows
 * the lab's state in those same controls. The state is the authority: an edit goes out as a
 * command, and refresh() then writes the lab's values back with the controls' signals blocked, so
 * that showing a value doesn't send it again. The constructor creates the controls without
 * captions; retranslate() fills them in, lays out the rows and ends in refresh(). Later calls to
 * refresh() come from the lab's change signal, from a language change and from a scan plan that
 * the lab turns down.
 */
#include "labtools.h"

#include "experiment.h"
#include "formscale.h"
#include "lessonlocks.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace pages {

using namespace kit;

namespace {

// Places w at x,y in design pixels with its preferred size (at least width
// w) and gives the x after it.
int place(QWidget *w, int x, int y, int width = 0)
{
    const int wide = std::max(width, designSizeHint(w).width());
    FormScale::setDesignGeometry(w, QRect(x, y, wide, 24));
    // The 6 is the gap to the next control: one 80 px wide at x = 100 gives 186.
    return x + wide + 6;
}

QLabel *text(QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setFont(pageFont(13, bold));
    return l;
}

// A spin box as wide as its numbers need, at least `width`.
QSpinBox *spin(QWidget *parent, int lo, int hi, int width, const QString &suffix = {})
{
    auto *b = new QSpinBox(parent);
    b->setFont(pageFont(13));
    b->setRange(lo, hi);
    b->setSuffix(suffix);
    b->setGeometry(0, 0, std::max(width, b->sizeHint().width()), 24);
    return b;
}

QPushButton *button(QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setFont(pageFont(13));
    // Inside a dialog, Qt makes push buttons auto-default, and Enter typed in a spin box could
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

void name(QPushButton *b, const QString &caption, const QString &description)
{
    b->setText(caption);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(description);
}

} // namespace

// Ranges and combo entries are set before any signal is connected, because both can change a
// control's value and would otherwise send a plan to the lab while the controls are still being
// built. The first refresh(), reached through retranslate(), needs every control to exist.
LabTools::LabTools(ObservedLab *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    title_ = text(this, true);
    fromLabel_ = text(this);
    from_ = spin(this, lab::FirstPosition, lab::LastPosition, 64);
    toLabel_ = text(this);
    to_ = spin(this, lab::FirstPosition, lab::LastPosition, 64);
    stepLabel_ = text(this);
    // The step starts at 1, so a step of zero can't be entered. Nothing here compares the two ends
    // of the range; planScan() gives the verdict on the plan as a whole.
    step_ = spin(this, 1, lab::LastPosition, 56);

    fieldRange_ = text(this);
    // This line gets its place once, since it spans the full width in any language; the controls
    // in the other rows are placed by retranslate().
    fieldRange_->setGeometry(0, 28, 540, 18);

    time_ = new QComboBox(this);
    time_->setFont(pageFont(13));
    // Blank entries, one for each of lab::MeasuringTimes and in the same order: retranslate() only
    // rewrites existing entries, and the index is what the plan stores as timeOption.
    for (std::size_t i = 0; i < std::size(lab::MeasuringTimes); ++i)
        time_->addItem(QString());
    speed_ = new QComboBox(this);
    speed_->setFont(pageFont(13));
    // Entry 0 is real time and entry 1 is fast; planChanged below and refresh() both rely on this
    // order.
    speed_->addItems({QString(), QString()});
    start_ = button(this);
    stop_ = button(this);
    cancel_ = button(this);
    status_ = text(this);
    status_->setObjectName(QStringLiteral("scanStatusLabel"));

    background_ = new QCheckBox(this);
    background_->setFont(pageFont(13));
    rate_ = new QDoubleSpinBox(this);
    rate_->setFont(pageFont(13));
    rate_->setRange(0, lab::MaxBackgroundRate);
    rate_->setDecimals(2);
    rate_->setSingleStep(0.1);
    rate_->setSuffix(QStringLiteral(" 1/s"));
    rate_->setGeometry(0, 0, std::max(86, rate_->sizeHint().width()), 24);
    measure_ = button(this);
    forLabel_ = text(this);
    seconds_ = spin(this, 1, lab::MaxBackgroundSeconds, 70, QStringLiteral(" s"));
    // The rows start at 0, 28, 50 and 82; the last is 24 high and ends at 106. SeriesPage puts
    // this widget at y = 468, so it ends at 576, just above the page's buttons at 584.
    setFixedSize(540, 108);
    // Names by role, for finding the controls from outside.
    const std::pair<QWidget *, const char *> named[] = {
        {from_, "scanFromBox"}, {to_, "scanToBox"}, {step_, "scanStepBox"}, {time_, "scanTimeBox"},
        {speed_, "scanSpeedBox"}, {start_, "startScanButton"}, {stop_, "stopScanButton"},
        {cancel_, "cancelScanButton"}, {background_, "backgroundCheckBox"}, {rate_, "backgroundRateBox"},
        {measure_, "measureBackgroundButton"}, {seconds_, "backgroundSecondsBox"}};
    for (const auto &[w, name] : named)
        w->setObjectName(QString::fromLatin1(name));

    // Each field is a command on the lab; what it shows comes back as state.
    const auto planChanged = [this] {
        // The plan is gathered from all five fields whichever one changed, so the lab judges a
        // complete plan. If it returns false, refresh() puts the fields back to the plan the state
        // still holds.
        lab::ScanSettings plan;
        plan.from = from_->value();
        plan.to = to_->value();
        plan.step = step_->value();
        plan.timeOption = time_->currentIndex();
        plan.fast = speed_->currentIndex() == 1;
        if (!lab_->planScan(plan))
            refresh();
    };
    // By Qt's default a spin box reports each value while it is being typed, so intermediate
    // numbers are submitted as plans too.
    for (QSpinBox *b : {from_, to_, step_})
        connect(b, &QSpinBox::valueChanged, this, planChanged);
    for (QComboBox *b : {time_, speed_})
        connect(b, &QComboBox::currentIndexChanged, this, planChanged);
    connect(seconds_, &QSpinBox::valueChanged, lab_, [this](int seconds) { lab_->setBackgroundSeconds(seconds); });
    connect(start_, &QPushButton::clicked, lab_, [this] { lab_->startScan(); });
    connect(stop_, &QPushButton::clicked, lab_, &ObservedLab::stopScanAfterPoint);
    connect(cancel_, &QPushButton::clicked, lab_, &ObservedLab::cancelScan);
    // The switch and the rate go out together, so changing one passes on the other as it stands.
    const auto backgroundChanged = [this] { lab_->setBackground(background_->isChecked(), rate_->value()); };
    connect(background_, &QCheckBox::toggled, this, backgroundChanged);
    connect(rate_, &QDoubleSpinBox::valueChanged, this, backgroundChanged);
    connect(measure_, &QPushButton::clicked, lab_, [this] { lab_->startBackgroundMeasurement(); });

    chainTabOrder();
    retranslate();
    // Other changes of the lab are ignored here. A new part of the state shown by refresh() needs
    // its version listed in this condition, or the controls keep showing the old value.
    connect(lab_, &ObservedLab::changed, this, [this](const LabChange &change) {
        if (change.moved(&lab::Versions::scan) || change.moved(&lab::Versions::settings) || change.moved(&lab::Versions::measurement)
            || change.moved(&lab::Versions::plan) || change.moved(&Presentation::hidden))
            refresh();
    });
}

// Qt sends LanguageChange when a translator is installed or removed.
void LabTools::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The captions in the language installed now, each control placed after the
// one before it for their lengths; what the fields hold stays.
void LabTools::retranslate()
{
    setAccessibleName(QCoreApplication::translate("LabTools", "Automatische Messreihe und Nullrate"));
    title_->setText(QCoreApplication::translate("LabTools", "Automatische Messreihe:"));
    fromLabel_->setText(QCoreApplication::translate("LabTools", "Stellung von"));
    toLabel_->setText(QCoreApplication::translate("LabTools", "bis"));
    stepLabel_->setText(QCoreApplication::translate("LabTools", "Schritt"));
    from_->setAccessibleName(QCoreApplication::translate("LabTools", "Messreihe ab Stellung"));
    to_->setAccessibleName(QCoreApplication::translate("LabTools", "Messreihe bis Stellung"));
    step_->setAccessibleName(QCoreApplication::translate("LabTools", "Schrittweite der Stellung"));
    int x = 0;
    // The list order is the order from left to right: each control starts where the one before it
    // ended, so a longer caption pushes the rest of the row along.
    for (QWidget *w : std::initializer_list<QWidget *>{title_, fromLabel_, from_, toLabel_, to_, stepLabel_, step_})
        x = place(w, x, 0);

    for (int i = 0; i < time_->count(); ++i)
        time_->setItemText(i, QCoreApplication::translate("LabTools", "%1 s je Punkt").arg(lab::MeasuringTimes[std::size_t(i)].seconds));
    time_->setAccessibleName(QCoreApplication::translate("LabTools", "Messzeit je Punkt"));
    speed_->setItemText(0, QCoreApplication::translate("LabTools", "Echtzeit"));
    speed_->setItemText(1, QCoreApplication::translate("LabTools", "Zeitraffer"));
    speed_->setAccessibleName(QCoreApplication::translate("LabTools", "Tempo der Messreihe"));
    // On Linux a combo box reports its current item as its name and finds
    // its label through a buddy, which these have not: the description
    // carries what they choose.
    for (QComboBox *box : {time_, speed_})
        box->setAccessibleDescription(box->accessibleName());
    name(start_, QCoreApplication::translate("LabTools", "Starten"), QCoreApplication::translate("LabTools", "Automatische Messreihe starten"));
    name(stop_, QCoreApplication::translate("LabTools", "Beenden"), QCoreApplication::translate("LabTools", "Nach dem laufenden Punkt aufhören"));
    name(cancel_, QCoreApplication::translate("LabTools", "Abbrechen"), QCoreApplication::translate("LabTools", "Sofort aufhören; der angefangene Punkt wird verworfen"));
    x = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{time_, speed_, start_, stop_, cancel_})
        x = place(w, x, 50);
    // The status takes what the buttons leave of the 540 px: with x = 400 it is 140 wide.
    FormScale::setDesignGeometry(status_, QRect(x, 50, 540 - x, 24));

    background_->setText(QCoreApplication::translate("LabTools", "Nullrate"));
    background_->setAccessibleName(QCoreApplication::translate("LabTools", "Nullrate einschalten"));
    rate_->setAccessibleName(QCoreApplication::translate("LabTools", "Nullrate in 1/s"));
    name(measure_, QCoreApplication::translate("LabTools", "Nullrate messen"), QCoreApplication::translate("LabTools", "Ohne Präparat messen: nur die Nullrate, als eigene Zeile"));
    forLabel_->setText(QCoreApplication::translate("LabTools", "für"));
    seconds_->setAccessibleName(QCoreApplication::translate("LabTools", "Dauer der Nullratenmessung in s"));
    x = place(background_, 0, 82);
    x = place(rate_, x, 82);
    // The extra 8 widens the gap before this button from 6 to 14 px, setting it apart from the
    // rate.
    x = place(measure_, x + 8, 82);
    x = place(forLabel_, x, 82);
    place(seconds_, x, 82);
    // Needed last: the status and field range texts are made in refresh(), and the start button's
    // description, just reset above, gets its lock reason back there.
    refresh();
}

// Links the controls pairwise, 12 controls in 11 links. The first and last entries must stay the
// ones fromBox() and lastFocusable() return, because SeriesPage joins its table and its copy
// button to them.
void LabTools::chainTabOrder()
{
    QWidget *order[] = {from_, to_, step_, time_, speed_, start_, stop_, cancel_, background_, rate_, measure_, seconds_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget *LabTools::lastFocusable() const
{
    return seconds_;
}

// Takes the two ends from the stored plan, not from the boxes, so a plan the lab turned down never
// shows here. Numbers have four decimals in the current locale: 0.05 reads 0,0500 in German.
void LabTools::showFieldRange()
{
    const lab::Experiment &e = lab_->experiment();
    fieldRange_->setText(QCoreApplication::translate("LabTools", "Flussdichte B von %1 T bis %2 T")
                             .arg(QLocale().toString(e.fluxDensityAt(e.state().scanPlan.from), 'f', 4),
                                  QLocale().toString(e.fluxDensityAt(e.state().scanPlan.to), 'f', 4)));
}

void LabTools::refresh()
{
    const lab::ExperimentState &s = lab_->state();
    const bool scanning = s.scan.active;
    // What a lesson hides is gone.
    const HiddenParts &hidden = lab_->presentation().hidden;
    for (QWidget *w : std::initializer_list<QWidget *>{title_, fromLabel_, from_, toLabel_, to_, stepLabel_, step_, fieldRange_,
                                                       time_, speed_, start_, stop_, cancel_, status_})
        w->setVisible(!hidden.scan);
    for (QWidget *w : std::initializer_list<QWidget *>{background_, rate_, measure_, forLabel_, seconds_})
        w->setVisible(!hidden.background);
    // A scan moves the field and the measuring time: a lesson that locked
    // either locked the scan with it.
    const bool scanLocked = s.locks.field || s.locks.time;
    for (QWidget *w : std::initializer_list<QWidget *>{from_, to_, step_})
        kit::showLocked(w, scanLocked);
    // The combo boxes pass their accessible name along, the same text that retranslate() gives
    // them as description.
    for (QComboBox *box : {time_, speed_})
        kit::showLocked(box, scanLocked, box->accessibleName());
    start_->setEnabled(!scanning && !scanLocked);
    start_->setToolTip(scanLocked ? kit::lockedReason() : QString());
    // The description is built from the plain text each time, so repeated refreshes don't add the
    // lock reason twice and unlocking removes it.
    const QString startSays = QCoreApplication::translate("LabTools", "Automatische Messreihe starten");
    start_->setAccessibleDescription(scanLocked ? startSays + QLatin1String(". ") + kit::lockedReason() : startSays);
    // Once stopAfterPoint is set, this button is disabled, while cancelling stays possible for as
    // long as the scan is active.
    stop_->setEnabled(scanning && !s.scan.stopAfterPoint);
    cancel_->setEnabled(scanning);
    // The point being measured is one more than those done: with 3 of 10 done it reads "Punkt 4
    // von 10". Without an active scan, positions still in the state mean that one has run, and the
    // number done is shown.
    if (scanning)
        status_->setText(QCoreApplication::translate("LabTools", "Punkt %1 von %2").arg(s.scan.done + 1).arg(s.scan.positions.size()));
    else if (!s.scan.positions.empty())
        status_->setText(QCoreApplication::translate("LabTools", "%1 Punkte gemessen").arg(s.scan.done));
    else
        status_->clear();
    // Writes a value only if the control differs, and with its signals blocked. Otherwise, going
    // from a plan of 5 to 10 to one of 8 to 12, setting the first box would at once submit 8 with
    // the old 10, before the second box was updated.
    const auto show = [](auto *box, auto value, auto setter, auto getter) {
        if ((box->*getter)() != value) {
            const QSignalBlocker quiet(box);
            (box->*setter)(value);
        }
    };
    const lab::ScanSettings &plan = s.scanPlan;
    show(from_, plan.from, &QSpinBox::setValue, &QSpinBox::value);
    show(to_, plan.to, &QSpinBox::setValue, &QSpinBox::value);
    show(step_, plan.step, &QSpinBox::setValue, &QSpinBox::value);
    show(time_, plan.timeOption, &QComboBox::setCurrentIndex, &QComboBox::currentIndex);
    show(speed_, plan.fast ? 1 : 0, &QComboBox::setCurrentIndex, &QComboBox::currentIndex);
    show(seconds_, s.backgroundSeconds, &QSpinBox::setValue, &QSpinBox::value);
    show(background_, s.options.background, &QCheckBox::setChecked, &QCheckBox::isChecked);
    show(rate_, s.options.backgroundRate, &QDoubleSpinBox::setValue, &QDoubleSpinBox::value);
    // Measuring needs the background switched on and no scan under way; its duration needs only
    // the former, so it can be changed during a scan.
    measure_->setEnabled(s.options.background && !scanning);
    seconds_->setEnabled(s.options.background);
    showFieldRange();
}

} // namespace pages

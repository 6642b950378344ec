#include "labtools.h"

#include "experiment.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace pages {

using namespace kit;

namespace {

// Places w at x,y with its preferred size (at least width w) and gives the x after it.
int place(QWidget *w, int x, int y, int width = 0)
{
    if (!qobject_cast<QLabel *>(w))  // labels bring their own font
        w->setFont(pageFont(13));
    const QSize s = w->sizeHint();
    w->setGeometry(x, y, std::max(width, s.width()), 24);
    return x + w->width() + 6;
}

QLabel *text(QWidget *parent, const QString &t, bool bold = false)
{
    auto *l = new QLabel(t, parent);
    l->setFont(pageFont(13, bold));
    return l;
}

QSpinBox *spin(QWidget *parent, int lo, int hi, const QString &name)
{
    auto *b = new QSpinBox(parent);
    b->setRange(lo, hi);
    b->setAccessibleName(name);
    return b;
}

QPushButton *button(QWidget *parent, const QString &caption, const QString &description)
{
    auto *b = new QPushButton(caption, parent);
    b->setAccessibleName(caption);
    b->setAccessibleDescription(description);
    b->setAutoDefault(false);
    return b;
}

} // namespace

LabTools::LabTools(ObservedLab *lab, QWidget *parent) : QWidget(parent), lab_(lab)
{
    setAccessibleName(QCoreApplication::translate("LabTools", "Automatische Messreihe und Nullrate"));
    int x = place(text(this, QCoreApplication::translate("LabTools", "Automatische Messreihe:"), true), 0, 0);
    x = place(text(this, QCoreApplication::translate("LabTools", "Stellung von")), x, 0);
    from_ = spin(this, lab::FirstPosition, lab::LastPosition, QCoreApplication::translate("LabTools", "Messreihe ab Stellung"));
    x = place(from_, x, 0, 64);
    x = place(text(this, QCoreApplication::translate("LabTools", "bis")), x, 0);
    to_ = spin(this, lab::FirstPosition, lab::LastPosition, QCoreApplication::translate("LabTools", "Messreihe bis Stellung"));
    x = place(to_, x, 0, 64);
    x = place(text(this, QCoreApplication::translate("LabTools", "Schritt")), x, 0);
    step_ = spin(this, 1, lab::LastPosition, QCoreApplication::translate("LabTools", "Schrittweite der Stellung"));
    place(step_, x, 0, 56);

    fieldRange_ = text(this, QString());
    fieldRange_->setGeometry(0, 28, 540, 18);

    time_ = new QComboBox(this);
    for (const auto &t : lab::MeasuringTimes)
        time_->addItem(QCoreApplication::translate("LabTools", "%1 s je Punkt").arg(t.seconds));
    time_->setAccessibleName(QCoreApplication::translate("LabTools", "Messzeit je Punkt"));
    x = place(time_, 0, 50);
    speed_ = new QComboBox(this);
    speed_->addItems({QCoreApplication::translate("LabTools", "Echtzeit"), QCoreApplication::translate("LabTools", "Zeitraffer")});
    speed_->setAccessibleName(QCoreApplication::translate("LabTools", "Tempo der Messreihe"));
    // On Linux a combo box reports its current item as its name and finds
    // its label through a buddy, which these have not: the description
    // carries what they choose.
    for (QComboBox *box : {time_, speed_})
        box->setAccessibleDescription(box->accessibleName());
    x = place(speed_, x, 50);
    start_ = button(this, QCoreApplication::translate("LabTools", "Starten"), QCoreApplication::translate("LabTools", "Automatische Messreihe starten"));
    x = place(start_, x, 50);
    stop_ = button(this, QCoreApplication::translate("LabTools", "Beenden"), QCoreApplication::translate("LabTools", "Nach dem laufenden Punkt aufhören"));
    x = place(stop_, x, 50);
    cancel_ = button(this, QCoreApplication::translate("LabTools", "Abbrechen"),
                     QCoreApplication::translate("LabTools", "Sofort aufhören; der angefangene Punkt wird verworfen"));
    x = place(cancel_, x, 50);
    status_ = text(this, QString());
    status_->setObjectName(QStringLiteral("scanStatusLabel"));
    status_->setGeometry(x, 50, 540 - x, 24);

    background_ = new QCheckBox(QCoreApplication::translate("LabTools", "Nullrate"), this);
    background_->setAccessibleName(QCoreApplication::translate("LabTools", "Nullrate einschalten"));
    x = place(background_, 0, 82);
    rate_ = new QDoubleSpinBox(this);
    rate_->setRange(0, lab::MaxBackgroundRate);
    rate_->setDecimals(2);
    rate_->setSingleStep(0.1);
    rate_->setSuffix(QStringLiteral(" 1/s"));
    rate_->setAccessibleName(QCoreApplication::translate("LabTools", "Nullrate in 1/s"));
    x = place(rate_, x, 82, 86);
    measure_ = button(this, QCoreApplication::translate("LabTools", "Nullrate messen"),
                      QCoreApplication::translate("LabTools", "Ohne Präparat messen: nur die Nullrate, als eigene Zeile"));
    x = place(measure_, x + 8, 82);
    x = place(text(this, QCoreApplication::translate("LabTools", "für")), x, 82);
    seconds_ = spin(this, 1, lab::MaxBackgroundSeconds, QCoreApplication::translate("LabTools", "Dauer der Nullratenmessung in s"));
    seconds_->setSuffix(QStringLiteral(" s"));
    place(seconds_, x, 82, 70);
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
        lab::ScanSettings plan;
        plan.from = from_->value();
        plan.to = to_->value();
        plan.step = step_->value();
        plan.timeOption = time_->currentIndex();
        plan.fast = speed_->currentIndex() == 1;
        if (!lab_->planScan(plan))
            refresh();
    };
    for (QSpinBox *b : {from_, to_, step_})
        connect(b, &QSpinBox::valueChanged, this, planChanged);
    for (QComboBox *b : {time_, speed_})
        connect(b, &QComboBox::currentIndexChanged, this, planChanged);
    connect(seconds_, &QSpinBox::valueChanged, lab_, [this](int seconds) { lab_->setBackgroundSeconds(seconds); });
    connect(start_, &QPushButton::clicked, lab_, [this] { lab_->startScan(); });
    connect(stop_, &QPushButton::clicked, lab_, &ObservedLab::stopScanAfterPoint);
    connect(cancel_, &QPushButton::clicked, lab_, &ObservedLab::cancelScan);
    const auto backgroundChanged = [this] { lab_->setBackground(background_->isChecked(), rate_->value()); };
    connect(background_, &QCheckBox::toggled, this, backgroundChanged);
    connect(rate_, &QDoubleSpinBox::valueChanged, this, backgroundChanged);
    connect(measure_, &QPushButton::clicked, lab_, [this] { lab_->startBackgroundMeasurement(); });

    chainTabOrder();
    refresh();
    connect(lab_, &ObservedLab::changed, this, [this](const lab::Versions &before, const lab::Versions &now) {
        if (now.scan != before.scan || now.settings != before.settings || now.measurement != before.measurement
            || now.plan != before.plan)
            refresh();
    });
}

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
    start_->setEnabled(!scanning);
    stop_->setEnabled(scanning && !s.scan.stopAfterPoint);
    cancel_->setEnabled(scanning);
    if (scanning)
        status_->setText(QCoreApplication::translate("LabTools", "Punkt %1 von %2").arg(s.scan.done + 1).arg(s.scan.positions.size()));
    else if (!s.scan.positions.empty())
        status_->setText(QCoreApplication::translate("LabTools", "%1 Punkte gemessen").arg(s.scan.done));
    else
        status_->clear();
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
    measure_->setEnabled(s.options.background && !scanning);
    seconds_->setEnabled(s.options.background);
    showFieldRange();
}

} // namespace pages

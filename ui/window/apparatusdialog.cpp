#include "apparatusdialog.h"

#include "observedlab.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A field in the unit the dialog shows: value = lab value * scale.
QDoubleSpinBox *field(double min, double max, double scale, int decimals, double step, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(min * scale, max * scale);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setKeyboardTracking(false);  // a command per finished value, not per key
    return box;
}

} // namespace

ApparatusDialog::ApparatusDialog(ObservedLab *lab, QWidget *parent) : QDialog(parent), lab_(lab)
{
    using S = lab::ApparatusSettings;
    setObjectName(QStringLiteral("apparatusDialog"));
    setWindowTitle(tr("Apparatur"));
    auto *layout = new QVBoxLayout(this);
    ideal_ = new QRadioButton(tr("ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt"), this);
    real_ = new QRadioButton(tr("reale Apparatur: wie ein Schulgerät mit Zählrohr"), this);
    layout->addWidget(ideal_);
    layout->addWidget(real_);

    auto *form = new QFormLayout;
    window_ = field(0, lab::MaxWindowThickness, 1, 1, 0.5, this);
    width_ = field(lab::MinMomentumWidth, lab::MaxMomentumWidth, 100, 1, 0.5, this);
    deadTime_ = field(0, lab::MaxDeadTime, 1e6, 0, 10, this);
    activity_ = field(lab::MinActivity, lab::MaxActivity, 1, 0, 10, this);
    const QLocale locale;
    const auto row = [&](const QString &label, QDoubleSpinBox *box, double standard, int decimals) {
        box->setSuffix(QString());
        auto *line = new QWidget(this);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box);
        h->addWidget(new QLabel(tr("Standard: %1").arg(locale.toString(standard, 'f', decimals)), line));
        form->addRow(label, line);
        box->setAccessibleName(label);
    };
    row(tr("Zählrohrfenster (Glimmer) in mg/cm²"), window_, S::DefaultWindowThickness, 1);
    row(tr("Impulsfenster Δp/p in %"), width_, S::DefaultMomentumWidth * 100, 1);
    row(tr("Totzeit des Zählrohrs in µs"), deadTime_, S::DefaultDeadTime * 1e6, 0);
    row(tr("Aktivität des Präparats in kBq"), activity_, S::DefaultActivity, 0);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *defaults = buttons->addButton(tr("Standardwerte"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("apparatusDefaults"));
    buttons->addButton(QDialogButtonBox::Close);
    // Return in a field finishes its value; it presses no button.
    for (QAbstractButton *b : buttons->buttons())
        if (auto *push = qobject_cast<QPushButton *>(b))
            push->setAutoDefault(false);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(defaults, &QPushButton::clicked, this, [this] {
        lab::ApparatusSettings s = lab_->state().apparatus;
        s.restoreDefaults();
        lab_->setApparatus(s);
    });
    for (QRadioButton *b : {ideal_, real_})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                apply();
        });
    for (QDoubleSpinBox *b : {window_, width_, deadTime_, activity_})
        connect(b, &QDoubleSpinBox::valueChanged, this, &ApparatusDialog::apply);

    showSettings(lab_->state().apparatus);
    connect(lab_, &ObservedLab::changed, this, [this](const lab::Versions &before, const lab::Versions &now) {
        if (now.settings != before.settings)
            showSettings(lab_->state().apparatus);
    });
}

void ApparatusDialog::showSettings(const lab::ApparatusSettings &s)
{
    const QSignalBlocker blocks[] = {QSignalBlocker(ideal_), QSignalBlocker(real_), QSignalBlocker(window_),
                                     QSignalBlocker(width_), QSignalBlocker(deadTime_), QSignalBlocker(activity_)};
    (s.real() ? real_ : ideal_)->setChecked(true);
    window_->setValue(s.windowThickness);
    width_->setValue(s.momentumWidth * 100);
    deadTime_->setValue(s.deadTime * 1e6);
    activity_->setValue(s.activity);
    for (QDoubleSpinBox *b : {window_, width_, deadTime_, activity_})
        b->setEnabled(s.real());
}

void ApparatusDialog::apply()
{
    lab::ApparatusSettings s = lab_->state().apparatus;
    s.kind = real_->isChecked() ? lab::ApparatusKind::Real : lab::ApparatusKind::Ideal;
    s.windowThickness = window_->value();
    s.momentumWidth = width_->value() / 100;
    s.deadTime = deadTime_->value() / 1e6;
    s.activity = activity_->value();
    // The fields keep to the lab's ranges; were a value refused, the dialog
    // shows again what the lab holds.
    if (!lab_->setApparatus(s))
        showSettings(lab_->state().apparatus);
}

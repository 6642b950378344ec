#include "apparatusdialog.h"

#include "observedlab.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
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
    setObjectName(QStringLiteral("apparatusDialog"));
    auto *layout = new QVBoxLayout(this);
    ideal_ = new QRadioButton(this);
    real_ = new QRadioButton(this);
    layout->addWidget(ideal_);
    layout->addWidget(real_);

    auto *form = new QFormLayout;
    window_ = field(0, lab::MaxWindowThickness, 1, 1, 0.5, this);
    width_ = field(lab::MinMomentumWidth, lab::MaxMomentumWidth, 100, 1, 0.5, this);
    deadTime_ = field(0, lab::MaxDeadTime, 1e6, 0, 10, this);
    activity_ = field(lab::MinActivity, lab::MaxActivity, 1, 0, 10, this);
    for (int i = 0; i < 4; ++i) {
        QDoubleSpinBox *box = fields()[i];
        auto *line = new QWidget(this);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box);
        standards_[i] = new QLabel(line);
        h->addWidget(standards_[i]);
        labels_[i] = new QLabel(this);
        form->addRow(labels_[i], line);
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *defaults = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    defaults_ = defaults;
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

    retranslate();
    showSettings(lab_->state().apparatus);
    connect(lab_, &ObservedLab::changed, this, [this](const LabChange &change) {
        if (change.moved(&lab::Versions::settings))
            showSettings(lab_->state().apparatus);
    });
}

void ApparatusDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

std::array<QDoubleSpinBox *, 4> ApparatusDialog::fields() const
{
    return {window_, width_, deadTime_, activity_};
}

// Its texts in the language installed now; the values in the fields, also
// one being typed, stay.
void ApparatusDialog::retranslate()
{
    using S = lab::ApparatusSettings;
    setWindowTitle(tr("Apparatur"));
    ideal_->setText(tr("ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt"));
    real_->setText(tr("reale Apparatur: wie ein Schulgerät mit Zählrohr"));
    const struct {
        QString label;
        double standard;
        int decimals;
    } rows[] = {
        {tr("Zählrohrfenster (Glimmer) in mg/cm²"), S::DefaultWindowThickness, 1},
        {tr("Impulsfenster Δp/p in %"), S::DefaultMomentumWidth * 100, 1},
        {tr("Totzeit des Zählrohrs in µs"), S::DefaultDeadTime * 1e6, 0},
        {tr("Aktivität des Präparats in kBq"), S::DefaultActivity, 0},
    };
    const QLocale locale;
    for (int i = 0; i < 4; ++i) {
        labels_[i]->setText(rows[i].label);
        fields()[i]->setAccessibleName(rows[i].label);
        standards_[i]->setText(tr("Standard: %1").arg(locale.toString(rows[i].standard, 'f', rows[i].decimals)));
    }
    defaults_->setText(tr("Standardwerte"));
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

/*
 * Edits the lab's apparatus settings live: there is no OK step, and each finished value or choice
 * goes to the lab at once. Input travels from the widgets through apply() to setApparatus(). The
 * way back is the lab's change signal, which leads to showSettings(), so the widgets also follow
 * changes made elsewhere. The lab holds the settings; the dialog keeps no copy beyond what its
 * widgets display.
 */
#include "apparatusdialog.h"

#include "apparatusfields.h"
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

// A field in the unit the dialog shows, with the lab's range.
QDoubleSpinBox *field(const ApparatusFields::Field &f, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    // The lab's limits are multiplied into the displayed unit, while the step below is used as it
    // stands, so it already counts in that unit.
    box->setRange(f.min * f.scale, f.max * f.scale);
    box->setDecimals(f.decimals);
    box->setSingleStep(f.step);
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
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Index i ties together the box, its label, its standard text and the entry in
        // ApparatusFields::fields(); the other methods rely on this order.
        QDoubleSpinBox *box = fields_[i] = field(ApparatusFields::fields()[i], this);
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
    // Created without text, like the radio buttons and labels; retranslate() fills them all in.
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
            // Switching toggles both buttons, one off and one on; reacting only to the one turned
            // on gives a single apply() per switch.
            if (on)
                apply();
        });
    for (QDoubleSpinBox *b : fields_)
        connect(b, &QDoubleSpinBox::valueChanged, this, &ApparatusDialog::apply);

    retranslate();
    showSettings(lab_->state().apparatus);
    connect(lab_, &ObservedLab::changed, this, [this](const LabChange &change) {
        // Other changes are passed over, because refilling a box would wipe out a number still
        // being typed.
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

// Its texts in the language installed now; the values in the fields, also
// one being typed, stay.
void ApparatusDialog::retranslate()
{
    setWindowTitle(ApparatusFields::title());
    ideal_->setText(ApparatusFields::kindText(lab::ApparatusKind::Ideal));
    real_->setText(ApparatusFields::kindText(lab::ApparatusKind::Real));
    for (size_t i = 0; i < fields_.size(); ++i) {
        const ApparatusFields::Field &f = ApparatusFields::fields()[i];
        labels_[i]->setText(ApparatusFields::label(f));
        // The label is added to the row as a widget, which makes it no buddy of the box, so the
        // box needs its own name for screen readers.
        fields_[i]->setAccessibleName(ApparatusFields::label(f));
        standards_[i]->setText(ApparatusFields::standardText(f));
    }
    defaults_->setText(ApparatusFields::defaultsText());
}

void ApparatusDialog::showSettings(const lab::ApparatusSettings &s)
{
    // Without the blocks, checking a radio button would run apply() while the boxes still hold old
    // numbers, and these would overwrite the lab's.
    const QSignalBlocker blocks[] = {QSignalBlocker(ideal_), QSignalBlocker(real_), QSignalBlocker(fields_[0]),
                                     QSignalBlocker(fields_[1]), QSignalBlocker(fields_[2]), QSignalBlocker(fields_[3])};
    (s.real() ? real_ : ideal_)->setChecked(true);
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setValue(ApparatusFields::shown(ApparatusFields::fields()[i], s));
        fields_[i]->setEnabled(s.real());
    }
}

void ApparatusDialog::apply()
{
    // Starting from the lab's settings keeps whatever the dialog has no widget for.
    lab::ApparatusSettings s = lab_->state().apparatus;
    s.kind = real_->isChecked() ? lab::ApparatusKind::Real : lab::ApparatusKind::Ideal;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const ApparatusFields::Field &f = ApparatusFields::fields()[i];
        // Undoes the display scaling: with a scale of 1000, a displayed 2.5 is stored as 0.0025.
        // Disabled boxes are read too, so the numbers outlast a switch to ideal.
        s.*f.value = fields_[i]->value() / f.scale;
    }
    // The fields keep to the lab's ranges; were a value refused, the dialog
    // shows again what the lab holds.
    if (!lab_->setApparatus(s))
        showSettings(lab_->state().apparatus);
}

// The window as a view of the lab: what it shows of each change, and what a
// screen reader hears of it.

#include "unit1.h"

#include "formscale.h"
#include "lessonlocks.h"
#include "observedlab.h"
#include "pathpicture.h"
#include "unit1_controls.h"

#include <QAccessible>
#include <QLocale>

#include <cstring>

namespace {

void setTextIfChanged(QLineEdit *e, const std::string &text)
{
    const QString t = QString::fromStdString(text);
    if (e->text() != t)
        e->setText(t);
}

} // namespace

// What the picture shows and how a measurement ended, for those who cannot
// see it: the picture's description follows the state, and the end of a
// measurement is announced with its count.
QString TForm1::tubeEnergyText() const
{
    return QLocale().toString(lab_->experiment().snapshot(".").tubeEnergy, 'g', 3);
}

QString TForm1::fieldDescription() const
{
    return ScrollBar1->accessibleDescription();
}

QString TForm1::pictureDescription() const
{
    return PaintBox1->accessibleDescription();
}

QString TForm1::measurementEnded() const
{
    return measurementEnded_;
}

void TForm1::describeForScreenReaders(const lab::Snapshot &v)
{
    const QString field = QString::fromStdString(v.fluxDensity);
    const QString energy = QLocale().toString(v.tubeEnergy, 'g', 3);
    QString picture = v.hidden
        ? tr("Elektronenbahnen des unbekannten Präparats X bei B = %1 T").arg(field)
        : tr("Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T")
              .arg(QString::fromUtf8(v.nuclide->id), QLocale().toString(v.nuclide->EMax, 'g', 4), field);
    picture += v.tubeReached ? tr("; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.").arg(energy)
                             : tr("; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).").arg(energy);
    if (PaintBox1->accessibleDescription() != picture)
        PaintBox1->setAccessibleDescription(picture);
    // The slider's own value is only its position: say the field and the
    // energy it selects.
    const QString fieldText = tr("B = %1 T, Ek = %2 MeV").arg(field, energy);
    kit::showLocked(ScrollBar1, lab_->state().locks.field, fieldText);

    const bool measuring = v.running && !v.scanning;
    if (announcedRunning_ && !measuring && !v.scanning) {
        measurementEnded_ = tr("Messung beendet: %1 Impulse in %2")
                                .arg(QString::fromStdString(v.counter).trimmed(), QString::fromStdString(v.elapsed).trimmed());
        Edit4->setAccessibleDescription(measurementEnded_);
        QAccessibleEvent ended(Edit4, QAccessible::Alert);
        QAccessible::updateAccessibility(&ended);
    } else if (measuring && !announcedRunning_) {
        measurementEnded_.clear();
        Edit4->setAccessibleDescription(QString());
    }
    announcedRunning_ = measuring;
}

void TForm1::showLessonLimits()
{
    const lab::Locks &locks = lab_->state().locks;
    const bool sampleHidden = lab_->state().options.hidden;
    for (const NuclideControlRow &c : TForm1NuclideControls()) {
        RadioButton *b = this->*c.button;
        kit::showLocked(b, locks.nuclide);
        if (sampleHidden)
            b->setEnabled(false);
    }
    for (RadioButton *TForm1Controls::*time : TForm1MeasuringTimeButtons())
        kit::showLocked(this->*time, locks.time);
    const HiddenParts &hidden = lab_->presentation().hidden;
    Button4->setVisible(!hidden.data);
}

void TForm1::showLab(const lab::Versions &before, const lab::Versions &now)
{
    const bool settings = now.settings != before.settings;
    const bool field = now.field != before.field;
    const bool measurement = now.measurement != before.measurement;
    if (!settings && !field && !measurement && now.picture == before.picture && now.scan == before.scan)
        return;
    const lab::Snapshot v = lab_->experiment().snapshot(QLocale().decimalPoint().toStdString());
    if (settings || field || measurement) {
        setTextIfChanged(Edit1, v.fluxDensity);
        setTextIfChanged(Edit2, v.rate);
        setTextIfChanged(Edit3, v.energy);
        setTextIfChanged(Edit4, v.counter);
        setTextIfChanged(Edit6, v.elapsed);

        // A value above the maximum would empty the bar: lower the value
        // first when the maximum shrinks.
        if (v.progressMax < ProgressBar1->maximum()) {
            ProgressBar1->setValue(v.progress);
            ProgressBar1->setMaximum(v.progressMax);
        } else {
            ProgressBar1->setMaximum(v.progressMax);
            ProgressBar1->setValue(v.progress);
        }
        const QRect bar = FormScale::designGeometry(ProgressBar1);
        if (bar.width() != v.progressWidth)
            FormScale::setDesignGeometry(ProgressBar1, QRect(bar.topLeft(), QSize(v.progressWidth, bar.height())));
    }
    if (field || settings) {
        const QColor colour = tubeColour(v.tubeReached);
        Shape1->setBrushColor(colour);
        Shape4->setBrushColor(colour);
        Shape4->setPenColor(colour);
    }
    describeForScreenReaders(v);

    if (settings) {
        apparatusMark->setVisible(v.realApparatus);
        for (const NuclideControlRow &c : TForm1NuclideControls())
            (this->*c.label)->setVisible(!v.hidden && std::strcmp(c.nuclide, v.nuclide->id) == 0);
        unknownSampleLabel->setVisible(v.hidden);
        ScrollBar1->setSingleStep(v.nuclide->smallChange);
        ScrollBar1->setPageStep(v.nuclide->largeChange);
        // The buttons show the chosen nuclide, or none for the unknown sample,
        // which the students cannot change.
        for (const NuclideControlRow &c : TForm1NuclideControls()) {
            RadioButton *b = this->*c.button;
            const QSignalBlocker quiet(b);
            b->setAutoExclusive(false);
            b->setChecked(!v.hidden && std::strcmp(c.nuclide, v.nuclide->id) == 0);
            b->setAutoExclusive(true);
        }
        showLessonLimits();
        // The measuring time a scan, a link or a loaded session set.
        RadioButton *time = this->*TForm1MeasuringTimeButtons()[std::size_t(lab_->state().measurement.timeOption)];
        if (!time->isChecked()) {
            const QSignalBlocker quiet(time);
            time->setChecked(true);
        }
    }
    if (field && ScrollBar1->value() != v.position) {
        const QSignalBlocker quiet(ScrollBar1);  // the lab has drawn the new field already
        ScrollBar1->setValue(v.position);
    }
    if (now.picture != before.picture)
        pathPicture_->pathsChanged();
}

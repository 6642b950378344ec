#pragma once

#include "apparatus.h"

#include <QDialog>

#include <array>

class ObservedLab;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The teacher's settings of the apparatus: ideal or real, and for the real
// one the counter's end window, the momentum window, the dead time and the
// source's activity, each with its default named. A change is a command on
// the lab at once; the dialog shows what the lab holds (a file, a link or
// the command line may change it too). Shown with show(), not exec(): the
// browser has no nested event loop.
class ApparatusDialog : public QDialog {
    Q_OBJECT
public:
    ApparatusDialog(ObservedLab *lab, QWidget *parent);

protected:
    // In another language: its texts said again where they stand.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void showSettings(const lab::ApparatusSettings &s);
    void apply();

    ObservedLab *lab_;
    QRadioButton *ideal_;
    QRadioButton *real_;
    // The four numbers, in the order of ApparatusFields::fields().
    std::array<QDoubleSpinBox *, 4> fields_;
    QLabel *labels_[4];     // what each field holds
    QLabel *standards_[4];  // each field's default
    QPushButton *defaults_;
};

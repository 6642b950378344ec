#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

class ObservedLab;

namespace pages {

// The lesson tools under the Messreihe table: an automatic field scan
// ("Automatische Messreihe") and the background rate ("Nullrate"). The
// window runs the commands, so it sets the callbacks.
class LabTools : public QWidget {
public:
    LabTools(ObservedLab *lab, QWidget *parent);

    QSpinBox *fromBox() const { return from_; }
    QWidget *lastFocusable() const;
    // Sets the keyboard order of its controls, from fromBox() to
    // lastFocusable(); again after the page has put fromBox() in its place,
    // since that breaks the chain behind it.
    void chainTabOrder();

protected:
    // In another language: every caption said again where it stands.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    // Shows the experiment's state: scan progress, what can be pressed now.
    void refresh();
    void showFieldRange();

    ObservedLab *lab_;
    QSpinBox *from_, *to_, *step_, *seconds_;
    QComboBox *time_, *speed_;
    QPushButton *start_, *stop_, *cancel_, *measure_;
    QLabel *status_, *fieldRange_;
    QLabel *title_, *fromLabel_, *toLabel_, *stepLabel_, *forLabel_;
    QCheckBox *background_;
    QDoubleSpinBox *rate_;
};

} // namespace pages

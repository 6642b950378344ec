#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lab {
class Experiment;
struct ScanSettings;
}

namespace pages {

// The lesson tools under the Messreihe table: an automatic field scan
// ("Automatische Messreihe") and the background rate ("Nullrate"). The
// window runs the commands, so it sets the callbacks.
class LabTools : public QWidget {
public:
    LabTools(const lab::Experiment *lab, QWidget *parent);

    std::function<void(const lab::ScanSettings &)> startScan;
    std::function<void()> stopAfterPoint;
    std::function<void()> cancelScan;
    std::function<void(bool on, double rate)> setBackground;
    std::function<void(int seconds)> measureBackground;

    // Shows the experiment's state: scan progress, what can be pressed now.
    void refresh();

    lab::ScanSettings settings() const;
    QSpinBox *fromBox() const { return from_; }
    QLabel *status() const { return status_; }
    QWidget *lastFocusable() const;
    // Sets the keyboard order of its controls, from fromBox() to
    // lastFocusable(); again after the page has put fromBox() in its place,
    // since that breaks the chain behind it.
    void chainTabOrder();

private:
    void showFieldRange();

    const lab::Experiment *lab_;
    QSpinBox *from_, *to_, *step_, *seconds_;
    QComboBox *time_, *speed_;
    QPushButton *start_, *stop_, *cancel_, *measure_;
    QLabel *status_, *fieldRange_;
    QCheckBox *background_;
    QDoubleSpinBox *rate_;
};

} // namespace pages

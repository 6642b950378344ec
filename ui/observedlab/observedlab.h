#pragma once

#include "experiment.h"
#include "presentation.h"
#include "session.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

class QTimer;

// What one announcement says moved, whatever moved: the lab's versions and
// how it is shown (colours, sound, page, language), each before and now.
struct LabChange {
    lab::Versions before, now;
    Presentation shownBefore, shown;
    bool moved(unsigned lab::Versions::*version) const { return before.*version != now.*version; }
    template <class T>
    bool moved(T Presentation::*part) const
    {
        return shownBefore.*part != shown.*part;
    }
};
Q_DECLARE_METATYPE(LabChange)

// The experiment as the window and its views see it. It owns
// lab::Experiment and the timers that drive a measurement, runs every
// command (a control, a key, a finger, a lesson link, a loaded file, the
// browser's layer, a timer tick) and after each one announces once what
// moved. Every view subscribes to changed() and redraws what it shows of it
// from experiment() and presentation(); nothing else calls a refresh.
class ObservedLab : public QObject {
    Q_OBJECT
public:
    explicit ObservedLab(model::PulseEngine engine, QObject *parent = nullptr);

    // Read only: views show it, commands change it.
    const lab::Experiment &experiment() const { return lab_; }
    const lab::ExperimentState &state() const { return lab_.state(); }
    lab::Versions versions() const { return lab_.versions(); }
    // Versions no view has seen: a view that subscribes shows everything
    // once with these as the ones shown before.
    static lab::Versions unseen();

    // Commands of lab::Experiment, each announced once.
    void setField(int position);
    void redraw();
    void chooseMeasuringTime(int option);
    void start();
    void reset();
    bool chooseNuclide(const std::string &id);
    bool setBackground(bool on, double rate);
    bool setBackgroundSeconds(int seconds);
    bool startBackgroundMeasurement();
    bool startBackgroundMeasurement(int seconds);
    bool planScan(const lab::ScanSettings &settings);
    bool startScan();
    bool startScan(const lab::ScanSettings &settings);
    bool setApparatus(const lab::ApparatusSettings &settings);
    void stopScanAfterPoint();
    void cancelScan();
    bool hideSample(const std::string &id);
    void revealSample();
    void setCheckTries(lab::CheckTries tries);
    bool setCheckEMax(double eMax);
    bool setCheckUncertainty(double sigma);
    bool setCheckNuclide(const std::string &id);
    bool check();
    bool showCheckAnswer();
    bool useClassSeed(const std::string &text);
    void setLocks(const lab::Locks &locks);
    void clearSeries();
    void setFitRangeEnd(lab::RangeEnd end, double energy);
    void stepFitRangeEnd(lab::RangeEnd end, int steps);
    void resetFitRange();
    bool restore(const lab::Session &session);

    // How the lab is shown and heard, each change announced.
    const Presentation &presentation() const { return presentation_; }
    // With the colours locked, another profile changes nothing.
    void setColourProfile(ColourProfile profile);
    void setSound(bool on);
    // Opens a page over the apparatus (Auswertung over Messreihe; a hidden
    // page does not open), and
    // closes the page on top (from Auswertung back to Messreihe).
    void openPage(PageId page);
    void closePage();
    // The language the program speaks; the window installs it. With the
    // language locked, another changes nothing.
    void setLanguage(const QString &language);
    // Fixes the language and colours a lesson set; locking changes neither.
    void setPresentationLocks(const PresentationLocks &locks);
    // Hides parts of the program: a hidden page that is open closes, and
    // a hidden page, scan or background tool refuses its commands.
    void hideParts(const HiddenParts &hidden);

    // One 100 ms tick of the running measurement in two halves: the first
    // at once, the second as the next command of the event loop, so that
    // whatever was pending before it (Start, Reset, the slider) runs in
    // between, and the second half works with the state they left. A tick
    // that begins while the last one waits for its second half completes
    // that one first. The tick's own changes are announced after its
    // second half.
    void tick();
    // The 100 ms timer of a measurement ("Timer1"); it runs exactly while a
    // measurement runs in real time.
    QTimer *tickTimer() const { return ticks_; }

signals:
    // After a command that moved something: what was announced before and
    // what is now.
    void changed(const LabChange &change);

private:
    friend struct TForm1Test;
    // A test's fixed sequence of random numbers for the pulses.
    void reseed(std::uint32_t seed) { lab_.reseed(seed); }

    // Announces what moved since the last announcement and runs the timers
    // the state asks for.
    void announce();
    // Runs one command of the experiment, announces, and gives its result.
    template <class Command>
    auto run(Command command)
    {
        if constexpr (std::is_void_v<decltype(command())>) {
            command();
            announce();
        } else {
            const auto result = command();
            announce();
            return result;
        }
    }
    // "Zeitraffer": ticks in batches as fast as the machine allows, the
    // views shown between batches.
    void runFastTicks();
    // The second half of the tick begun last, if it has not run yet.
    void finishTick();
    void present(const Presentation &now);

    lab::Experiment lab_;
    lab::Versions announced_;
    Presentation presentation_;
    QTimer *ticks_;
    QTimer *fastTicks_;
    std::optional<lab::Experiment::TickToken> pendingTick_;
};

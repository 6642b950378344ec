#pragma once

// The experiment as data with commands: the chosen nuclide, the field, the
// timed measurement and the series of finished measurements. The window
// turns each user action into one command and draws the snapshot; tests
// drive the same commands without any widget.

#include "analysis.h"
#include "apparatus.h"
#include "clicks.h"
#include "counter.h"
#include "nuclides.h"
#include "raster.h"
#include "selfcheck.h"
#include "series.h"
#include "spectrum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lab {

struct Session;  // session.h

// One of the measuring times the counter panel offers.
struct MeasuringTime {
    int seconds;
    int ticks;      // 100 ms ticks of one measurement
    int barWidth;   // progress bar width in the window, pixels
    int barMax;     // progress bar maximum
};
extern const std::array<MeasuringTime, 4> MeasuringTimes;

constexpr int FirstPosition = 1;
constexpr int LastPosition = 3200;
constexpr int StartPosition = 20;  // also where a nuclide change puts the field

struct FieldState {
    int position = StartPosition;             // slider, 1..3200
    double FluxDensity = StartPosition / 10000.0;  // tesla, of the last drawing or Start
    // Whether the picture covered the detector pixel at the last field
    // change; decides what the counter shows.
    bool DetectorHit = false;
};

struct MeasurementState {
    int timeOption = 1;        // index into MeasuringTimes
    int MeasuringTicks = 100;
    bool running = false;      // the window's timer runs while this holds
    int TickCount = 0;
    int PulseCount = 0;        // fired trials since Start
    double DetectorEnergy = 0; // MeV, fixed at Start
    double CountRate = 0;      // fixed at Start
    int startPosition = 0;     // field of the Start, recorded with the row
    bool backgroundOnly = false;  // a Nullrate measurement: no source, no trials
    int BackgroundCount = 0;      // background pulses since Start
    // The real apparatus: the rate of the source's electrons at the tube
    // before its dead time, 1/s, fixed at Start, and the pulses it counted
    // since Start (source and background together).
    double TrueRate = 0;
    int RealCount = 0;
};

// What a teacher can turn on; with everything off the experiment behaves as
// it always did.
struct Options {
    bool background = false;      // background pulses (Nullrate) in every measurement
    double backgroundRate = 0.5;  // 1/s
    bool hidden = false;          // unknown sample: the nuclide shows as "X"
    bool operator==(const Options &) const = default;
};
inline const std::string HiddenName = "X";
constexpr double MaxBackgroundRate = 100;  // 1/s
constexpr int MaxBackgroundSeconds = 3600;

// An automatic series of measurements across the field.
struct ScanSettings {
    int from = 100, to = 3200, step = 100;  // slider positions; from > to scans downwards
    int timeOption = 1;                     // measuring time of each point
    bool fast = false;                      // "Zeitraffer": ticks as fast as the machine allows
    bool operator==(const ScanSettings &) const = default;
};

// The scan the lesson tools offer before the user types another, and the
// length of a background measurement they offer, seconds.
inline constexpr ScanSettings DefaultScanPlan{100, 3000, 100, 1, false};
constexpr int DefaultBackgroundSeconds = 60;

struct ScanState {
    bool active = false;
    ScanSettings settings;
    std::vector<int> positions;
    std::size_t current = 0;     // index of the point being measured
    int done = 0;                // points recorded
    bool stopAfterPoint = false;
};

// What a lesson fixes. A locked value keeps what the lesson set, whatever
// sends the command: a click, a key, a finger, the browser's layer, a file.
struct Locks {
    bool nuclide = false;    // the nuclide, and the unknown sample drawn or chosen
    bool field = false;      // the slider's position, and with it the scan
    bool time = false;       // the measuring time, and with it the scan
    bool apparatus = false;  // ideal or real, and the real one's values
    bool operator==(const Locks &) const = default;
};

struct ExperimentState {
    const model::NuclideParameters *nuclide = nullptr;  // the chosen row
    model::LoadedNuclide loaded;                         // its model numbers
    FieldState field;
    MeasurementState measurement;
    Options options;
    ApparatusSettings apparatus;
    ScanState scan;
    // What the lesson tools hold before they run: the scan as set up (range,
    // step, time per point, tempo) and the length of a background
    // measurement, seconds.
    ScanSettings scanPlan = DefaultScanPlan;
    int backgroundSeconds = DefaultBackgroundSeconds;
    // A class's seed as it was given ("physik-7b"); empty when the draws
    // follow the program's own start.
    std::string classSeed;
    Locks locks;
    // The pupils' self-check of an unknown sample (selfcheck.h).
    SelfCheckState check;
};

// A class seed: 1 to MaxClassSeedLength letters (a–z, A–Z), digits and
// hyphens; upper and lower case are the same seed.
constexpr std::size_t MaxClassSeedLength = 32;
bool validClassSeed(const std::string &text);

// Whether a scan can run: positions within FirstPosition..LastPosition, a
// step of at least 1, one of the measuring times.
bool validScan(const ScanSettings &settings);

// The highest energy a fit range may name, MeV: above the tube's highest
// energy at the strongest field of any nuclide (about 2.4 MeV at 0.32 T).
constexpr double MaxFitEnergy = 3;

// Whether a range can be the user's fit range: finite ends with
// 0 ≤ lo ≤ hi ≤ MaxFitEnergy.
bool validFitRange(const FitRange &range);

// The counter and clock texts that are not numbers of the state.
inline const std::string OutOfReach = "0     ";  // counter when the tube is not reached

// Everything the window shows that changes, texts ready to show.
struct Snapshot {
    std::string fluxDensity;  // Edit1: B in tesla, four decimals
    std::string counter;      // Edit4
    std::string elapsed;      // Edit6
    std::string rate;         // Edit2 (hidden): count rate fixed at Start
    std::string energy;       // Edit3 (hidden): detector energy, MeV
    int progress = 0;
    int progressMax = 100;
    int progressWidth = 150;
    bool running = false;
    bool tubeReached = false;
    int position = StartPosition;
    const model::NuclideParameters *nuclide = nullptr;  // its label picture shows
    bool hidden = false;      // unknown sample: show "X" instead of the nuclide
    std::string nuclideName;  // "P-32", or "X" when hidden
    bool scanning = false;
    bool fastScan = false;
    int scanDone = 0, scanTotal = 0;
    bool backgroundOnly = false;  // the running measurement counts background only
    double tubeEnergy = 0;    // MeV: the kinetic energy whose path meets the tube at this field
    bool realApparatus = false;  // the real apparatus runs (ApparatusSettings)
};

// The measured points and the model curve of the series plot.
struct PlotData {
    struct Point {
        double energy, rate, uncertainty;  // MeV, 1/s, 1/s
    };
    std::vector<Point> points;                     // rows of the chosen nuclide
    std::vector<std::pair<double, double>> curve;  // Ek, expected displayed rate
    double energyTop = 0;                          // largest energy to show
    double rateTop = 0;                            // largest rate to show
    bool net = false;  // background rows measured: points are net rates N/t - b
};

// The series as its table shows it: each row with its rate N/t and error,
// and, once background rows were measured, its net rate and error.
struct TableRow {
    const model::SeriesRow *row;
    std::string shownName;  // the row's nuclide, "X" for the hidden sample's rows
    double rate, uncertainty;  // 1/s
    std::optional<double> net, netUncertainty;  // 1/s; none for background rows
};
struct SeriesTable {
    model::BackgroundEstimate background;  // measured: the net columns show
    std::vector<TableRow> rows;
};

// Counts of changes, one per thing a view shows: a view keeps those it last
// showed and, after each command, redraws what moved.
struct Versions {
    unsigned series = 0;       // rows added, cleared or replaced
    unsigned settings = 0;     // nuclide, unknown sample, measuring time, background, apparatus
    unsigned fitRange = 0;     // the Kurie fit range
    unsigned picture = 0;      // the path picture
    unsigned field = 0;        // the slider's position, B, the tube reached or not
    unsigned measurement = 0;  // counter, clock, progress, rate, whether it runs
    unsigned scan = 0;         // the automatic series: running, points done
    unsigned plan = 0;         // the scan as set up, the background measurement's length
    unsigned check = 0;        // the self-check: its tries, entries, result, the answer shown
    bool operator==(const Versions &) const = default;
};

class Experiment {
public:
    // P-32 chosen, field at 20, 10 s measuring time, the picture drawn. The
    // pulse trials draw from the given engine.
    explicit Experiment(model::PulseEngine engine = model::PulseEngine());

    // Commands -------------------------------------------------------------
    // Restores the background, draws the paths for the position and decides
    // from the picture whether the tube is reached. A running measurement
    // keeps its rate; its counter follows the new state from the next tick.
    // With the field locked, only the same position is taken (drawn again).
    void setField(int position);
    // Draws the paths again over the current picture (first activation).
    void redraw();
    // Chooses the measuring time option 0..3 (5, 10, 15, 20 s); a running
    // measurement ends at the first tick that reaches the new length. With
    // the time locked, another option changes nothing.
    void chooseMeasuringTime(int option);
    // Fixes the count rate for the current field and starts counting from 0.
    // During a measurement it starts afresh; the tick schedule runs on.
    void start();
    // Stops the measurement and clears counter, clock and progress.
    void reset();
    // The field first returns to 20 with the old nuclide (deciding the tube),
    // a measurement stops, then the nuclide's numbers load and the paths are
    // drawn anew. Unknown ids change nothing and give false. With the
    // nuclide locked, another nuclide changes nothing and gives false; with
    // the field locked, the field stays where it is and the tube is decided
    // for the new nuclide there.
    bool chooseNuclide(const std::string &id);

    // Fixes the values a lesson set (Locks); locking changes no value.
    void setLocks(const Locks &locks);

    // Background pulses in every measurement, Poisson with mean rate·t; a
    // rate that is not a number in 0..100/s changes nothing and gives false.
    bool setBackground(bool on, double rate);
    // A background-only measurement of the seconds set (1..3600), recorded
    // as a background row. Only with the background on; else false. With
    // seconds given, they are set first.
    bool startBackgroundMeasurement();
    bool startBackgroundMeasurement(int seconds);
    // The length of the next background measurement; outside 1..3600 it
    // changes nothing and gives false.
    bool setBackgroundSeconds(int seconds);

    // The apparatus (apparatus.h). A value outside its range changes
    // nothing and gives false. A change ends a running measurement or scan
    // as Reset does, and decides anew whether the tube is reached: by the
    // picture in the ideal apparatus, by the momentum window in the real
    // one. Going from the ideal to the real apparatus switches the
    // background on at 0.3/s, a real tube's; going back switches it off
    // (its rate stays). Settings equal to those in force change nothing.
    bool setApparatus(const ApparatusSettings &settings);

    // Sets up the next scan without starting it; invalid settings
    // (validScan) change nothing and give false.
    bool planScan(const ScanSettings &settings);
    // Measures at each position of the scan set up, from..to by step, each
    // point through the same Start as by hand, and records a row per point.
    // Start, Reset and a nuclide change end it. With settings given, they
    // are set up first; invalid ones change nothing and give false.
    bool startScan();
    bool startScan(const ScanSettings &settings);
    void stopScanAfterPoint();
    // Ends the scan at once; the unfinished point is dropped.
    void cancelScan();

    // Unknown sample: the nuclide with the given id, or a random one for an
    // empty id, shown as "X" until revealed. Unknown ids give false.
    // With the nuclide locked, neither changes anything.
    bool hideSample(const std::string &id);
    void revealSample();

    // The self-check of an unknown sample (selfcheck.h). It runs while the
    // sample is hidden and the lesson gives tries (checkRuns); a new or
    // revealed sample, another nuclide and a restored session start it
    // afresh. The tries a lesson gives; a change starts afresh.
    void setCheckTries(CheckTries tries);
    // The pupil's entries: Emax and its uncertainty in MeV (any double; the
    // judgement says what is wrong with it) and the nuclide named (a table
    // id, or empty for none). Refused (false) while the check does not run
    // or is finished, and for an unknown id.
    bool setCheckEMax(double eMax);
    bool setCheckUncertainty(double sigma);
    bool setCheckNuclide(const std::string &id);
    // Judges the entries (checkEntry) and counts the try, unless Emax or σ
    // is not a valid number (a slip of typing costs no try). After the
    // last wrong try of one or two the answer is shown. Refused (false) while
    // the check does not run, is finished or has no tries left.
    bool check();
    // Shows the answer (the nuclide and its Emax) when the pupil asks: only
    // with any number of tries, while the check runs.
    bool showCheckAnswer();
    bool checkRuns() const;
    // What a try judges: the entries typed, and where none was typed the
    // fit's Emax and σ as the page shows them, to 0.001 MeV (σ at least
    // 0.001 MeV, the field's step); NaN without a fit.
    CheckEntry checkEntry() const;

    // The name a row's nuclide shows: "X" for the hidden sample's rows.
    std::string shownName(const model::SeriesRow &row) const;
    void clearSeries();
    // The energy range of the Kurie fit: set by the user (snapped to the
    // measured points), moved point by point, or back to the default range.
    void setFitRangeEnd(RangeEnd end, double energy);
    void stepFitRangeEnd(RangeEnd end, int steps);
    void resetFitRange();
    // Replaces nuclide, field, measuring time, options, apparatus, the scan
    // as set up, the background measurement's length, the series and the
    // fit range with a checked session in one step (session.cpp): a running
    // measurement or scan stops, the displays start afresh, and the fit
    // range is the session's (after its rows are in) or, without one, the
    // default range. A nuclide, measuring time, background rate, apparatus
    // value, scan (validScan), background length or fit range
    // (validFitRange) the program does not have changes nothing: false.
    bool restore(const Session &session);

    // One 100 ms tick of a running measurement, in two halves. The window
    // lets pending events run between them (Start, Reset, a field change);
    // the second half then works with the state they left. A tick begun
    // while no measurement runs does nothing.
    struct TickToken {
        bool counted = false;   // a measurement was running
        bool finished = false;  // this tick completed the measurement
        unsigned measurement = 0;
    };
    TickToken tickBegin();
    // Returns true when this tick recorded a row in the series.
    bool tickEnd(TickToken token);
    bool tick() { return tickEnd(tickBegin()); }

    // The pulses drawn from here on follow the given seed, so that a run
    // can be repeated pulse for pulse.
    void reseed(std::uint32_t seed) { engine_.seed(seed); }
    // A class seed (validClassSeed): from here on every draw (the pulses,
    // the background, a drawn unknown sample) follows it, the same on every
    // platform (model/draws.h), so that programs given one seed and the
    // same steps count the same. An invalid seed changes nothing: false.
    bool useClassSeed(const std::string &text);

    // Reading ----------------------------------------------------------------
    // Texts use the given decimal separator.
    Snapshot snapshot(const std::string &decimalPoint) const;
    const ExperimentState &state() const { return s_; }
    const model::MeasurementSeries &series() const { return series_; }
    // The counter as its clicks follow it (clicks.h).
    CounterReading counterReading() const;
    // The series plot's points and model curve, computed once per version
    // of the series and the settings.
    const PlotData &plot() const;
    SeriesTable seriesTable() const;
    // The Kurie analysis of the chosen nuclide's rows over the fit range,
    // computed once per version of the series, settings and range.
    const Analysis &analysis() const;
    // What restore() takes back: the settings in force, the lesson tools'
    // values, every row and the user's fit range.
    Session session() const;
    // B in tesla at a slider position for the chosen nuclide.
    double fluxDensityAt(int position) const { return model::FluxDensity(s_.loaded, position); }
    // The expected displayed rate at a position for the chosen nuclide: 0
    // where the paths do not reach the tube. In the real apparatus the
    // source's counted rate without background: n/(1 + n·τ).
    double expectedRateAt(int position) const;
    // Drawn when first asked for after a fast scan moved the field.
    const picture::Raster &picture() const;
    // Whether the picture shows the reference arc: it does when its paths
    // cover the tube's pixel. Views at other sizes draw the arc by this.
    bool referenceArcShown() const;
    // Changes whenever the picture does, so a view knows when to repaint.
    unsigned pictureVersion() const { return versions_.picture; }
    Versions versions() const { return versions_; }
    const picture::Raster &background() const { return background_; }

private:
    void drawPaths();
    // Whether the tube is reached at the field: the drawn picture's pixel in
    // the ideal apparatus, the momentum window in the real one.
    bool tubeReached() const;
    // The real apparatus: the source's true rate at the tube (1/s, before
    // the dead time) at detector energy Ek, and the rate the tube counts
    // at a position with a background rate b added before the dead time.
    double realSourceRate(double Ek) const;
    double realCountedRate(int position, double background) const;
    void stopMeasurement();
    void beginMeasurement();
    void recordRow();
    void advanceScan();
    void endScan() { s_.scan.active = false; }
    // The self-check from the start: no entries, no tries used.
    void restartCheck();
    // The user's fit range; a new version only when it differs from the
    // range shown.
    void useFitRange(FitRange range, FitRange shown);
    // After each command: counts a new version of the field, the
    // measurement's displays and the scan where they moved.
    void settle();
    struct Shown {
        int position;
        double fluxDensity;
        bool tubeReached;
        std::string counter, elapsed, rate;
        std::optional<double> energy;
        int progress, timeOption;
        bool running, backgroundOnly;
        bool scanActive, scanStopAfterPoint;
        int scanDone;
        bool operator==(const Shown &) const = default;
    };
    Shown shownNow() const;
    Shown settled_{};
    struct SettleAfter {
        explicit SettleAfter(Experiment &e) : e(e) {}
        ~SettleAfter() { e.settle(); }
        SettleAfter(const SettleAfter &) = delete;
        SettleAfter &operator=(const SettleAfter &) = delete;
        Experiment &e;
    };

    ExperimentState s_;
    model::MeasurementSeries series_;
    model::PulseEngine engine_;
    picture::Raster background_;
    mutable picture::Raster picture_;
    mutable bool pictureStale_ = false;
    Versions versions_;
    struct CachedAnalysis {
        unsigned series, settings, fitRange;
        Analysis analysis;
    };
    mutable std::optional<CachedAnalysis> analysis_;
    struct CachedPlot {
        unsigned series, settings;
        PlotData plot;
    };
    mutable std::optional<CachedPlot> plot_;
    // Start, Reset and a nuclide change each begin or end a measurement; a
    // tick records its measurement only if none of them ran meanwhile.
    unsigned measurement_ = 0;
    // Pulses counted since the experiment began (CounterReading).
    unsigned long counted_ = 0;

    // The user's fit range; none means the default range of the points.
    std::optional<FitRange> fitRange_;

    // What the displays hold, as set by the last command that wrote them;
    // the initial values are those at program start.
    struct Displays {
        std::string counter = "0";
        std::string elapsed = "0";
        std::string rate = "Edit2";
        std::optional<double> energyShown;
        int progress = 0;
    };
    Displays shown_;
    // Counter and clock blank ("out of reach"), progress bar empty.
    void clearDisplays();
    // The count the counter shows now; none when it shows "out of reach".
    std::optional<int> shownCount() const;
};

} // namespace lab

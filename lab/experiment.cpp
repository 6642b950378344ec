#include "experiment.h"

#include "background.h"
#include "detector.h"
#include "draws.h"
#include "numbertext.h"
#include "realapparatus.h"
#include "trajectories.h"

#include <algorithm>
#include <cmath>

namespace lab {

const std::array<MeasuringTime, 4> MeasuringTimes = {{
    {5, 50, 75, 50},
    {10, 100, 150, 100},
    {15, 150, 225, 150},
    {20, 200, 300, 200},
}};

Experiment::Experiment(model::PulseEngine engine)
    : engine_(engine), background_(picture::fieldBackground()), picture_(background_)
{
    s_.nuclide = model::nuclideById("P-32");
    model::LoadNuclideParameters(s_.loaded, *s_.nuclide);
    chooseMeasuringTime(1);
    picture_.copyFrom(background_);
    s_.field.DetectorHit = false;
    drawPaths();
    settled_ = shownNow();
}

Experiment::Shown Experiment::shownNow() const
{
    const MeasurementState &m = s_.measurement;
    return Shown{s_.field.position, s_.field.FluxDensity, s_.field.DetectorHit, shown_.counter, shown_.elapsed,
                 shown_.rate,       shown_.energyShown,   shown_.progress,      m.timeOption,    m.running,
                 m.backgroundOnly,  s_.scan.active,       s_.scan.stopAfterPoint, s_.scan.done};
}

void Experiment::settle()
{
    const Shown now = shownNow();
    const Shown &was = settled_;
    if (now.position != was.position || now.fluxDensity != was.fluxDensity || now.tubeReached != was.tubeReached)
        ++versions_.field;
    if (now.counter != was.counter || now.elapsed != was.elapsed || now.rate != was.rate || now.energy != was.energy
        || now.progress != was.progress || now.timeOption != was.timeOption || now.running != was.running
        || now.backgroundOnly != was.backgroundOnly)
        ++versions_.measurement;
    if (now.scanActive != was.scanActive || now.scanStopAfterPoint != was.scanStopAfterPoint
        || now.scanDone != was.scanDone)
        ++versions_.scan;
    settled_ = now;
}

bool Experiment::referenceArcShown() const
{
    return picture::detectorCovered(picture());
}

void Experiment::drawPaths()
{
    s_.field.FluxDensity = picture::DrawTrajectories(s_.loaded, picture_, s_.field.position);
    pictureStale_ = false;
    ++versions_.picture;
}

const picture::Raster &Experiment::picture() const
{
    if (pictureStale_) {
        picture_.copyFrom(background_);
        picture::DrawTrajectories(s_.loaded, picture_, s_.field.position);
        pictureStale_ = false;
    }
    return picture_;
}

void Experiment::setField(int position)
{
    const SettleAfter settle(*this);
    if (s_.locks.field && std::clamp(position, FirstPosition, LastPosition) != s_.field.position)
        return;
    s_.field.position = std::clamp(position, FirstPosition, LastPosition);
    picture_.copyFrom(background_);
    drawPaths();
    s_.field.DetectorHit = tubeReached();
}

bool Experiment::tubeReached() const
{
    if (!s_.apparatus.real())
        return picture::detectorCovered(picture());
    const double Ek = model::DetectorEnergy(model::FluxDensity(s_.loaded, s_.field.position));
    return model::WindowReachesSpectrum(s_.loaded, Ek, s_.apparatus.momentumWidth);
}

double Experiment::realSourceRate(double Ek) const
{
    const ApparatusSettings &a = s_.apparatus;
    return a.activity / ApparatusSettings::DefaultActivity * model::RealRatePerModelRate
         * model::WindowedCountRate(s_.loaded, Ek, a.momentumWidth, a.windowThickness);
}

double Experiment::realCountedRate(int position, double background) const
{
    const double Ek = model::DetectorEnergy(model::FluxDensity(s_.loaded, position));
    const double source = model::WindowReachesSpectrum(s_.loaded, Ek, s_.apparatus.momentumWidth) ? realSourceRate(Ek) : 0;
    return model::DeadTimeRate(source + background, s_.apparatus.deadTime);
}

void Experiment::redraw()
{
    const SettleAfter settle(*this);
    drawPaths();
}

void Experiment::chooseMeasuringTime(int option)
{
    const SettleAfter settle(*this);
    if (option < 0 || option >= int(MeasuringTimes.size()) || (s_.locks.time && option != s_.measurement.timeOption))
        return;
    const MeasuringTime &t = MeasuringTimes[std::size_t(option)];
    s_.measurement.timeOption = option;
    ++versions_.settings;
    s_.measurement.MeasuringTicks = t.ticks;
    // A shorter time keeps the bar full rather than emptying it.
    shown_.progress = std::min(shown_.progress, t.barMax);
}

void Experiment::start()
{
    const SettleAfter settle(*this);
    endScan();
    beginMeasurement();
}

void Experiment::beginMeasurement()
{
    ++measurement_;
    MeasurementState &m = s_.measurement;
    m.MeasuringTicks = MeasuringTimes[std::size_t(m.timeOption)].ticks;
    m.backgroundOnly = false;
    m.BackgroundCount = 0;
    m.startPosition = s_.field.position;
    const double B = model::FluxDensity(s_.loaded, s_.field.position);
    s_.field.FluxDensity = B;
    m.DetectorEnergy = model::DetectorEnergy(B);
    m.CountRate = model::CountRateAt(s_.loaded, m.DetectorEnergy);
    if (s_.apparatus.real()) {
        // The rate in the model's units, for the rate display as in the
        // ideal apparatus, and in 1/s for the tube.
        m.TrueRate = realSourceRate(m.DetectorEnergy);
        m.CountRate = m.TrueRate / model::RealRatePerModelRate;
    }
    m.RealCount = 0;
    shown_.rate = std::to_string(model::roundEven(m.CountRate));
    shown_.counter.assign(1, '0');  // not = "0": GCC 12 warns wrongly (-Wrestrict) there
    shown_.energyShown = m.DetectorEnergy;
    m.TickCount = 0;
    m.PulseCount = 0;
    m.running = true;
}

void Experiment::stopMeasurement()
{
    ++measurement_;
    s_.measurement.running = false;
}

void Experiment::reset()
{
    const SettleAfter settle(*this);
    endScan();
    stopMeasurement();
    clearDisplays();
}

void Experiment::clearDisplays()
{
    shown_.progress = 0;
    shown_.counter = OutOfReach;
    shown_.elapsed = OutOfReach;
}

// A background measurement counts the background alone; otherwise the tube
// counts the paths' pulses where they reach it, and only the background
// (when it is on) where they do not.
std::optional<int> Experiment::shownCount() const
{
    const MeasurementState &m = s_.measurement;
    // The real tube counts background and source in one: it shows its count
    // wherever it is reached or the background runs.
    if (s_.apparatus.real()) {
        if (m.backgroundOnly || s_.field.DetectorHit || s_.options.background)
            return m.RealCount;
        return std::nullopt;
    }
    if (m.backgroundOnly)
        return m.BackgroundCount;
    if (s_.field.DetectorHit)
        return model::DisplayedCount(m.PulseCount) + m.BackgroundCount;
    if (s_.options.background)
        return m.BackgroundCount;
    return std::nullopt;
}

CounterReading Experiment::counterReading() const
{
    return {counted_, s_.scan.active && s_.scan.settings.fast};
}

bool Experiment::chooseNuclide(const std::string &id)
{
    const SettleAfter settle(*this);
    const model::NuclideParameters *row = model::nuclideById(id.c_str());
    if (!row || (s_.locks.nuclide && (row != s_.nuclide || s_.options.hidden)))
        return false;
    endScan();
    s_.options.hidden = false;
    restartCheck();
    s_.nuclide = row;
    fitRange_.reset();
    ++versions_.settings;
    ++versions_.fitRange;
    if (s_.field.position != StartPosition)
        setField(StartPosition);  // still with the previous nuclide's numbers
    shown_.progress = 0;
    stopMeasurement();
    shown_.counter = OutOfReach;
    model::LoadNuclideParameters(s_.loaded, *row);
    picture_.copyFrom(background_);
    drawPaths();
    // The real apparatus decides the tube for the new nuclide at once, and
    // so does a locked field, which stayed where it was.
    if (s_.apparatus.real() || s_.locks.field)
        s_.field.DetectorHit = tubeReached();
    return true;
}

void Experiment::setLocks(const Locks &locks)
{
    const SettleAfter settle(*this);
    if (locks == s_.locks)
        return;
    s_.locks = locks;
    ++versions_.settings;
}

Experiment::TickToken Experiment::tickBegin()
{
    const SettleAfter settle(*this);
    MeasurementState &m = s_.measurement;
    TickToken token;
    if (!m.running)
        return token;
    token.counted = true;
    token.measurement = measurement_;
    m.TickCount += 1;
    if (m.TickCount >= m.MeasuringTicks) {
        m.running = false;
        token.finished = true;
    }
    return token;
}

bool Experiment::tickEnd(TickToken token)
{
    const SettleAfter settle(*this);
    MeasurementState &m = s_.measurement;
    if (!token.counted)
        return false;
    const int barMax = MeasuringTimes[std::size_t(m.timeOption)].barMax;
    // A background run may be longer than the bar: it fills in proportion.
    shown_.progress = m.backgroundOnly ? int(std::min<long>(long(m.TickCount) * barMax / std::max(m.MeasuringTicks, 1), barMax))
                                 : std::min(m.TickCount, barMax);
    shown_.elapsed = std::to_string(model::roundEven(m.TickCount / 10.0)) + " s";
    // What this tick raises the counter by: its pulses, as the counter shows
    // them now.
    const std::optional<int> before = shownCount();
    if (s_.apparatus.real()) {
        // Source and background electrons reach the tube together; it
        // counts them after its dead time.
        const double source = !m.backgroundOnly && s_.field.DetectorHit ? m.TrueRate : 0;
        const double background = s_.options.background ? s_.options.backgroundRate : 0;
        m.RealCount += model::CountRealPulses(engine_, model::DeadTimeRate(source + background, s_.apparatus.deadTime));
    } else {
        if (!m.backgroundOnly)
            m.PulseCount += model::CountPulses(engine_, model::TrialRate(m.CountRate));
        if (s_.options.background) {
            m.BackgroundCount += model::poisson(engine_, s_.options.backgroundRate / model::TicksPerSecond);
        }
    }
    const std::optional<int> count = shownCount();
    shown_.counter = count ? std::to_string(*count) : OutOfReach;
    if (before && count && *count > *before)
        counted_ += unsigned(*count - *before);
    if (token.finished && token.measurement == measurement_ && !m.running) {
        recordRow();
        if (s_.scan.active)
            advanceScan();
        return true;
    }
    return false;
}

void Experiment::advanceScan()
{
    ScanState &scan = s_.scan;
    ++scan.done;
    if (scan.stopAfterPoint || scan.current + 1 >= scan.positions.size()) {
        endScan();
        return;
    }
    ++scan.current;
    const int position = scan.positions[scan.current];
    if (scan.settings.fast) {
        // Nobody sees the picture between points: decide the tube from the
        // geometry (the same answer as the drawn pixel) and draw on demand.
        s_.field.position = position;
        s_.field.FluxDensity = model::FluxDensity(s_.loaded, position);
        s_.field.DetectorHit = s_.apparatus.real() ? tubeReached() : picture::detectorCoveredAt(s_.loaded, position);
        pictureStale_ = true;
        ++versions_.picture;
    } else {
        setField(position);
    }
    beginMeasurement();
}

bool validScan(const ScanSettings &settings)
{
    return settings.step >= 1 && settings.step <= LastPosition && settings.from >= FirstPosition
        && settings.from <= LastPosition && settings.to >= FirstPosition && settings.to <= LastPosition
        && settings.timeOption >= 0 && settings.timeOption < int(MeasuringTimes.size());
}

bool validFitRange(const FitRange &range)
{
    return std::isfinite(range.lo) && std::isfinite(range.hi) && range.lo >= 0 && range.lo <= range.hi
        && range.hi <= MaxFitEnergy;
}

bool Experiment::planScan(const ScanSettings &settings)
{
    if (!validScan(settings))
        return false;
    if (settings != s_.scanPlan) {
        s_.scanPlan = settings;
        ++versions_.plan;
    }
    return true;
}

bool Experiment::startScan(const ScanSettings &settings)
{
    return planScan(settings) && startScan();
}

bool Experiment::startScan()
{
    const SettleAfter settle(*this);
    // A scan moves the field and sets its own time per point.
    if (s_.locks.field || s_.locks.time)
        return false;
    const ScanSettings &settings = s_.scanPlan;
    ScanState scan;
    scan.active = true;
    scan.settings = settings;
    const int direction = settings.to >= settings.from ? 1 : -1;
    for (int p = settings.from; direction * (settings.to - p) >= 0; p += direction * settings.step)
        scan.positions.push_back(p);
    stopMeasurement();
    chooseMeasuringTime(settings.timeOption);
    s_.scan = scan;
    if (s_.field.position != scan.positions.front())
        setField(scan.positions.front());
    beginMeasurement();
    return true;
}

void Experiment::stopScanAfterPoint()
{
    const SettleAfter settle(*this);
    if (s_.scan.active)
        s_.scan.stopAfterPoint = true;
}

void Experiment::cancelScan()
{
    const SettleAfter settle(*this);
    if (!s_.scan.active)
        return;
    endScan();
    stopMeasurement();
    clearDisplays();
}

bool Experiment::setBackground(bool on, double rate)
{
    const SettleAfter settle(*this);
    if (!(rate >= 0 && rate <= MaxBackgroundRate))
        return false;
    s_.options.background = on;
    s_.options.backgroundRate = rate;
    ++versions_.settings;
    return true;
}

bool Experiment::setApparatus(const ApparatusSettings &settings)
{
    const SettleAfter settle(*this);
    if (firstBadValue(settings) != ApparatusValue::None)
        return false;
    if (settings == s_.apparatus)
        return true;
    if (s_.locks.apparatus)
        return false;
    if (settings.kind != s_.apparatus.kind) {
        s_.options.background = settings.real();
        if (settings.real())
            s_.options.backgroundRate = ApparatusSettings::RealBackgroundRate;
    }
    endScan();
    stopMeasurement();
    clearDisplays();
    s_.apparatus = settings;
    ++versions_.settings;
    s_.field.DetectorHit = tubeReached();
    return true;
}

bool Experiment::setBackgroundSeconds(int seconds)
{
    if (seconds < 1 || seconds > MaxBackgroundSeconds)
        return false;
    if (seconds != s_.backgroundSeconds) {
        s_.backgroundSeconds = seconds;
        ++versions_.plan;
    }
    return true;
}

bool Experiment::startBackgroundMeasurement(int seconds)
{
    return setBackgroundSeconds(seconds) && startBackgroundMeasurement();
}

bool Experiment::startBackgroundMeasurement()
{
    const SettleAfter settle(*this);
    if (!s_.options.background)
        return false;
    endScan();
    beginMeasurement();
    s_.measurement.backgroundOnly = true;
    s_.measurement.MeasuringTicks = s_.backgroundSeconds * model::TicksPerSecond;
    return true;
}

bool validClassSeed(const std::string &text)
{
    if (text.empty() || text.size() > MaxClassSeedLength)
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

bool Experiment::useClassSeed(const std::string &text)
{
    if (!validClassSeed(text))
        return false;
    const SettleAfter settle(*this);
    std::string lower = text;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    engine_.seed(model::seedOfText(lower));
    s_.classSeed = text;
    ++versions_.settings;
    return true;
}

bool Experiment::hideSample(const std::string &id)
{
    const SettleAfter settle(*this);
    if (s_.locks.nuclide)
        return false;
    const model::NuclideParameters *row = id.empty()
        ? &model::Nuclides[model::uniformBelow(engine_, std::uint32_t(model::Nuclides.size()))]
        : model::nuclideById(id.c_str());
    if (!row)
        return false;
    chooseNuclide(row->id);
    s_.options.hidden = true;
    restartCheck();
    ++versions_.settings;
    return true;
}

void Experiment::revealSample()
{
    const SettleAfter settle(*this);
    if (s_.locks.nuclide)
        return;
    s_.options.hidden = false;
    restartCheck();
    ++versions_.settings;
}

namespace {
// A typed number that is the one held (NaN, a number not given, too).
bool sameNumber(const std::optional<double> &held, double typed)
{
    return held && (*held == typed || (std::isnan(*held) && std::isnan(typed)));
}
} // namespace

void Experiment::restartCheck()
{
    SelfCheckState fresh;
    fresh.tries = s_.check.tries;
    if (fresh == s_.check)
        return;
    s_.check = fresh;
    ++versions_.check;
}

void Experiment::setCheckTries(CheckTries tries)
{
    if (tries == s_.check.tries)
        return;
    s_.check.tries = tries;
    ++versions_.check;
    restartCheck();
}

bool Experiment::checkRuns() const
{
    return s_.options.hidden && s_.check.tries != CheckTries::Off;
}

bool Experiment::setCheckEMax(double eMax)
{
    if (!checkRuns() || s_.check.finished())
        return false;
    if (!sameNumber(s_.check.eMax, eMax)) {
        s_.check.eMax = eMax;
        ++versions_.check;
    }
    return true;
}

bool Experiment::setCheckUncertainty(double sigma)
{
    if (!checkRuns() || s_.check.finished())
        return false;
    if (!sameNumber(s_.check.sigma, sigma)) {
        s_.check.sigma = sigma;
        ++versions_.check;
    }
    return true;
}

bool Experiment::setCheckNuclide(const std::string &id)
{
    if (!checkRuns() || s_.check.finished() || (!id.empty() && !model::nuclideById(id.c_str())))
        return false;
    if (s_.check.nuclide != id) {
        s_.check.nuclide = id;
        ++versions_.check;
    }
    return true;
}

CheckEntry Experiment::checkEntry() const
{
    CheckEntry e;
    const LineFit &fit = analysis().fit;
    // As the field shows it: to 0.001 MeV.
    const auto shown = [](double v) { return std::nearbyint(v * 1000) / 1000; };
    e.eMax = s_.check.eMax ? *s_.check.eMax : fit.ok() ? shown(fit.eMax) : e.eMax;
    e.sigma = s_.check.sigma ? *s_.check.sigma : fit.ok() ? std::max(0.001, shown(fit.sigmaEMax)) : e.sigma;
    e.nuclide = s_.check.nuclide;
    return e;
}

bool Experiment::check()
{
    SelfCheckState &c = s_.check;
    const std::optional<int> left = c.triesLeft();
    if (!checkRuns() || c.finished() || (left && *left == 0))
        return false;
    c.judged = checkEntry();
    c.result = judgeCheck(*c.judged, *s_.nuclide);
    // A slip of typing (no number, or none above zero) is said but costs
    // no try.
    if (c.result->eMax != EMaxVerdict::NotANumber)
        ++c.triesUsed;
    // After the last wrong try the answer is shown; with any number of
    // tries only when asked for.
    const std::optional<int> after = c.triesLeft();
    if (!c.result->right() && after && *after == 0)
        c.answerShown = true;
    ++versions_.check;
    return true;
}

bool Experiment::showCheckAnswer()
{
    if (!checkRuns() || s_.check.tries != CheckTries::Any || s_.check.answerShown)
        return false;
    s_.check.answerShown = true;
    ++versions_.check;
    return true;
}

std::string Experiment::shownName(const model::SeriesRow &row) const
{
    return s_.options.hidden && row.nuclide == s_.nuclide->id ? HiddenName : row.nuclide;
}

void Experiment::recordRow()
{
    // As the displays show it: the field and energy of the Start, the
    // elapsed time and the final counter value.
    const MeasurementState &m = s_.measurement;
    model::SeriesRow row;
    row.nuclide = s_.nuclide->id;
    row.position = m.startPosition;
    row.tesla = model::FluxDensity(s_.loaded, m.startPosition);
    row.energy = m.DetectorEnergy;
    row.seconds = m.TickCount / 10.0;
    row.counts = shownCount().value_or(0);
    row.background = m.backgroundOnly;
    row.counter = s_.apparatus.real() ? model::Counter::Real : model::Counter::Ideal;
    series_.add(row);
    ++versions_.series;
}

Snapshot Experiment::snapshot(const std::string &decimalPoint) const
{
    Snapshot v;
    v.fluxDensity = fixedText(s_.field.FluxDensity, 4, decimalPoint);
    v.counter = shown_.counter;
    v.elapsed = shown_.elapsed;
    v.rate = shown_.rate;
    v.energy = shown_.energyShown ? generalText(*shown_.energyShown, 15, decimalPoint) : "Edit3";
    const MeasuringTime &t = MeasuringTimes[std::size_t(s_.measurement.timeOption)];
    v.progress = shown_.progress;
    v.progressMax = t.barMax;
    v.progressWidth = t.barWidth;
    v.running = s_.measurement.running;
    v.tubeReached = s_.field.DetectorHit;
    v.position = s_.field.position;
    v.nuclide = s_.nuclide;
    v.hidden = s_.options.hidden;
    v.nuclideName = v.hidden ? HiddenName : s_.nuclide->id;
    v.scanning = s_.scan.active;
    v.fastScan = s_.scan.active && s_.scan.settings.fast;
    v.scanDone = s_.scan.done;
    v.scanTotal = int(s_.scan.positions.size());
    v.backgroundOnly = s_.measurement.backgroundOnly && s_.measurement.running;
    v.tubeEnergy = model::DetectorEnergy(model::FluxDensity(s_.loaded, s_.field.position));
    v.realApparatus = s_.apparatus.real();
    return v;
}

void Experiment::clearSeries()
{
    const SettleAfter settle(*this);
    series_.clear();
    fitRange_.reset();
    ++versions_.series;
    ++versions_.fitRange;
}

const Analysis &Experiment::analysis() const
{
    const Versions &v = versions_;
    if (!analysis_ || analysis_->series != v.series || analysis_->settings != v.settings
        || analysis_->fitRange != v.fitRange)
        analysis_ = CachedAnalysis{v.series, v.settings, v.fitRange,
                                   fitRange_ ? analyse(series_.rows(), s_.nuclide->id, *fitRange_)
                                             : analyse(series_.rows(), s_.nuclide->id)};
    return analysis_->analysis;
}

void Experiment::setFitRangeEnd(RangeEnd end, double energy)
{
    const SettleAfter settle(*this);
    const Analysis &a = analysis();
    useFitRange(lab::setRangeEnd(a.points, a.range, end, energy), a.range);
}

void Experiment::stepFitRangeEnd(RangeEnd end, int steps)
{
    const SettleAfter settle(*this);
    const Analysis &a = analysis();
    useFitRange(lab::stepRangeEnd(a.points, a.range, end, steps), a.range);
}

void Experiment::useFitRange(FitRange range, FitRange shown)
{
    fitRange_ = range;
    // The same range gives the same analysis: a drag within one point's
    // reach, or a step at the end of the points, computes nothing anew.
    if (range.lo != shown.lo || range.hi != shown.hi)
        ++versions_.fitRange;
}

void Experiment::resetFitRange()
{
    const SettleAfter settle(*this);
    fitRange_.reset();
    ++versions_.fitRange;
}

double Experiment::expectedRateAt(int position) const
{
    if (s_.apparatus.real())
        return realCountedRate(position, 0);
    if (!picture::detectorCoveredAt(s_.loaded, position))
        return 0;
    return model::ExpectedDisplayedRate(s_.loaded, model::DetectorEnergy(model::FluxDensity(s_.loaded, position)));
}

SeriesTable Experiment::seriesTable() const
{
    SeriesTable t;
    t.background = model::estimateBackground(series_.rows());
    t.rows.reserve(series_.rows().size());
    for (const model::SeriesRow &r : series_.rows()) {
        TableRow row{&r, shownName(r), r.rate(), r.uncertainty(), std::nullopt, std::nullopt};
        if (t.background.measured && !r.background) {
            row.net = model::netRate(r, t.background);
            row.netUncertainty = model::netUncertainty(r, t.background);
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

const PlotData &Experiment::plot() const
{
    if (plot_ && plot_->series == versions_.series && plot_->settings == versions_.settings)
        return plot_->plot;
    plot_.reset();
    plot_.emplace(CachedPlot{versions_.series, versions_.settings, {}});
    PlotData &d = plot_->plot;
    // With a measured background, net rates over the signal the model expects.
    const model::BackgroundEstimate b = model::estimateBackground(series_.rows());
    d.net = b.measured;
    for (const auto &r : series_.rows())
        if (r.nuclide == s_.nuclide->id && !r.background) {
            if (d.net)
                d.points.push_back({r.energy, model::netRate(r, b), model::netUncertainty(r, b)});
            else
                d.points.push_back({r.energy, r.rate(), r.uncertainty()});
        }
    // Energies up to a little past EMax, or further where measured; for the
    // unknown sample only what was measured, as EMax would give it away.
    d.energyTop = s_.options.hidden ? 0.1 : s_.loaded.EMax * 1.15;
    d.rateTop = 10;
    for (const auto &p : d.points) {
        d.energyTop = std::max(d.energyTop, p.energy * 1.05);
        d.rateTop = std::max(d.rateTop, p.rate + p.uncertainty);
    }
    // The real tube counts the background before its dead time; the net
    // points have its counted rate taken off.
    const double realBackground = s_.options.background ? s_.options.backgroundRate : 0;
    const double realNetOffset = d.net ? model::DeadTimeRate(realBackground, s_.apparatus.deadTime) : 0;
    for (int position = FirstPosition; position <= LastPosition; ++position) {
        const double e = model::DetectorEnergy(model::FluxDensity(s_.loaded, position));
        if (e > d.energyTop)
            break;
        const double y = s_.apparatus.real()
            ? realCountedRate(position, realBackground) - realNetOffset
            : expectedRateAt(position) + (s_.options.background && !d.net ? s_.options.backgroundRate : 0);
        d.curve.emplace_back(e, y);
        d.rateTop = std::max(d.rateTop, y);
    }
    // The unknown sample's spectrum would give it away.
    if (s_.options.hidden)
        d.curve.clear();
    return d;
}

} // namespace lab

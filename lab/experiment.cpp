#include "experiment.h"

#include "background.h"
#include "detector.h"
#include "trajectories.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lab {

const std::array<MeasuringTime, 4> MeasuringTimes = {{
    {5, 50, 75, 50},
    {10, 100, 150, 100},
    {15, 150, 225, 150},
    {20, 200, 300, 200},
}};

namespace {

std::string withPoint(std::string text, const std::string &decimalPoint)
{
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, decimalPoint);
    return text;
}

} // namespace

std::string fixedText(double v, int decimals, const std::string &decimalPoint)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return withPoint(std::string(buf, r.ec == std::errc() ? r.ptr : buf), decimalPoint);
}

std::string generalText(double v, int significant, const std::string &decimalPoint)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significant);
    return withPoint(std::string(buf, r.ec == std::errc() ? r.ptr : buf), decimalPoint);
}

Experiment::Experiment(model::PulseEngine engine)
    : engine_(engine), background_(picture::fieldBackground()), picture_(background_)
{
    s_.nuclide = model::nuclideById("P-32");
    model::LoadNuclideParameters(s_.loaded, *s_.nuclide);
    chooseMeasuringTime(1);
    picture_.copyFrom(background_);
    s_.field.DetectorHit = false;
    drawPaths();
}

void Experiment::drawPaths()
{
    s_.field.FluxDensity = picture::DrawTrajectories(s_.loaded, picture_, s_.field.position);
}

void Experiment::setField(int position)
{
    s_.field.position = std::clamp(position, FirstPosition, LastPosition);
    picture_.copyFrom(background_);
    drawPaths();
    s_.field.DetectorHit = picture::detectorCovered(picture_);
}

void Experiment::redraw()
{
    drawPaths();
}

void Experiment::chooseMeasuringTime(int option)
{
    if (option < 0 || option >= int(MeasuringTimes.size()))
        return;
    const MeasuringTime &t = MeasuringTimes[std::size_t(option)];
    s_.measurement.timeOption = option;
    s_.measurement.MeasuringTicks = t.ticks;
    // A shorter time keeps the bar full rather than emptying it.
    progress_ = std::min(progress_, t.barMax);
}

void Experiment::start()
{
    ++measurement_;
    MeasurementState &m = s_.measurement;
    m.startPosition = s_.field.position;
    const double B = model::FluxDensity(s_.loaded, s_.field.position);
    s_.field.FluxDensity = B;
    m.DetectorEnergy = model::DetectorEnergy(B);
    m.CountRate = model::CountRateAt(s_.loaded, m.DetectorEnergy);
    rate_ = std::to_string(model::roundEven(m.CountRate));
    counter_.assign(1, '0');  // not = "0": GCC 12 warns wrongly (-Wrestrict) there
    energyShown_ = m.DetectorEnergy;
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
    stopMeasurement();
    progress_ = 0;
    counter_ = OutOfReach;
    elapsed_ = OutOfReach;
}

bool Experiment::chooseNuclide(const std::string &id)
{
    const model::NuclideParameters *row = model::nuclideById(id.c_str());
    if (!row)
        return false;
    s_.nuclide = row;
    fitRange_.reset();
    if (s_.field.position != StartPosition)
        setField(StartPosition);  // still with the previous nuclide's numbers
    progress_ = 0;
    stopMeasurement();
    counter_ = OutOfReach;
    model::LoadNuclideParameters(s_.loaded, *row);
    picture_.copyFrom(background_);
    drawPaths();
    return true;
}

Experiment::TickToken Experiment::tickBegin()
{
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
    MeasurementState &m = s_.measurement;
    if (!token.counted)
        return false;
    progress_ = std::min(m.TickCount, MeasuringTimes[std::size_t(m.timeOption)].barMax);
    elapsed_ = std::to_string(model::roundEven(m.TickCount / 10.0)) + " s";
    m.PulseCount += model::CountPulses(engine_, model::TrialRate(m.CountRate));
    counter_ = s_.field.DetectorHit ? std::to_string(model::DisplayedCount(m.PulseCount)) : OutOfReach;
    if (token.finished && token.measurement == measurement_ && !m.running) {
        recordRow();
        return true;
    }
    return false;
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
    row.counts = s_.field.DetectorHit ? model::DisplayedCount(m.PulseCount) : 0;
    series_.add(row);
}

Snapshot Experiment::snapshot(const std::string &decimalPoint) const
{
    Snapshot v;
    v.fluxDensity = fixedText(s_.field.FluxDensity, 4, decimalPoint);
    v.counter = counter_;
    v.elapsed = elapsed_;
    v.rate = rate_;
    v.energy = energyShown_ ? generalText(*energyShown_, 15, decimalPoint) : "Edit3";
    const MeasuringTime &t = MeasuringTimes[std::size_t(s_.measurement.timeOption)];
    v.progress = progress_;
    v.progressMax = t.barMax;
    v.progressWidth = t.barWidth;
    v.running = s_.measurement.running;
    v.tubeReached = s_.field.DetectorHit;
    v.position = s_.field.position;
    v.nuclide = s_.nuclide;
    return v;
}

void Experiment::clearSeries()
{
    series_.clear();
    fitRange_.reset();
}

Analysis Experiment::analysis() const
{
    return fitRange_ ? analyse(series_.rows(), s_.nuclide->id, *fitRange_) : analyse(series_.rows(), s_.nuclide->id);
}

void Experiment::setFitRangeEnd(RangeEnd end, double energy)
{
    const Analysis a = analysis();
    fitRange_ = lab::setRangeEnd(a.points, a.range, end, energy);
}

void Experiment::stepFitRangeEnd(RangeEnd end, int steps)
{
    const Analysis a = analysis();
    fitRange_ = lab::stepRangeEnd(a.points, a.range, end, steps);
}

void Experiment::resetFitRange()
{
    fitRange_.reset();
}

double Experiment::expectedRateAt(int position) const
{
    if (!picture::detectorCoveredAt(s_.loaded, position))
        return 0;
    return model::ExpectedDisplayedRate(s_.loaded, model::DetectorEnergy(model::FluxDensity(s_.loaded, position)));
}

PlotData Experiment::plot() const
{
    PlotData d;
    for (const auto &r : series_.rows())
        if (r.nuclide == s_.nuclide->id)
            d.points.push_back({r.energy, r.rate(), r.uncertainty()});
    // Energies up to a little past EMax, or further where measured.
    d.energyTop = s_.loaded.EMax * 1.15;
    d.rateTop = 10;
    for (const auto &p : d.points) {
        d.energyTop = std::max(d.energyTop, p.energy * 1.05);
        d.rateTop = std::max(d.rateTop, p.rate + p.uncertainty);
    }
    for (int position = FirstPosition; position <= LastPosition; ++position) {
        const double e = model::DetectorEnergy(model::FluxDensity(s_.loaded, position));
        if (e > d.energyTop)
            break;
        const double y = expectedRateAt(position);
        d.curve.emplace_back(e, y);
        d.rateTop = std::max(d.rateTop, y);
    }
    return d;
}

} // namespace lab

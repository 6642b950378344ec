#include "session.h"

#include "experiment.h"

namespace lab {

model::SeriesRow sessionRow(const std::string &nuclide, int position, double seconds, long counts, bool background,
                            model::Counter counter)
{
    model::SeriesRow row;
    row.nuclide = nuclide;
    row.position = position;
    row.seconds = seconds;
    row.counts = counts;
    row.background = background;
    row.counter = counter;
    if (const model::NuclideParameters *n = model::nuclideById(nuclide.c_str())) {
        model::LoadedNuclide loaded;
        model::LoadNuclideParameters(loaded, *n);
        row.tesla = model::FluxDensity(loaded, position);
        row.energy = model::DetectorEnergy(row.tesla);
    }
    return row;
}

int measuringTimeOption(int seconds)
{
    for (std::size_t i = 0; i < MeasuringTimes.size(); ++i)
        if (MeasuringTimes[i].seconds == seconds)
            return int(i);
    return -1;
}

Session Experiment::session() const
{
    Session s;
    s.nuclide = s_.nuclide->id;
    s.position = s_.field.position;
    s.measuringSeconds = MeasuringTimes[std::size_t(s_.measurement.timeOption)].seconds;
    s.options = s_.options;
    s.apparatus = s_.apparatus;
    s.rows = series_.rows();
    s.scan = s_.scanPlan;
    s.backgroundSeconds = s_.backgroundSeconds;
    s.fitRange = fitRange_;
    return s;
}

bool Experiment::restore(const Session &session)
{
    const SettleAfter settle(*this);
    const model::NuclideParameters *row = model::nuclideById(session.nuclide.c_str());
    const int option = measuringTimeOption(session.measuringSeconds);
    const double rate = session.options.backgroundRate;
    if (!row || option < 0 || !(rate >= 0 && rate <= MaxBackgroundRate)
        || firstBadValue(session.apparatus) != ApparatusValue::None || !validScan(session.scan)
        || session.backgroundSeconds < 1 || session.backgroundSeconds > MaxBackgroundSeconds
        || (session.fitRange && !validFitRange(*session.fitRange)))
        return false;
    // A session may not change what the lesson locked.
    const Locks &l = s_.locks;
    if ((l.nuclide && (row != s_.nuclide || session.options.hidden != s_.options.hidden))
        || (l.field && session.position != s_.field.position) || (l.time && option != s_.measurement.timeOption)
        || (l.apparatus && session.apparatus != s_.apparatus))
        return false;
    endScan();
    stopMeasurement();
    s_.options = session.options;
    restartCheck();
    s_.apparatus = session.apparatus;
    s_.nuclide = row;
    model::LoadNuclideParameters(s_.loaded, *row);
    if (session.scan != s_.scanPlan || session.backgroundSeconds != s_.backgroundSeconds) {
        s_.scanPlan = session.scan;
        s_.backgroundSeconds = session.backgroundSeconds;
        ++versions_.plan;
    }
    series_.clear();
    for (const model::SeriesRow &r : session.rows)
        series_.add(r);
    // The range belongs to these rows: it is set once they are in.
    fitRange_ = session.fitRange;
    ++versions_.series;
    ++versions_.settings;
    ++versions_.fitRange;
    // The displays as at program start.
    shown_ = Displays{};
    chooseMeasuringTime(option);
    setField(session.position);
    return true;
}

} // namespace lab

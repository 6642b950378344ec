#include "series.h"

#include "counter.h"

#include <algorithm>
#include <cmath>

namespace model {

double SeriesRow::rate() const
{
    return seconds > 0 ? counts / seconds : 0;
}

double SeriesRow::uncertainty() const
{
    // No pulses give no error bar (the Kurie analysis shows them as a limit).
    if (!(seconds > 0) || counts == 0)
        return 0;
    const double variance = background || counter == Counter::Real ? double(counts)
                                                                    : DisplayedCountVariance(double(counts), seconds);
    return std::sqrt(variance) / seconds;
}

BackgroundEstimate estimateBackground(const std::vector<SeriesRow> &rows)
{
    BackgroundEstimate b;
    double counts = 0, seconds = 0;
    for (const auto &r : rows)
        if (r.background && r.seconds > 0 && r.counts >= 0) {
            counts += double(r.counts);
            seconds += r.seconds;
        }
    if (seconds > 0) {
        b.measured = true;
        b.rate = counts / seconds;
        b.sigma = std::sqrt(counts) / seconds;
    }
    return b;
}

double netRate(const SeriesRow &row, const BackgroundEstimate &b)
{
    return row.rate() - b.rate;
}

double netUncertainty(const SeriesRow &row, const BackgroundEstimate &b)
{
    if (!(row.seconds > 0))
        return 0;
    const double t = row.seconds;
    if (row.counter == Counter::Real)
        return std::sqrt(std::max(double(row.counts), 0.0) + (b.sigma * t) * (b.sigma * t)) / t;
    const double background = b.rate * t;
    const double variance = DisplayedCountVariance(std::max(double(row.counts) - background, 0.0), t) + background
                          + (b.sigma * t) * (b.sigma * t);
    return std::sqrt(variance) / t;
}

const SeriesRow &MeasurementSeries::add(SeriesRow row)
{
    row.number = rows_.empty() ? 1 : rows_.back().number + 1;
    rows_.push_back(std::move(row));
    return rows_.back();
}

double ExpectedDisplayedRate(const LoadedNuclide &s, double Ek)
{
    return ExpectedDisplayedRate(TrialRate(CountRateAt(s, Ek)));
}

} // namespace model

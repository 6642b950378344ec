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
    return seconds > 0 ? std::sqrt(double(counts)) / seconds : 0;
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
    const double u = row.uncertainty();
    return std::sqrt(u * u + b.sigma * b.sigma);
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

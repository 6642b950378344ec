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

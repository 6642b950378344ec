#include "series.h"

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

double ExpectedDisplayedRate(const ExperimentState &s, double Ek)
{
    const double R = double(roundEven(RateScale * SpectralIntensity(s, Ek)));
    return 80 * std::min(1.0, (R + 1) / 800);
}

} // namespace model

// Time of one full redraw of the path picture (background copy, planning the
// 400 rings, rendering, detector test, reference arc) for every nuclide at
// five slider positions, next to three references timed in the same run:
//   floor    - copying the 500x500 background once, the least a redraw costs;
//   qpainter - the same 401 discs drawn with QPainter::drawEllipse;
//   spans    - the same discs span-filled one over the other.
// After the usual benchmark output a table gives the ratios and checks the
// worst case of each against its goal.

#include "nuclides.h"
#include "raster.h"
#include "spectrum.h"
#include "trajectories.h"
#include "trajectories_reference.h"

#include <benchmark/benchmark.h>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using picture::Raster;

constexpr std::array<int, 5> Positions = {1, 20, 87, 1000, 3200};
const char *const FloorName = "floor";

std::string caseName(const model::NuclideParameters &n, int position)
{
    return std::string(n.id) + "/" + std::to_string(position);
}

const Raster &background()
{
    static const Raster white(picture::PictureSize, picture::PictureSize, picture::White);
    return white;
}

model::LoadedNuclide stateFor(const model::NuclideParameters &n)
{
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, n);
    return s;
}

void floorCopy(benchmark::State &st)
{
    Raster track(picture::PictureSize, picture::PictureSize);
    for (auto _ : st) {
        // data() counts every pixel as written, so this is a whole copy.
        benchmark::DoNotOptimize(track.data());
        track.copyFrom(background());
        benchmark::DoNotOptimize(track.constData());
        benchmark::ClobberMemory();
    }
}

void fullRedraw(benchmark::State &st, const model::NuclideParameters *n, int position)
{
    model::LoadedNuclide s = stateFor(*n);
    Raster track(picture::PictureSize, picture::PictureSize);
    for (auto _ : st) {
        track.copyFrom(background());
        picture::DrawTrajectories(s, track, position);
        benchmark::DoNotOptimize(track.constData());
        benchmark::ClobberMemory();
    }
}

void qpainterDiscs(benchmark::State &st, const model::NuclideParameters *n, int position)
{
    const picture::TrajectoryDiscs d = picture::planTrajectories(stateFor(*n), position);
    struct Disc {
        QRect box;
        QPen pen;
        QBrush brush;
    };
    auto disc = [](long f, picture::Rgb pen, picture::Rgb brush) {
        const picture::Box b = picture::discBox(f);
        return Disc{QRect(int(b.left), int(b.top), int(2 * f), int(2 * f)), QPen(QColor(pen), 1),
                    QBrush(QColor(brush))};
    };
    std::vector<Disc> discs;
    for (int i = picture::RingCount - 1; i >= 0; --i)
        discs.push_back(disc(d.radius[i], d.colour[i], d.colour[i]));
    discs.push_back(disc(d.coreRadius, d.corePen, picture::White));

    // The image paints straight into a raster's pixels, so resetting it costs
    // the same copy as in the redraw.
    Raster track(picture::PictureSize, picture::PictureSize);
    QImage image(reinterpret_cast<uchar *>(track.data()), track.width(), track.height(),
                 track.bytesPerLine(), QImage::Format_RGB32);
    for (auto _ : st) {
        // QPainter writes behind the raster's back: restore all of it.
        benchmark::DoNotOptimize(track.data());
        track.copyFrom(background());
        QPainter p(&image);
        if (!p.isActive()) {
            st.SkipWithError("QPainter cannot paint on the image");
            break;
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Disc &c : discs) {
            p.setPen(c.pen);
            p.setBrush(c.brush);
            p.drawEllipse(c.box);
        }
        p.end();
        benchmark::DoNotOptimize(track.constData());
        benchmark::ClobberMemory();
    }
}

void spanDiscs(benchmark::State &st, const model::NuclideParameters *n, int position)
{
    const picture::TrajectoryDiscs d = picture::planTrajectories(stateFor(*n), position);
    Raster track(picture::PictureSize, picture::PictureSize);
    for (auto _ : st) {
        track.copyFrom(background());
        picture::renderTrajectoriesBySpans(d, track);
        benchmark::DoNotOptimize(track.constData());
        benchmark::ClobberMemory();
    }
}

// Console output as usual, plus the seconds per iteration of every run.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds_[r.run_name.function_name].push_back(r.real_accumulated_time / double(r.iterations));
    }

    // Median over all runs of that name (repetitions, floor samples).
    std::optional<double> seconds(const std::string &name) const
    {
        const auto it = seconds_.find(name);
        if (it == seconds_.end() || it->second.empty())
            return std::nullopt;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }

    bool empty() const { return seconds_.empty(); }

private:
    std::map<std::string, std::vector<double>> seconds_;
};

struct Worst {
    std::optional<double> value;
    std::string where;
    void take(double v, const std::string &name, bool larger)
    {
        if (!value || (larger ? v > *value : v < *value)) {
            value = v;
            where = name;
        }
    }
};

std::optional<double> ratio(std::optional<double> a, std::optional<double> b)
{
    if (a && b && *b > 0)
        return *a / *b;
    return std::nullopt;
}

std::string cell(std::optional<double> v, const char *format = "%.1f")
{
    if (!v)
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, format, *v);
    return buf;
}

void printRatios(const RecordingReporter &rep)
{
    const std::optional<double> floorTime = rep.seconds(FloorName);
    Worst overFloor, qpainter, spans;
    std::printf("\nRatios (times per iteration, same run)\n");
    std::printf("%-14s %12s %13s %16s %13s\n", "case", "redraw us", "redraw/floor", "qpainter/redraw",
                "spans/redraw");
    for (const auto &n : model::Nuclides) {
        for (int position : Positions) {
            const std::string c = caseName(n, position);
            const std::optional<double> redraw = rep.seconds("redraw/" + c);
            const std::optional<double> rf = ratio(redraw, floorTime);
            const std::optional<double> qr = ratio(rep.seconds("qpainter/" + c), redraw);
            const std::optional<double> sr = ratio(rep.seconds("spans/" + c), redraw);
            if (!rf && !qr && !sr)
                continue;
            if (rf)
                overFloor.take(*rf, c, true);
            if (qr)
                qpainter.take(*qr, c, false);
            if (sr)
                spans.take(*sr, c, false);
            std::printf("%-14s %12s %13s %16s %13s\n", c.c_str(),
                        cell(redraw ? std::optional<double>(*redraw * 1e6) : std::nullopt).c_str(),
                        cell(rf, "%.2f").c_str(), cell(qr).c_str(), cell(sr).c_str());
        }
    }
    std::printf("floor (one copy of the raster, median): %s us\n",
                cell(floorTime ? std::optional<double>(*floorTime * 1e6) : std::nullopt, "%.2f").c_str());

    auto goal = [](const char *what, const Worst &w, const char *target, bool met) {
        if (!w.value) {
            std::printf("worst %-16s %10s %-16s goal %-6s not measured\n", what, "-", "", target);
            return;
        }
        std::printf("worst %-16s %10.2f %-16s goal %-6s %s\n", what, *w.value, ("(" + w.where + ")").c_str(),
                    target, met ? "met" : "not met");
    };
    goal("redraw/floor", overFloor, "<= 6", overFloor.value && *overFloor.value <= 6);
    goal("qpainter/redraw", qpainter, ">= 100", qpainter.value && *qpainter.value >= 100);
    goal("spans/redraw", spans, ">= 20", spans.value && *spans.value >= 20);
}

// In a full run the floor is sampled before each nuclide and the median
// used: on a shared machine memory speed drifts over a run of minutes, and
// one sample at the start would tilt every later ratio.
// QPainter goes last. Its fills leave the upper halves of the AVX registers
// dirty, and until something clears them every SSE instruction after it pays
// a penalty: planning the rings then takes several times as long. The other
// benchmarks must not inherit that state from the reference.
void registerBenchmarks(bool floorPerNuclide)
{
    for (const auto &n : model::Nuclides) {
        if (floorPerNuclide || &n == &model::Nuclides.front())
            benchmark::RegisterBenchmark(FloorName, floorCopy);
        for (int position : Positions) {
            const std::string c = caseName(n, position);
            benchmark::RegisterBenchmark(("redraw/" + c).c_str(), fullRedraw, &n, position);
            benchmark::RegisterBenchmark(("spans/" + c).c_str(), spanDiscs, &n, position);
        }
    }
    for (const auto &n : model::Nuclides)
        for (int position : Positions)
            benchmark::RegisterBenchmark(("qpainter/" + caseName(n, position)).c_str(), qpainterDiscs, &n,
                                         position);
}

} // namespace

int main(int argc, char **argv)
{
    // A shorter minimum time than the library's 0.5 s keeps the whole run at
    // a few minutes; it goes first so a --benchmark_min_time given on the
    // command line still wins. (Setting MinTime per benchmark would do the
    // same but add a suffix to every name and ignore the command line.)
    std::string minTime = "--benchmark_min_time=0.2";
    std::vector<char *> args(argv, argv + argc);
    args.insert(args.begin() + 1, minTime.data());
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    // Every ratio needs the floor, so it joins whatever the filter selects:
    // one run keeps --benchmark_out and repetitions working as usual. A
    // negative filter ("-...") cannot be widened this way and is left alone.
    std::string filter = benchmark::GetBenchmarkFilter();
    const bool everything = filter.empty() || filter == "all" || filter == ".";
    if (!everything && filter[0] != '-')
        filter = "(" + filter + ")|^" + FloorName + "$";
    registerBenchmarks(everything);

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    if (!reporter.empty())  // nothing ran, e.g. --benchmark_list_tests
        printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

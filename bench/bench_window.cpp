// One slider change on the real window (offscreen): ScrollBar1Change with the
// background copy, the redraw, the detector test, the tube colour and the
// synchronous repaint of the paint box, against the bare picture redraw on
// the same positions in the same run. Prints handler / redraw per case.

#include "nuclides.h"
#include "form_access.h"
#include "offscreen_screen.h"
#include "trajectories.h"
#include "unit1.h"
#include "unit1_controls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

struct Case {
    const char *nuclide;
    int position;  // alternates with position + 1 so every step is a change
};
const Case Cases[] = {{"P-32", 1000}, {"P-32", 20}, {"P-32", 1}, {"Y-90", 3199}, {"H-3", 800}};

TForm1 *form = nullptr;

void selectNuclide(const char *id)
{
    RadioButton *button = ui(*form).*nuclideControlsOf(id).button;
    if (!button->isChecked())
        button->click();
}

void handler(benchmark::State &st, Case c)
{
    selectNuclide(c.nuclide);
    int step = 0;
    for (auto _ : st) {
        ui(*form).ScrollBar1->setValue(c.position + (step++ & 1));
        benchmark::DoNotOptimize(form->lab().experiment().picture().constData());
    }
}

// Only the paint box's repaint, to see how the handler's cost divides.
void repaintOnly(benchmark::State &st, Case c)
{
    selectNuclide(c.nuclide);
    for (auto _ : st)
        ui(*form).PaintBox1->repaint();
}

void redraw(benchmark::State &st, Case c)
{
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, *model::nuclideById(c.nuclide));
    picture::Raster background(picture::PictureSize, picture::PictureSize);
    picture::Raster track(picture::PictureSize, picture::PictureSize);
    int step = 0;
    for (auto _ : st) {
        track.copyFrom(background);
        picture::DrawTrajectories(s, track, c.position + (step++ & 1));
        benchmark::DoNotOptimize(picture::detectorCovered(track));
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;  // per iteration, by name
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // A screen where the window opens at its classic 1:1 size, as in a
    // lesson on a 1280x1024 projector; bench_scale measures the other sizes.
    const QTemporaryDir dir;
    if (!useOffscreenScreen(dir, 1280, 1024))
        return 1;
    QApplication app(argc, argv);
    auto window = std::make_unique<TForm1>();
    form = window.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;

    for (const Case &c : Cases) {
        const std::string name = std::string(c.nuclide) + "/" + std::to_string(c.position);
        benchmark::RegisterBenchmark(("handler/" + name).c_str(), handler, c);
        benchmark::RegisterBenchmark(("redraw/" + name).c_str(), redraw, c);
        benchmark::RegisterBenchmark(("repaint/" + name).c_str(), repaintOnly, c);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nScrollBar1Change on the window / bare redraw (goal: at most 1.5)\n");
    double worst = 0;
    for (const Case &c : Cases) {
        const std::string name = std::string(c.nuclide) + "/" + std::to_string(c.position);
        const auto h = reporter.seconds.find("handler/" + name), r = reporter.seconds.find("redraw/" + name);
        if (h == reporter.seconds.end() || r == reporter.seconds.end())
            continue;
        const double ratio = h->second / r->second;
        worst = std::max(worst, ratio);
        std::printf("  %-14s %6.2f\n", name.c_str(), ratio);
    }
    if (worst > 0)
        std::printf("  worst          %6.2f  %s\n", worst, worst <= 1.5 ? "met" : "not met");
    benchmark::Shutdown();
    window.reset();
    return 0;
}

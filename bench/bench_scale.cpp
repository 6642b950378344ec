// One slider step on the real window at several scales (offscreen, on a
// 3840x2160 screen): ScrollBar1Change with the 500 picture for the physics,
// the repaint that draws the paths at the paint box's own pixels, and the
// rest of the handler; against copying a raster of the size actually drawn,
// in the same run. Prints step / copy per scale and case. The goal, for the
// full-screen 3840x2160 window, is the one the 1x redraw meets against its
// own copy: at most 6. (At 1x the copy is so small that the handler's fixed
// costs dominate; those rows are for comparison.)

#include "nuclides.h"
#include "form_access.h"
#include "offscreen_screen.h"
#include "raster.h"
#include "unit1.h"
#include "unit1_controls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Case {
    const char *nuclide;
    int position;  // alternates with position + 1 so every step is a change
};
const Case Cases[] = {{"P-32", 1000}, {"P-32", 20}, {"P-32", 1}, {"Y-90", 3199}, {"H-3", 800}};

struct Scale {
    const char *name;
    QSize window;  // empty: full screen
};
const Scale Scales[] = {{"1x", QSize(1025, 705)},
                        {"1.5x", QSize(1538, 1058)},
                        {"2x", QSize(2050, 1410)},
                        {"fullscreen-3840x2160", QSize()}};

TForm1 *form = nullptr;

void showAt(const Scale &s)
{
    if (s.window.isEmpty()) {
        form->showFullScreen();
    } else {
        form->showNormal();
        form->resize(s.window);
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ui(*form).PaintBox1->repaint();  // builds the tables of this size
}

int drawnSize()
{
    return int(std::lround(ui(*form).PaintBox1->width() * ui(*form).PaintBox1->devicePixelRatioF()));
}

void selectNuclide(const char *id)
{
    RadioButton *button = ui(*form).*nuclideControlsOf(id).button;
    if (!button->isChecked())
        button->click();
}

void step(benchmark::State &st, Scale s, Case c)
{
    showAt(s);
    selectNuclide(c.nuclide);
    st.counters["pixels"] = drawnSize();
    int i = 0;
    for (auto _ : st) {
        ui(*form).ScrollBar1->setValue(c.position + (i++ & 1));
        benchmark::DoNotOptimize(form->lab().experiment().picture().constData());
    }
}

// The reference: one whole copy of a raster of the size drawn.
void copy(benchmark::State &st, Scale s)
{
    showAt(s);
    const int n = drawnSize();
    st.counters["pixels"] = n;
    const picture::Raster from(n, n, picture::rgb(1, 2, 3));
    std::vector<picture::Rgb> to(std::size_t(n) * n);
    for (auto _ : st) {
        std::memcpy(to.data(), from.constData(), to.size() * sizeof(picture::Rgb));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds, cpuSeconds;  // per iteration, by name
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
                cpuSeconds[r.benchmark_name()] = r.cpu_accumulated_time / double(r.iterations);
            }
    }
};

} // namespace

int main(int argc, char **argv)
{
    const QTemporaryDir dir;
    if (!useOffscreenScreen(dir, 3840, 2160))
        return 1;
    QApplication app(argc, argv);
    auto window = std::make_unique<TForm1>();
    form = window.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;

    for (const Scale &s : Scales) {
        benchmark::RegisterBenchmark((std::string("copy/") + s.name).c_str(), copy, s);
        for (const Case &c : Cases) {
            const std::string name = std::string(s.name) + "/" + c.nuclide + "/" + std::to_string(c.position);
            benchmark::RegisterBenchmark(("step/" + name).c_str(), step, s, c);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Wall clock as the other benchmarks; processor time beside it, which
    // other programs on a busy machine disturb less.
    std::printf("\nSlider step on the scaled window / copy of the raster drawn (goal: at most 6)\n");
    std::printf("  %-36s %6s %6s\n", "", "wall", "cpu");
    double worst = 0, worstCpu = 0;
    for (const Scale &s : Scales) {
        const auto ref = reporter.seconds.find(std::string("copy/") + s.name);
        if (ref == reporter.seconds.end())
            continue;
        for (const Case &c : Cases) {
            const std::string name = std::string(s.name) + "/" + c.nuclide + "/" + std::to_string(c.position);
            const auto h = reporter.seconds.find("step/" + name);
            if (h == reporter.seconds.end())
                continue;
            const double ratio = h->second / ref->second;
            const double cpu = reporter.cpuSeconds["step/" + name] / reporter.cpuSeconds[std::string("copy/") + s.name];
            if (!s.window.isEmpty()) {
                std::printf("  %-36s %6.2f %6.2f\n", name.c_str(), ratio, cpu);
                continue;
            }
            worst = std::max(worst, ratio);
            worstCpu = std::max(worstCpu, cpu);
            std::printf("  %-36s %6.2f %6.2f\n", name.c_str(), ratio, cpu);
        }
    }
    if (worst > 0)
        std::printf("  worst at full screen %15s %6.2f %6.2f  %s\n", "", worst, worstCpu,
                    worst <= 6 ? "met" : "not met");
    benchmark::Shutdown();
    window.reset();
    return 0;
}

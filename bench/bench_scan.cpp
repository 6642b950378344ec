// A Zeitraffer scan over all 3200 positions at 10 s per point on the real
// window (offscreen), against the same number of bare ticks of the counter,
// in one run. Also the scan on lab/ alone, to show what the window adds.
// The window should add little: between points nobody sees the picture, so
// it is drawn only when the window shows a batch.

#include "experiment.h"
#include "form_access.h"
#include "labtools.h"
#include "seriespage.h"
#include "unit1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtTest/QTest>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Ticks = 100;  // 10 s per point

const lab::ScanSettings Everything{1, 3200, 1, 1, true};

void window(benchmark::State &st)
{
    for (auto _ : st) {
        st.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            st.SkipWithError("no window");
        TForm1Test::reseed(*form, 1);
        st.ResumeTiming();
        form->lab().startScan(Everything);
        while (form->lab().state().scan.active)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        benchmark::DoNotOptimize(form->lab().experiment().series().rows().size());
        st.PauseTiming();
        form.reset();
        st.ResumeTiming();
    }
}

void labOnly(benchmark::State &st)
{
    for (auto _ : st) {
        lab::Experiment e{model::PulseEngine(1)};
        e.startScan(Everything);
        while (e.state().scan.active)
            e.tick();
        benchmark::DoNotOptimize(e.series().rows().size());
    }
}

// The counter alone: each position's rate, 100 ticks of sixteen trials.
void bareTicks(benchmark::State &st)
{
    model::LoadedNuclide n;
    std::vector<int> rates;
    for (int p = 1; p <= 3200; ++p)
        rates.push_back(model::TrialRate(model::CountRateAt(n, model::DetectorEnergy(model::FluxDensity(n, p)))));
    for (auto _ : st) {
        model::PulseEngine engine(1);
        long pulses = 0;
        for (int rate : rates)
            for (int t = 0; t < Ticks; ++t)
                pulses += model::CountPulses(engine, rate);
        benchmark::DoNotOptimize(pulses);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("scan/window", window)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("scan/lab", labOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("scan/bare-ticks", bareTicks)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto &s = reporter.seconds;
    if (s.count("scan/window") && s.count("scan/lab") && s.count("scan/bare-ticks")) {
        std::printf("\nZeitraffer scan, 3200 points x 10 s, against 320000 bare counter ticks\n");
        std::printf("  window / bare ticks  %6.2f\n", s.at("scan/window") / s.at("scan/bare-ticks"));
        std::printf("  lab    / bare ticks  %6.2f\n", s.at("scan/lab") / s.at("scan/bare-ticks"));
        std::printf("  window / lab         %6.2f\n", s.at("scan/window") / s.at("scan/lab"));
    }
    benchmark::Shutdown();
    return 0;
}

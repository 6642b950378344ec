// Start-up time (process start to the first painted frame) and peak resident
// memory of the program's window, against a bare Qt Widgets window of the
// same size measured in the same run. Runs on the platform the environment
// gives (Xvfb or a desktop), or offscreen when there is no display.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

// Starts small probe programs as child processes and times each from spawn until it reports its
// first painted frame through a pipe. The benchmark function hands that time to the library and
// also adds it to a table keyed by probe name. After all benchmarks have run, main derives its
// ratios from that table, so the probe directory and the platform variable must be set before the
// first run.
extern char **environ;

namespace {

std::string probeDir;

// Runs one probe; returns seconds to "painted" and sets its peak RSS (kB).
double runProbe(const std::string &name, long &rssKb)
{
    const std::string path = probeDir + "/" + name;
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child's stdout is now the pipe, so it has no use for the read end.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) != 0)
        std::abort();
    // The parent must drop its own write end, or a probe that exits without a newline would never
    // give end of file and the loop below would block.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    // Taken before waitpid, so the probe's shutdown is not counted.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    // Stays 0 if the line does not match; "painted 51200" gives 51200.
    rssKb = 0;
    std::sscanf(line.c_str(), "painted %ld", &rssKb);
    return seconds;
}

struct Totals {
    double seconds = 0;
    long rss = 0;
    long runs = 0;
};
std::map<std::string, Totals> totals;

void startup(benchmark::State &st, const char *probe)
{
    for (auto _ : st) {
        long rss = 0;
        const double s = runProbe(probe, rss);
        // Feeds UseManualTime; the library's own clock would include the wait for the child's
        // exit.
        st.SetIterationTime(s);
        Totals &t = totals[probe];
        t.seconds += s;
        t.rss = std::max(t.rss, rss);
        ++t.runs;
    }
    st.counters["peak_rss_kB"] = double(totals[probe].rss);
}

} // namespace

int main(int argc, char **argv)
{
    std::string self = argv[0];
    probeDir = self.substr(0, self.find_last_of('/'));
    // The final 0 keeps a platform already set in the environment, and the probes inherit the
    // result through environ.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    benchmark::RegisterBenchmark("startup/bare", startup, "startup_bare")->UseManualTime()->Iterations(10);
    benchmark::RegisterBenchmark("startup/window", startup, "startup_window")->UseManualTime()->Iterations(10);
    benchmark::RegisterBenchmark("startup/bare_text", startup, "startup_text")->UseManualTime()->Iterations(10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // A probe that was filtered out gets an empty entry here, and the run counts guard the
    // divisions.
    const Totals &bare = totals["startup_bare"], &window = totals["startup_window"];
    if (bare.runs && window.runs) {
        // Means are compared: 1.5 s against 1.2 s over ten runs each gives 0.15 / 0.12 = 1.25,
        // which meets the goal. Memory compares the highest peaks instead.
        const double time = (window.seconds / window.runs) / (bare.seconds / bare.runs);
        const double memory = double(window.rss) / double(bare.rss);
        std::printf("\nwindow / bare window\n");
        std::printf("  start-up to first frame  %5.2f  (goal at most 1.3: %s)\n", time, time <= 1.3 ? "met" : "not met");
        std::printf("  peak resident memory     %5.2f  (goal at most 1.2: %s)\n", memory,
                    memory <= 1.2 ? "met" : "not met");
    }
    // Inserting into a std::map leaves the references taken above valid.
    const Totals &text = totals["startup_text"];
    if (text.runs && window.runs) {
        std::printf("window / bare window with one line of text (the font system started)\n");
        std::printf("  start-up to first frame  %5.2f\n",
                    (window.seconds / window.runs) / (text.seconds / text.runs));
        std::printf("  peak resident memory     %5.2f\n", double(window.rss) / double(text.rss));
    }
    return 0;
}

// The delay of the counter tube's clicks on the desktop's sound device: a
// real-time measurement of 5 s on the observed lab with the sound on, its
// clicks played by AudioClickPlayer; for each tick that clicked, the time
// from its announcement until its first sample went to the device, and
// until the device had played what it held before that sample. Not a
// benchmark: it prints what this machine's sound device gives (exit code 77
// when there is none). docs/developers.md reports the figures.
#include "audioclickplayer.h"
#include "counterclicks.h"
#include "observedlab.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ObservedLab lab(model::PulseEngine(1));
    auto player = std::make_unique<AudioClickPlayer>();
    AudioClickPlayer *heard = player.get();
    CounterClicks clicks(lab, std::move(player), 1);
    bool available = true;
    QObject::connect(&clicks, &CounterClicks::unavailable, [&] { available = false; });
    lab.setSound(true);
    if (!available) {
        std::puts("no sound device");
        return 77;
    }
    lab.setField(1000);
    lab.chooseMeasuringTime(0);
    // Read at the measurement's end, while the player is open.
    std::vector<AudioClickPlayer::Delay> delays;
    int dropped = 0;
    QObject::connect(&lab, &ObservedLab::changed, [&] {
        if (!lab.state().measurement.running) {
            delays = heard->delays();
            dropped = heard->dropped();
            app.quit();
        }
    });
    lab.start();
    app.exec();
    if (delays.empty()) {
        std::puts("no tick clicked");
        return 1;
    }
    const auto report = [&](const char *what, double AudioClickPlayer::Delay::*field) {
        std::vector<double> v;
        for (const AudioClickPlayer::Delay &d : delays)
            v.push_back(d.*field);
        std::sort(v.begin(), v.end());
        std::printf("%-40s median %5.1f ms, 95 %% %5.1f ms, max %5.1f ms\n", what, v[v.size() / 2],
                    v[v.size() * 95 / 100], v.back());
    };
    std::printf("%zu ticks with clicks played, %d dropped (buffer %d ms, topped up every %d ms)\n", delays.size(),
                dropped, AudioClickPlayer::BufferMilliseconds, AudioClickPlayer::PumpMilliseconds);
    report("announcement to device:", &AudioClickPlayer::Delay::written);
    report("announcement to played (buffer drained):", &AudioClickPlayer::Delay::heard);
    return 0;
}

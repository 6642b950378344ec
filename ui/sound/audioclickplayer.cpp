#include "audioclickplayer.h"

#include "clickstream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>

namespace {

using Clock = ClickStream::Clock;

// Lives in the player's thread: the QAudioSink in push mode, topped up by a
// precise timer.
class Pump : public QObject {
public:
    Pump(const QAudioDevice &device, const QAudioFormat &format, ClickStream &stream,
         std::function<void(AudioClickPlayer::Delay)> delayed)
        : device_(device), format_(format), stream_(stream), delayed_(std::move(delayed))
    {
    }

    bool start()
    {
        sink_ = new QAudioSink(device_, format_, this);
        sink_->setBufferSize(format_.bytesForDuration(AudioClickPlayer::BufferMilliseconds * 1000));
        io_ = sink_->start();
        if (!io_ || sink_->error() != QAudio::NoError)
            return false;
        pump();
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(AudioClickPlayer::PumpMilliseconds);
        connect(timer, &QTimer::timeout, this, &Pump::pump);
        timer->start();
        return true;
    }

    void stop()
    {
        if (sink_)
            sink_->stop();
    }

private:
    void pump()
    {
        const int frameBytes = format_.bytesPerFrame();
        const qsizetype free = sink_->bytesFree();
        const int frames = int(free / frameBytes);
        if (frames <= 0)
            return;
        const qsizetype held = std::max<qsizetype>(sink_->bufferSize() - free, 0) / frameBytes;
        samples_.resize(std::size_t(frames));
        const std::vector<ClickStream::TickStart> starts = stream_.render(samples_.data(), frames, Clock::now());
        const int channels = format_.channelCount();
        bytes_.resize(std::size_t(frames) * std::size_t(frameBytes));
        char *out = bytes_.data();
        for (float v : samples_)
            for (int c = 0; c < channels; ++c) {
                if (format_.sampleFormat() == QAudioFormat::Float) {
                    std::memcpy(out, &v, sizeof v);
                    out += sizeof v;
                } else {
                    const auto s = std::int16_t(std::lround(v * 32767.0f));
                    std::memcpy(out, &s, sizeof s);
                    out += sizeof s;
                }
            }
        io_->write(bytes_.data(), qint64(bytes_.size()));
        const Clock::time_point now = Clock::now();
        for (const ClickStream::TickStart &t : starts) {
            const double written = std::chrono::duration<double, std::milli>(now - t.announced).count();
            delayed_({written, written + double(held + t.frame) * 1000.0 / format_.sampleRate()});
        }
    }

    QAudioDevice device_;
    QAudioFormat format_;
    ClickStream &stream_;
    std::function<void(AudioClickPlayer::Delay)> delayed_;
    QAudioSink *sink_ = nullptr;
    QIODevice *io_ = nullptr;
    std::vector<float> samples_;
    std::vector<char> bytes_;
};

} // namespace

struct AudioClickPlayer::Audio {
    std::unique_ptr<ClickStream> stream;
    QThread thread;
    Pump *pump = nullptr;
    mutable std::mutex mutex;
    std::deque<Delay> delays;
};

AudioClickPlayer::AudioClickPlayer() = default;

AudioClickPlayer::~AudioClickPlayer()
{
    close();
}

bool AudioClickPlayer::open()
{
    if (audio_)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // Mono 16-bit at the device's own rate; float where it takes no 16-bit.
    QAudioFormat format = device.preferredFormat();
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Int16 && format.sampleFormat() != QAudioFormat::Float)
            return false;
    }
    audio_ = std::make_unique<Audio>();
    audio_->stream = std::make_unique<ClickStream>(format.sampleRate());
    audio_->thread.setObjectName(QStringLiteral("counter clicks"));
    audio_->thread.start(QThread::TimeCriticalPriority);
    Audio *audio = audio_.get();
    audio->pump = new Pump(device, format, *audio->stream, [audio](Delay d) {
        const std::lock_guard lock(audio->mutex);
        audio->delays.push_back(d);
        if (audio->delays.size() > 1000)
            audio->delays.pop_front();
    });
    audio->pump->moveToThread(&audio->thread);
    bool started = false;
    QMetaObject::invokeMethod(audio->pump, [&] { started = audio->pump->start(); }, Qt::BlockingQueuedConnection);
    if (!started)
        close();
    return started;
}

void AudioClickPlayer::close()
{
    if (!audio_)
        return;
    Pump *pump = audio_->pump;
    QMetaObject::invokeMethod(pump, [pump] {
        pump->stop();
        delete pump;
    }, Qt::BlockingQueuedConnection);
    audio_->thread.quit();
    audio_->thread.wait();
    audio_.reset();
}

void AudioClickPlayer::play(const std::vector<int> &times)
{
    if (audio_)
        audio_->stream->schedule(times, Clock::now());
}

std::vector<AudioClickPlayer::Delay> AudioClickPlayer::delays() const
{
    if (!audio_)
        return {};
    const std::lock_guard lock(audio_->mutex);
    return {audio_->delays.begin(), audio_->delays.end()};
}

int AudioClickPlayer::dropped() const
{
    return audio_ ? audio_->stream->dropped() : 0;
}

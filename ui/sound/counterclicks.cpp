#include "counterclicks.h"

#include "observedlab.h"

#include <QCoreApplication>

CounterClicks::CounterClicks(ObservedLab &lab, std::unique_ptr<ClickSink> sink, std::uint32_t seed, QObject *parent)
    : QObject(parent), lab_(lab), sink_(std::move(sink)), engine_(seed), seen_(lab.experiment().counterReading())
{
    connect(&lab_, &ObservedLab::changed, this, &CounterClicks::follow);
    if (lab_.presentation().sound)
        openSink();
}

CounterClicks::~CounterClicks()
{
    if (open_)
        sink_->close();
}

void CounterClicks::useSink(std::unique_ptr<ClickSink> sink)
{
    if (open_)
        sink_->close();
    open_ = false;
    sink_ = std::move(sink);
    if (lab_.presentation().sound)
        openSink();
}

QString CounterClicks::unavailableText()
{
    return QCoreApplication::translate("CounterClicks", "Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs "
                                                        "sind nicht zu hören. Alles andere arbeitet wie sonst.");
}

void CounterClicks::follow(const LabChange &change)
{
    switchSound(change.shownBefore, change.shown);
    // Every announcement, heard or not: switched on later, it clicks for
    // what comes, not for what was.
    const lab::CounterReading now = lab_.experiment().counterReading();
    const int clicks = lab::clicksBetween(seen_, now);
    seen_ = now;
    if (open_ && clicks > 0)
        sink_->play(lab::clickTimes(clicks, engine_));
}

void CounterClicks::switchSound(const Presentation &before, const Presentation &now)
{
    if (now.sound == before.sound)
        return;
    if (now.sound) {
        openSink();
    } else if (open_) {
        sink_->close();
        open_ = false;
    }
}

void CounterClicks::openSink()
{
    if (open_)
        return;
    open_ = sink_->open();
    if (!open_ && !told_) {
        told_ = true;
        emit unavailable(unavailableText());
    }
}

#include "observedlab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <climits>

ObservedLab::ObservedLab(model::PulseEngine engine, QObject *parent)
    : QObject(parent), lab_(engine), announced_(lab_.versions()), ticks_(new QTimer(this)), fastTicks_(new QTimer(this))
{
    ticks_->setObjectName(QStringLiteral("Timer1"));
    ticks_->setInterval(100);
    fastTicks_->setInterval(0);
    connect(ticks_, &QTimer::timeout, this, &ObservedLab::tick);
    connect(fastTicks_, &QTimer::timeout, this, &ObservedLab::runFastTicks);
}

lab::Versions ObservedLab::unseen()
{
    return {UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX};
}

void ObservedLab::announce()
{
    const lab::Versions now = lab_.versions();
    // Enabling a running timer keeps its schedule. A fast scan runs on its
    // own timer.
    const lab::ExperimentState &s = lab_.state();
    const bool fast = s.scan.active && s.scan.settings.fast;
    const bool timed = s.measurement.running && !fast;
    if (timed && !ticks_->isActive())
        ticks_->start();
    else if (!timed && ticks_->isActive())
        ticks_->stop();
    if (fast && !fastTicks_->isActive())
        fastTicks_->start();
    else if (!fast && fastTicks_->isActive())
        fastTicks_->stop();
    if (now == announced_)
        return;
    const lab::Versions before = announced_;
    announced_ = now;
    emit changed(before, now);
}

void ObservedLab::setField(int position)
{
    lab_.setField(position);
    announce();
}

void ObservedLab::redraw()
{
    lab_.redraw();
    announce();
}

void ObservedLab::chooseMeasuringTime(int option)
{
    lab_.chooseMeasuringTime(option);
    announce();
}

void ObservedLab::start()
{
    lab_.start();
    announce();
}

void ObservedLab::reset()
{
    lab_.reset();
    announce();
}

bool ObservedLab::chooseNuclide(const std::string &id)
{
    const bool done = lab_.chooseNuclide(id);
    announce();
    return done;
}

bool ObservedLab::setBackground(bool on, double rate)
{
    const bool done = lab_.setBackground(on, rate);
    announce();
    return done;
}

bool ObservedLab::startBackgroundMeasurement(int seconds)
{
    const bool done = lab_.startBackgroundMeasurement(seconds);
    announce();
    return done;
}

bool ObservedLab::startScan(const lab::ScanSettings &settings)
{
    const bool done = lab_.startScan(settings);
    announce();
    return done;
}

void ObservedLab::stopScanAfterPoint()
{
    lab_.stopScanAfterPoint();
    announce();
}

void ObservedLab::cancelScan()
{
    lab_.cancelScan();
    announce();
}

bool ObservedLab::hideSample(const std::string &id)
{
    const bool done = lab_.hideSample(id);
    announce();
    return done;
}

void ObservedLab::revealSample()
{
    lab_.revealSample();
    announce();
}

void ObservedLab::clearSeries()
{
    lab_.clearSeries();
    announce();
}

void ObservedLab::setFitRangeEnd(lab::RangeEnd end, double energy)
{
    lab_.setFitRangeEnd(end, energy);
    announce();
}

void ObservedLab::stepFitRangeEnd(lab::RangeEnd end, int steps)
{
    lab_.stepFitRangeEnd(end, steps);
    announce();
}

void ObservedLab::resetFitRange()
{
    lab_.resetFitRange();
    announce();
}

bool ObservedLab::restore(const lab::Session &session)
{
    const bool done = lab_.restore(session);
    announce();
    return done;
}

void ObservedLab::tick()
{
    const lab::Experiment::TickToken token = lab_.tickBegin();
    if (!lab_.state().measurement.running)
        ticks_->stop();  // this tick still completes
    // Other commands may run here (Start, Reset, the slider); the rest of the
    // tick works with what they left.
    QCoreApplication::processEvents();
    lab_.tickEnd(token);
    announce();
}

void ObservedLab::runFastTicks()
{
    // About one frame of ticks per batch, so the window stays responsive.
    QElapsedTimer clock;
    clock.start();
    while (lab_.state().scan.active && lab_.state().scan.settings.fast && clock.elapsed() < 15)
        lab_.tick();
    announce();
}

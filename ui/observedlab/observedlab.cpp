/*
 * Passes commands to the lab and reports what they moved through the changed() signal. Lab
 * commands go through run() and announce(), which compares the lab's versions with those reported
 * last and starts or stops the two timers; changes of how the lab is shown go through present(),
 * which compares whole Presentation values. The 100 ms timer drives tick(), whose second half
 * comes back through the event loop, and the other timer drives the batches of a fast scan. New
 * state is stored before the signal goes out, because a directly connected slot runs before the
 * command returns.
 */
#include "observedlab.h"

#include <QElapsedTimer>
#include <QTimer>

#include <climits>

// Starting from the lab's own versions, the first announcement reports only what moves after
// construction.
ObservedLab::ObservedLab(model::PulseEngine engine, QObject *parent)
    : QObject(parent), lab_(engine), announced_(lab_.versions()), ticks_(new QTimer(this)), fastTicks_(new QTimer(this))
{
    ticks_->setObjectName(QStringLiteral("Timer1"));
    ticks_->setInterval(100);
    // Interval 0 fires as soon as the event loop has handled what is pending, so batches follow
    // one another without a fixed pause.
    fastTicks_->setInterval(0);
    connect(ticks_, &QTimer::timeout, this, &ObservedLab::tick);
    connect(fastTicks_, &QTimer::timeout, this, &ObservedLab::runFastTicks);
}

lab::Versions ObservedLab::unseen()
{
    // moved() tests only for inequality, so against these values a counter at 3, say, reads as
    // changed.
    return {UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX};
}

void ObservedLab::announce()
{
    const lab::Versions now = lab_.versions();
    // Enabling a running timer keeps its schedule. A fast scan runs on its
    // own timer.
    const lab::ExperimentState &s = lab_.state();
    // At most one of the timers is wanted: with a fast scan active, timed is false even while a
    // measurement runs.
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
    // Stored before the signal, so a slot that issues another command compares with the new
    // versions and does not report this change again.
    const lab::Versions before = announced_;
    announced_ = now;
    emit changed(LabChange{before, now, presentation_, presentation_});
}

void ObservedLab::setField(int position)
{
    run([&] { lab_.setField(position); });
}

void ObservedLab::redraw()
{
    run([&] { lab_.redraw(); });
}

void ObservedLab::chooseMeasuringTime(int option)
{
    run([&] { lab_.chooseMeasuringTime(option); });
}

void ObservedLab::start()
{
    run([&] { lab_.start(); });
}

void ObservedLab::reset()
{
    run([&] { lab_.reset(); });
}

bool ObservedLab::chooseNuclide(const std::string &id)
{
    return run([&] { return lab_.chooseNuclide(id); });
}

bool ObservedLab::setBackground(bool on, double rate)
{
    // Refused before run(), so the lab is not touched and nothing is announced.
    if (presentation_.hidden.background)
        return false;
    return run([&] { return lab_.setBackground(on, rate); });
}

bool ObservedLab::startBackgroundMeasurement(int seconds)
{
    if (presentation_.hidden.background)
        return false;
    return run([&] { return lab_.startBackgroundMeasurement(seconds); });
}

bool ObservedLab::setBackgroundSeconds(int seconds)
{
    if (presentation_.hidden.background)
        return false;
    return run([&] { return lab_.setBackgroundSeconds(seconds); });
}

bool ObservedLab::startBackgroundMeasurement()
{
    if (presentation_.hidden.background)
        return false;
    return run([&] { return lab_.startBackgroundMeasurement(); });
}

bool ObservedLab::planScan(const lab::ScanSettings &settings)
{
    if (presentation_.hidden.scan)
        return false;
    return run([&] { return lab_.planScan(settings); });
}

bool ObservedLab::startScan()
{
    if (presentation_.hidden.scan)
        return false;
    return run([&] { return lab_.startScan(); });
}

bool ObservedLab::startScan(const lab::ScanSettings &settings)
{
    if (presentation_.hidden.scan)
        return false;
    return run([&] { return lab_.startScan(settings); });
}

void ObservedLab::stopScanAfterPoint()
{
    // Accepted with the scan hidden too, unlike planning or starting one.
    run([&] { lab_.stopScanAfterPoint(); });
}

void ObservedLab::cancelScan()
{
    run([&] { lab_.cancelScan(); });
}

bool ObservedLab::hideSample(const std::string &id)
{
    return run([&] { return lab_.hideSample(id); });
}

void ObservedLab::setCheckTries(lab::CheckTries tries)
{
    run([&] { lab_.setCheckTries(tries); });
}

bool ObservedLab::setCheckEMax(double eMax)
{
    return run([&] { return lab_.setCheckEMax(eMax); });
}

bool ObservedLab::setCheckUncertainty(double sigma)
{
    return run([&] { return lab_.setCheckUncertainty(sigma); });
}

bool ObservedLab::setCheckNuclide(const std::string &id)
{
    return run([&] { return lab_.setCheckNuclide(id); });
}

bool ObservedLab::check()
{
    return run([&] { return lab_.check(); });
}

bool ObservedLab::showCheckAnswer()
{
    return run([&] { return lab_.showCheckAnswer(); });
}

void ObservedLab::setLocks(const lab::Locks &locks)
{
    run([&] { lab_.setLocks(locks); });
}

bool ObservedLab::useClassSeed(const std::string &text)
{
    return run([&] { return lab_.useClassSeed(text); });
}

void ObservedLab::revealSample()
{
    run([&] { lab_.revealSample(); });
}

void ObservedLab::clearSeries()
{
    run([&] { lab_.clearSeries(); });
}

void ObservedLab::setFitRangeEnd(lab::RangeEnd end, double energy)
{
    run([&] { lab_.setFitRangeEnd(end, energy); });
}

void ObservedLab::stepFitRangeEnd(lab::RangeEnd end, int steps)
{
    run([&] { lab_.stepFitRangeEnd(end, steps); });
}

void ObservedLab::resetFitRange()
{
    run([&] { lab_.resetFitRange(); });
}

bool ObservedLab::restore(const lab::Session &session)
{
    return run([&] { return lab_.restore(session); });
}

void ObservedLab::tick()
{
    // There is room for one token only; a tick still waiting would be overwritten below and lose
    // its second half.
    finishTick();
    pendingTick_ = lab_.tickBegin();
    if (!lab_.state().measurement.running)
        ticks_->stop();  // this tick still completes
    QMetaObject::invokeMethod(this, &ObservedLab::finishTick, Qt::QueuedConnection);
}

void ObservedLab::finishTick()
{
    // Two quick ticks queue two calls, while tick() may already have finished the first one
    // itself; a call that finds no token has nothing left to do.
    if (!pendingTick_)
        return;
    const lab::Experiment::TickToken token = *pendingTick_;
    // Emptied before the tick ends and is announced, so a slot of changed() that calls tick()
    // cannot end this one a second time.
    pendingTick_.reset();
    lab_.tickEnd(token);
    announce();
}

void ObservedLab::runFastTicks()
{
    // About one frame of ticks per batch, so the window stays responsive.
    QElapsedTimer clock;
    clock.start();
    // The scan is tested before each tick, as a tick may end it. The clock is read between ticks,
    // so a batch can overrun the limit by the length of one tick.
    while (lab_.state().scan.active && lab_.state().scan.settings.fast && clock.elapsed() < 15)
        lab_.tick();
    // One announcement for the whole batch; it also stops the fast timer once the scan is over.
    announce();
}

bool ObservedLab::setApparatus(const lab::ApparatusSettings &settings)
{
    return run([&] { return lab_.setApparatus(settings); });
}

void ObservedLab::setColourProfile(ColourProfile profile)
{
    if (presentation_.locks.colours)
        return;
    Presentation now = presentation_;
    now.colours = profile;
    present(now);
}

void ObservedLab::setSound(bool on)
{
    Presentation now = presentation_;
    now.sound = on;
    present(now);
}

namespace {

bool pageHidden(PageId page, const HiddenParts &hidden)
{
    return (page == PageId::Analysis && hidden.analysis) || (page == PageId::Data && hidden.data);
}

} // namespace

void ObservedLab::openPage(PageId page)
{
    if (pageHidden(page, presentation_.hidden))
        return;
    Presentation now = presentation_;
    now.page = page;
    present(now);
}

void ObservedLab::closePage()
{
    // With no page open the copy stays as it was, and present() sends nothing.
    Presentation now = presentation_;
    if (now.page == PageId::Analysis)
        now.page = PageId::Series;
    else
        now.page.reset();
    present(now);
}

void ObservedLab::setLanguage(const QString &language)
{
    // The first language is installed whatever the lock says.
    if (presentation_.locks.language && !presentation_.language.isEmpty())
        return;
    Presentation now = presentation_;
    now.language = language;
    present(now);
}

void ObservedLab::setPresentationLocks(const PresentationLocks &locks)
{
    Presentation now = presentation_;
    now.locks = locks;
    present(now);
}

void ObservedLab::hideParts(const HiddenParts &hidden)
{
    // The copy gathers the hidden parts and the page they force, so both reach the views in one
    // change: a hidden Analysis page falls back to Series, a hidden Data page to the apparatus.
    Presentation now = presentation_;
    now.hidden = hidden;
    if (now.page && pageHidden(*now.page, hidden))
        now.page = *now.page == PageId::Analysis ? std::optional(PageId::Series) : std::nullopt;
    // The scan ends first, announced with the old presentation; the hiding follows as a change of
    // its own.
    if (hidden.scan && lab_.state().scan.active)
        run([&] { lab_.cancelScan(); });
    present(now);
}

void ObservedLab::present(const Presentation &now)
{
    if (now == presentation_)
        return;
    const Presentation before = presentation_;
    presentation_ = now;
    // The versions are the same on both sides, so a view that asks moved() about the lab gets
    // false and only the presentation can have changed.
    emit changed(LabChange{announced_, announced_, before, now});
}

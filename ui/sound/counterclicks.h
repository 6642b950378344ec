#pragma once

#include "clicks.h"
#include "clicksink.h"
#include "presentation.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <random>

class ObservedLab;
struct LabChange;

// The counter tube's clicks: a view of the observed lab that is heard.
// While the sound is on (Presentation::sound), every pulse a tick counts
// is one click, at a random time within the tick (lab/clicks.h); a fast
// scan and the counter's jumps at Start or Reset stay silent. It follows
// the lab's announcements and nothing else calls it. The sink is opened only while the sound is on.
class CounterClicks : public QObject {
    Q_OBJECT
public:
    // The click times draw from an engine of their own with the given seed,
    // so the experiment's pulses do not depend on whether it clicks.
    CounterClicks(ObservedLab &lab, std::unique_ptr<ClickSink> sink, std::uint32_t seed, QObject *parent = nullptr);
    ~CounterClicks() override;

    // The note given once when the sound is switched on and no sound device
    // plays it, in the program's language.
    static QString unavailableText();

signals:
    // Once per program: the sound was switched on and cannot be played.
    void unavailable(const QString &note);

private:
    friend struct TForm1Test;
    // Plays on another sink from now on (a test's recorder); the sound's
    // state carries over.
    void useSink(std::unique_ptr<ClickSink> sink);

    void follow(const LabChange &change);
    void switchSound(const Presentation &before, const Presentation &now);
    void openSink();

    ObservedLab &lab_;
    std::unique_ptr<ClickSink> sink_;
    std::mt19937 engine_;
    lab::CounterReading seen_;
    bool open_ = false;
    bool told_ = false;
};

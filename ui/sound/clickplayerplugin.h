#pragma once

#include "clicksink.h"

#include <QtPlugin>

#include <memory>

// The desktop's sound player as a plugin: a module beside the program
// (AudioClickPlayer with Qt Multimedia, the sound server's libraries and Qt
// Network behind it) that the program loads when the sound is first
// switched on, so a start that stays silent loads none of them.
class ClickPlayerFactory {
public:
    virtual ~ClickPlayerFactory() = default;
    // A player for the default sound device, not yet open.
    virtual std::unique_ptr<ClickSink> makePlayer() = 0;
};

#define ClickPlayerFactory_iid "io.github.betaspektrometer.ClickPlayerFactory/1"
Q_DECLARE_INTERFACE(ClickPlayerFactory, ClickPlayerFactory_iid)

#pragma once

#include "clicksink.h"

#include <QtGlobal>

#include <memory>
#include <vector>

#ifndef Q_OS_WASM
#include <QString>
#include <QStringList>
#endif

// The sink that plays the clicks for real: on the desktop the default
// sound device, through the player plugin (PluginClickPlayer); in the
// browser the page's Web Audio (web/page/sound.js), which is handed each
// tick's click times.
std::unique_ptr<ClickSink> makeClickPlayer();

#ifndef Q_OS_WASM
// Where the program looks for its sound plugin, in order: where an
// installation puts it (BETA_SOUND_PLUGIN_DIR, relative to the program's
// folder), then the program's own folder (the build tree).
QStringList soundPluginDirectories();

// The desktop's player, loaded on first use: the first open() loads the
// plugin (clickplayerplugin.h) from the first of the directories that has
// it and opens its AudioClickPlayer. Without the plugin, open() gives false
// as without a sound device (the program gives its one note) and warns once
// on stderr why it did not load.
class PluginClickPlayer : public ClickSink {
public:
    explicit PluginClickPlayer(QStringList directories = soundPluginDirectories());
    ~PluginClickPlayer() override;

    bool open() override;
    void close() override;
    void play(const std::vector<int> &times) override;

    // Loads the plugin, once; true when it gave a player. What went wrong
    // otherwise: loadProblem().
    bool load();
    QString loadProblem() const { return problem_; }

private:
    QStringList directories_;
    bool tried_ = false;
    std::unique_ptr<ClickSink> player_;
    QString problem_;
};
#endif

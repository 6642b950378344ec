#include "clickplayer.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#else
#include "clickplayerplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#endif

#ifdef Q_OS_WASM

namespace {

// The page's module window.betaspektrometer.sound (web/page/sound.js)
// plays the clicks on the Web Audio clock and starts its audio on the
// user's first press; where the browser has no Web Audio, it gives the
// note itself.
class PageClickBridge : public ClickSink {
public:
    bool open() override
    {
        const emscripten::val page = emscripten::val::global("betaspektrometer");
        sound_ = page.isUndefined() ? page : page["sound"];
        if (sound_.isUndefined() || sound_.isNull())
            return false;
        sound_.call<void>("open");
        return true;
    }
    void close() override { sound_.call<void>("close"); }
    void play(const std::vector<int> &times) override
    {
        emscripten::val seconds = emscripten::val::array();
        for (int t : times)
            seconds.call<void>("push", t / 1e6);
        sound_.call<void>("play", seconds);
    }

private:
    emscripten::val sound_ = emscripten::val::undefined();
};

} // namespace

std::unique_ptr<ClickSink> makeClickPlayer()
{
    return std::make_unique<PageClickBridge>();
}

#else

std::unique_ptr<ClickSink> makeClickPlayer()
{
    return std::make_unique<PluginClickPlayer>();
}

QStringList soundPluginDirectories()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(program + QStringLiteral("/" BETA_SOUND_PLUGIN_DIR)), program};
}

PluginClickPlayer::PluginClickPlayer(QStringList directories) : directories_(std::move(directories)) {}

PluginClickPlayer::~PluginClickPlayer() = default;

bool PluginClickPlayer::load()
{
    if (tried_)
        return bool(player_);
    tried_ = true;
    QStringList problems;
    for (const QString &dir : std::as_const(directories_)) {
        // The library stays loaded while the program runs: its player may
        // outlive any loader.
        const QString path = QDir(dir).filePath(QStringLiteral(BETA_SOUND_PLUGIN));
        QPluginLoader loader(path);
        QObject *plugin = loader.instance();
        if (auto *factory = qobject_cast<ClickPlayerFactory *>(plugin)) {
            player_ = factory->makePlayer();
            return true;
        }
        problems.append(path + QStringLiteral(": ")
                        + (plugin ? QStringLiteral("not the program's sound plugin") : loader.errorString()));
    }
    problem_ = problems.isEmpty() ? QStringLiteral("no folder to look in") : problems.join(QStringLiteral("; "));
    qWarning("Sound plugin " BETA_SOUND_PLUGIN " not loaded, the clicks stay silent: %s", qPrintable(problem_));
    return false;
}

bool PluginClickPlayer::open()
{
    return load() && player_->open();
}

void PluginClickPlayer::close()
{
    if (player_)
        player_->close();
}

void PluginClickPlayer::play(const std::vector<int> &times)
{
    if (player_)
        player_->play(times);
}

#endif

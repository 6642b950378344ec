// The module that carries the desktop's player (clickplayerplugin.h).
#include "clickplayerplugin.h"

#include "audioclickplayer.h"

#include <QObject>

class AudioClickPlayerPlugin : public QObject, public ClickPlayerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ClickPlayerFactory_iid)
    Q_INTERFACES(ClickPlayerFactory)
public:
    std::unique_ptr<ClickSink> makePlayer() override { return std::make_unique<AudioClickPlayer>(); }
};

#include "clickplayerplugin.moc"

// Starts a window, and once its first frame is painted prints "painted" and
// its peak resident memory (kB), then quits. Built three times: with the
// program's main window; with a bare QWidget of the same size (the
// reference); and with the bare window showing one line of text, which
// shows what starting the font system alone costs.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#ifdef PROBE_FORM
#include "unit1.h"
#endif
#include <QLabel>

#include <sys/resource.h>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, qApp, [] {
                rusage u{};
                getrusage(RUSAGE_SELF, &u);
                std::printf("painted %ld\n", long(u.ru_maxrss));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
    app.installEventFilter(&probe);
#ifdef PROBE_FORM
    TForm1 window;
#else
    QWidget window;
    window.resize(1220, 1183);
#ifdef PROBE_TEXT
    QLabel text(QStringLiteral("Magnetfeldspektrometer für Betastrahlung"), &window);
#endif
#endif
    window.showMaximized();
    return app.exec();
}

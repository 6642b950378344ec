// The program's window, built natively and for the browser, measuring the
// same two things in both: when its first frame is painted, and one slider
// step (the handler with the synchronous repaint of the picture, P-32 at
// 1000/1001 alternately). bench/web_bench.mjs compares the two builds.
// Natively it prints "painted" and "step <microseconds>" and quits; in the
// browser it puts the times into window.betaProbe.

#include "unit1.h"
#include "form_access.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WASM
#include <QFontDatabase>

#include <emscripten.h>
#endif

namespace {

constexpr int Steps = 400;

void report(const char *what, double value)
{
#ifdef Q_OS_WASM
    EM_ASM({ (window.betaProbe = window.betaProbe || {})[UTF8ToString($0)] = $1; }, what, value);
#else
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
#endif
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(TForm1 &form) : form_(form) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, qApp, [this] {
#ifdef Q_OS_WASM
                report("painted", emscripten_get_now());  // since the navigation
#else
                report("painted", 0);  // the caller times the process
#endif
                QTimer::singleShot(200, qApp, [this] { sliderSteps(); });
            });
        }
        return false;
    }

private:
    void sliderSteps()
    {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Steps; ++i)
            ui(form_).ScrollBar1->setValue(1000 + (i & 1));
        report("step", double(t.nsecsElapsed()) / Steps / 1000.0);
#ifndef Q_OS_WASM
        QCoreApplication::quit();
#endif
    }

    TForm1 &form_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    for (const char *name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(name));
#endif
    TForm1 form;
    FirstPaint probe(form);
    app.installEventFilter(&probe);
#ifdef Q_OS_WASM
    form.showFullScreen();
#else
    form.showMaximized();
#endif
    return app.exec();
}

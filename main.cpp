#include "appicon.h"
#include "unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WASM
#include <QFontDatabase>
#include <QLocale>

#include <emscripten/val.h>
#else
#include <QByteArray>
#include <QList>
#endif

namespace {

#ifdef Q_OS_WASM
// The browser has no fonts for the program: the captions' fonts come with the
// page, as on the desktop (Liberation Sans).
void addEmbeddedFonts()
{
    for (const char *name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(name));
    // The desktop hints glyphs vertically only (fontconfig's "hintslight");
    // the browser would hint fully and draw captions a little differently.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

// Numbers in the browser's language ("0,0020" in a German browser).
void useBrowserLanguage()
{
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val language = navigator["language"];
    if (language.isString())
        QLocale::setDefault(QLocale(QString::fromStdString(language.as<std::string>())));
}

// A browser tab cannot be closed by the program: when its window is closed
// ("Ende"), the page says so and offers a new start.
void tellPageWhenEnded(QApplication &app)
{
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
        const emscripten::val ended = emscripten::val::global("betaProgramEnded");
        if (ended.typeOf().as<std::string>() == "function")
            ended();
    });
}
#else
// Messages from the toolkit while it connects to the display; shown only
// when it started, because a failed start gets one German line instead.
QList<QByteArray> startMessages;

void startMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr,
                     "Kein Bildschirm erreichbar (DISPLAY=%s): das Programm braucht eine grafische Oberfläche.\n",
                     display.isEmpty() ? "" : display.constData());
        std::_Exit(2);
    }
    startMessages.append(msg.toLocal8Bit());
}
#endif

} // namespace

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_WASM)
    // Without a display the toolkit would abort with a long message; say it
    // in one line instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische "
                   "Oberfläche.\n",
                   stderr);
        return 2;
    }
#endif
#ifdef Q_OS_WASM
    QApplication app(argc, argv);
    addEmbeddedFonts();
    useBrowserLanguage();
    tellPageWhenEnded(app);
#else
    // A display that is set but cannot be reached (a stale DISPLAY, a closed
    // X server) makes the toolkit abort with a core dump: one line and exit
    // code 2 instead.
    const QtMessageHandler previous = qInstallMessageHandler(startMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QByteArray &m : std::as_const(startMessages))
        qWarning("%s", m.constData());
    startMessages.clear();
#endif
#ifdef BETA_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(BETA_APP_ID));
#endif
    QApplication::setWindowIcon(appIcon());
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("Datei"), QStringLiteral("Eine gespeicherte Sitzung (.betaspek) öffnen."),
                                 QStringLiteral("[Datei]"));
    parser.process(app);
    TForm1 Form1;
#ifdef Q_OS_WASM
    // The page is the window: all of it, without a title bar drawn inside.
    Form1.showFullScreen();
#else
    Form1.showMaximized();
#endif
    // A file that does not open: the window starts as always, with a message
    // over it that names the file and the problem (a double-click shows no
    // terminal); the same in one line on stderr.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty())
        QTimer::singleShot(0, &Form1, [&Form1, path = files.first()] {
            const sessionio::Loaded loaded = sessionio::loadFile(path);
            if (!loaded.session)
                std::fprintf(stderr, "%s\n", qPrintable(sessionio::openProblem(path, loaded.problem)));
            Form1.openSession(QFileInfo(path).fileName(), loaded);
        });
    return app.exec();
}

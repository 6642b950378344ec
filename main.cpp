#include "accessiblelayer.h"
#include "appicon.h"
#include "commandline.h"
#include "language.h"
#include "lessonsettings.h"
#include "observedlab.h"
#include "rememberedsettings.h"
#include "unit1.h"

#include <QApplication>
#include <QCoreApplication>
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

// The link's query sets up a lesson (…/?nuclide=Kr-85&time=10). The page
// says which query counts (web/page/lesson.js): the address's, or without
// one the lesson's that a one file carries inside.
LessonLink readLinkQuery()
{
    const emscripten::val page = emscripten::val::global("betaspektrometer");
    emscripten::val search = page.isUndefined() ? page : page["linkQuery"];
    if (!search.isString())
        search = emscripten::val::global("location")["search"];
    return readLessonQuery(search.isString() ? QString::fromStdString(search.as<std::string>()) : QString());
}

// What the link asked and the program did not take: one short note on the
// page (its own, beside the canvas), and the console.
void showNoteOnPage(const QString &text)
{
    emscripten::val::global("console").call<void>("warn", text.toStdString());
    const emscripten::val page = emscripten::val::global("betaspektrometer");
    const emscripten::val show = page.isUndefined() ? page : page["showNote"];
    if (show.typeOf().as<std::string>() == "function")
        show(text.toStdString());
}

// The browser's languages decide, by the same rule as the system's on the
// desktop; a link's lang= wins. Numbers follow the browser's locale when it
// is of the language chosen ("0,0020" in a German browser).
void useBrowserLanguage(const QString &asked)
{
    QStringList preferred;
    const emscripten::val languages = emscripten::val::global("navigator")["languages"];
    if (!languages.isUndefined() && !languages.isNull())
        for (const std::string &name : emscripten::vecFromJSArray<std::string>(languages))
            preferred.append(QString::fromStdString(name));
    if (preferred.isEmpty()) {
        const emscripten::val language = emscripten::val::global("navigator")["language"];
        if (language.isString())
            preferred.append(QString::fromStdString(language.as<std::string>()));
    }
    installLanguage(chooseLanguage(asked, preferred));
    const QLocale browser(preferred.value(0));
    if (browser.language() == QLocale().language())
        QLocale::setDefault(browser);
}

// A browser tab cannot be closed by the program: when its window is closed
// ("Ende"), the page says so and offers a new start.
void tellPageWhenEnded(QApplication &app)
{
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
        const emscripten::val page = emscripten::val::global("betaspektrometer");
        const emscripten::val ended = page.isUndefined() ? page : page["programEnded"];
        if (ended.typeOf().as<std::string>() == "function")
            ended();
    });
}
#else
// Messages from the toolkit while it connects to the display; shown only
// when it started, because a failed start gets one line instead.
QList<QByteArray> startMessages;
QByteArray unreachableDisplay;

void startMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtFatalMsg) {
        std::fputs(unreachableDisplay.constData(), stderr);
        std::_Exit(2);
    }
    startMessages.append(msg.toLocal8Bit());
}

// The command line, read without a display: --help and --version, and an
// error, end the program here. The language chosen holds for the window too.
// Returns the exit code to end with, or -1 to go on.
int readCommandLine(int argc, char *argv[], CommandLine &commandLine)
{
    QCoreApplication core(argc, argv);
    commandLine = parseCommandLine(QCoreApplication::arguments());
    std::fputs(commandLine.out.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.err.toLocal8Bit().constData(), stderr);
    if (commandLine.exitCode >= 0)
        return commandLine.exitCode;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the toolkit would abort with a long message; say it
    // in one line instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "Kein Bildschirm gefunden (DISPLAY ist nicht "
                                                                    "gesetzt): das Programm braucht eine grafische "
                                                                    "Oberfläche.")));
        return 2;
    }
#endif
    // A display that is set but cannot be reached (a stale DISPLAY, a closed
    // X server) makes the toolkit abort with a core dump: one line and exit
    // code 2 instead.
    unreachableDisplay = QCoreApplication::translate("main", "Kein Bildschirm erreichbar (DISPLAY=%1): das Programm "
                                                             "braucht eine grafische Oberfläche.")
                             .arg(qEnvironmentVariable("DISPLAY"))
                             .toLocal8Bit()
                         + '\n';
    return -1;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("betaspektrometer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BETA_VERSION));
#ifdef Q_OS_WASM
    QApplication app(argc, argv);
    addEmbeddedFonts();
    useFontFallbacks();
    takeLanguageFilesFromPage();
    const LessonLink link = readLinkQuery();
    useBrowserLanguage(link.settings.language);
    tellPageWhenEnded(app);
    if (!link.ignored.isEmpty())
        showNoteOnPage(ignoredParametersNote(link.ignored));
    const LessonSettings &lesson = link.settings;
#else
    CommandLine commandLine;
    if (const int exitCode = readCommandLine(argc, argv, commandLine); exitCode >= 0)
        return exitCode;
    const QtMessageHandler previous = qInstallMessageHandler(startMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QByteArray &m : std::as_const(startMessages))
        qWarning("%s", m.constData());
    startMessages.clear();
    useFontFallbacks();
    installLanguage(commandLine.language);
    LessonSettings lesson = commandLine.lesson;
    // The colours chosen last, unless the command line asks for others.
    if (!lesson.colours)
        lesson.colours = rememberedColourProfile();
#endif
#ifdef BETA_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(BETA_APP_ID));
#endif
    QApplication::setWindowIcon(appIcon());
    TForm1 Form1;
    Form1.startLesson(lesson);
#ifdef Q_OS_WASM
    // The page is the window: all of it, without a title bar drawn inside.
    Form1.showFullScreen();
    AccessibleLayer::connectToPage(Form1);
#else
    Form1.showMaximized();
    QObject::connect(&Form1.lab(), &ObservedLab::changed, [](const LabChange &change) {
        if (change.moved(&Presentation::colours))
            rememberColourProfile(change.shown.colours);
    });
    // A file that does not open: the window starts as always, with a message
    // over it that names the file and the problem (a double-click shows no
    // terminal); the same in one line on stderr.
    if (!commandLine.file.isEmpty())
        QTimer::singleShot(0, &Form1, [&Form1, path = commandLine.file] {
            const sessionio::Loaded loaded = sessionio::loadFile(path);
            if (!loaded.session)
                std::fprintf(stderr, "%s\n", qPrintable(sessionio::openProblem(path, loaded.problem)));
            Form1.openSession(QFileInfo(path).fileName(), loaded);
        });
#endif
    return app.exec();
}

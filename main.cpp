#include "appicon.h"
#include "language.h"
#include "unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the toolkit would abort with a long message; say it
    // in one line instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(translateEarly("main", QT_TRANSLATE_NOOP("main", "Kein Bildschirm gefunden (DISPLAY ist "
                                                                         "nicht gesetzt): das Programm braucht eine "
                                                                         "grafische Oberfläche."))));
        return 2;
    }
#endif
    QApplication app(argc, argv);
    installLanguage(systemLanguage());
#ifdef BETA_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(BETA_APP_ID));
#endif
    QApplication::setWindowIcon(appIcon());
    QCommandLineParser parser;
    parser.addPositionalArgument(QCoreApplication::translate("main", "Datei"),
                                 QCoreApplication::translate("main", "Eine gespeicherte Sitzung (.betaspek) öffnen."),
                                 QCoreApplication::translate("main", "[Datei]"));
    parser.process(app);
    TForm1 Form1;
    Form1.showMaximized();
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

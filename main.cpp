#include "appicon.h"
#include "unit1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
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
    QApplication app(argc, argv);
#ifdef BETA_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(BETA_APP_ID));
#endif
    QApplication::setWindowIcon(appIcon());
    TForm1 Form1;
    Form1.showMaximized();
    return app.exec();
}

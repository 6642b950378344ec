#pragma once

#include "lessonsettings.h"

#include <QString>
#include <QStringList>

// What the program was asked on its command line. It is read before any
// window exists, so that --help, --version and errors work without a display.
struct CommandLine {
    // Set when the program should end at once (after --help, --version or
    // an error) with this exit code; `out` and `err` are what to print.
    int exitCode = -1;
    QString out;
    QString err;
    QString language;  // "de" or "en"
    QString file;      // a session to open, or empty
    LessonSettings lesson;  // --nuclide, --position, --time
};

// Needs a QCoreApplication. Installs the chosen language (--lang, or the
// system's), so that the help and the messages speak it.
CommandLine parseCommandLine(const QStringList &arguments);

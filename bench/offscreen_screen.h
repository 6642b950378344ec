#pragma once

// Runs the benchmark's QApplication on Qt's offscreen platform with one
// screen of the given size (at 1280x1024 the window opens at its 1:1 size).

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

// Writes the screen's description into `dir` and points QT_QPA_PLATFORM at
// it; false when it cannot be written. Call before the QApplication exists.
inline bool useOffscreenScreen(const QTemporaryDir &dir, int width, int height)
{
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const std::string json = R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )" + std::to_string(width)
                           + R"(, "height": )" + std::to_string(height)
                           + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    f.write(json.c_str());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return true;
}

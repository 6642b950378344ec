#pragma once

// The one-page handout of a lesson: a title, the QR code large, the link as
// text, the task in plain words and the settings in short, all in the
// lesson's language. Painted on any page (the printer's, a PDF's).

#include "lessonsettings.h"
#include "qrcode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace lesson {

struct Handout {
    QString language;  // the lesson's ("" for the program's)
    QString title;
    QString link;
    QString task;          // "Bestimmen Sie Emax der unbekannten Probe X …"
    QStringList settings;  // "Messzeit: 10 s", one a line
    QrModules code;
};

// The handout of a lesson link made from these settings.
Handout handoutOf(const LessonSettings &lesson, const QString &link);

// The lesson's task in plain words, in the lesson's language.
QString taskText(const LessonSettings &lesson);
// The settings in short, in the lesson's language, one a line.
QStringList settingsText(const LessonSettings &lesson);

void paintHandout(QPainter &p, const QRectF &page, const Handout &handout);
// One A4 page.
QByteArray handoutPdf(const Handout &handout);

} // namespace lesson

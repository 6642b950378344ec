/*
 * Makes the sheet a teacher hands out for a lesson: task, settings, link and QR code. handoutOf
 * turns the settings into finished texts and modules, paintHandout lays these out on any painter,
 * and handoutPdf runs it on an A4 page. Texts go through translateIn with the lesson's language,
 * which may differ from the program's own. After handoutOf nothing looks at the settings again, so
 * whatever the sheet is to show has to be in the Handout.
 */
#include "handout.h"

#include "language.h"
#include "nuclides.h"
#include "pageids.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace lesson {

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP marks. Those need it as a literal for
// Qt's extraction tool, while the lookup at run time uses this constant.
const char Context[] = "LessonHandout";

QString say(const LessonSettings &lesson, const char *text)
{
    return translateIn(lesson.language, Context, text);
}

QString nuclideName(const LessonSettings &lesson, const std::string &id)
{
    // An id without a known nuclide is shown as it stands, so the sheet still names something.
    const model::NuclideParameters *n = model::nuclideById(id.c_str());
    return n ? translateIn(lesson.language, "Nuclide", n->caption) : QString::fromStdString(id);
}

QString lockName(const LessonSettings &lesson, const QString &id)
{
    if (id == QLatin1String("nuclide"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Präparat"));
    if (id == QLatin1String("field"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Magnetfeld"));
    if (id == QLatin1String("time"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Messzeit"));
    if (id == QLatin1String("apparatus"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Apparatur"));
    if (id == QLatin1String("lang"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Sprache"));
    // The rest falls through to the colours, so a new lock id needs its own branch above or it
    // would be printed as "Farben".
    return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Farben"));
}

QString hiddenName(const LessonSettings &lesson, const QString &id)
{
    if (id == QLatin1String("auswertung"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Auswertung"));
    if (id == QLatin1String("curve"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Modellkurve"));
    if (id == QLatin1String("spectrum"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Spektrum auf Info"));
    if (id == QLatin1String("daten"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Daten"));
    if (id == QLatin1String("scan"))
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Automatische Messreihe"));
    // Here too the last name takes every id not matched above, so a new hidden part needs its own
    // branch.
    return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Nullrate"));
}

QString pageName(const LessonSettings &lesson, PageId page)
{
    switch (page) {
    case PageId::Info:
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Info"));
    case PageId::Data:
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Daten"));
    case PageId::Series:
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Messreihe"));
    case PageId::Analysis:
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Auswertung"));
    }
    return {};
}

// One line for each id set, joined with commas; empty when none is set.
template<typename Ids, typename IsSet, typename Name>
QString namesOf(const Ids &ids, IsSet isSet, Name name)
{
    // isSet gets the whole entry, as it may need more than the id, while name gets only the id
    // text. The order is that of the table: with field and time set and listed in this order, the
    // result is "Magnetfeld, Messzeit".
    QStringList names;
    for (const auto &id : ids)
        if (isSet(id))
            names << name(QLatin1String(id.id));
    return names.join(QStringLiteral(", "));
}

} // namespace

QString taskText(const LessonSettings &lesson)
{
    // Tested first, so a lesson that hides its nuclide never prints the name, even if one is set
    // as well. settingsText keeps the same order.
    if (lesson.hiddenNuclide)
        return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Bestimmen Sie Emax der unbekannten Probe X und "
                                                              "identifizieren Sie das Nuklid."));
    // The task needs a nuclide to name, so an open choice falls back to P-32. settingsText prints
    // no sample line in that case.
    const std::string id = lesson.nuclide.value_or("P-32");
    return say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Messen Sie das Betaspektrum von %1 und bestimmen Sie "
                                                          "daraus die Maximalenergie Emax."))
        .arg(nuclideName(lesson, id));
}

QStringList settingsText(const LessonSettings &lesson)
{
    QStringList lines;
    // Labels arrive marked but untranslated and are looked up here. Each must contain %1, where
    // the value goes.
    const auto line = [&](const char *label, const QString &value) {
        lines << say(lesson, label).arg(value);
    };
    // A setting the lesson leaves open gets no line, so the list holds only what the lesson fixes.
    if (lesson.hiddenNuclide)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Präparat: %1"),
             say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "unbekannte Probe X")));
    else if (lesson.nuclide)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Präparat: %1"), nuclideName(lesson, *lesson.nuclide));
    if (lesson.position)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Magnetfeld: Stellung %1 von 3200"), QString::number(*lesson.position));
    // The option is an index into MeasuringTimes, not a number of seconds. One outside the table
    // is left out, and the cast to an unsigned type comes after the test for negative values.
    if (lesson.timeOption && *lesson.timeOption >= 0 && *lesson.timeOption < int(lab::MeasuringTimes.size()))
        line(QT_TRANSLATE_NOOP("LessonHandout", "Messzeit: %1 s"),
             QString::number(lab::MeasuringTimes[std::size_t(*lesson.timeOption)].seconds));
    if (const std::optional<PageId> page = pageById(lesson.page))
        line(QT_TRANSLATE_NOOP("LessonHandout", "Seite beim Start: %1"), pageName(lesson, *page));
    // The language is given by its own name, so it is not translated like the other values.
    if (!lesson.language.isEmpty())
        line(QT_TRANSLATE_NOOP("LessonHandout", "Sprache: %1"), languageOwnName(lesson.language));
    if (lesson.apparatus)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Apparatur: %1"),
             *lesson.apparatus == lab::ApparatusKind::Real
                 ? say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "reale Schulapparatur"))
                 : say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "ideale Apparatur")));
    if (lesson.colours)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Farben: %1"),
             *lesson.colours == ColourProfile::Projector
                 ? say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Projektor (hell)"))
                 : say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "klassisch")));
    // The outer test asks whether the lesson sets the sound at all, the inner one which way: a set
    // false prints "aus", an unset value prints nothing.
    if (lesson.sound)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Ton: %1"), *lesson.sound
                                                                 ? say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "an"))
                                                                 : say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "aus")));
    if (lesson.seed)
        line(QT_TRANSLATE_NOOP("LessonHandout", "Startwert der Klasse: %1"), QString::fromStdString(*lesson.seed));
    if (lesson.locks) {
        // A lesson may carry a set of locks with none of them on; the empty result then drops the
        // line.
        const QString locked = namesOf(LockIds, [&](const LockId &id) { return isLocked(*lesson.locks, id); },
                                       [&](const QString &id) { return lockName(lesson, id); });
        if (!locked.isEmpty())
            line(QT_TRANSLATE_NOOP("LessonHandout", "Gesperrt: %1"), locked);
    }
    if (lesson.hidden) {
        // Each entry of HiddenPartIds holds a pointer to its member, so the flag is read without a
        // branch for each part.
        const QString hidden = namesOf(HiddenPartIds, [&](const HiddenPartId &id) { return (*lesson.hidden).*id.part; },
                                       [&](const QString &id) { return hiddenName(lesson, id); });
        if (!hidden.isEmpty())
            line(QT_TRANSLATE_NOOP("LessonHandout", "Ausgeblendet: %1"), hidden);
    }
    return lines;
}

Handout handoutOf(const LessonSettings &lesson, const QString &link)
{
    Handout h;
    h.language = lesson.language;
    h.title = say(lesson, QT_TRANSLATE_NOOP("LessonHandout", "Betaspektrometer: Aufgabe für die Stunde"));
    h.link = link;
    h.task = taskText(lesson);
    h.settings = settingsText(lesson);
    // Made from the same link that is printed, so scanning and typing lead to the same place.
    h.code = qrModules(link);
    return h;
}

// Works from top to bottom with y as the running position, so the order of the calls is the order
// on the sheet. Sizes are in units of page.width() / 180, which lets the same layout fit any page
// rectangle. The painter's state is saved and restored for the caller.
void paintHandout(QPainter &p, const QRectF &page, const Handout &h)
{
    p.save();
    p.fillRect(page, Qt::white);
    p.setPen(Qt::black);
    // Without a language in the lesson the sheet follows the direction of the running program.
    const Qt::LayoutDirection direction =
        h.language.isEmpty() ? QGuiApplication::layoutDirection() : languageDirection(h.language);
    const qreal unit = page.width() / 180;  // a millimetre on A4 within its margins
    const auto fontOf = [&](qreal mm, bool bold) {
        QFont f(QStringLiteral("Liberation Sans"));
        // Pixel sizes tie the text to the page rectangle instead of the device's resolution. The
        // lower bound of 1 matters for tiny previews, as Qt does not accept a pixel size of 0.
        f.setPixelSize(qMax(1, qRound(mm * unit)));
        f.setBold(bold);
        return f;
    };
    QTextOption option(Qt::AlignLeading | Qt::AlignTop);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = page.top();
    const auto text = [&](const QString &s, const QFont &font, QTextOption o) {
        p.setFont(font);
        // The box reaches from y to the page's end. Its used height is measured with the same font
        // and options as the drawing, and y moves on by that much, so a long task pushes the
        // settings down.
        const QRectF box(page.left(), y, page.width(), page.bottom() - y);
        const QRectF used = p.boundingRect(box, s, o);
        p.drawText(box, s, o);
        y += used.height();
    };
    text(h.title, fontOf(7, true), option);
    y += 8 * unit;
    // The code large, centred: about 110 mm wide, whole pixels a module.
    const QImage code = qrImage(h.code, 1);
    if (!code.isNull()) {
        // The code gives way when space is short: 80 units stay free for the link, task and
        // settings below.
        const qreal side = std::min(110 * unit, page.bottom() - y - 80 * unit);
        // Rounding down to whole pixels keeps all modules equally wide. If side is 1299 and the
        // image is 45 wide, a module gets 28 pixels and the code 1260.
        const qreal module = std::floor(side / code.width());
        const qreal drawn = module * code.width();
        const QRectF target(page.center().x() - drawn / 2, y, drawn, drawn);
        // Smoothing would blur the edges between the modules when the small image is enlarged.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, code);
        y += drawn + 6 * unit;
    }
    QTextOption centred = option;
    centred.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A link reads left to right in every language.
    centred.setTextDirection(Qt::LeftToRight);
    text(h.link, fontOf(4, false), centred);
    y += 10 * unit;
    text(h.task, fontOf(5.5, true), option);
    y += 8 * unit;
    text(h.settings.join(QLatin1Char('\n')), fontOf(4, false), option);
    p.restore();
}

QByteArray handoutPdf(const Handout &h)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(h.title);
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setResolution(300);
    // The A4 width of 210 mm less two margins of 15 mm gives the 180 mm that paintHandout divides
    // its page by.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    // The writer's origin already lies inside the margins, so only the size of the paint rectangle
    // is used and the page starts at 0,0.
    paintHandout(p, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()), h);
    // Ending the painter completes the PDF in the buffer; bytes returned before that would lack
    // the end of the document.
    p.end();
    return bytes;
}

} // namespace lesson

/*
 * Turns the measured series into CSV bytes, a plot widget into picture bytes, and both table and
 * plots into a one-page record. settingsOf() collects the headings' values first; csv() and
 * paintRecord() take them together with the experiment, from which they read the rows themselves.
 * settingsOf() leaves `hidden` at its default, so a caller sets it before exporting. recordPdf()
 * only prepares the paper and hands the painting to paintRecord(), which works on any painter.
 * Nothing is kept between calls.
 */
#include "dataexport.h"

#include "kurieplot.h"
#include "csv.h"
#include "analysistext.h"
#include "experiment.h"
#include "language.h"
#include "pagekit.h"
#include "seriesplot.h"
#include "selfchecktext.h"
#include "seriestable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#ifdef BETA_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>
#include <numeric>

namespace dataexport {

namespace {

// The program's name, as its window title says it.
QString programTitle() { return QCoreApplication::translate("TForm1", "Magnetfeldspektrometer für Betastrahlung"); }

QString localNumber(const QLocale &locale, double v, int decimals)
{
    // Works on a copy without group separators, so a German locale writes 1234,5 and not 1.234,5.
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', decimals);
}

// The settings as label and value, for the CSV heading and the record.
QList<QStringList> settingLines(const Settings &s, const QLocale &locale, int rows)
{
    QList<QStringList> lines{
        {QCoreApplication::translate("DataExport", "Präparat"), s.nuclide},
        {QCoreApplication::translate("DataExport", "Messzeit in s"), QString::number(s.measuringSeconds)},
    };
    if (s.backgroundRate)
        lines << QStringList{QCoreApplication::translate("DataExport", "Nullrate in 1/s"), localNumber(locale, *s.backgroundRate, 2)};
    // The apparatus values are converted for display: a momentum width of 0.02 shows as 2.0 %, a
    // dead time of 0.0001 s as 100 µs.
    if (const std::optional<lab::ApparatusSettings> &a = s.realApparatus)
        lines << QStringList{QCoreApplication::translate("DataExport", "Apparatur"),
                             QCoreApplication::translate("DataExport", "real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, "
                                                                       "Aktivität %4 kBq")
                                 .arg(localNumber(locale, a->windowThickness, 1), localNumber(locale, a->momentumWidth * 100, 1),
                                      localNumber(locale, a->deadTime * 1e6, 0), localNumber(locale, a->activity, 0))};
    lines << QStringList{QCoreApplication::translate("DataExport", "Messungen"), QString::number(rows)};
    return lines;
}

} // namespace

Settings settingsOf(const lab::Experiment &lab, const QDateTime &when)
{
    const lab::ExperimentState &state = lab.state();
    Settings s;
    // For a hidden sample both the id and the caption are replaced, so neither the CSV heading nor
    // the record names the real nuclide.
    const bool hidden = state.options.hidden;
    s.nuclide = hidden ? QString::fromStdString(lab::HiddenName) : QString::fromUtf8(state.nuclide->id);
    s.nuclideCaption = hidden ? QCoreApplication::translate("DataExport", "Präparat X") : nuclideCaption(*state.nuclide);
    if (state.options.background)
        s.backgroundRate = state.options.backgroundRate;
    if (state.apparatus.real())
        s.realApparatus = state.apparatus;
    // The state keeps the measuring time as an index into MeasuringTimes; it has to be a valid
    // one, as the lookup doesn't check it.
    s.measuringSeconds = lab::MeasuringTimes[std::size_t(state.measurement.timeOption)].seconds;
    s.when = when;
    return s;
}

QByteArray csv(const lab::Experiment &lab, const Settings &settings, const QLocale &locale)
{
    // Table and heading numbers use this copy without group separators; the date and csvBytes()
    // get the caller's locale unchanged.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto &rows = lab.series().rows();
    QList<QStringList> lines{{programTitle() + QCoreApplication::translate("DataExport", ": Messreihe")},
                             {QCoreApplication::translate("DataExport", "Gespeichert"), locale.toString(settings.when, QLocale::ShortFormat)}};
    lines << settingLines(settings, plain, int(rows.size()));
    lines << kit::selfCheckLines(lab, plain);
    lines << QStringList{};
    // The flag follows what the lesson hides; the printed table passes a fixed false instead.
    lines << kit::seriesTableLines(lab, plain, !settings.hidden.analysis);
    return sessionio::csvBytes(lines, locale);
}

PlotFormat plotFormat(const QString &fileName)
{
    // Only the part after the last dot counts, in any case: "a.SVG" is svg, "a.svg.png" is png. In
    // a build without SVG the svg suffix falls through to PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg") && svgAvailable())
        return PlotFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PlotFormat::Pdf;
    return PlotFormat::Png;
}

bool svgAvailable()
{
#ifdef BETA_HAVE_SVG
    return true;
#else
    return false;
#endif
}

// Renders the widget at its present size into a buffer over `bytes`. The painter must end before
// the bytes are complete: PNG ends it by hand, while SVG and PDF rely on it being destroyed at the
// end of their case, before the device declared above it.
QByteArray plotBytes(QWidget *plot, PlotFormat format, ColourProfile profile)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = plot->size();
    const QString title = plot->accessibleName();
    switch (format) {
    case PlotFormat::Png: {
        // A plot of 600 by 400 gives an image of 1200 by 800; the pixel ratio of 2 lets the widget
        // go on painting in its own coordinates.
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        // DrawChildren alone leaves out the widget's window background, and a new QImage is
        // uninitialised, so the page colour must be laid down first.
        image.fill(kit::colour(kit::Role::Page, profile));
        QPainter p(&image);
        plot->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        // The image is saved within this same block, so painting has to be finished here.
        p.end();
        image.setText(QStringLiteral("Title"), title);
        image.save(&buffer, "PNG");
        break;
    }
    // plotFormat() doesn't choose this in a build without SVG; a caller who passes it there gets
    // empty bytes.
    case PlotFormat::Svg: {
#ifdef BETA_HAVE_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(title);
        svg.setDescription(plot->accessibleDescription());
        QPainter p(&svg);
        plot->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
#endif
        break;
    }
    case PlotFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(programTitle());
        pdf.setResolution(72);  // one widget pixel to one point
        // ExactMatch keeps Qt from replacing the size with a similar standard paper.
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        plot->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        break;
    }
    }
    return bytes;
}

// Draws from top to bottom, with `y` as the running upper edge of the next block. The heights used
// by the plots and the self-check decide how much room the table gets at the end.
void paintRecord(QPainter &p, const QRectF &page, const lab::Experiment &lab, const Settings &settings)
{
    // Paper is white whatever the screen shows.
    const kit::Inks ink(ColourProfile::Classic);
    using kit::Role;
    // A page 1000 units wide, as high as the paper allows.
    constexpr double W = 1000;
    // A4 with 15 mm margins leaves 180 by 267 mm, so H is about 1483. The scale below uses the
    // width for both axes, which keeps text and plots undistorted.
    const double H = W * page.height() / page.width();
    // Paired with the restore() at the end, so the caller's painter gets back its transform, pen
    // and font.
    p.save();
    p.translate(page.topLeft());
    p.scale(page.width() / W, page.width() / W);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ink(Role::PageText));

    const QLocale locale;
    const auto &rows = lab.series().rows();

    double y = 0;
    p.setFont(kit::pageFont(30, true));
    p.setPen(ink(Role::Heading));
    p.drawText(QRectF(0, y, W, 40), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("DataExport", "Messprotokoll"));
    y += 40;
    p.setFont(kit::pageFont(17, true));
    p.drawText(QRectF(0, y, W, 26), Qt::AlignLeft | Qt::AlignVCenter, programTitle());
    p.setPen(ink(Role::PageText));
    p.setFont(kit::pageFont(15));
    // Shares its line with the program title, one at the left and one at the right, so `y` moves
    // on only after both.
    p.drawText(QRectF(0, y, W, 26), Qt::AlignRight | Qt::AlignVCenter,
               pageLocale().toString(settings.when, QCoreApplication::translate("DataExport", "d. MMMM yyyy, HH:mm 'Uhr'", "date and time of the record")));
    y += 34;
    QStringList facts;
    facts << QCoreApplication::translate("DataExport", "Präparat: %1").arg(settings.nuclideCaption)
          << QCoreApplication::translate("DataExport", "Messzeit: %1 s").arg(settings.measuringSeconds);
    if (settings.backgroundRate)
        facts << QCoreApplication::translate("DataExport", "Nullrate: %1 1/s").arg(localNumber(locale, *settings.backgroundRate, 2));
    facts << QCoreApplication::translate("DataExport", "Messungen: %1").arg(rows.size());
    p.drawText(QRectF(0, y, W, 24), Qt::AlignLeft | Qt::AlignVCenter, facts.join(QStringLiteral("    ")));
    y += 34;
    // The self-check: one line each, label and value.
    p.setFont(kit::pageFont(14));
    for (const QStringList &line : kit::selfCheckLines(lab, locale)) {
        // A long sentence wraps rather than leaving the page.
        const QString text = QCoreApplication::translate("DataExport", "%1: %2").arg(line.value(0), line.value(1));
        const QRectF box = p.boundingRect(QRectF(0, y - 6, W, 200), Qt::AlignLeft | Qt::TextWordWrap, text);
        p.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, text);
        // The step follows the wrapped height but is at least 22: a text 40 high moves `y` by 44,
        // one 17 high by 22.
        y += std::max(22.0, box.height() + 4);
    }
    p.setPen(QPen(ink(Role::Heading), 1.5));
    p.drawLine(QPointF(0, y), QPointF(W, y));
    y += 12;

    // The plots, drawn by the page widgets themselves.
    const lab::Analysis analysis = lab.analysis();
    // Needs one usable point and an analysis that isn't hidden. This one flag decides the second
    // plot, the width of the first and the result lines, so they can't disagree; an empty series
    // prints the spectrum alone across the page.
    const bool kurie = !settings.hidden.analysis && std::any_of(analysis.points.begin(), analysis.points.end(),
                                                                [](const lab::KuriePoint &k) { return k.usable(); });
    // On A4 0.32 * 1483 is about 475, so the limit of 420 holds; on a page with H = 700 the plot
    // is 224 high.
    const double plotHeight = std::min(420.0, H * 0.32);
    // Through a picture: a widget rendered straight onto a printer becomes a
    // bitmap, a recorded picture stays lines and text.
    const auto draw = [&](QWidget &w, double x, double width) {
        // These widgets are never shown, so no layout gives them a size; it must be set before
        // rendering.
        w.resize(int(width), int(plotHeight));
        QPicture picture;
        QPainter recorder(&picture);
        w.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        // The recording must be closed before the picture is played back.
        recorder.end();
        // A picture plays back scaled from its resolution to the device's.
        const double k = double(picture.logicalDpiX()) / p.device()->logicalDpiX();
        p.save();
        p.translate(x, y);
        p.scale(k, k);
        p.drawPicture(QPointF(0, 0), picture);
        p.restore();
    };
    {
        kit::SeriesPlot spectrum(&lab, ColourProfile::Classic, nullptr);
        spectrum.setCurveShown(!settings.hidden.curve);
        // Beside a Kurie plot the spectrum takes 0 to 490 and the other 510 to 1000, a gap of 20;
        // draw() leaves `y` alone, so both start at the same height.
        draw(spectrum, 0, kurie ? W / 2 - 10 : W);
    }
    if (kurie) {
        kit::KuriePlot plot(&lab, ColourProfile::Classic, nullptr);
        draw(plot, W / 2 + 10, W / 2 - 10);
    }
    y += plotHeight + 6;
    if (kurie) {
        const char decimal = kit::decimalCharacter(locale);
        p.setPen(ink(Role::PageText));
        p.setFont(kit::pageFont(17, true));
        const QString result = labText(lab::formatEMax(analysis.fit, decimal));
        const QString table = QCoreApplication::translate("DataExport", "Tabellenwert %1 MeV")
                                  .arg(locale.toString(lab.state().nuclide->EMax, 'g', 4));
        const QString quality = QString::fromStdString(lab::formatChi2(
            analysis.fit, decimal,
            QCoreApplication::translate("AnalysisPage", "f", "degrees of freedom").toStdString()));
        // The tabulated energy would give away an unknown sample, so only the quality of the fit
        // is printed for it.
        const QStringList details = lab.state().options.hidden ? QStringList{quality} : QStringList{table, quality};
        const QString range =
            QCoreApplication::translate("DataExport", "Anpassung von %1 bis %2 MeV")
                .arg(localNumber(locale, analysis.range.lo, 3), localNumber(locale, analysis.range.hi, 3));
        p.drawText(QRectF(W / 2 + 10, y, W / 2 - 10, 26), Qt::AlignLeft | Qt::AlignVCenter, result);
        p.setFont(kit::pageFont(14));
        p.drawText(QRectF(W / 2 + 10, y + 26, W / 2 - 10, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   details.join(QStringLiteral(", ")));
        p.drawText(QRectF(W / 2 + 10, y + 48, W / 2 - 10, 22), Qt::AlignLeft | Qt::AlignVCenter, range);
        // The three result lines end at y + 70; 6 more units separate them from what follows.
        y += 76;
    }
    y += 8;

    // The table: smaller lines when there are many, then as many as fit.
    const QList<QStringList> lines = kit::seriesTableLines(lab, locale, false);
    // With a measured background two columns of net rates follow.
    const double widths[] = {45, 80, 75, 85, 95, 65, 70, 95, 105, 95, 105};
    // The heading row sets the number of columns, so the table must contain at least that row. The
    // limit keeps the index inside widths[].
    const qsizetype columns = std::min<qsizetype>(lines.front().size(), qsizetype(std::size(widths)));
    // Only the columns in use count: all eleven add up to 915, which leaves a margin of 42.5 on
    // each side.
    const double tableWidth = std::accumulate(std::begin(widths), std::begin(widths) + columns, 0.0);
    const double left = (W - tableWidth) / 2;
    const double room = H - y;
    // Lines shrink from 24 to no less than 12 units. With 600 units of room 31 lines get about
    // 19.4 each; 101 lines would need 5.9, so they stay at 12 and only 50 fit.
    double lineHeight = std::clamp(room / std::max<qsizetype>(lines.size(), 1), 12.0, 24.0);
    qsizetype shown = std::min<qsizetype>(lines.size(), qsizetype(room / lineHeight));
    const bool cut = shown < lines.size();
    if (cut)
        shown = std::max<qsizetype>(1, shown - 1);  // a line for the note
    const int fontSize = int(lineHeight * 0.68);
    for (qsizetype i = 0; i < shown; ++i) {
        p.setFont(kit::pageFont(fontSize, i == 0));
        p.setPen(ink(Role::PageText));
        double x = left;
        for (qsizetype c = 0; c < lines[i].size() && c < columns; ++c) {
            // The second column is set left, the others right, so that their digits line up.
            const Qt::Alignment align = c == 1 ? Qt::AlignLeft : Qt::AlignRight;
            p.drawText(QRectF(x + 4, y, widths[c] - 10, lineHeight), align | Qt::AlignVCenter, lines[i][c]);
            x += widths[c];
        }
        if (i == 0) {
            p.setPen(QPen(ink(Role::PageText), 1));
            p.drawLine(QPointF(left, y + lineHeight), QPointF(left + tableWidth, y + lineHeight));
        }
        y += lineHeight;
    }
    // One line means the heading alone, that is, no measurements yet.
    if (lines.size() == 1) {
        p.setFont(kit::pageFont(15));
        p.drawText(QRectF(left, y, tableWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("DataExport", "Noch keine Messungen."));
    } else if (cut) {
        p.setFont(kit::pageFont(fontSize, false, true));
        p.drawText(QRectF(left, y, tableWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("DataExport", "… und %1 weitere Messungen (vollständig in der CSV-Datei)")
                       .arg(lines.size() - shown));
    }
    p.restore();
}

QByteArray recordPdf(const lab::Experiment &lab, const Settings &settings)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QCoreApplication::translate("DataExport", "Messprotokoll"));
    pdf.setCreator(programTitle());
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    // With page margins set the painter's origin already lies at the printable area, so only the
    // size is passed on. At 300 dpi 180 mm are about 2126 pixels, a scale of about 2.1.
    paintRecord(p, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()), lab, settings);
    // Ending the painter writes the close of the PDF, which must be in the buffer before `bytes`
    // is returned.
    p.end();
    return bytes;
}

} // namespace dataexport

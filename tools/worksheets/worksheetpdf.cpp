/*
 * Lays a worksheet's HTML out with QTextDocument and paints it page by page through QPdfWriter
 * into a byte array in memory. The document is one tall strip cut into slices of the body's
 * height; a page shifts the strip so that its slice lies between the margins, then gets its foot.
 * The creator field carries the fingerprint of the HTML and style, and the time stamps are
 * overwritten last, once the PDF is complete.
 */
#include "worksheetpdf.h"

#include "worksheetsources.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace worksheets {
namespace {

// An inch is 72 points or 25.4 mm, so a side margin of 18 mm becomes about 51.02 points.
constexpr double PointsPerMm = 72 / 25.4;

// Matches the tag as text, so name must come directly before content, both in double quotes;
// without a match the result is empty.
QString metaContent(const QString &html, const QString &name)
{
    const QRegularExpression meta(QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(name));
    return meta.match(html).captured(1);
}

// Qt stamps each PDF with the time it was written; a fixed stamp of the same
// length (the cross-reference table counts bytes) makes the files depend on
// their sources only.
void fixTimeStamps(QByteArray &pdf)
{
    static const QRegularExpression stamp(QStringLiteral("D:\\d{14}[^)]*\\)"));
    // Latin-1 maps each byte to one character, so positions found in the text are also byte
    // positions in the PDF.
    QString text = QString::fromLatin1(pdf);
    for (auto it = stamp.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The match includes the closing bracket, hence the -1: a stamp of 24 characters becomes
        // 16 of date, 7 of Z and the bracket. Equal length also keeps the positions of later
        // matches valid.
        const QByteArray fixed = QByteArray("D:20000101000000").leftJustified(m.capturedLength() - 1, 'Z', true) + ')';
        pdf.replace(m.capturedStart(), m.capturedLength(), fixed);
    }
}

} // namespace

QString creatorOf(const QString &fingerprint)
{
    return QStringLiteral("Betaspektrometer worksheets, source %1").arg(fingerprint);
}

PrintedSheet printSheet(const QString &html, const QString &styleSheet)
{
    PrintedSheet sheet;
    QBuffer buffer(&sheet.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // One device pixel is one point: the page and its margins in points.
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    pdf.setCreator(creatorOf(fingerprint(html, styleSheet)));

    QTextDocument doc;
    // Text is measured with the PDF's metrics, not the screen's, so that line breaks and page
    // count fit what is drawn.
    doc.documentLayout()->setPaintDevice(&pdf);
    QFont font(QString::fromLatin1(SheetFontFamily));
    font.setPointSizeF(10.5);
    font.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(font);
    doc.setUseDesignMetrics(true);
    // Must precede setHtml: the default style sheet is applied while HTML is parsed, not to text
    // already there.
    doc.setDefaultStyleSheet(styleSheet);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    sheet.title = doc.metaInformation(QTextDocument::DocumentTitle);
    pdf.setTitle(sheet.title);

    const double left = SideMarginMm * PointsPerMm, top = TopMarginMm * PointsPerMm;
    const QSizeF body(PageWidthPt - 2 * left, PageHeightPt - top - BottomMarginMm * PointsPerMm);
    doc.setPageSize(body);
    sheet.pages = doc.pageCount();
    QString pageText = metaContent(html, QStringLiteral("page"));
    if (pageText.isEmpty())
        pageText = QStringLiteral("%1/%2");

    QPainter p(&pdf);
    QFont footFont = font;
    footFont.setPointSizeF(8.5);
    for (int page = 0; page < sheet.pages; ++page) {
        if (page > 0)
            pdf.newPage();
        p.save();
        // The second page moves up by one body height: 39.69 - 751.18 = -711.50, so the strip's y
        // of 751.18 lands on the top margin.
        p.translate(left, top - page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * body.height()), body);
        p.setClipRect(context.clip);
        doc.documentLayout()->draw(&p, context);
        p.restore();

        const QRectF foot(left, PageHeightPt - BottomMarginMm * PointsPerMm + 14, body.width(), 14);
        p.setFont(footFont);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, sheet.title);
        // The first arg fills %1 with the page, counted from 1, the second %2 with the total.
        p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageText.arg(page + 1).arg(sheet.pages));
    }
    // Ending the painter completes the PDF in the buffer; the stamps can be replaced only after
    // that.
    p.end();
    buffer.close();
    fixTimeStamps(sheet.pdf);
    return sheet;
}

} // namespace worksheets

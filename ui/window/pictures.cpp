/*
 * Draws the source's labels and the field region's background. Both labels start from
 * labelCanvas() and startLabel(), which scale the painter so that the drawing code works in one
 * set of units at every size. For the field, the installed translation and the size decide whether
 * the ready picture serves or the lettering is drawn on white; makeFieldImage() wraps that result
 * for Qt.
 */
#include "pictures.h"

#include "colours.h"
#include "nuclidesymbol.h"
#include "nuclides.h"
#include "background.h"
#include "trajectories.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The source's red label at `pixels`; the painter draws on it in the
// label's own 37x40 units, in white.
QImage labelCanvas(QSize pixels, ColourProfile profile)
{
    QImage img(pixels, QImage::Format_RGB32);
    img.fill(kit::colour(kit::Role::SourceHolder, profile));
    return img;
}

void startLabel(QPainter &p, QSize pixels, ColourProfile profile)
{
    // Width and height scale separately: 74x80 doubles both, while other proportions stretch the
    // label.
    if (pixels != QSize(37, 40))
        p.scale(pixels.width() / 37.0, pixels.height() / 40.0);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kit::colour(kit::Role::SourceLabel, profile));
}

} // namespace

QImage makeLabelPicture(const model::NuclideParameters &n, QSize pixels, ColourProfile profile)
{
    const QString symbol = QString::fromUtf8(n.symbol);
    QImage img = labelCanvas(pixels, profile);
    QPainter p(&img);
    startLabel(p, pixels, profile);

    const QString mass = QString::number(n.massNumber);
    const QString z = QString::number(n.atomicNumber);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    QFont big = small;
    // Widths scale with the pixel size, so measure once at a large size and
    // pick the largest symbol size (indices at 10/18 of it) whose group fits
    // with a margin: trying each size would load a font face per size.
    small.setPixelSize(100);
    big.setPixelSize(100);
    const double indexAt100 = std::max(QFontMetricsF(small).horizontalAdvance(mass),
                                       QFontMetricsF(small).horizontalAdvance(z));
    const double symbolAt100 = QFontMetricsF(big).horizontalAdvance(symbol);
    int size = 18;
    // With widths of 150 (index) and 120 (symbol) at size 100, size 18 needs 37.6 units, 16 needs
    // 32.2 and 15 needs 31, so 15 is taken, with indices at 8. The search stops at 10 even if the
    // group is still wider than 32.
    while (size > 10 && (indexAt100 * (size * 10 / 18) + symbolAt100 * size) / 100 + 1 > 32)
        --size;
    big.setPixelSize(size);
    small.setPixelSize(std::max(8, size * 10 / 18));
    const QFontMetrics fs(small), fb(big);
    const int indexWidth = std::max(fs.horizontalAdvance(mass), fs.horizontalAdvance(z));
    const int total = indexWidth + 1 + fb.horizontalAdvance(symbol);
    // An odd spare unit goes to the right: a total of 30 leaves 3 on the left and 4 on the right.
    const int left = (37 - total) / 2;
    const int baseline = 20 + fb.ascent() / 2 - 1;  // symbol centred vertically

    drawNuclideSymbol(p, QPointF(left + indexWidth + 1, baseline), n, big, small, 1, fs.ascent() - fb.ascent() - 1,
                      fs.descent() + 1);
    return img;
}

namespace {

QString fieldWord() { return QCoreApplication::translate("FieldPicture", "Magnetfeld"); }

} // namespace

bool fieldLetteringTranslated()
{
    // translate() returns the source text when it finds no translation, so without one this is
    // false.
    return fieldWord() != QLatin1String("Magnetfeld");
}

void drawFieldLettering(QPainter &p)
{
    // As the 500 picture has it: the word's capitals from x 9, baseline at
    // y 52; the circle's ink x 19..43, y 58..82, a cross inside.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Qt::black);
    // Text starts at its origin, not at its ink, so M's left bearing is taken off to bring the ink
    // to x 9.
    p.drawText(QPointF(9 - QFontMetricsF(f).leftBearing(QLatin1Char('M')), 52), fieldWord());
    const QPointF centre(31.5, 70.5);
    p.setPen(QPen(Qt::black, 2.2));
    p.setBrush(Qt::NoBrush);
    // Half the pen's width lies outside the radius: 11.4 + 1.1 = 12.5 around 31.5 spans 19 to 44,
    // which is pixels 19 to 43.
    p.drawEllipse(centre, 11.4, 11.4);
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::FlatCap));
    // Each arm ends 7.6 * sqrt(2), about 10.7, from the centre, within the ring's ink (10.3 to
    // 12.5), so cross and ring meet without a gap.
    const double arm = 7.6;
    p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    p.restore();
}

picture::Raster makeFieldBackground(int size)
{
    if (size == picture::PictureSize && !fieldLetteringTranslated())
        return picture::fieldBackground();
    picture::Raster r(size, size, picture::White);
    // The view shares r's pixels, so painting on it fills r directly.
    QImage view(reinterpret_cast<uchar *>(r.data()), size, size, r.bytesPerLine(), QImage::Format_RGB32);
    QPainter p(&view);
    p.scale(double(size) / picture::PictureSize, double(size) / picture::PictureSize);
    drawFieldLettering(p);
    return r;
}

QImage makeFieldImage(int size)
{
    auto *pixels = new picture::Raster(makeFieldBackground(size));
    // QImage does not own a buffer passed in like this; the cleanup function deletes the raster
    // once the last image sharing it is gone.
    return QImage(
        reinterpret_cast<uchar *>(pixels->data()), pixels->width(), pixels->height(), pixels->bytesPerLine(),
        QImage::Format_RGB32, [](void *raster) { delete static_cast<picture::Raster *>(raster); }, pixels);
}

QImage makeUnknownLabelPicture(QSize pixels, ColourProfile profile)
{
    QImage img = labelCanvas(pixels, profile);
    QPainter p(&img);
    startLabel(p, pixels, profile);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(QRect(0, 0, 37, 40), Qt::AlignCenter, QStringLiteral("X"));
    return img;
}

/*
 * Encodes a text once into a grid of dark and light modules, which the other functions turn into a
 * grayscale picture, PNG bytes or an SVG. The grid holds no quiet zone; the picture and the SVG
 * each shift the modules by it as they draw. An empty grid stands for a text that does not fit,
 * and qrImage answers it with a null image.
 */
#include "qrcode.h"

#include <QBuffer>

#include <qrcodegen.hpp>

namespace lesson {

QrModules qrModules(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QrModules code;
    // The most a code of medium correction holds, in bytes (version 40).
    // Checked first: the browser's build cannot catch an exception.
    constexpr qsizetype MaxBytes = 2331;
    if (utf8.size() > MaxBytes)
        return code;
    try {
        const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        code.size = qr.getSize();
        // One element a module, in the order at() reads: in a 21-module code, (3, 2) is element 2
        // * 21 + 3 = 45.
        code.dark.resize(std::size_t(code.size) * std::size_t(code.size));
        for (int y = 0; y < code.size; ++y)
            for (int x = 0; x < code.size; ++x)
                code.dark[std::size_t(y) * std::size_t(code.size) + std::size_t(x)] = qr.getModule(x, y);
    } catch (const qrcodegen::data_too_long &) {
        return {};
    }
    return code;
}

QImage qrImage(const QrModules &code, int pixelsPerModule)
{
    if (code.size == 0)
        return {};
    // For 21 modules at 8 pixels that is (21 + 8) * 8 = 232 pixels a side.
    const int side = (code.size + 2 * QuietModules) * pixelsPerModule;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.at(x, y))
                for (int py = 0; py < pixelsPerModule; ++py) {
                    // Fetched line by line, because Qt may pad the end of a line; within it a
                    // pixel is one byte, so the pixel column is also the byte offset.
                    uchar *line = image.scanLine((y + QuietModules) * pixelsPerModule + py);
                    std::fill_n(line + (x + QuietModules) * pixelsPerModule, pixelsPerModule, uchar(0));
                }
    return image;
}

QByteArray qrPng(const QrModules &code)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    qrImage(code).save(&buffer, "PNG");
    return bytes;
}

QByteArray qrSvg(const QrModules &code)
{
    const int side = code.size + 2 * QuietModules;
    QByteArray path;
    // Each dark module is its own closed unit square: (0, 0) becomes M4,4h1v1h-1z.
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.at(x, y))
                path += 'M' + QByteArray::number(x + QuietModules) + ',' + QByteArray::number(y + QuietModules)
                      + "h1v1h-1z";
    const QByteArray s = QByteArray::number(side);
    // crispEdges: no grey seams between modules at any scale.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 "
         + s + ' ' + s + "\" width=\"" + QByteArray::number(side * MinPixelsPerModule) + "\" height=\""
         + QByteArray::number(side * MinPixelsPerModule) + "\" shape-rendering=\"crispEdges\">\n"
         + "<rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#ffffff\"/>\n" + "<path fill=\"#000000\" d=\"" + path
         + "\"/>\n</svg>\n";
}

} // namespace lesson

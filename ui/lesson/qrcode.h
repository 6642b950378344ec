#pragma once

// The QR code of a lesson link, drawn by the program (Nayuki's QR code
// generator): as modules, as a picture and as the bytes of a PNG or an SVG.
// Medium error correction (15 % of the code may be covered or smudged), a
// quiet zone of four modules as the standard asks, and at least 8 pixels a
// module at 1:1, so that a phone reads it from the back of a classroom when
// it is projected.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace lesson {

constexpr int QuietModules = 4;
constexpr int MinPixelsPerModule = 8;

// The modules of a QR code, row by row; empty (size 0) when the text is too
// long for any QR code.
struct QrModules {
    int size = 0;  // modules per side, without the quiet zone
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)]; }
};
QrModules qrModules(const QString &text);

// Black modules on white with the quiet zone, `pixelsPerModule` pixels a
// module.
QImage qrImage(const QrModules &code, int pixelsPerModule = MinPixelsPerModule);
QByteArray qrPng(const QrModules &code);
// One path of the dark modules, one unit a module, in a square with the
// quiet zone.
QByteArray qrSvg(const QrModules &code);

} // namespace lesson

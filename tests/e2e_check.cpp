// Checks a screenshot of the started program: the window's colours at their
// places and a drawn trajectory picture. Arguments: PNG, window x, window y.
#include <QColor>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_check SHOT.png X Y\n");
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    const int ox = std::atoi(argv[2]), oy = std::atoi(argv[3]);
    if (shot.isNull()) {
        std::fprintf(stderr, "FAIL: cannot read %s\n", argv[1]);
        return 1;
    }
    int failures = 0, passes = 0;
    auto expect = [&](const char *what, int x, int y, QColor want) {
        const QColor got = shot.pixelColor(ox + x, oy + y);
        if (got != want) {
            std::printf("FAIL: %s at %d,%d: %s, expected %s\n", what, x, y, qPrintable(got.name()),
                        qPrintable(want.name()));
            ++failures;
        } else {
            ++passes;
        }
    };
    // The window is the form's 1:1 size here; its colour shows in the margin.
    expect("window background", 4, 300, QColor(92, 92, 92));
    expect("dark working area", 600, 450, QColor(65, 65, 65));
    expect("counter panel", 990, 60, QColor(64, 128, 128));
    expect("counter panel frame", 800, 32, QColor(255, 255, 0));
    expect("field panel", 990, 300, QColor(64, 128, 128));
    expect("nuclide panel", 990, 500, QColor(64, 128, 128));
    expect("grey tube at start", 560, 140, QColor(216, 216, 216));
    expect("source holder", 150, 600, QColor(255, 0, 0));
    expect("field region at the detector", 504, 146, QColor(255, 255, 255));

    // The paths at slider position 20: a thin fan of ring colours (red 245)
    // right of the source, nothing left of it.
    int ring = 0, leftOfSource = 0;
    for (int y = 8; y < 508; ++y)
        for (int x = 8; x < 508; ++x) {
            const QColor c = shot.pixelColor(ox + x, oy + y);
            if (c.red() == 245) {
                ++ring;
                // Left of the source, but clear of the "Magnetfeld" caption,
                // whose smoothed edges may be any grey.
                if (x <= 148 && x > 113)
                    ++leftOfSource;
            }
        }
    if (ring < 1000 || leftOfSource) {
        std::printf("FAIL: trajectory picture: %d ring pixels, %d left of the source\n", ring, leftOfSource);
        ++failures;
    } else {
        ++passes;
    }
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures ? 1 : 0;
}

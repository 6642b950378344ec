#include "nuclides.h"
#include "detector.h"
#include "raster.h"
#include "scaled.h"
#include "spectrum.h"
#include "trajectories.h"
#include "trajectories_reference.h"

#include <QtTest>

#include <cmath>

using namespace picture;
using model::LoadedNuclide;

namespace {

LoadedNuclide stateFor(const QString &id)
{
    LoadedNuclide s;
    model::LoadNuclideParameters(s, *model::nuclideById(id.toUtf8().constData()));
    return s;
}

constexpr Rgb Sentinel = rgb(10, 20, 30);

// Whether a pixel centre lies inside the ellipse inscribed in the box less
// half a pixel, decided in long double from the definition.
bool insideBox(long l, long t, long r, long b, double shrink, int x, int y)
{
    const long double cx = (l + r) / 2.0L, cy = (t + b) / 2.0L;
    const long double a = (r - l) / 2.0L - 0.5L - shrink, bb = (b - t) / 2.0L - 0.5L - shrink;
    if (a <= 0 || bb <= 0)
        return false;
    const long double dx = (x + 0.5L - cx) / a, dy = (y + 0.5L - cy) / bb;
    return dx * dx + dy * dy < 1;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void ellipseMatchesDefinition_data()
    {
        QTest::addColumn<long>("left");
        QTest::addColumn<long>("top");
        QTest::addColumn<long>("right");
        QTest::addColumn<long>("bottom");
        QTest::addRow("f = 0 draws nothing") << 140L << 500L << 140L << 500L;
        QTest::addRow("f = 1") << 140L << 499L << 142L << 501L;
        QTest::addRow("f = 3") << 140L << 497L << 146L << 503L;
        QTest::addRow("small circle inside") << 20L << 30L << 61L << 71L;
        QTest::addRow("circle over the top left corner") << -40L << -25L << 60L << 75L;
        QTest::addRow("even-sized circle") << 100L << 100L << 164L << 164L;
        QTest::addRow("ellipse") << 10L << 40L << 90L << 75L;
        QTest::addRow("path disc f = 300") << 140L << 200L << 740L << 800L;
    }

    // Pen on the one-pixel rim, brush inside, nothing else touched.
    void ellipseMatchesDefinition()
    {
        QFETCH(long, left);
        QFETCH(long, top);
        QFETCH(long, right);
        QFETCH(long, bottom);
        const Rgb pen = rgb(1, 2, 3), brush = rgb(4, 5, 6);
        Raster r(200 + 400, 600, Sentinel);
        r.fillEllipse(left, top, right, bottom, pen, brush);
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                const bool in = insideBox(left, top, right, bottom, 0, x, y);
                const bool interior = insideBox(left, top, right, bottom, 1, x, y);
                const Rgb want = !in ? Sentinel : interior ? brush : pen;
                if (r.pixel(x, y) != want)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void hugeDiscIsClippedToTheRaster()
    {
        Raster r(500, 500, Sentinel);
        const long f = 2000000;
        const Box b = discBox(f);
        r.fillEllipse(b.left, b.top, b.right, b.bottom, Black, Black);
        // Such a disc covers everything right of the source except a sliver
        // along the left edge of the upper rows.
        QCOMPARE(r.pixel(140, 499), Sentinel);
        QCOMPARE(r.pixel(141, 499), Black);
        QCOMPARE(r.pixel(499, 0), Black);
        QCOMPARE(r.pixel(139, 300), Sentinel);
    }

    void offRasterPixelsAreIgnored()
    {
        Raster r(500, 500);
        r.setPixel(500, 140, Black);
        r.setPixel(-1, 0, Black);
        QCOMPARE(r.pixel(500, 140), White);
        QVERIFY(r == Raster(500, 500));
    }

    // Restoring a background copies only what was written since the last
    // restore; whatever was drawn in between, the result must be the
    // background itself.
    void restoringTheBackground()
    {
        Raster background(500, 500, Sentinel), other(500, 500, White);
        for (int i = 0; i < 500; i += 3)
            background.setPixel(i, (i * 7) % 500, Black);
        Raster r(500, 500);
        std::uint32_t seed = 12345;
        auto next = [&](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % std::uint32_t(n));
        };
        LoadedNuclide s = stateFor("P-32");
        for (int round = 0; round < 300; ++round) {
            switch (next(6)) {
            case 0:
                r.setPixel(next(520) - 10, next(520) - 10, Black);
                break;
            case 1: {
                const long f = next(3000);
                const Box b = discBox(f);
                r.fillEllipse(b.left, b.top, b.right, b.bottom, Black, White);
                break;
            }
            case 2:
                DrawTrajectories(s, r, 1 + next(3200));
                break;
            case 3:
                r.data()[next(250000)] = Black;
                break;
            case 4:
                r.copyFrom(other);  // another source in between
                break;
            default:
                // The source itself changes: the next restore must see it.
                background.setPixel(next(500), next(500), rgb(next(256), 1, 2));
                break;
            }
            if (next(2)) {
                r.copyFrom(background);
                if (!(r == background))
                    QFAIL(qPrintable(QString("round %1").arg(round)));
            }
        }
    }

    void discsForPhosphor_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<long>("outer");
        QTest::addColumn<long>("core");
        QTest::addColumn<bool>("covered");
        QTest::addRow("1000: reaches the tube") << 1000 << 865L << 31L << true;
        QTest::addRow("20: detector in the white core") << 20 << 43228L << 1564L << false;
        QTest::addRow("3000: too small to reach") << 3000 << 288L << 10L << false;
    }

    void discsForPhosphor()
    {
        QFETCH(int, position);
        LoadedNuclide s = stateFor("P-32");
        const TrajectoryDiscs d = planTrajectories(s, position);
        QFETCH(long, outer);
        QCOMPARE(d.radius[399], outer);
        QFETCH(long, core);
        QCOMPARE(d.coreRadius, core);

        Raster r(500, 500);
        QCOMPARE(DrawTrajectories(s, r, position), position / 10000.0);
        QFETCH(bool, covered);
        QCOMPARE(detectorCovered(r), covered);
        // The arc starts at 499,140 (its first point, 500,140, is off the raster).
        QCOMPARE(r.pixel(499, 140) == Black, covered);
        if (position == 20)
            QCOMPARE(r.pixel(DetectorX, DetectorY), White);
    }

    void coreOutlineHasTheFirstRingsColour()
    {
        LoadedNuclide s = stateFor("P-32");
        Raster r(500, 500);
        DrawTrajectories(s, r, 1000);
        const TrajectoryDiscs d = planTrajectories(s, 1000);
        QCOMPARE(d.corePen, rgb(255, green(d.colour[0]), blue(d.colour[0])));
        // The core (radius 31, centre 170.5,499.5): 171,470 is on its rim,
        // 171,490 inside it.
        QCOMPARE(r.pixel(171, 470), d.corePen);
        QVERIFY(d.corePen != White);
        QCOMPARE(r.pixel(171, 490), White);
    }

    // The fast single-pass drawing against 401 filled ellipses drawn one
    // over the other, on a background that is not white.
    void fastDrawingMatchesPlainDrawing_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        for (const auto &n : model::Nuclides)
            for (int position : {1, 20, 87, 333, 1000, 2385, 3200})
                QTest::addRow("%s at %d", n.id, position) << QString::fromUtf8(n.id) << position;
    }

    void fastDrawingMatchesPlainDrawing()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        const LoadedNuclide s = stateFor(nuclide);
        const TrajectoryDiscs d = planTrajectories(s, position);
        Raster fast(500, 500, Sentinel), plain(500, 500, Sentinel);
        renderTrajectories(d, fast);
        renderTrajectoriesBySpans(d, plain);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                if (fast.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        // Nothing left of the source, and no ring pixel is pure white: white
        // only comes from the core's brush.
        for (int y = 0; y < 500; ++y) {
            for (int x = 0; x <= 140; ++x)
                QCOMPARE(fast.pixel(x, y), Sentinel);
            for (int x = 141; x < 500; ++x) {
                const Rgb c = fast.pixel(x, y);
                if (c == White)
                    QVERIFY(insideBox(140, 500 - d.coreRadius, 140 + 2 * d.coreRadius, 500 + d.coreRadius, 1, x, y));
                else
                    QVERIFY(c == Sentinel || red(c) == 245 || c == d.corePen);
            }
        }
    }

    void drawingTwiceGivesTheSamePicture_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addRow("P-32 at 1000, with arc") << "P-32" << 1000;
        QTest::addRow("H-3 at 20") << "H-3" << 20;
        QTest::addRow("Y-90 at 1") << "Y-90" << 1;
    }

    void drawingTwiceGivesTheSamePicture()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        LoadedNuclide s = stateFor(nuclide);
        Raster once(500, 500);
        DrawTrajectories(s, once, position);
        Raster twice = once;
        DrawTrajectories(s, twice, position);
        QVERIFY(once == twice);
    }

    // The detector pixel is covered for exactly these slider positions; each
    // bound and its outer neighbour go through the real drawing routine.
    void detectorRanges_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addRow("H-3") << "H-3" << 90 << 1535;
        QTest::addRow("C-14") << "C-14" << 130 << 2365;
        QTest::addRow("P-32") << "P-32" << 87 << 2385;
        QTest::addRow("Kr-85") << "Kr-85" << 55 << 1195;
        QTest::addRow("Ar-42") << "Ar-42" << 51 << 1087;
        QTest::addRow("Ar-41") << "Ar-41" << 72 << 1799;
        QTest::addRow("I-131") << "I-131" << 52 << 1096;
        QTest::addRow("Cs-137") << "Cs-137" << 47 << 976;
        QTest::addRow("Y-90") << "Y-90" << 100 << 3027;
        QTest::addRow("Pb-210") << "Pb-210" << 86 << 1466;
    }

    void detectorRanges()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, first);
        QFETCH(int, last);
        LoadedNuclide s = stateFor(nuclide);
        auto covered = [&](int position) {
            Raster r(500, 500);
            DrawTrajectories(s, r, position);
            return detectorCovered(r);
        };
        QVERIFY(!covered(first - 1));
        QVERIFY(covered(first));
        QVERIFY(covered(last));
        QVERIFY(!covered(last + 1));
        // The geometric test agrees, over the whole slider range.
        for (int p = 1; p <= 3200; ++p)
            QCOMPARE(detectorCoveredAt(s, p), p >= first && p <= last);
    }

    void detectorOnTheCoresOutline_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addRow("Ar-41 at 72") << "Ar-41" << 72;
        QTest::addRow("Cs-137 at 47") << "Cs-137" << 47;
    }

    void detectorOnTheCoresOutline()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        LoadedNuclide s = stateFor(nuclide);
        Raster r(500, 500);
        DrawTrajectories(s, r, position);
        QCOMPARE(r.pixel(DetectorX, DetectorY), planTrajectories(s, position).corePen);
    }

    void referenceArcIsADashedQuarterCircle()
    {
        Raster r(500, 500);
        DrawReferenceArc(r);
        int dots = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x) {
                if (r.pixel(x, y) != Black)
                    continue;
                ++dots;
                const double d = std::hypot(x - 500.0, y - 500.0);
                QVERIFY(std::fabs(d - 360) <= 0.71);
                QVERIFY(x >= 140 && y >= 140);
            }
        // Runs of ten steps of 0.0027 rad separated by gaps of 0.03 rad: about
        // 29 dashes over the quarter circle, at most ten dots each.
        QVERIFY(dots > 200 && dots < 300);
        QCOMPARE(r.pixel(499, 140), Black);
        // The first gap: after the tenth point (a = pi/2 + 9*0.0027) the next
        // lies 0.03 rad further on (480,141), about 11 pixels.
        QCOMPARE(r.pixel(491, 140), Black);
        QCOMPARE(r.pixel(486, 140), White);
        QCOMPARE(r.pixel(480, 141), Black);
    }

    // The picture at n x n pixels against the rule written out with plain
    // filled ellipses: source at (round(140 k), n), disc f as the disc of
    // radius round(k f), the core's outline round(k) pixels wide.
    void scaledDrawingMatchesTheRule_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("size");
        for (int size : {1000, 750, 617, 1249})
            for (const char *id : {"P-32", "H-3", "Y-90"})
                for (int position : {1, 20, 333, 1000, 3200})
                    QTest::newRow(qPrintable(QStringLiteral("%1 at %2, %3 px").arg(id).arg(position).arg(size)))
                        << QString::fromUtf8(id) << position << size;
    }

    void scaledDrawingMatchesTheRule()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        QFETCH(int, size);
        const TrajectoryDiscs d = planTrajectories(stateFor(nuclide), position);
        // Integer products over 500: ties are exact, lrint rounds them to even.
        const auto F = [&](long f) { return std::lrint(double(f) * size / 500.0); };
        const long sx = std::lrint(140.0 * size / 500.0), w = std::max(1L, std::lrint(size / 500.0));

        Raster plain(size, size, Sentinel);
        for (int n = RingCount - 1; n >= 0; --n) {
            const long r = F(d.radius[n]);
            plain.fillEllipse(sx, size - r, sx + 2 * r, size + r, d.colour[n], d.colour[n]);
        }
        const long c = F(d.coreRadius);
        plain.fillEllipse(sx, size - c, sx + 2 * c, size + c, d.corePen, d.corePen);
        plain.fillEllipse(sx + w, size - c + w, sx + 2 * c - w, size + c - w, White, White);

        const ScaledTrajectories scaled(size);
        QCOMPARE(scaled.sourceX(), sx);
        QCOMPARE(scaled.penWidth(), int(w));
        Raster fast(size, size, Sentinel);
        scaled.render(d, fast);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (fast.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
    }

    // At 2x the disc of radius f is exactly the 1x rule's disc of radius 2f
    // around the doubled source: the scale does not bend the rule.
    void doubleSizeDiscIsTheRuleForTwiceTheRadius()
    {
        const ScaledTrajectories scaled(1000);
        TrajectoryDiscs d;
        for (long f : {1L, 2L, 7L, 150L, 361L, 5000L}) {
            d.radius.fill(f);
            d.colour.fill(rgb(245, 1, 2));
            d.coreRadius = 0;
            Raster fast(1000, 1000, Sentinel), plain(1000, 1000, Sentinel);
            scaled.render(d, fast);
            plain.fillEllipse(280, 1000 - 2 * f, 280 + 4 * f, 1000 + 2 * f, rgb(245, 1, 2), rgb(245, 1, 2));
            QVERIFY2(fast == plain, qPrintable(QString("f = %1").arg(f)));
        }
    }

    // At 500 pixels the scaled drawing is the picture itself, arc included.
    void scaledDrawingAtOneIsThePicture_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addRow("P-32 at 1000, with arc") << "P-32" << 1000;
        QTest::addRow("H-3 at 20") << "H-3" << 20;
        QTest::addRow("Y-90 at 1") << "Y-90" << 1;
        QTest::addRow("Cs-137 at 2385") << "Cs-137" << 2385;
    }

    void scaledDrawingAtOneIsThePicture()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        const TrajectoryDiscs d = planTrajectories(stateFor(nuclide), position);
        Raster one(500, 500, Sentinel), scaled(500, 500, Sentinel);
        renderTrajectories(d, one);
        DrawReferenceArc(one);
        const ScaledTrajectories at500(500);
        at500.render(d, scaled);
        at500.drawReferenceArc(scaled);
        QVERIFY(one == scaled);
    }

    // Drawn over the last paths (with their arc), the picture is the one
    // drawn afresh on the white background: what the paths leave is cleared.
    void drawingOverThePreviousPathsClearsThem_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("beforePosition");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("afterPosition");
        QTest::addRow("large fan to small, 2x") << 1000 << "P-32" << 1000 << "Y-90" << 3199;
        QTest::addRow("small to large, 1.5x") << 750 << "H-3" << 800 << "P-32" << 20;
        QTest::addRow("arc to no arc, 3.06x") << 1531 << "P-32" << 1000 << "P-32" << 1;
        QTest::addRow("core over everything to a fan, 2.2x") << 1100 << "Y-90" << 1 << "Cs-137" << 2385;
    }

    void drawingOverThePreviousPathsClearsThem()
    {
        QFETCH(int, size);
        QFETCH(QString, before);
        QFETCH(int, beforePosition);
        QFETCH(QString, after);
        QFETCH(int, afterPosition);
        const ScaledTrajectories scaled(size);
        Raster drawn(size, size);
        ScaledTrajectories::Extent e = scaled.render(planTrajectories(stateFor(before), beforePosition), drawn);
        e = e.merged(scaled.drawReferenceArc(drawn));
        scaled.render(planTrajectories(stateFor(after), afterPosition), drawn, e);
        Raster fresh(size, size);
        scaled.render(planTrajectories(stateFor(after), afterPosition), fresh);
        QVERIFY(drawn == fresh);
    }

    void scaledArcKeepsItsRadius_data()
    {
        QTest::addColumn<int>("size");
        QTest::addRow("1.5x") << 750;
        QTest::addRow("2x") << 1000;
        QTest::addRow("3.1x") << 1550;
    }

    void scaledArcKeepsItsRadius()
    {
        QFETCH(int, size);
        const ScaledTrajectories scaled(size);
        Raster r(size, size);
        scaled.drawReferenceArc(r);
        const double k = size / 500.0;
        const int w = scaled.penWidth();
        int dots = 0;
        // Measured as at 1x, from pixel indices: each dot lies within half
        // a pixel of the scaled point in each direction, plus its width.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (r.pixel(x, y) == Black) {
                    ++dots;
                    const double d = std::hypot(x - size, y - size);
                    QVERIFY2(std::fabs(d - 360 * k) <= 0.71 * w, qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
        // About the 1x dot count times the dot area.
        QVERIFY(dots > 200 * w * w / 2 && dots < 300 * w * w);
    }
};

QTEST_APPLESS_MAIN(TestPicture)
#include "tst_picture.moc"

#include "pathpicture.h"

#include "controls.h"
#include "pictures.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The paths drawn at the paint box's own screen pixels, for one size. The
// picture starts as the field's background and needs no copy of it: the
// paths clear what they leave to white, which the background is where they
// go (ScaledTrajectories::render).
struct PathPicture::Scaled {
    explicit Scaled(int size) : tracks(size), picture(makeFieldBackground(size)) {}
    picture::ScaledTrajectories tracks;
    picture::Raster picture;
    picture::ScaledTrajectories::Extent drawn;  // what the paths cover now
    std::optional<unsigned> version;            // the experiment's picture version it shows
};

PathPicture::PathPicture(const lab::Experiment &lab, PaintBox *box) : lab_(lab), box_(box) {}

PathPicture::~PathPicture() = default;

int PathPicture::screenSize() const
{
    return int(std::lround(box_->width() * box_->devicePixelRatioF()));
}

bool PathPicture::showsOwnPicture() const
{
    return box_->devicePixelRatioF() == 1 && screenSize() == picture::PictureSize;
}

void PathPicture::paint(QPainter &canvas)
{
    const bool own = showsOwnPicture();
    if (!own)
        drawScaled(screenSize());
    // The experiment's picture is drawn now if a fast scan left it.
    const picture::Raster &shown = own ? lab_.picture() : scaled_->picture;
    QImage view(reinterpret_cast<const uchar *>(shown.constData()), shown.width(), shown.height(),
                shown.bytesPerLine(), QImage::Format_RGB32);
    view.setDevicePixelRatio(box_->devicePixelRatioF());
    canvas.drawImage(QPointF(0, 0), view);
    // The experiment's picture carries the German word; another language's
    // goes over it.
    if (own && fieldLetteringTranslated()) {
        canvas.fillRect(QRect(0, 30, picture::SourceX, 60), Qt::white);
        drawFieldLettering(canvas);
    }
}

QRect PathPicture::drawScaled(int size)
{
    QRect changed;
    if (!scaled_ || scaled_->tracks.size() != size) {
        scaled_ = std::make_unique<Scaled>(std::max(size, 2));
        changed = QRect(0, 0, size, size);
    }
    Scaled &v = *scaled_;
    if (v.version && *v.version == lab_.pictureVersion())
        return changed;
    // Drawn over the last paths, which it clears on the way.
    const lab::ExperimentState &st = lab_.state();
    picture::ScaledTrajectories::Extent e =
        v.tracks.render(picture::planTrajectories(st.loaded, st.field.position), v.picture, v.drawn);
    // The arc, like the tube and the counts, follows the 500 picture.
    if (lab_.referenceArcShown())
        e = e.merged(v.tracks.drawReferenceArc(v.picture));
    const picture::ScaledTrajectories::Extent both = e.merged(v.drawn);
    v.drawn = e;
    v.version = lab_.pictureVersion();
    if (both.left <= both.right)
        changed |= QRect(QPoint(both.left, both.top), QPoint(both.right, size - 1));
    return changed;
}

void PathPicture::pathsChanged()
{
    if (showsOwnPicture()) {
        box_->repaint();
        return;
    }
    // Only what the paths changed goes to the screen: at full screen the
    // picture has millions of pixels.
    const QRect changed = drawScaled(screenSize());
    const qreal dpr = box_->devicePixelRatioF();
    if (!changed.isEmpty())
        box_->repaint(QRectF(changed.x() / dpr, changed.y() / dpr, changed.width() / dpr, changed.height() / dpr)
                          .toAlignedRect());
}

#include "formscale.h"

#include <QApplication>
#include <QChildEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const char *const ScaleProperty = "formScale";

// The style's sizes (indicators, frames, margins, scroll bar arrows) grow
// with the form, so standard controls keep their proportions and are hit
// where they are drawn.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        const double s = FormScale::of(widget);
        if (s == 1 || v <= 0)
            return v;
        return std::max(1, int(std::lround(v * s)));
    }
};

void installScaledStyle()
{
    if (dynamic_cast<ScaledStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ScaledStyle(QStyleFactory::create(QApplication::style()->name())));
}

// Qt's own widgets place their children themselves (a table its viewport
// and headers); plain containers and ours leave it to the code that made
// them, in design pixels.
bool placesChildrenByCode(const QWidget *w)
{
    if (w->layout())
        return false;
    for (const QMetaObject *m = w->metaObject(); m && m != &QWidget::staticMetaObject; m = m->superClass()) {
        const char *n = m->className();
        if (n[0] == 'Q' && n[1] >= 'A' && n[1] <= 'Z')
            return false;
    }
    return true;
}

QFont scaledFont(QFont f, double s)
{
    if (s == 1)
        return f;
    // Rounded down: text never outgrows a control scaled from its design.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::floor(f.pixelSize() * s + 1e-9))));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * s);
    return f;
}

int sizeOrMax(int design, double s)
{
    return design >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : int(std::lround(design * s));
}

} // namespace

FormScale::FormScale(QWidget *form, QSize design) : QObject(form), form_(form), design_(design)
{
    installScaledStyle();
    form_->setProperty(ScaleProperty, 1.0);
    adopt(form_, false);
    relayout();
}

double FormScale::of(const QWidget *w)
{
    if (!w)
        return 1;
    const QVariant v = w->window()->property(ScaleProperty);
    return v.isValid() ? v.toDouble() : 1.0;
}

FormScale *FormScale::find(const QWidget *w)
{
    return w->window()->findChild<FormScale *>(QString(), Qt::FindDirectChildrenOnly);
}

QRect FormScale::designGeometry(const QWidget *w)
{
    if (FormScale *f = find(w)) {
        const auto it = f->records_.constFind(w);
        if (it != f->records_.constEnd() && it->placed)
            return it->design;
    }
    return w->geometry();
}

QFont FormScale::designFont(const QWidget *w)
{
    if (FormScale *f = find(w)) {
        const auto it = f->records_.constFind(w);
        if (it != f->records_.constEnd())
            return it->designFont;
    }
    return w->font();
}

void FormScale::setDesignGeometry(QWidget *w, const QRect &r)
{
    if (FormScale *f = find(w)) {
        const auto it = f->records_.find(w);
        if (it != f->records_.end() && it->placed) {
            f->syncFromWidget(w, *it);
            it->design = r;
            f->apply(w);
            return;
        }
    }
    w->setGeometry(r);
}

QRect FormScale::area() const
{
    return QRect(offset_, QSize(scaled(design_.width()), scaled(design_.height())));
}

double FormScale::fitScale() const
{
    const double s = std::min(double(form_->width()) / design_.width(), double(form_->height()) / design_.height());
    return std::max(s, MinimumScale);
}

void FormScale::setLimit(std::optional<double> limit)
{
    limit_ = limit;
    relayout();
}

void FormScale::zoomToClassicSize()
{
    setLimit(1.0);
}

// Steps of a quarter; reaching the window's size fills it again.
void FormScale::zoomIn()
{
    const double next = (std::floor(scale_ * 4 + 1e-6) + 1) / 4;
    if (next >= fitScale() - 1e-9)
        setLimit(std::nullopt);
    else
        setLimit(next);
}

void FormScale::zoomOut()
{
    const double next = (std::ceil(scale_ * 4 - 1e-6) - 1) / 4;
    setLimit(std::max(MinimumScale, next));
}

int FormScale::scaled(double v) const
{
    return int(std::lround(v * scale_));
}

void FormScale::relayout()
{
    const double s = limit_ ? std::max(MinimumScale, std::min(*limit_, fitScale())) : fitScale();
    const QSize size(int(std::lround(design_.width() * s)), int(std::lround(design_.height() * s)));
    const QPoint offset(std::max(0, (form_->width() - size.width()) / 2),
                        std::max(0, (form_->height() - size.height()) / 2));
    if (s == scale_ && offset == offset_)
        return;
    const bool changed = s != scale_;
    scale_ = s;
    offset_ = offset;
    form_->setProperty(ScaleProperty, s);
    apply(form_);
    if (changed) {
        // Style sizes changed with the scale: let the standard controls
        // measure themselves again.
        for (QWidget *w : form_->findChildren<QWidget *>()) {
            QEvent e(QEvent::StyleChange);
            QCoreApplication::sendEvent(w, &e);
        }
        form_->update();
        emit scaleChanged(s);
    }
}

void FormScale::adopt(QWidget *w, bool placed)
{
    if (records_.contains(w) || (w != form_ && w->isWindow()))
        return;
    Record r;
    r.placed = placed;
    r.design = r.applied = w->geometry();
    r.designMin = r.appliedMin = w->minimumSize();
    r.designMax = r.appliedMax = w->maximumSize();
    r.ownFont = w->testAttribute(Qt::WA_SetFont);
    r.designFont = r.appliedFont = w->font();
    records_.insert(w, r);
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject *o) { records_.remove(o); });
    const bool childrenPlaced = (w == form_ || placed) && placesChildrenByCode(w);
    for (QObject *o : w->children())
        if (o->isWidgetType())
            adopt(static_cast<QWidget *>(o), childrenPlaced);
}

void FormScale::adoptLater(QWidget *w)
{
    if (records_.contains(w) || w->isWindow())
        return;
    QWidget *parent = w->parentWidget();
    const auto it = records_.constFind(parent);
    if (!parent || it == records_.constEnd())
        return;
    adopt(w, (parent == form_ || it->placed) && placesChildrenByCode(parent));
    apply(w);
}

// The component the code changed (it differs from what was applied) is a
// new design value; the others keep theirs. So resize(150, height()) keeps
// the design height.
void FormScale::syncFromWidget(QWidget *w, Record &r)
{
    const auto pick = [](int now, int applied, int design) { return now != applied ? now : design; };
    if (r.placed) {
        const QRect g = w->geometry();
        if (g != r.applied)
            r.design = QRect(pick(g.x(), r.applied.x(), r.design.x()), pick(g.y(), r.applied.y(), r.design.y()),
                             pick(g.width(), r.applied.width(), r.design.width()),
                             pick(g.height(), r.applied.height(), r.design.height()));
        const QSize mn = w->minimumSize(), mx = w->maximumSize();
        if (mn != r.appliedMin)
            r.designMin = QSize(pick(mn.width(), r.appliedMin.width(), r.designMin.width()),
                                pick(mn.height(), r.appliedMin.height(), r.designMin.height()));
        if (mx != r.appliedMax)
            r.designMax = QSize(pick(mx.width(), r.appliedMax.width(), r.designMax.width()),
                                pick(mx.height(), r.appliedMax.height(), r.designMax.height()));
    }
    if (w->testAttribute(Qt::WA_SetFont) && w->font() != r.appliedFont) {
        QFont f = w->font();
        const bool sameSize = f.pixelSize() == r.appliedFont.pixelSize() && f.pointSizeF() == r.appliedFont.pointSizeF();
        if (sameSize) {
            if (r.designFont.pixelSize() > 0)
                f.setPixelSize(r.designFont.pixelSize());
            else if (r.designFont.pointSizeF() > 0)
                f.setPointSizeF(r.designFont.pointSizeF());
        }
        r.ownFont = true;
        r.designFont = f;
    }
}

QPoint FormScale::designOrigin(const QWidget *w) const
{
    QPoint p;
    for (; w && w != form_; w = w->parentWidget()) {
        const auto it = records_.constFind(w);
        if (it == records_.constEnd() || !it->placed)
            break;
        p += it->design.topLeft();
    }
    return p;
}

void FormScale::apply(QWidget *w)
{
    const auto it = records_.find(w);
    if (it == records_.end())
        return;
    ++applying_;
    Record &r = *it;
    syncFromWidget(w, r);
    if (r.placed) {
        const QPoint origin = designOrigin(w);
        const QWidget *parent = w->parentWidget();
        const QPoint parentAt = parent == form_ ? -offset_ : QPoint(scaled(origin.x() - r.design.x()),
                                                                    scaled(origin.y() - r.design.y()));
        const int x0 = scaled(origin.x()), y0 = scaled(origin.y());
        const QRect target(QPoint(x0, y0) - parentAt,
                           QSize(scaled(origin.x() + r.design.width()) - x0, scaled(origin.y() + r.design.height()) - y0));
        // Limits scaled too (pages are fixed-size), never in the way of the place.
        const QSize mn(std::min(sizeOrMax(r.designMin.width(), scale_), target.width()),
                       std::min(sizeOrMax(r.designMin.height(), scale_), target.height()));
        const QSize mx(std::max(sizeOrMax(r.designMax.width(), scale_), target.width()),
                       std::max(sizeOrMax(r.designMax.height(), scale_), target.height()));
        if (w->minimumSize() != mn)
            w->setMinimumSize(mn);
        if (w->maximumSize() != mx)
            w->setMaximumSize(mx);
        if (w->geometry() != target)
            w->setGeometry(target);
        r.applied = w->geometry();
        r.appliedMin = w->minimumSize();
        r.appliedMax = w->maximumSize();
    }
    if (r.ownFont) {
        const QFont f = scaledFont(r.designFont, scale_);
        if (w->font() != f || !w->testAttribute(Qt::WA_SetFont))
            w->setFont(f);
        r.appliedFont = w->font();
    }
    for (QObject *o : w->children())
        if (o->isWidgetType())
            apply(static_cast<QWidget *>(o));
    --applying_;
}

bool FormScale::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Resize:
        if (o == form_) {
            relayout();
            break;
        }
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::FontChange:
        if (!applying_ && o != form_)
            apply(static_cast<QWidget *>(o));
        else if (!applying_ && e->type() == QEvent::FontChange)
            apply(form_);
        break;
    case QEvent::ChildPolished:
        if (auto *c = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child()))
            adoptLater(c);
        break;
    case QEvent::ChildAdded:
        // Built by its constructor first; adopted once that has run.
        if (auto *c = static_cast<QChildEvent *>(e)->child(); c->isWidgetType())
            QMetaObject::invokeMethod(
                this, [this, p = QPointer<QWidget>(static_cast<QWidget *>(c))] {
                    if (p)
                        adoptLater(p);
                },
                Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

DesignPainter::DesignPainter(QWidget *w) : QPainter(w), scale_(FormScale::of(w))
{
    // The widget's direction also where it is rendered into a picture (a
    // painter there would take the application's).
    setLayoutDirection(w->layoutDirection());
    size_ = QSizeF(w->width() / scale_, w->height() / scale_);
    if (scale_ != 1)
        scale(scale_, scale_);
}

#pragma once

// Uniform scaling of a form laid out in design pixels: every widget keeps
// its design geometry and font, and shows them times the form's scale,
// centred in the window. Widgets added later (lazily built pages, new
// buttons) are picked up when they are first polished or added, so their
// code keeps writing design pixels: setGeometry(26, 100, 540, 470) and
// pageFont(15) mean the same at every scale. Qt widgets that place their own
// children (scroll areas, widgets with a layout) are scaled as a whole.
//
// Custom paint code draws in design pixels with a DesignPainter.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

class FormScale : public QObject {
    Q_OBJECT
public:
    // The form is the window; design is the size of its content at 1x.
    FormScale(QWidget *form, QSize design);

    static constexpr double MinimumScale = 0.5;

    QSize designSize() const { return design_; }
    double scale() const { return scale_; }
    // Where the scaled content lies in the window.
    QRect area() const;
    // The scale that fills the window in one direction (at least MinimumScale).
    double fitScale() const;
    // At most this scale (1: the classic size); none: fill the window.
    void setLimit(std::optional<double> limit);
    std::optional<double> limit() const { return limit_; }
    // The zoom keys: the classic 1:1 size, a quarter larger or smaller
    // (never larger than the window, never below MinimumScale).
    void zoomToClassicSize();
    void zoomIn();
    void zoomOut();

    // The scale of the form a widget lies in; 1 elsewhere.
    static double of(const QWidget *w);
    // A widget's geometry in design pixels; its plain geometry outside
    // scaled forms.
    static QRect designGeometry(const QWidget *w);
    // Places a widget in design pixels. A plain setGeometry() or resize()
    // also works: each coordinate it changes is read as a design value,
    // except one that happens to equal the scaled value shown now.
    static void setDesignGeometry(QWidget *w, const QRect &r);
    // A widget's font at 1x; its plain font outside scaled forms.
    static QFont designFont(const QWidget *w);

signals:
    void scaleChanged(double scale);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Record {
        bool placed = false;  // geometry scaled (else the parent places it)
        QRect design, applied;
        QSize designMin, designMax, appliedMin, appliedMax;
        bool ownFont = false;
        QFont designFont, appliedFont;
    };

    static FormScale *find(const QWidget *w);
    void relayout();
    void adopt(QWidget *w, bool placed);
    void adoptLater(QWidget *w);
    void apply(QWidget *w);
    void syncFromWidget(QWidget *w, Record &r);
    QPoint designOrigin(const QWidget *w) const;
    int scaled(double v) const;

    QWidget *form_;
    QSize design_;
    double scale_ = 1;
    QPoint offset_;
    std::optional<double> limit_;
    QHash<const QObject *, Record> records_;
    int applying_ = 0;
};

// A painter whose coordinates are design pixels of its widget's form:
// paint code written for 1x draws the same picture, larger and sharp.
class DesignPainter : public QPainter {
public:
    explicit DesignPainter(QWidget *w);
    double factor() const { return scale_; }
    // The widget's size in design pixels.
    qreal width() const { return size_.width(); }
    qreal height() const { return size_.height(); }
    QRectF rect() const { return QRectF(QPointF(0, 0), size_); }

private:
    double scale_;
    QSizeF size_;
};

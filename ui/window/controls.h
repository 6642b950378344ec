#pragma once

// The kinds of control the window is made of, each a thin Qt widget that
// behaves like the classic control it stands for: fixed places, exact
// colours, classic keyboard handling.

#include "presentation.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <functional>

// A rectangle with a pen of some width drawn inside its bounds and a solid or
// clear brush.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    QColor brushColor() const { return brush_; }
    QColor penColor() const { return pen_; }
    int penWidth() const { return penWidth_; }
    bool clearBrush() const { return clear_; }

    void setBrushColor(const QColor &c);
    void setPenColor(const QColor &c);
    void setPenWidth(int w);
    void setClearBrush(bool clear);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    bool clear_ = false;
};

// A text on an opaque background of its own colour.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
};

// Shows a picture at its top-left corner. Where the widget covers more
// screen pixels than the picture has (a scaled form, a dense screen), the
// picture's source draws it anew at that many pixels; without a source it
// is stretched smoothly.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);
    // The picture set, or else the source's at its own size (setPictureSource).
    QImage picture() const;
    void setPicture(const QImage &img);
    // Draws the picture at any other size it is shown. With a size, the
    // source alone is the picture, drawn only when shown or asked for: a
    // picture that some other widget covers costs no memory.
    void setPictureSource(std::function<QImage(QSize)> source, QSize pictureSize = QSize());

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage picture_;
    std::function<QImage(QSize)> source_;
    QSize sourceSize_;  // the picture's own size when the source alone is the picture
    QImage drawn_;      // the source's picture at the last size asked
};

// A drawing surface whose owner paints it on request.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);
    std::function<void(QPainter &)> onPaint;

protected:
    void paintEvent(QPaintEvent *) override;
};

// A plain coloured container with a thin raised bevel; no caption.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);
    // Also the background its children inherit.
    void setColor(const QColor &c);
    QColor color() const { return palette().color(QPalette::Window); }
    // The profile its bevel is painted in.
    void setProfile(ColourProfile profile);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ColourProfile profile_ = ColourProfile::Classic;
};

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
};

// Radio buttons of one parent form one group. The arrow keys move to the
// next or previous button of the group and check it; only the checked
// button of a group is a tab stop.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);
};

// A horizontal scroll bar that takes the keyboard focus and moves the way a
// classic one does: Right, Down and PageDown increase, Left, Up and PageUp
// decrease, Home and End go to the ends.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget *parent = nullptr);

    // Where the style puts one part (thumb, arrows, groove) in this bar.
    QRect partRect(QStyle::SubControl part) const;
    // The profile it is painted in.
    void setProfile(ColourProfile profile);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // The classic raised look, painted with plain fills over the style's
    // geometry (so clicks land where they are drawn): the bar repaints at
    // every step of a drag, so its paint must cost next to nothing.
    void paintEvent(QPaintEvent *e) override;

private:
    ColourProfile profile_ = ColourProfile::Classic;
};

#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace platform {

// A picture with a drawing layer on it: what is drawn stays until cls(), and a change repaints
// only the box. The box paints all of itself, so drawing on it never makes the window beneath
// paint (which would ask a clock for a full redraw after each of its own strokes).
class PictureBox final : public QWidget, public Canvas {
public:
    explicit PictureBox(QWidget* parent);

    // The picture every cls() comes back to, drawn at the top left corner; the box takes its
    // size.
    void setPicture(const QPixmap& picture);
    const QImage& image() const {
        endStrokes();
        return image_;
    }

    void setScale(double left, double top, double right, double bottom) override;
    void cls() override;
    void setDrawMode(DrawMode mode) override { mode_ = mode; }
    void setDrawWidth(int width) override { width_ = width; }
    QColor foreColor() const override;
    void line(QPointF from, QPointF to, QColor colour) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPoint toPixel(QPointF p) const;
    // The strokes of one turn of the loop (a clock's hand wiped and drawn again) share one
    // painter: opening a painter costs more than the thin lines drawn with it. It is closed
    // before anything reads or replaces the picture.
    QPainter& strokes();
    void endStrokes() const { strokes_.reset(); }

    QPixmap picture_;
    QImage image_;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    DrawMode mode_ = DrawMode::Copy;
    int width_ = 1;
    mutable std::optional<QPainter> strokes_; // after image_: closed before the image goes
};

} // namespace platform

/*
 * Keeps an RGB32 image the size of the widget as the drawing layer. cls refills it with the window
 * colour and the picture, line maps user units to pixels and draws through one shared painter, and
 * paintEvent closes that painter before copying the image to the screen.
 */
#include "platform/PictureBox.h"

#include <QPainter>

#include <cmath>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScale(0, 0, 1, 1);
    cls();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    if (!picture.isNull()) resize(picture.size());
    cls();
}

void PictureBox::setScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void PictureBox::cls() {
    endStrokes();
    // The image is at least 1x1, so an unsized widget still gets a valid image; since resizeEvent
    // calls cls, a resize wipes all drawing.
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Window));
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawPixmap(0, 0, picture_);
    }
    update();
}

QColor PictureBox::foreColor() const { return palette().color(QPalette::WindowText); }

QPoint PictureBox::toPixel(QPointF p) const {
    // One user unit covers width / (right - left) pixels; the pixel is the one the point falls in.
    const double x = (p.x() - left_) * image_.width() / (right_ - left_);
    // With the default 0..1 scale and a 200-wide image, x=0.5 maps to pixel 100 and x=1 to 200,
    // one past the last column.
    const double y = (p.y() - top_) * image_.height() / (bottom_ - top_);
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

QPainter& PictureBox::strokes() {
    if (!strokes_) {
        strokes_.emplace(&image_);
        strokes_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *strokes_;
}

void PictureBox::line(QPointF from, QPointF to, QColor colour) {
    QPainter& painter = strokes();
    painter.setCompositionMode(mode_ == DrawMode::NotXorPen ? QPainter::RasterOp_NotSourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
    // A width of 1 or less gives Qt's zero-width cosmetic pen, one pixel wide.
    QPen pen(colour, width_ <= 1 ? 0 : width_);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QPoint a = toPixel(from);
    const QPoint b = toPixel(to);
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    endStrokes();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    cls();
}

} // namespace platform

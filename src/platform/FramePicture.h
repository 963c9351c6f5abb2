#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

// A picture that shows one frame after another, at its top left corner. A frame repaints only
// the pixels in which it differs from the one before (a blink is her eyes, not her whole
// figure), and while a frame without transparency covers it whole the window beneath is not
// asked to paint under it.
class FramePicture final : public QWidget {
public:
    explicit FramePicture(QWidget* parent);

    void setPixmap(const QPixmap& picture);
    QPixmap pixmap() const { return picture_; }

    // The part of the picture the last setPixmap asked to repaint (empty when nothing changed).
    QRect lastChange() const { return lastChange_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void takeCover();

    QPixmap picture_;
    QImage pixels_; // the picture's pixels, to compare the next frame with
    QRect lastChange_;
};

// The smallest rectangle holding every pixel in which two pictures of one size and format
// differ; the whole of `b` when they cannot be compared.
QRect changedRect(const QImage& a, const QImage& b);

} // namespace platform

/*
 * Shows frames while repainting only what changed. setPixmap compares each frame with the kept
 * pixels of the last through changedRect. takeCover marks the widget opaque while an alpha-free
 * frame covers it, so Qt skips painting beneath.
 */
#include "platform/FramePicture.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace platform {

QRect changedRect(const QImage& a, const QImage& b) {
    // Images of other sizes or formats, or not 32 bits a pixel, cannot be compared word by word
    // and count as wholly changed.
    if (a.isNull() || b.isNull() || a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return b.rect();
    const int w = b.width();
    const int h = b.height();
    const auto rowBytes = static_cast<size_t>(w) * 4;
    int top = 0;
    while (top < h && std::memcmp(a.constScanLine(top), b.constScanLine(top), rowBytes) == 0)
        ++top;
    // Every row is equal, so the result is an empty rectangle and setPixmap asks for no repaint.
    if (top == h) return {};
    int bottom = h - 1;
    while (bottom > top && std::memcmp(a.constScanLine(bottom), b.constScanLine(bottom), rowBytes) == 0)
        --bottom;
    int left = w;
    int right = -1;
    // Each row narrows the search: left only scans before the leftmost change so far, right only
    // after the rightmost. Once row one differs first at x=40, later rows scan left only up to 39.
    for (int y = top; y <= bottom; ++y) {
        const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < left; ++x)
            if (pa[x] != pb[x]) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (pa[x] != pb[x]) {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

FramePicture::FramePicture(QWidget* parent) : QWidget(parent) {}

void FramePicture::setPixmap(const QPixmap& picture) {
    QImage pixels = picture.toImage();
    // A frame of another size may leave pixels of the last one beside it.
    lastChange_ = picture_.isNull() || picture.isNull() || picture.size() != picture_.size()
                      ? rect()
                      : changedRect(pixels_, pixels);
    picture_ = picture;
    pixels_ = std::move(pixels);
    takeCover();
    if (!lastChange_.isEmpty()) update(lastChange_);
}

void FramePicture::takeCover() {
    const bool covers = !picture_.isNull() && !picture_.hasAlphaChannel() && picture_.width() >= width() &&
                        picture_.height() >= height();
    if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
        // What lay under it is the window's to paint again, or no longer.
        update();
        lastChange_ = rect();
    }
}

void FramePicture::paintEvent(QPaintEvent* e) {
    if (picture_.isNull()) return;
    // Parts of the widget outside the picture are left unpainted.
    const QRect r = e->rect() & picture_.rect();
    QPainter(this).drawPixmap(r, picture_, r);
}

void FramePicture::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    takeCover();
}

} // namespace platform

#pragma once

#include <QColor>
#include <QPointF>

namespace platform {

// Drawing on a picture box in its own units: a scale that maps the box onto a user rectangle,
// clearing back to the box's picture, and lines drawn either over the pixels (Copy) or inverted
// into them (NotXorPen: drawing the same line twice leaves the pixels as they were).
class Canvas {
public:
    enum class DrawMode { Copy, NotXorPen };

    virtual ~Canvas() = default;
    // The user coordinates of the box's left, top, right and bottom edges.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    // Removes everything drawn; the box's picture stays.
    virtual void cls() = 0;
    virtual void setDrawMode(DrawMode mode) = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual QColor foreColor() const = 0;
    // A line in user coordinates; a line that starts where it ends is a point.
    virtual void line(QPointF from, QPointF to, QColor colour) = 0;
};

} // namespace platform

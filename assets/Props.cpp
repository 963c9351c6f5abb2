/*
 * Draws the props that can appear with her frame: a coffee cup, a closed book and an open book
 * with a turning leaf, chosen by drawProp from prop.kind. The cup and the closed book draw in a
 * local frame, moving, turning and scaling the painter between save and restore. The open book
 * keeps the painter as it is and projects its own 3D page coordinates through BookView. Each
 * drawer paints back to front, so the order of its calls decides which part covers which.
 */
#include "FigureParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace assetgen {

namespace {

using namespace palette;

// ---- coffee cup -------------------------------------------------------------

void drawSteam(QPainter &painter) {
    painter.setPen(QPen(QColor(150, 160, 180, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (double x : {-3.0, 3.0}) {
        QPainterPath curl(QPointF(x, -8));
        curl.cubicTo(QPointF(x - 3, -11), QPointF(x + 3, -14), QPointF(x, -18));
        painter.drawPath(curl);
    }
}

void drawCup(QPainter &painter, const Prop &prop) {
    painter.save();
    painter.translate(prop.at);
    painter.scale(prop.scale, prop.scale);
    // The painter is scaled, so dividing by the scale keeps outlines at 0.9 device units whatever
    // the size; at scale 1.5 this is 0.6 local units.
    const double line = 0.9 / prop.scale;
    QPainterPath saucer;
    // The saucer comes first so that the handle and the body, drawn after it, cover its back.
    saucer.addEllipse(QPointF(0, 8), 14, 4);
    fillOutlined(painter, saucer, apronShade, apronLine.darker(110), line);
    QPainterPath handle(QPointF(7.5, -2));
    handle.cubicTo(QPointF(13.5, -3), QPointF(13.5, 5), QPointF(6.5, 4));
    fillOutlined(painter, strokeOf(handle, 2.2), Qt::white, apronLine.darker(110), line);
    QPainterPath body(QPointF(-8.5, -4));
    body.cubicTo(QPointF(-8.5, 4), QPointF(-5, 8.5), QPointF(0, 8.5));
    body.cubicTo(QPointF(5, 8.5), QPointF(8.5, 4), QPointF(8.5, -4));
    body.closeSubpath();
    QLinearGradient shade(-8.5, 0, 8.5, 0);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, apronShade.darker(104));
    fillOutlined(painter, body, shade, apronLine.darker(110), line);
    painter.setPen(QPen(ribbon, 1.2));
    painter.drawLine(QPointF(-7.8, 1), QPointF(7.8, 1));
    QPainterPath rim;
    rim.addEllipse(QPointF(0, -4), 8.5, 2.4);
    fillOutlined(painter, rim, Qt::white, apronLine.darker(110), line);
    // The dark coffee ellipse sits just inside the rim and is drawn after it, so it shows on top;
    // the steam then rises from y = -8 above it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(112, 66, 40));
    painter.drawEllipse(QPointF(0, -3.8), 7, 1.6);
    drawSteam(painter);
    painter.restore();
}

// ---- a closed book, seen from the front ------------------------------------

void drawClosedBook(QPainter &painter, const Prop &prop) {
    painter.save();
    painter.translate(prop.at);
    // Translate, rotate, then scale: points are scaled first, then turned by prop.angle, then
    // moved to prop.at.
    painter.rotate(prop.angle);
    painter.scale(prop.scale, prop.scale);
    const double line = 0.9 / prop.scale;
    QPainterPath pages;
    // The pages span x from -11 to 13 and the cover only to 11.5, so 1.5 units of page edge show
    // to the right of the cover.
    pages.addRect(QRectF(-11, -16, 24, 33));
    fillOutlined(painter, pages, paper, paperShade.darker(120), line);
    QPainterPath cover;
    cover.addRoundedRect(QRectF(-13, -17, 24.5, 34), 1.5, 1.5);
    QLinearGradient g(-13, 0, 11.5, 0);
    g.setColorAt(0, bookDark);
    g.setColorAt(0.2, book);
    g.setColorAt(1, book.darker(110));
    fillOutlined(painter, cover, g, bookDark.darker(120), line);
    painter.setPen(QPen(gold, 0.9 / prop.scale));
    painter.drawLine(QPointF(-9.5, -17), QPointF(-9.5, 17));
    painter.drawRect(QRectF(-6.5, -13.5, 15, 27));
    QPainterPath label;
    label.addRoundedRect(QRectF(-4.5, -9, 11, 7), 1, 1);
    fillOutlined(painter, label, paper, gold.darker(120), line);
    painter.setPen(QPen(ink, 0.8 / prop.scale));
    painter.drawLine(QPointF(-2.5, -6.8), QPointF(4, -6.8));
    painter.drawLine(QPointF(-1.5, -4.5), QPointF(3, -4.5));
    painter.restore();
}

// ---- an open book held tilted away from the viewer -------------------------
//
// The book lies in its own plane: x across (spine at 0), y down the page, z out
// of the paper. Leaves turn about the spine; their angle 0 lies on the right half,
// pi on the left half. Seen from the front with the top tipped away, a standing
// leaf rises above the book.

constexpr double kPageW = 30, kPageH = 40;
// Cosine and sine of the same tilt, since 0.62² + 0.78² ≈ 0.99.
constexpr double kTiltCos = 0.62, kTiltSin = 0.78;

struct BookView {
    QPointF at;
    double scale;
    QPointF project(double x, double y, double z) const {
        // The top edge (y = 0) is drawn at 0.9 of its width and the bottom (y = 40) at full width.
        // The page centre maps to `at`, and z lifts a point by kTiltSin; at scale 1, (10, 40, 0)
        // lands 10 right and 12.4 below `at`.
        const double narrowing = 0.9 + 0.1 * y / kPageH; // the far edge looks narrower
        return at + scale * QPointF(x * narrowing, (y - kPageH / 2) * kTiltCos - z * kTiltSin);
    }
};

struct Leaf {
    double angle;    // about the spine
    double curl = 0; // extra angle at the free edge
    QPointF point(const BookView &v, double r, double y) const {
        // The curl adds angle in proportion to the distance from the spine: nothing at the spine,
        // the full curl at the free edge r = kPageW.
        const double a = angle + curl * r / kPageW;
        return v.project(r * std::cos(a), y, r * std::sin(a));
    }
    // the part of the leaf between two distances from the spine and two heights
    QPolygonF area(const BookView &v, double from, double to, double top, double bottom) const {
        QPolygonF poly;
        // The outline runs along the top edge outward and back along the bottom edge, 11 points
        // each. The 22 points go round the area without crossing.
        constexpr int steps = 10;
        for (int i = 0; i <= steps; ++i)
            poly << point(v, from + (to - from) * i / steps, top);
        for (int i = steps; i >= 0; --i)
            poly << point(v, from + (to - from) * i / steps, bottom);
        return poly;
    }
};

void fillPolygon(QPainter &painter, const QPolygonF &poly, const QBrush &fill, const QColor &line, double width) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    fillOutlined(painter, path, fill, line, width);
}

void drawTextLines(QPainter &painter, const BookView &v, const Leaf &leaf) {
    painter.setPen(QPen(ink, 0.7 * v.scale, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const double y = 6 + i * 3.6;
        // The endings vary with i*7 % 5, which gives 0,2,4,1,3,0,2,4,1, times 2.2, and the last
        // line is 10 shorter. So i = 2 ends at 17.2 and i = 8 at 13.8.
        const double end = kPageW - 4 - (i * 7 % 5) * 2.2 - (i == 8 ? 10 : 0);
        painter.drawLine(leaf.point(v, 4, y), leaf.point(v, end, y));
    }
}

void drawPageSide(QPainter &painter, const BookView &v, const Leaf &leaf, int shade) {
    fillPolygon(painter, leaf.area(v, 0, kPageW, 0, kPageH), paper.darker(shade), paperShade.darker(125),
                0.7 * v.scale);
    drawTextLines(painter, v, leaf);
}

void drawCoverSide(QPainter &painter, const BookView &v, const Leaf &leaf, bool outside) {
    // The cover reaches 2 units past the page at the free edge, top and bottom.
    fillPolygon(painter, leaf.area(v, 0, kPageW + 2, -2, kPageH + 2), outside ? book : bookDark, bookDark.darker(130),
                0.8 * v.scale);
    // Only the outer face gets the label, spanning 30–80% of the width and 20–38% of the height.
    if (outside)
        fillPolygon(painter, leaf.area(v, kPageW * 0.3, kPageW * 0.8, kPageH * 0.2, kPageH * 0.38), paper,
                    gold.darker(120), 0.6 * v.scale);
}

// A leaf seen from whichever side faces the viewer: that is the side that lay on
// top at angle 0 exactly when cos(angle) > 0.
void drawLeaf(QPainter &painter, const BookView &v, const Leaf &leaf, bool isCover) {
    const bool topSideVisible = std::cos(leaf.angle) > 0;
    // The shade is 100 when the leaf lies flat (|cos| = 1) and reaches 112 when it stands upright
    // (cos = 0), darkening the paper by up to 12%.
    const int shade = 100 + int(12 * (1 - std::abs(std::cos(leaf.angle))));
    if (isCover) {
        drawCoverSide(painter, v, leaf, topSideVisible);
        // Past upright, the cover's inner face shows, and a page with text is painted over it on
        // the same leaf.
        if (!topSideVisible) drawPageSide(painter, v, leaf, shade);
        return;
    }
    drawPageSide(painter, v, leaf, shade);
}

void drawOpenBook(QPainter &painter, const Prop &prop) {
    const BookView v{prop.at, prop.scale};
    const Leaf right{0};
    // The flat right half is drawn first at angle 0, inner cover and then page, so the turning
    // cover and leaf cover it.
    drawCoverSide(painter, v, right, false);
    drawPageSide(painter, v, right, 100);
    // The cover turns by pi times prop.open: 0.5 stands it upright, 1 lays it flat on the left.
    drawLeaf(painter, v, Leaf{M_PI * prop.open}, true);
    // A leaf is drawn only strictly between 0 and 1, where it would not lie on a flat half. Its
    // curl, 0.5·sin, is greatest mid-turn: 0.5 rad at page = 0.5.
    if (prop.page > 0 && prop.page < 1)
        drawLeaf(painter, v, Leaf{M_PI * prop.page, 0.5 * std::sin(M_PI * prop.page)}, false);
}

} // namespace

void drawProp(QPainter &painter, const Prop &prop) {
    switch (prop.kind) {
    // Each case returns at once; None draws nothing.
    case PropKind::None:
        return;
    case PropKind::Cup:
        drawCup(painter, prop);
        return;
    case PropKind::ClosedBook:
        drawClosedBook(painter, prop);
        return;
    case PropKind::OpenBook:
        drawOpenBook(painter, prop);
        return;
    }
}

} // namespace assetgen

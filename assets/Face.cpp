/*
 * Draws her facial features from a Face and a yaw value, in two passes. drawFaceFeatures paints
 * blush, eyes, running tears, nose and mouth. drawFaceOverHair paints the brows and the shock,
 * sweat and anger marks, which must lie on top of the bangs. Both passes rebuild the two eye
 * frames from yaw with eyeFrames, so eyes and brows stay aligned as long as both get the same yaw.
 * Each EyeFrame mirrors its x axis, so one set of numbers draws both eyes, and turning only
 * narrows one frame. Yaw also slides blush, nose and mouth sideways by different fractions of one
 * shift.
 */
#include "FigureParts.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

using namespace palette;

constexpr double kEyeY = 45;
constexpr double kEyeSpacing = 14; // from the centre line to each eye
constexpr double kMouthY = 63.5;
// At yaw 1 the eyes and mouth slide 5 px, the nose 6 px and the blush 4 px, so the features move
// at different depths.
constexpr double kFeatureShift = 5; // how far the features slide when she turns

// Takes the colour by value, so the palette constant passed in is left untouched.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// One eye's own coordinates: x grows towards the nose, so the same numbers draw
// both eyes; `narrow` squeezes the eye on the side she turns away from.
struct EyeFrame {
    QPointF centre;
    double side;   // +1 for the viewer's left eye, -1 for the right one
    double narrow; // 1 = full width
    // Only x is scaled by side and narrow, so y offsets are the same for both eyes. For example,
    // side -1 with narrow 0.65 puts x = 8 at centre.x - 5.2.
    QPointF at(double x, double y) const { return {centre.x() + side * narrow * x, centre.y() + y}; }
};

// A closed shape of four cubic segments that starts and ends at (-8, -2). Its first segment is the
// same curve lidLine draws when the eye is fully open. grow scales the shape about the eye centre.
QPainterPath eyeOutline(const EyeFrame &e, double grow = 1.0) {
    auto p = [&](double x, double y) { return e.at(x * grow, y * grow); };
    QPainterPath path(p(-8, -2));
    path.cubicTo(p(-6.5, -10), p(4, -11.5), p(7.5, -6));
    path.cubicTo(p(9, -1), p(8.5, 5), p(5, 8.5));
    path.cubicTo(p(2, 10.5), p(-4, 10.5), p(-6, 7.5));
    path.cubicTo(p(-8, 5), p(-8.8, 1), p(-8, -2));
    return path;
}

// The upper lid line; it drops and flattens as the eye closes.
QPainterPath lidLine(const EyeFrame &e, double open, double grow = 1.0) {
    // With open = 1 nothing drops; at open 0.5 the middle of the lid drops 7.5 px and the ends
    // drop less (inner end 4.125, outer 5.6), so the curve flattens as it falls.
    const double drop = (1 - open) * 15;
    auto p = [&](double x, double y) { return e.at(x * grow, y * grow); };
    QPainterPath path(p(-8, -2 + drop * 0.55));
    path.cubicTo(p(-6.5, -10 + drop), p(4, -11.5 + drop), p(7.5, -6 + drop * 0.75));
    return path;
}

// Closes the lid curve down to two points 20 px below the centre, so that intersecting it with the
// outline keeps only the eyeball below the lid.
QPainterPath belowLid(const EyeFrame &e, double open, double grow) {
    QPainterPath region = lidLine(e, open, grow);
    region.lineTo(e.at(12, 20));
    region.lineTo(e.at(-12, 20));
    region.closeSubpath();
    return region;
}

void strokePath(QPainter &painter, const QPainterPath &path, const QColor &colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawIris(QPainter &painter, const EyeFrame &e, const Face &face, double radius) {
    // The gaze offset is added in frame coordinates rather than through e.at, so both irises look
    // the same way. A full gaze moves the iris 3.2 px sideways and 2.6 px up or down, on top of a
    // 1.5 px rest offset downwards.
    const QPointF c = e.centre + QPointF(face.gaze.x() * 3.2, 1.5 + face.gaze.y() * 2.6);
    // Only the width follows narrow, so the iris of the eye turned away gets thinner but keeps its
    // height.
    const double rx = radius * 0.75 * e.narrow, ry = radius;
    QLinearGradient g(0, c.y() - ry, 0, c.y() + ry);
    g.setColorAt(0, irisDark);
    g.setColorAt(0.55, iris);
    g.setColorAt(1, irisLight);
    painter.setPen(QPen(irisDark.darker(130), 0.8));
    painter.setBrush(g);
    painter.drawEllipse(c, rx, ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(irisDark.darker(150));
    painter.drawEllipse(c - QPointF(0, 0.6), rx * 0.45, ry * 0.5);
    painter.setBrush(Qt::white);
    // The large highlight scales with radius / 8.3, so the smaller Wide iris (5.6) gets a smaller
    // highlight; the second, fixed 1.1 px highlight does not shrink.
    painter.drawEllipse(c + QPointF(-2.3, -3.1) * (radius / 8.3), 2.3 * radius / 8.3, 2.7 * radius / 8.3);
    painter.drawEllipse(c + QPointF(2.5, 3.4) * (radius / 8.3), 1.1, 1.1);
}

void drawTearsInEye(QPainter &painter, const EyeFrame &e, double tears) {
    painter.setPen(Qt::NoPen);
    // Alpha runs from 90 at tears 0 to 170 at tears 1, and the pool grows from 2.5 to 4.5 px tall.
    painter.setBrush(withAlpha(tear, int(90 + 80 * tears)));
    painter.drawEllipse(e.at(0, 8), 8.5, 2.5 + tears * 2);
    painter.setBrush(Qt::white);
    for (const QPointF &sparkle : {QPointF(-3, 5.5), QPointF(2.5, 6.5), QPointF(-0.5, 3)})
        painter.drawEllipse(e.at(sparkle.x(), sparkle.y()), 0.9, 0.9);
}

void drawOpenEye(QPainter &painter, const EyeFrame &e, const Face &face) {
    const bool wide = face.eyes == EyeKind::Wide;
    const double grow = wide ? 1.1 : 1.0;
    // A Wide eye ignores eyeOpen and is always drawn fully open and 10% larger.
    const double open = wide ? 1.0 : face.eyeOpen;
    const QPainterPath white = eyeOutline(e, grow).intersected(belowLid(e, open, grow));
    painter.save();
    // Iris, lid shadow and tear pool are clipped to the visible eyeball. The painter is restored
    // before the lash strokes, so those can reach past it.
    painter.setClipPath(white);
    painter.fillPath(white, Qt::white);
    if (face.eyes != EyeKind::Blank) drawIris(painter, e, face, wide ? 5.6 : 8.3);
    // the lid's shadow on the eyeball
    strokePath(painter, lidLine(e, open, grow).translated(0, 1.8), QColor(110, 90, 140, 80), 4);
    if (face.tears > 0) drawTearsInEye(painter, e, face.tears);
    painter.restore();

    // A Blank eye has no iris to show its shape, so its whole outline is stroked.
    if (face.eyes == EyeKind::Blank) strokePath(painter, eyeOutline(e, grow), lash, 1.0);
    // The outer lash flick moves down with the lid: at open 0 it drops 8 px.
    QPainterPath flick(e.at(-7.6 * grow, -2 * grow + (1 - open) * 8));
    flick.lineTo(e.at(-10.5 * grow, -3.5 * grow + (1 - open) * 8));
    strokePath(painter, lidLine(e, open, grow), lash, wide ? 2.0 : 2.6);
    strokePath(painter, flick, lash, 1.6);
    QPainterPath lower(e.at(-5, 8.3 * grow));
    lower.quadTo(e.at(0, 10.4 * grow), e.at(4, 8.8 * grow));
    strokePath(painter, lower, withAlpha(lash, 150), 0.9);
}

// An arc through three points, for closed, happy and squeezed eyes.
void drawEyeArc(QPainter &painter, const EyeFrame &e, QPointF from, QPointF bend, QPointF to) {
    QPainterPath arc(e.at(from.x(), from.y()));
    arc.quadTo(e.at(bend.x(), bend.y()), e.at(to.x(), to.y()));
    strokePath(painter, arc, lash, 2.3);
}

void drawEye(QPainter &painter, const EyeFrame &e, const Face &face) {
    switch (face.eyes) {
    case EyeKind::Open:
        // Below 0.12 the white between the lids would be only a sliver, so a closed arc plus a
        // short flick is drawn instead.
        if (face.eyeOpen < 0.12) {
            drawEyeArc(painter, e, {-8.5, 3}, {0, 9}, {7.5, 3});
            drawEyeArc(painter, e, {-8.5, 3}, {-9.5, 2.5}, {-10.5, 1.5});
            return;
        }
        drawOpenEye(painter, e, face);
        return;
    case EyeKind::Wide:
    case EyeKind::Blank:
        drawOpenEye(painter, e, face);
        return;
    case EyeKind::Happy:
        drawEyeArc(painter, e, {-8, 5}, {0, -5}, {7.5, 5});
        return;
    case EyeKind::Squeeze:
        drawEyeArc(painter, e, {-7, -4}, {-1, -1.5}, {6, 1});
        drawEyeArc(painter, e, {6, 1}, {-1, 3.5}, {-7, 6});
        return;
    case EyeKind::Dots:
        painter.setPen(Qt::NoPen);
        painter.setBrush(lash);
        painter.drawEllipse(e.at(0, 1), 2.0, 2.6);
        return;
    }
}

void drawRunningTear(QPainter &painter, const EyeFrame &e, double tears) {
    // Tears under 0.5 only wet the eye; from 0.5 a drop sits at the lower outer corner, and from
    // 0.9 it has run 12 px down its trail.
    if (tears < 0.5) return;
    const double fall = tears >= 0.9 ? 12 : 0;
    const QPointF drop = e.at(-7, 10 + fall);
    if (fall > 0) {
        QPainterPath trail(e.at(-7, 9));
        trail.quadTo(e.at(-7.8, 9 + fall / 2), drop);
        strokePath(painter, trail, withAlpha(tear, 170), 1.6);
    }
    // The drop radius grows from 1.4 at tears 0.5 to 2.7 at tears 1. Its tip sits 1.9 radii above
    // the centre, giving the teardrop point.
    const double r = 1.4 + (tears - 0.5) * 2.6;
    QPainterPath shape(drop - QPointF(0, r * 1.9));
    shape.cubicTo(drop + QPointF(r * 0.4, -r), drop + QPointF(r * 1.3, 0), drop + QPointF(0, r));
    shape.cubicTo(drop + QPointF(-r * 1.3, 0), drop + QPointF(-r * 0.4, -r), drop - QPointF(0, r * 1.9));
    fillOutlined(painter, shape, tear, tearLine, 0.7);
}

void drawBlush(QPainter &painter, double amount, double shift) {
    if (amount <= 0) return;
    painter.setPen(Qt::NoPen);
    // The two cheek centres move by 0.8 of the feature shift, so they lag slightly behind the
    // eyes.
    for (double x : {56.5, 94.5}) {
        const QPointF c(x + shift * 0.8, 55.5);
        QRadialGradient g(c, 8);
        g.setColorAt(0, withAlpha(blush, int(170 * amount)));
        g.setColorAt(1, withAlpha(blush, 0));
        painter.setBrush(g);
        painter.drawEllipse(c, 9, 5);
        // Above 0.45 three short diagonal hatch lines, 2.6 px apart, are added over each cheek.
        if (amount > 0.45) {
            painter.setPen(QPen(withAlpha(blush.darker(130), int(200 * amount)), 0.8));
            for (int i = -1; i <= 1; ++i)
                painter.drawLine(c + QPointF(i * 2.6 + 1, -1.8), c + QPointF(i * 2.6 - 1, 1.8));
            painter.setPen(Qt::NoPen);
        }
    }
}

void fillMouth(QPainter &painter, const QPainterPath &shape, double tongueY) {
    painter.save();
    painter.setClipPath(shape);
    painter.fillPath(shape, palette::mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tongue);
    // The tongue is centred on the mouth shape's bounding box and placed at the caller's y, near
    // the lower lip.
    painter.drawEllipse(QPointF(shape.boundingRect().center().x(), tongueY), 4, 2.6);
    painter.restore();
    // The outline is drawn after the clip is restored, so its full pen width shows.
    strokePath(painter, shape, mouthLine, 1.0);
}

void drawMouth(QPainter &painter, const Face &face, double shift) {
    const QPointF m(kCentreX + shift, kMouthY);
    auto p = [&](double x, double y) { return m + QPointF(x, y); };
    // Only Talk, Round and Laugh read mouthOpen; the line mouths ignore it.
    const double o = face.mouthOpen;
    QPainterPath path;
    switch (face.mouth) {
    case MouthKind::Smile:
        path.moveTo(p(-4, -0.6));
        path.quadTo(p(0, 2.6), p(4, -0.6));
        strokePath(painter, path, mouthLine, 1.2);
        return;
    case MouthKind::Frown:
        path.moveTo(p(-3.5, 1.5));
        path.quadTo(p(0, -1.8), p(3.5, 1.5));
        strokePath(painter, path, mouthLine, 1.2);
        return;
    case MouthKind::Flat:
        path.moveTo(p(-3, 0.5));
        path.lineTo(p(3, 0.5));
        strokePath(painter, path, mouthLine, 1.1);
        return;
    case MouthKind::Pout:
        path.moveTo(p(-2.5, 1.2));
        path.quadTo(p(-1.2, -1), p(0, 0.4));
        path.quadTo(p(1.2, -1), p(2.5, 1.2));
        strokePath(painter, path, mouthLine, 1.2);
        return;
    case MouthKind::Wavy:
        path.moveTo(p(-5, 0.5));
        for (int i = 0; i < 4; ++i)
            path.quadTo(p(-3.75 + i * 2.5, i % 2 ? 2.2 : -1.2), p(-2.5 + i * 2.5, 0.5));
        strokePath(painter, path, mouthLine, 1.1);
        return;
    case MouthKind::Talk:
        path.moveTo(p(-3.8, -0.6));
        path.quadTo(p(0, 0.4), p(3.8, -0.6));
        // The lower lip sits 1.6 + 5.5 × mouthOpen below the mouth point, so a fully open Talk
        // mouth is 7.1 px deep. The tongue follows that same depth.
        path.quadTo(p(2.5, 1.5 + o * 5.5), p(0, 1.6 + o * 5.5));
        path.quadTo(p(-2.5, 1.5 + o * 5.5), p(-3.8, -0.6));
        fillMouth(painter, path, m.y() + 1.6 + o * 5.5);
        return;
    case MouthKind::Round:
        path.addEllipse(p(0, 1 + o * 1.5), 1.8 + o * 1.4, 1.8 + o * 2.8);
        fillMouth(painter, path, m.y() + 2.5 + o * 4);
        return;
    case MouthKind::Laugh: {
        // Width grows from 4.5 to 7 and depth from 2.5 to 9 as mouthOpen goes from 0 to 1.
        const double w = 4.5 + o * 2.5, depth = 2.5 + o * 6.5;
        path.moveTo(p(-w, -1.5));
        path.quadTo(p(0, 0.2), p(w, -1.5));
        path.cubicTo(p(w * 0.8, depth * 0.9), p(-w * 0.8, depth * 0.9), p(-w, -1.5));
        fillMouth(painter, path, m.y() + depth * 0.7);
        return;
    }
    }
}

void drawNose(QPainter &painter, double shift) {
    painter.setPen(QPen(withAlpha(skinLine, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
    // The nose moves 1.2 times the feature shift, further than the eyes, so it leads when she
    // turns.
    painter.drawLine(QPointF(kCentreX + shift * 1.2 + 0.4, 55.6), QPointF(kCentreX + shift * 1.2 - 0.4, 57));
}

std::pair<EyeFrame, EyeFrame> eyeFrames(double yaw) {
    const double shift = yaw * kFeatureShift;
    // the eye on the side she turns towards moves to the edge and narrows
    const EyeFrame left{{kCentreX - kEyeSpacing + shift, kEyeY}, 1, 1 - 0.35 * std::max(0.0, -yaw)};
    // For example, yaw -1 moves both eyes 5 px left and narrows only the left frame to 0.65; yaw 0
    // leaves both at full width.
    const EyeFrame right{{kCentreX + kEyeSpacing + shift, kEyeY}, -1, 1 - 0.35 * std::max(0.0, yaw)};
    return {left, right};
}

void drawBrow(QPainter &painter, const EyeFrame &e, const Face &face) {
    const double t = face.browTilt, lift = face.browLift;
    // In eye coordinates x = -8.5 is the outer end and 6.5 the inner one. At browTilt 1 the inner
    // end rises 3.5 px while the outer end drops 1.5 px. browLift raises all three points equally.
    QPainterPath brow(e.at(-8.5, -14.5 + t * 1.5 - lift));
    brow.quadTo(e.at(-1.5, -18 - t * 1.0 - lift), e.at(6.5, -15.5 - t * 3.5 - lift));
    // the brows show through the bangs, so they carry a light rim
    strokePath(painter, brow, withAlpha(skin, 210), 3.4);
    strokePath(painter, brow, hairLine, 1.6);
}

void drawSweat(QPainter &painter) {
    // The drop sits at a fixed spot by the viewer's right temple and does not follow yaw.
    const QPointF d(109, 34);
    QPainterPath drop(d - QPointF(0, 7));
    drop.cubicTo(d + QPointF(1.5, -3), d + QPointF(4, 0), d + QPointF(0, 3.5));
    drop.cubicTo(d + QPointF(-4, 0), d + QPointF(-1.5, -3), d - QPointF(0, 7));
    fillOutlined(painter, drop, tear, tearLine, 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(d + QPointF(-1, 0), 0.9, 1.3);
}

void drawShockLines(QPainter &painter) {
    painter.setPen(QPen(QColor(70, 60, 150, 190), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Nine lines, 5 px apart from x 56 to 96, with lengths cycling 10, 14, 18.
    for (int i = 0; i < 9; ++i) {
        const double x = 56 + i * 5;
        const double length = 10 + (i % 3) * 4;
        painter.drawLine(QPointF(x, 12), QPointF(x, 12 + length));
    }
}

void drawAngerMark(QPainter &painter) {
    painter.save();
    painter.translate(51, 10); // on the side away from her hair ribbon
    painter.setPen(QPen(QColor(222, 40, 64), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // One quarter arc is drawn four times, turning 90 degrees about the mark's centre each time,
    // to build the four-armed mark. save/restore keep that rotation from leaking out.
    for (int quarter = 0; quarter < 4; ++quarter) {
        QPainterPath arc(QPointF(1.6, 5.5));
        arc.quadTo(QPointF(1.6, 1.6), QPointF(5.5, 1.6));
        painter.drawPath(arc);
        painter.rotate(90);
    }
    painter.restore();
}

} // namespace

void drawFaceFeatures(QPainter &painter, const Face &face, double yaw) {
    const double shift = yaw * kFeatureShift;
    // Blush goes first so the eyes are painted over it.
    drawBlush(painter, face.blush, shift);
    const auto [left, right] = eyeFrames(yaw);
    drawEye(painter, left, face);
    drawEye(painter, right, face);
    // The running tears come after both eyes, so a drop lies over the lash line.
    drawRunningTear(painter, left, face.tears);
    drawRunningTear(painter, right, face.tears);
    drawNose(painter, shift);
    drawMouth(painter, face, shift);
}

void drawFaceOverHair(QPainter &painter, const Face &face, double yaw) {
    // This pass runs after the front hair in drawHead, so the brows and marks lie on top of the
    // bangs.
    const auto [left, right] = eyeFrames(yaw);
    drawBrow(painter, left, face);
    drawBrow(painter, right, face);
    if (face.shock) drawShockLines(painter);
    if (face.sweat) drawSweat(painter);
    if (face.anger) drawAngerMark(painter);
}

} // namespace assetgen

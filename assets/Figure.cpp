/*
 * Paints one whole frame of the figure from a Pose. drawFigure layers the background, the tilted
 * back hair, the body, the tilted head, then sleeves, prop and hands. Each stage runs inside its
 * own painter save/restore, so tilt, yaw shift and per-part translations never leak into the next
 * part. Left-right symmetric pieces are built once for the viewer's left side and reflected about
 * kCentreX with mirrored. Outlines made by strokeOf are united into filled areas and drawn with
 * fillOutlined. fillOutlined is also used by the face drawing.
 */
#include "FigureParts.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace assetgen {

// Reflects x about kCentreX (x becomes 2 × kCentreX - x) and keeps y, so a left-side shape lands
// on the right.
QPainterPath mirrored(const QPainterPath &path) { return QTransform(-1, 0, 0, 1, 2 * kCentreX, 0).map(path); }

// Leaves this pen and brush set on the painter, so later bare drawEllipse or drawLine calls
// inherit them unless they set their own.
void fillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill, const QColor &line,
                  double lineWidth) {
    painter.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// Turns a line into the filled area its stroke would cover, so it can be united with other areas
// and outlined as one shape. simplified removes the overlaps that would otherwise show as internal
// seams.
QPainterPath strokeOf(const QPainterPath &path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

namespace {

using namespace palette;

constexpr QPointF kNeckPivot{kCentreX, 74};
constexpr QPointF kLeftShoulder{47, 95};
constexpr QPointF kRightShoulder{104, 95};
constexpr QPointF kRightLockRoot{105, 22};

// Rotates the painter about the neck so the whole head (hair included) tilts.
void tiltHead(QPainter &painter, double degrees) {
    // Moving the pivot to the origin, rotating, then moving back turns the painter about the neck
    // instead of the frame corner.
    painter.translate(kNeckPivot);
    painter.rotate(degrees);
    painter.translate(-kNeckPivot);
}

QLinearGradient vertical(double top, double bottom, const QColor &a, const QColor &b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient acrossBody(const QColor &middle, const QColor &edge) {
    // Flat colour across the middle 35–65% of x 30..121, shading to the edge colour on both sides.
    QLinearGradient g(30, 0, 121, 0);
    g.setColorAt(0, edge);
    g.setColorAt(0.35, middle);
    g.setColorAt(0.65, middle);
    g.setColorAt(1, edge);
    return g;
}

// ---- hair -------------------------------------------------------------------

QPainterPath backHairPath() {
    QPainterPath p;
    p.moveTo(kCentreX, 3);
    p.cubicTo(51, 3, 35, 18, 34, 42);
    p.cubicTo(33, 70, 29, 100, 26, 128);
    // The quads dip and rise again, cutting pointed tips into the bottom edge of the hair.
    p.quadTo(33, 124, 36, 136);
    p.quadTo(40, 124, 47, 131);
    p.lineTo(104, 131);
    p.quadTo(111, 124, 115, 136);
    p.quadTo(118, 124, 125, 128);
    p.cubicTo(122, 100, 118, 70, 117, 42);
    p.cubicTo(116, 18, 100, 3, kCentreX, 3);
    return p;
}

void drawBackHair(QPainter &painter, double yaw) {
    painter.save();
    // The back hair moves opposite to the bangs (-2 × yaw against +2 × yaw), which gives a little
    // depth when she turns.
    painter.translate(-yaw * 2, 0);
    fillOutlined(painter, backHairPath(), vertical(3, 136, hair, hairDark), hairLine, 1.2);
    // a few strands so the long fall of hair doesn't read as a flat shape
    painter.setPen(QPen(QColor(hairLine.red(), hairLine.green(), hairLine.blue(), 110), 0.8));
    painter.setBrush(Qt::NoBrush);
    // Strands start at x 37 and 43 and are mirrored onto the right side, giving four in all.
    for (double x : {31.0, 37.0}) {
        QPainterPath strand;
        strand.moveTo(x + 6, 50);
        strand.cubicTo(x + 2, 80, x, 100, x - 2, 126);
        painter.drawPath(strand);
        painter.drawPath(mirrored(strand));
    }
    painter.restore();
}

// Bangs and the crown, everything of the hair that lies in front of the face.
QPainterPath frontHairPath() {
    // valleys and tips of the bangs, from the viewer's right temple to the left one
    static constexpr QPointF edge[] = {{104, 22}, {97, 34}, {91, 20}, {86, 33}, {80, 19}, {75.5, 37},
                                       {71, 19},  {65, 33}, {60, 20}, {54, 34}, {47, 22}};
    QPainterPath p;
    // The outline runs over the crown from the left temple to the right one, then back along the
    // bangs' zigzag edge.
    p.moveTo(41, 44);
    p.cubicTo(34, 20, 50, 4, kCentreX, 4);
    p.cubicTo(101, 4, 117, 20, 110, 44);
    QPointF prev(110, 44);
    for (const QPointF &pt : edge) {
        // each strand bows a little towards the centre line of the face
        const QPointF mid = (prev + pt) / 2;
        // A segment going down on the right of the centre line gets bow -2, which moves its
        // control point 2 px left. The same segment on the left gets +2, and segments going up
        // flip the sign.
        const double bow = (pt.y() > prev.y() ? 1.0 : -1.0) * (mid.x() < kCentreX ? 2.0 : -2.0);
        p.quadTo(mid + QPointF(bow, 0), pt);
        prev = pt;
    }
    // Closes from the last bang point, (47, 22), back to the starting temple.
    p.quadTo(43, 30, 41, 44);
    p.closeSubpath();
    return p;
}

QPainterPath leftLockPath() {
    QPainterPath p;
    p.moveTo(47, 18);
    p.cubicTo(38, 34, 36, 60, 38, 84);
    p.quadTo(39, 97, 44, 107);
    p.quadTo(45, 93, 48, 80);
    p.cubicTo(50, 60, 48, 38, 52, 24);
    p.closeSubpath();
    return p;
}

void drawLock(QPainter &painter, const QPainterPath &lock) {
    fillOutlined(painter, lock, vertical(18, 107, hair, hairDark), hairLine, 1.0);
}

// Brushing the lock up sweeps it outwards and back over the shoulder: it swings
// out more towards its tip and, going behind her, looks shorter.
QPainterPath sweptBack(QPainterPath lock, double lift) {
    constexpr double length = 85;
    for (int i = 0; i < lock.elementCount(); ++i) {
        const QPointF v = QPointF(lock.elementAt(i)) - kRightLockRoot;
        // along is the fraction of the lock's 85 px length below the root, clamped to 0..1, so
        // points above the root do not swing.
        const double along = std::clamp(v.y() / length, 0.0, 1.0);
        const double angle = lift * 0.65 * along;
        const QPointF shortened(v.x(), v.y() * (1 - 0.45 * lift));
        const QPointF swung(shortened.x() * std::cos(angle) + shortened.y() * std::sin(angle),
                            -shortened.x() * std::sin(angle) + shortened.y() * std::cos(angle));
        lock.setElementPositionAt(i, kRightLockRoot.x() + swung.x(), kRightLockRoot.y() + swung.y());
    }
    return lock;
}

void drawSideLocks(QPainter &painter, double hairLift) {
    drawLock(painter, leftLockPath());
    // The right lock is the mirrored left lock, and only it is swept back by hairLift.
    drawLock(painter, sweptBack(mirrored(leftLockPath()), hairLift));
}

void drawHairRibbon(QPainter &painter) {
    // Drawn after drawFrontHair restores its yaw shift, so the ribbon stays put when she turns.
    painter.save();
    painter.translate(106, 15);
    painter.rotate(28);
    QPainterPath loops;
    loops.moveTo(0, 0);
    loops.cubicTo(-4, -7, -11, -6, -10, 0);
    loops.cubicTo(-11, 6, -4, 6, 0, 0);
    loops.cubicTo(4, -7, 11, -6, 10, 0);
    loops.cubicTo(11, 6, 4, 6, 0, 0);
    fillOutlined(painter, loops, ribbon, ribbonDark, 0.9);
    painter.setBrush(ribbonDark);
    painter.drawEllipse(QPointF(0, 0), 2.0, 2.2);
    painter.restore();
}

void drawFrontHair(QPainter &painter, double yaw) {
    painter.save();
    painter.translate(yaw * 2, 0);
    const QPainterPath front = frontHairPath();
    fillOutlined(painter, front, vertical(4, 38, hair, hairDark), hairLine, 1.1);
    // The gloss ring and strands are clipped to the bangs, so they never spill onto the face.
    painter.setClipPath(front);
    // the glossy ring on the crown
    QPainterPath ring;
    ring.moveTo(48, 19);
    ring.quadTo(kCentreX, 6, 103, 19);
    painter.setPen(
        QPen(QColor(hairLight.red(), hairLight.green(), hairLight.blue(), 200), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ring);
    painter.setPen(QPen(QColor(hairLine.red(), hairLine.green(), hairLine.blue(), 120), 0.8));
    for (double x : {58.0, 68.0, 83.0, 93.0}) {
        QPainterPath strand;
        // Each strand starts 40% of the way from the centre line to its end x, and its end leans 1
        // px further outward.
        strand.moveTo(kCentreX + (x - kCentreX) * 0.4, 6);
        strand.quadTo(x, 16, x + (x < kCentreX ? -1 : 1), 30);
        painter.drawPath(strand);
    }
    painter.restore();
    drawHairRibbon(painter);
}

// ---- head -------------------------------------------------------------------

QPainterPath facePath(bool puff) {
    // Puffed cheeks push the side control points 3.5 px outward on each side; the chin and crown
    // stay the same.
    const double cheek = puff ? 3.5 : 0;
    QPainterPath p;
    p.moveTo(45, 24);
    p.cubicTo(44 - cheek, 42, 46 - cheek, 56, 57, 63);
    p.cubicTo(64, 68, 70, 71, kCentreX, 71);
    p.cubicTo(81, 71, 87, 68, 94, 63);
    p.cubicTo(105 + cheek, 56, 107 + cheek, 42, 106, 24);
    p.cubicTo(104, 8, 47, 8, 45, 24);
    return p;
}

void drawFaceSkin(QPainter &painter, const Pose &pose) {
    const QPainterPath face = facePath(pose.face.puff);
    fillOutlined(painter, face, vertical(20, 71, skin, skin.darker(102)), skinLine, 1.0);
    painter.save();
    painter.setClipPath(face);
    painter.setPen(Qt::NoPen);
    // the bangs throw a soft shadow onto the forehead
    painter.setBrush(skinShade);
    // The shadow is the bangs shape moved 3 px down, using the same yaw offset as the front hair,
    // and clipped to the face.
    painter.drawPath(frontHairPath().translated(pose.yaw * 2, 3));
    if (pose.face.shock) {
        // Shock adds a blue wash that fades out from the forehead down to y 52.
        painter.setBrush(vertical(8, 52, QColor(110, 130, 215, 150), QColor(110, 130, 215, 0)));
        painter.drawPath(face);
    }
    painter.restore();
}

void drawHead(QPainter &painter, const Pose &pose) {
    // Features go before the side locks and bangs so hair can cover them. drawFaceOverHair then
    // puts the brows back on top.
    drawFaceSkin(painter, pose);
    drawFaceFeatures(painter, pose.face, pose.yaw);
    drawSideLocks(painter, pose.hairLift);
    drawFrontHair(painter, pose.yaw);
    drawFaceOverHair(painter, pose.face, pose.yaw);
}

// ---- body -------------------------------------------------------------------

QPainterPath torsoPath() {
    QPainterPath p;
    p.moveTo(66, 76);
    p.quadTo(kCentreX, 86, 85, 76);
    p.cubicTo(91, 84, 103, 84, 109, 89);
    p.cubicTo(115, 94, 116, 110, 113, 130);
    p.cubicTo(111, 142, 109, 150, 112, 171);
    p.lineTo(39, 171);
    p.cubicTo(42, 150, 40, 142, 38, 130);
    p.cubicTo(35, 110, 36, 94, 42, 89);
    p.cubicTo(48, 84, 60, 84, 66, 76);
    return p;
}

QPainterPath collarLobe() {
    QPainterPath p;
    p.moveTo(kCentreX, 85);
    p.cubicTo(70, 83, 67, 80, 65, 77);
    p.cubicTo(60, 80, 55, 84, 56, 88);
    p.cubicTo(58, 94, 70, 93, kCentreX, 87);
    return p;
}

void drawNeckRibbon(QPainter &painter) {
    QPainterPath tails;
    tails.moveTo(74, 89);
    tails.lineTo(69, 100);
    tails.lineTo(72, 99);
    tails.lineTo(74, 101);
    tails.lineTo(76, 90);
    // Both tails and both loops are mirrored pairs; the knot is drawn last so it covers where they
    // meet.
    fillOutlined(painter, tails, ribbon, ribbonDark, 0.9);
    fillOutlined(painter, mirrored(tails), ribbon, ribbonDark, 0.9);
    QPainterPath loop;
    loop.moveTo(kCentreX, 88);
    loop.cubicTo(71, 82, 64, 83, 66, 88);
    loop.cubicTo(64, 93, 71, 94, kCentreX, 88);
    fillOutlined(painter, loop, ribbon, ribbonDark, 0.9);
    fillOutlined(painter, mirrored(loop), ribbon, ribbonDark, 0.9);
    painter.setBrush(ribbonDark);
    painter.drawEllipse(QPointF(kCentreX, 88), 2.2, 2.4);
}

QPainterPath apronPath() {
    QPainterPath bib;
    bib.moveTo(57, 99);
    bib.lineTo(94, 99);
    bib.cubicTo(95, 116, 96, 130, 98, 143);
    bib.lineTo(53, 143);
    bib.cubicTo(55, 130, 56, 116, 57, 99);
    QPainterPath skirt;
    skirt.moveTo(49, 146);
    skirt.lineTo(102, 146);
    skirt.cubicTo(106, 155, 110, 163, 113, 171);
    skirt.lineTo(38, 171);
    skirt.cubicTo(41, 163, 45, 155, 49, 146);
    // The bib ends at y 143 and the skirt starts at 146. The waist band drawn later (141–147)
    // covers the gap.
    return bib.united(skirt);
}

void drawApron(QPainter &painter) {
    QPainterPath strap;
    strap.moveTo(59, 100);
    strap.lineTo(53, 86);
    const QPainterPath straps = strokeOf(strap, 5).united(strokeOf(mirrored(strap), 5));
    fillOutlined(painter, straps, apron, apronLine, 0.8);
    // The straps are filled first, so the bib covers their lower ends.
    fillOutlined(painter, apronPath(), acrossBody(apron, apronShade), apronLine, 1.0);
    // a frilled hem along the top of the bib
    QPainterPath frill;
    frill.moveTo(57, 99);
    // Six scallops, each 37/6 ≈ 6.17 px wide, run from x 57 to 94 with their peaks at y 95.5.
    for (int i = 0; i < 6; ++i) {
        const double x = 57 + i * (37.0 / 6);
        frill.quadTo(x + 37.0 / 12, 95.5, x + 37.0 / 6, 99);
    }
    fillOutlined(painter, frill, apron, apronLine, 0.8);
    QPainterPath band;
    band.addRoundedRect(QRectF(48, 141, 55, 6), 2, 2);
    fillOutlined(painter, band, apronShade, apronLine, 0.9);
}

void drawBody(QPainter &painter) {
    QPainterPath neck;
    // The neck rectangle reaches up to y 58, behind the face, so no gap shows under the chin when
    // the head tilts.
    neck.addRect(QRectF(67.5, 58, 16, 26));
    fillOutlined(painter, neck, skin, skinLine, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinShade);
    // A shade ellipse under the chin; the torso drawn next covers the lower part of it.
    painter.drawEllipse(QPointF(kCentreX, 69), 9, 6);
    fillOutlined(painter, torsoPath(), acrossBody(dress, dressShade), dressLine, 1.1);
    drawApron(painter);
    // The collar lobes come after the apron straps so they sit on top, and the ribbon comes after
    // them.
    fillOutlined(painter, collarLobe(), apron, apronLine, 0.9);
    fillOutlined(painter, mirrored(collarLobe()), apron, apronLine, 0.9);
    drawNeckRibbon(painter);
}

// ---- arms -------------------------------------------------------------------

struct ArmGeometry {
    QPointF shoulder, elbow, wrist;
    QPointF direction; // unit vector from the elbow towards the hand
};

ArmGeometry armGeometry(const QPointF &shoulder, const Arm &arm) {
    const QLineF fore(arm.elbow, arm.hand);
    // A zero-length forearm would divide by zero, so it falls back to pointing straight down.
    const QPointF dir = fore.length() > 0 ? (arm.hand - arm.elbow) / fore.length() : QPointF(0, 1);
    // The wrist is pulled back 4.5 × handScale from the hand along the forearm. For the rest left
    // arm, elbow (38,128) to hand (67,155), the direction is about (0.73, 0.68) and the wrist
    // about (63.7, 151.9).
    return {shoulder, arm.elbow, arm.hand - dir * 4.5 * arm.handScale, dir};
}

void drawSleeve(QPainter &painter, const ArmGeometry &g, double handScale) {
    QPainterPath upper(g.shoulder);
    upper.lineTo(g.elbow);
    QPainterPath fore(g.elbow);
    fore.lineTo(g.wrist);
    // The forearm is 10 px wide at handScale 1 and widens 4 px per unit above it; 1.5 gives 12.
    const double foreWidth = 10 + (handScale - 1) * 4;
    const QPainterPath sleeve = strokeOf(upper, 13).united(strokeOf(fore, foreWidth));
    fillOutlined(painter, sleeve, dress, dressLine, 1.0);
    // The cuff is the last 4 px before the wrist, 1 px wider than the sleeve so it stands out.
    QPainterPath cuff(g.wrist - g.direction * 4);
    cuff.lineTo(g.wrist);
    fillOutlined(painter, strokeOf(cuff, foreWidth + 1), apron, apronLine, 0.9);
}

QPainterPath handShape(HandKind kind) {
    // drawn pointing along +x, palm centred on the origin
    QPainterPath hand;
    hand.addEllipse(QPointF(0, 0), 5.4, 4.6);
    QPainterPath thumb;
    thumb.moveTo(-2, -3);
    thumb.quadTo(2, -7.5, 4.5, -4.5);
    hand = hand.united(strokeOf(thumb, 3.0));
    // A Relaxed hand is only palm and thumb. Open adds four fingers whose tips spread wider (2.9
    // px apart) than their roots (1.9 px).
    if (kind == HandKind::Open) {
        for (int i = 0; i < 4; ++i) {
            QPainterPath finger(QPointF(2, -2.4 + i * 1.9));
            finger.lineTo(QPointF(8.5, -4.2 + i * 2.9));
            hand = hand.united(strokeOf(finger, 2.3));
        }
    }
    return hand;
}

void drawHand(QPainter &painter, const ArmGeometry &g, const Arm &arm) {
    painter.save();
    painter.translate(arm.hand);
    // Rotating to the forearm direction makes the shape's +x point from elbow to hand.
    painter.rotate(std::atan2(g.direction.y(), g.direction.x()) * 180 / M_PI);
    painter.scale(arm.handScale, arm.handScale);
    // The pen width is divided by the scale, so the outline stays 0.9 px after scaling.
    fillOutlined(painter, handShape(arm.kind), skin, skinLine, 0.9 / arm.handScale);
    painter.restore();
}

} // namespace

void drawFigure(QPainter &painter, const Pose &pose) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is filled before the shiftX translation, so it covers the whole frame
    // wherever the figure walks.
    painter.fillRect(QRectF(0, 0, kFrameWidth, kFrameHeight), kBackground);
    // Intersects with any clip the caller set, so parts pushed out by shiftX or tilt are cut at
    // the frame edge.
    painter.setClipRect(QRectF(0, 0, kFrameWidth, kFrameHeight), Qt::IntersectClip);
    painter.translate(pose.shiftX, 0);

    painter.save();
    // The back hair gets its own tilt, since it must be drawn before the untilted body.
    tiltHead(painter, pose.headTilt);
    drawBackHair(painter, pose.yaw);
    painter.restore();

    drawBody(painter);

    painter.save();
    tiltHead(painter, pose.headTilt);
    drawHead(painter, pose);
    painter.restore();

    const ArmGeometry left = armGeometry(kLeftShoulder, pose.left);
    const ArmGeometry right = armGeometry(kRightShoulder, pose.right);
    drawSleeve(painter, left, pose.left.handScale);
    drawSleeve(painter, right, pose.right.handScale);
    // The prop is drawn between the sleeves and the hands, so the hands lie over it.
    drawProp(painter, pose.prop);
    drawHand(painter, left, pose.left);
    drawHand(painter, right, pose.right);
    painter.restore();
}

} // namespace assetgen

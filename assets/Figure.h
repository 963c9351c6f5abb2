#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace assetgen {

inline constexpr int kFrameWidth = 151;
inline constexpr int kFrameHeight = 171;

// The window shows her over this colour; back.bmp and every frame share it.
inline constexpr QColor kBackground{246, 241, 231};

enum class EyeKind {
    Open,    // normal eyes; eyeOpen closes the lids
    Happy,   // ^ ^ arcs
    Wide,    // startled: small pupils, lids up
    Blank,   // shock: white eyes without iris
    Dots,    // ・ ・ blank astonishment
    Squeeze, // > < shut tight
};

enum class MouthKind { Smile, Talk, Round, Laugh, Frown, Flat, Pout, Wavy };

enum class HandKind { Relaxed, Open };

enum class PropKind { None, Cup, ClosedBook, OpenBook };

struct Face {
    EyeKind eyes = EyeKind::Open;
    double eyeOpen = 1.0; // Open eyes only: 1 open .. 0 closed
    QPointF gaze{0, 0};   // where the pupils look, each axis -1..1
    double browTilt = 0;  // > 0 worried (inner ends up), < 0 angry
    double browLift = 0;  // pixels the brows rise
    MouthKind mouth = MouthKind::Smile;
    double mouthOpen = 0; // 0..1 for Talk, Round and Laugh
    double blush = 0;     // 0..1
    double tears = 0;     // 0 none, small: wet eyes, 1: a tear runs down
    bool sweat = false;
    bool shock = false; // pale face and vertical lines on the forehead
    bool anger = false; // the little cross-shaped mark
    bool puff = false;  // puffed cheeks
};

// Arms are drawn as two segments from fixed shoulders; positions are in frame
// pixels before the whole figure is shifted by Pose::shiftX.
struct Arm {
    QPointF elbow;
    QPointF hand;
    HandKind kind = HandKind::Relaxed;
    double handScale = 1.0; // larger when the hand comes towards the viewer
};

// Viewer's left / right arm hanging down, hands clasped in front.
inline constexpr Arm kRestLeftArm{{38, 128}, {67, 155}};
inline constexpr Arm kRestRightArm{{113, 128}, {84, 155}};

struct Prop {
    PropKind kind = PropKind::None;
    QPointF at; // centre of the cup or book
    double scale = 1.0;
    double angle = 0;  // ClosedBook: rotation in degrees
    double open = 1.0; // OpenBook: 1 spread open .. 0 shut
    double page = 0;   // OpenBook: a page turning over, 0..1 (0 = none)
};

struct Pose {
    Face face;
    double headTilt = 0; // degrees, positive leans to the viewer's right
    double yaw = 0;      // -1..1: face turned to the viewer's left / right
    double hairLift = 0; // 0..1: the right side lock brushed up
    double shiftX = 0;   // the whole figure walking sideways, pixels
    Arm left = kRestLeftArm;
    Arm right = kRestRightArm;
    Prop prop;
};

// Paints the whole frame (background included) into a kFrameWidth x kFrameHeight
// area at the painter's origin; scale the painter for bigger pictures.
void drawFigure(QPainter &painter, const Pose &pose);

} // namespace assetgen

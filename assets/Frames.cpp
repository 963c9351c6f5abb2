/*
 * Lists every named pose of the character as one static table, each entry a name paired with a
 * Pose written with designated initializers, so any field left out keeps its default. A few
 * constexpr helpers build the poses that several frames share: reading an open book, closing it,
 * holding a prop in both hands, offering a book and carrying a cup. These helpers rest on a
 * handful of fixed arm positions. characterFrames hands the table out as a read-only span, and
 * nothing here changes the table afterwards.
 */
#include "Frames.h"

namespace assetgen {

namespace {

using enum EyeKind;
using enum MouthKind;
using enum PropKind;

// ---- arm positions shared by several frames ---------------------------------

constexpr Arm openHand(Arm arm) {
    // Takes the arm by value, so the caller's constant stays untouched and only the returned copy
    // has the open hand; the kya and kami frames wrap literal arms in it.
    arm.kind = HandKind::Open;
    return arm;
}

// hands on the bottom corners of the open book at reading height
constexpr Arm kReadLeft{{31, 128}, {45, 117}};
// Each right arm here is the left one reflected: the x values sum to 151 (31 + 120, 45 + 106) with
// equal y. The same holds for the hip pair and for the literal arm pairs in the table.
constexpr Arm kReadRight{{120, 128}, {106, 117}};
// hands on the hips, elbows out: pouting
constexpr Arm kHipLeft{{22, 122}, {41, 145}};
// Only punpun2 onwards use this pair; punpun1 keeps the default arms while only the face pouts.
constexpr Arm kHipRight{{129, 122}, {110, 145}};

// Half the frame width: the x at which the open book, the offered book and the cup are centred.
constexpr double kMiddle = kFrameWidth / 2.0;
// Every reading pose puts the open book here, above the hand heights of 117 to 128 in kReadLeft
// and kReadRight.
constexpr QPointF kReadingAt{kMiddle, 105};

// ---- props and the poses built around them -----------------------------------

constexpr Prop closedBook(QPointF at, double scale = 1, double angle = 0) { return {ClosedBook, at, scale, angle}; }

// Reading: the book open at chest height, her eyes lowered onto it.
constexpr Pose reading(Face face, double page = 0, double open = 1) {
    // The prop fields come in order: kind, position, scale 1, angle 0, then how far the book is
    // open and the page value. Both arms always come from the fixed reading pair, so reading
    // frames differ only in face, openness and page; honmiru6 and honmiru7 pass open 0.3 and 0.65
    // while the book opens.
    return {.face = face, .left = kReadLeft, .right = kReadRight, .prop = {OpenBook, kReadingAt, 1, 0, open, page}};
}

// Closing the book: her left hand carries the cover over.
constexpr Pose closing(Face face, double open, QPointF leftHand) {
    // Built on reading with the page at 0, so only the openness changes; across hontoziru0 to
    // hontoziru2 open goes 0.66, 0.33, 0 while the hand moves from x 60 to 92 to 98.
    Pose pose = reading(face, 0, open);
    // Only the left arm is replaced, with a fixed first point at 34, 122 and the hand following
    // the cover; the right arm stays on the book's corner from kReadRight.
    pose.left = {{34, 122}, leftHand};
    return pose;
}

constexpr Face readingFace(double gazeX, double eyeOpen = 0.72) { return {.eyeOpen = eyeOpen, .gaze = {gazeX, 0.9}}; }

// Holding something in both hands at its sides; the hands grow with the thing as
// it comes towards the viewer.
constexpr Pose holding(Face face, Prop prop, QPointF leftHand, QPointF rightHand) {
    // Damps the prop's growth so the hands swell more slowly than the prop: scale 1 gives 1, scale
    // 1.6 gives 1 + 0.6 × 0.7 = 1.42, and scale 1.85 gives 1.595.
    const double grow = 1 + (prop.scale - 1) * 0.7;
    // Both arms get mirrored first points (34 and 117 sum to 151), relaxed hands and the damped
    // size. The hand points come from the caller, so the prop's own position does not place them.
    return {.face = face,
            .left = {{34, 126}, leftHand, HandKind::Relaxed, grow},
            .right = {{117, 126}, rightHand, HandKind::Relaxed, grow},
            .prop = prop};
}

// Shows a book coming towards the viewer. Callers raise y and scale together, from 108 at scale 1
// to 132 at 1.85 across hondasu0 to hondasu4.
constexpr Pose offeringBook(Face face, double y, double scale) {
    const Prop book = closedBook({kMiddle, y}, scale);
    // The hands sit 15 units per unit of scale either side of the centre and 3 per unit of scale
    // below the book's position; at scale 1.85 and y 132 that is kMiddle ± 27.75 at y 137.55.
    return holding(face, book, {kMiddle - 15 * scale, y + 3 * scale}, {kMiddle + 15 * scale, y + 3 * scale});
}

// One hand under the saucer, the other at the handle.
constexpr Pose carryingCup(Face face, QPointF at, double scale, double yaw = 0, double shiftX = 0) {
    // The hand offsets scale with the cup: at scale 1.6 the left hand is 14.4 left of it and 17.6
    // below, the right 22.4 right and 9.6 below.
    Pose pose = holding(face, {Cup, at, scale}, at + QPointF(-9, 11) * scale, at + QPointF(14, 6) * scale);
    // Set after holding, which leaves yaw and shiftX at their defaults, so the cup frames can turn
    // and stand aside. coffire4 starts at yaw -1 and shiftX 85, facing back from where coffire3
    // walked off at yaw 1 and the same shift.
    pose.yaw = yaw;
    pose.shiftX = shiftX;
    return pose;
}

// ---- the frames -----------------------------------------------------------------

const Frame kFrames[] = {
    // blink; mabataki0 is the rest pose every animation starts and ends on
    {"mabataki0", {}},
    {"mabataki1", {.face = {.eyeOpen = 0.45}}},
    {"mabataki2", {.face = {.eyeOpen = 0}}},

    {"warau0", {.face = {.eyeOpen = 0.55, .mouth = Laugh, .mouthOpen = 0, .blush = 0.15}}},
    {"warau1", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.2, .blush = 0.25}}},
    {"warau2", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.4, .blush = 0.35}, .headTilt = -1}},
    {"warau3", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.6, .blush = 0.45}, .headTilt = -2}},
    {"warau4",
     {.face = {.eyes = Happy, .browTilt = 0.3, .mouth = Laugh, .mouthOpen = 0.8, .blush = 0.55}, .headTilt = -3}},
    {"warau5",
     {.face = {.eyes = Happy, .browTilt = 0.5, .mouth = Laugh, .mouthOpen = 1, .blush = 0.65}, .headTilt = -4}},

    {"uruuru1", {.face = {.gaze = {0, -0.2}, .browTilt = 0.6, .mouth = Frown, .tears = 0.35}}},
    {"uruuru2", {.face = {.gaze = {0, -0.2}, .browTilt = 0.8, .mouth = Frown, .tears = 0.7}}},
    {"uruuru3", {.face = {.eyeOpen = 0.85, .browTilt = 1, .mouth = Wavy, .tears = 1}, .headTilt = 2}},

    {"niko1", {.face = {.eyes = Happy, .blush = 0.3}}},

    {"syabe1", {.face = {.mouth = Talk, .mouthOpen = 0.3}}},
    {"syabe2", {.face = {.mouth = Talk, .mouthOpen = 0.8}}},
    {"syabe3", {.face = {.mouth = Round, .mouthOpen = 0.5}}},

    {"urei1", {.face = {.eyeOpen = 0.85, .gaze = {0, 0.4}, .browTilt = 0.5, .mouth = Frown}, .headTilt = 1.5}},
    {"urei2", {.face = {.eyeOpen = 0.7, .gaze = {0, 0.7}, .browTilt = 0.8, .mouth = Frown}, .headTilt = 3}},
    {"urei3", {.face = {.eyeOpen = 0.55, .gaze = {-0.3, 1}, .browTilt = 1, .mouth = Frown}, .headTilt = 4.5}},

    // startled, eyes wide, hands flying up to her cheeks
    {"kya1",
     {.face = {.eyes = Wide, .browLift = 2, .mouth = Round, .mouthOpen = 0.4},
      .left = {{36, 128}, {60, 112}},
      .right = {{115, 128}, {91, 112}}}},
    {"kya2",
     {.face = {.eyes = Wide, .browLift = 3, .mouth = Round, .mouthOpen = 0.75},
      .left = openHand({{30, 118}, {54, 88}}),
      .right = openHand({{121, 118}, {97, 88}})}},
    {"kya3",
     {.face = {.eyes = Wide, .browLift = 3.5, .mouth = Round, .mouthOpen = 1, .sweat = true},
      .left = openHand({{29, 106}, {49, 71}}),
      .right = openHand({{122, 106}, {102, 71}})}},
    // squealing with eyes shut, fists under the chin
    {"kyaa1",
     {.face = {.eyes = Squeeze, .browTilt = 0.4, .mouth = Talk, .mouthOpen = 0.7},
      .left = {{34, 124}, {64, 102}},
      .right = {{117, 124}, {87, 102}}}},
    {"kyaa2",
     {.face = {.eyes = Squeeze, .browTilt = 0.6, .mouth = Laugh, .mouthOpen = 0.7, .blush = 0.3},
      .headTilt = -3,
      .left = {{32, 114}, {63, 86}},
      .right = {{119, 114}, {88, 86}}}},
    {"kyaa3",
     {.face = {.eyes = Squeeze, .browTilt = 0.6, .mouth = Laugh, .mouthOpen = 1, .blush = 0.6},
      .headTilt = 3,
      .left = {{32, 114}, {63, 84}},
      .right = {{119, 114}, {88, 84}}}},

    // her hand runs up the side lock and lets it fall back
    {"kami1", {.face = {.gaze = {0.5, 0}}, .right = {{118, 128}, {103, 114}}}},
    {"kami2",
     {.face = {.eyeOpen = 0.8, .gaze = {0.5, 0}}, .hairLift = 0.1, .right = openHand({{124, 116}, {110, 90}})}},
    {"kami3", {.face = {.eyeOpen = 0.5}, .headTilt = -1, .hairLift = 0.35, .right = openHand({{128, 100}, {114, 68}})}},
    {"kami4", {.face = {.eyeOpen = 0}, .headTilt = -2.5, .hairLift = 0.75, .right = openHand({{130, 84}, {118, 48}})}},
    {"kami5",
     {.face = {.eyeOpen = 0, .blush = 0.2}, .headTilt = -3, .hairLift = 1, .right = openHand({{128, 70}, {114, 32}})}},
    {"kami6",
     {.face = {.eyes = Happy, .blush = 0.2}, .headTilt = -1, .hairLift = 0.2, .right = {{122, 120}, {106, 100}}}},

    // off to fetch coffee and back, offering the cup
    {"coffire0", {.face = {.gaze = {1, 0}}, .yaw = 0.5}},
    {"coffire1", {.face = {.gaze = {1, 0}}, .yaw = 1}},
    {"coffire2", {.face = {.gaze = {1, 0}}, .yaw = 1, .shiftX = 40}},
    {"coffire3", {.face = {.gaze = {1, 0}}, .yaw = 1, .shiftX = 85}},
    {"coffire4", carryingCup({.gaze = {-1, 0}}, {kMiddle, 116}, 1, -1, 85)},
    {"coffire5", carryingCup({.gaze = {-1, 0}}, {kMiddle, 116}, 1, -0.8, 40)},
    {"coffire6", carryingCup({.gaze = {-0.3, 0.3}}, {kMiddle, 116}, 1, -0.3)},
    {"coffire7", carryingCup({}, {kMiddle, 121}, 1.15)},
    {"coffire8", carryingCup({.eyes = Happy, .blush = 0.2}, {kMiddle, 127}, 1.35)},
    {"coffire9", carryingCup({.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.15, .blush = 0.35}, {kMiddle, 133}, 1.6)},

    // the book: fetched from her side, raised, opened
    {"honmiru1", {.face = {.gaze = {0.7, 0.5}}, .right = {{122, 124}, {127, 150}}}},
    {"honmiru2",
     {.face = {.gaze = {0.6, 0.5}}, .right = {{124, 122}, {118, 140}}, .prop = closedBook({125, 132}, 0.8, -20)}},
    {"honmiru3",
     {.face = {.gaze = {0.3, 0.5}}, .right = {{121, 128}, {98, 128}}, .prop = closedBook({104, 121}, 0.9, -8)}},
    {"honmiru4", holding({.gaze = {0, 0.6}}, closedBook({kMiddle, 118}), {62, 122}, {90, 122})},
    {"honmiru5", holding({.gaze = {0, 0.4}}, closedBook({kMiddle, 106}), {61, 110}, {91, 110})},
    {"honmiru6", reading(readingFace(0, 0.8), 0, 0.3)},
    {"honmiru7", reading(readingFace(0, 0.75), 0, 0.65)},
    {"honmiru8", reading(readingFace(-0.3))},
    // reading line by line
    {"honmiru9", reading(readingFace(-0.6))},
    {"honmiru10", reading(readingFace(0))},
    {"honmiru11", reading(readingFace(0.6))},
    {"honmiru12", reading(readingFace(-0.6, 0.68))},
    {"honmiru13", reading(readingFace(0, 0.68))},
    {"honmiru14", reading(readingFace(0.6, 0.68))},
    {"honmiru15", reading({.eyeOpen = 0.72, .gaze = {0, 0.9}, .blush = 0.25})},
    {"honmiru16", reading(readingFace(0.3), 0.2)},
    {"honmiru17", reading(readingFace(0), 0.45)},
    {"honmiru18", reading(readingFace(-0.3), 0.8)},
    {"honmiru19", reading({.eyeOpen = 0.8, .gaze = {-0.6, 0.6}})}, // top of the new page
    // turning a page (shown in a loop)
    {"honmiru20", reading(readingFace(0.4), 0.1)},
    {"honmiru21", reading(readingFace(0.2), 0.3)},
    {"honmiru22", reading(readingFace(0), 0.5)},
    {"honmiru23", reading(readingFace(-0.2), 0.7)},
    {"honmiru24", reading(readingFace(-0.4), 0.9)},
    // blinking over the book
    {"honmiru25", reading(readingFace(0, 0.35))},
    {"honmiru26", reading(readingFace(0, 0))},
    {"honmiru27", reading(readingFace(0, 0.5))}, // opening a little slower

    // handing a book over to the viewer
    {"hondasu0", offeringBook({}, 108, 1)},
    {"hondasu1", offeringBook({.gaze = {0, 0.2}}, 114, 1.2)},
    {"hondasu2", offeringBook({}, 120, 1.4)},
    {"hondasu3", offeringBook({.eyes = Happy}, 126, 1.6)},
    {"hondasu4", offeringBook({.eyes = Happy, .blush = 0.3}, 132, 1.85)},

    {"hontoziru0", closing({.eyeOpen = 0.75, .gaze = {0, 0.8}}, 0.66, {60, 96})},
    {"hontoziru1", closing({.eyeOpen = 0.88, .gaze = {0, 0.5}}, 0.33, {92, 96})},
    {"hontoziru2", closing({.gaze = {0, 0.2}}, 0, {98, 110})},

    {"gaan1", {.face = {.eyes = Blank, .browTilt = 0.6, .mouth = Flat, .shock = true}}},
    {"gaan2", {.face = {.eyes = Blank, .browTilt = 1, .mouth = Wavy, .sweat = true, .shock = true}, .headTilt = -2}},

    {"meten1", {.face = {.eyes = Dots, .mouth = Flat}}},
    {"meten2", {.face = {.eyes = Dots, .browLift = 2, .mouth = Flat, .sweat = true}}},
    {"meten3", {.face = {.eyes = Dots, .browLift = 3, .mouth = Round, .sweat = true}, .headTilt = 4}},

    // the warmer smile, blushing
    {"niko21", {.face = {.eyeOpen = 0.8, .blush = 0.2}}},
    {"niko22", {.face = {.eyeOpen = 0.5, .mouth = Laugh, .blush = 0.35}}},
    {"niko23", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.1, .blush = 0.5}}},
    {"niko24", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.2, .blush = 0.65}, .headTilt = 2}},
    {"niko25", {.face = {.eyes = Happy, .mouth = Laugh, .mouthOpen = 0.25, .blush = 0.8}, .headTilt = 3}},

    // pouting, hands on her hips
    {"punpun1", {.face = {.browTilt = -0.6, .mouth = Pout}}},
    {"punpun2",
     {.face = {.browTilt = -0.8, .mouth = Pout, .blush = 0.3, .puff = true}, .left = kHipLeft, .right = kHipRight}},
    {"punpun3",
     {.face = {.browTilt = -0.9, .mouth = Pout, .blush = 0.4, .anger = true, .puff = true},
      .left = kHipLeft,
      .right = kHipRight}},
    {"punpun4",
     {.face = {.eyeOpen = 0, .browTilt = -0.9, .mouth = Pout, .blush = 0.5, .anger = true, .puff = true},
      .headTilt = -3,
      .yaw = -0.6,
      .left = kHipLeft,
      .right = kHipRight}},
    {"punpun5",
     {.face =
          {.eyeOpen = 0.7, .gaze = {-0.6, 0}, .browTilt = -1, .mouth = Pout, .blush = 0.5, .anger = true, .puff = true},
      .yaw = -0.3,
      .left = kHipLeft,
      .right = kHipRight}},
};

} // namespace

// Returns a span over the whole static array, so it stays valid for the life of the program and
// its length follows the table's entries with no separate count. The table's designated
// initializers must name fields in declaration order, which is why each entry puts face first and
// the arms and prop last.
std::span<const Frame> characterFrames() { return kFrames; }

} // namespace assetgen

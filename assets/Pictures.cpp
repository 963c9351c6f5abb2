/*
 * Paints the program's pictures other than the character frames themselves: the splash, toolbar
 * buttons in three states, the window's wood edges, icons, the clock dial, a large portrait, the
 * launcher's faces and the memo pad's 16-colour frame, all gathered with file names in pictures().
 * Most pictures start from blank, a solid opaque image, and are drawn with QPainter. Pictures that
 * show her call drawFigure with a Pose after translating and scaling the painter into place.
 * frameImage renders one pose at frame size, and contactSheet lays every frame from
 * characterFrames out in a labelled grid.
 */
#include "Pictures.h"

#include "FigureParts.h"
#include "Frames.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {

namespace {

using namespace palette;

// Three shades of frame wood, lightest to darkest; woodEdge and sixteenColours blend between them,
// and kWood is also the ground behind each button.
constexpr QColor kWoodLight{242, 220, 180};
constexpr QColor kWood{220, 184, 136};
constexpr QColor kWoodDark{164, 120, 80};
// Dark brown used for outlines, icon ink and the splash's version text.
constexpr QColor kInkBrown{96, 62, 44};

// Straight-line blend in floating-point RGB: t 0 gives a, t 1 gives b, t 0.5 the midpoint. Alpha
// is not carried over, so the result is opaque. Mixing from black with t 0.95 darkens a colour by
// 5%.
QColor mix(const QColor &a, const QColor &b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Opaque 32-bit image filled with one colour, so any area left unpainted shows that colour.
QImage blank(int width, int height, const QColor &fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Turns on smoothing for edges, text and scaled images; clockFace calls it only after drawing its
// square border, so that border stays crisp.
void smooth(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont gothic(double pixelSize, bool bold = false) {
    // The static initialiser runs once per process, on the first call. It registers the font file
    // only when the font database lacks the family, and the flag exists just to tie that one-time
    // work to the static.
    static const bool loaded = [] {
        // fontconfig normally knows the IPA fonts; register the file in case it doesn't
        if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic")))
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"));
        return true;
    }();
    Q_UNUSED(loaded);
    QFont font(QStringLiteral("IPAPGothic"));
    // The pixel size is truncated to a whole number, so 12.7 would give 12.
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// ---- splash -----------------------------------------------------------------

void drawOutlinedText(QPainter &painter, QPointF baseline, const QString &text, const QFont &font, const QColor &fill,
                      const QColor &rim) {
    // The text becomes a path of glyph shapes, so the rim can be stroked around them and then
    // filled over.
    QPainterPath path;
    path.addText(baseline, font, text);
    // The 3.5-wide rim is stroked first and the fill painted on top, covering the stroke's inner
    // half, so about 1.75 units of rim show outside each letter.
    painter.setPen(QPen(rim, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void drawPortrait(QPainter &painter, const QRectF &area, const Pose &pose) {
    QPainterPath frame;
    frame.addRoundedRect(area, 8, 8);
    // save and restore bracket the clip and translation, so the border below is drawn unclipped in
    // plain coordinates.
    painter.save();
    painter.setClipPath(frame);
    painter.translate(area.center().x() - kCentreX, area.top());
    drawFigure(painter, pose);
    painter.restore();
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);
    painter.setPen(QPen(ribbon, 1.2));
    painter.drawRoundedRect(area.adjusted(-1.8, -1.8, 1.8, 1.8), 9.5, 9.5);
}

// Splash picture, 300 × 180: a pink-to-lilac vertical gradient, translucent white bubbles, the
// rest pose in a portrait on the left, and the title, reading and version on the right.
QImage startPicture() {
    QImage image = blank(300, 180, Qt::white);
    QPainter painter(&image);
    smooth(painter);
    painter.fillRect(image.rect(), [] {
        QLinearGradient g(0, 0, 0, 180);
        g.setColorAt(0, QColor(252, 236, 242));
        g.setColorAt(1, QColor(232, 228, 250));
        return g;
    }());
    painter.setPen(Qt::NoPen);
    // Each tuple is a circle's centre x, centre y and radius; white at alpha 110 lets the gradient
    // show through.
    for (const auto &[x, y, r] : {std::tuple{160.0, 150.0, 34.0},
                                  {270.0, 24.0, 22.0},
                                  {230.0, 170.0, 16.0},
                                  {292.0, 120.0, 12.0},
                                  {200.0, 20.0, 9.0}}) {
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(QPointF(x, y), r, r);
    }
    // Pose{} is the default rest pose; the 124-wide portrait ends at x 136, leaving the text
    // column from 142.
    drawPortrait(painter, QRectF(12, 12, 124, 156), Pose{});

    drawOutlinedText(painter, {142, 62}, QStringLiteral(" Velmorine"), gothic(28, true), QColor(170, 64, 104),
                     Qt::white);
    painter.setPen(QColor(104, 76, 128));
    painter.setFont(gothic(13));
    painter.drawText(QRectF(146, 74, 150, 20), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("べるもりね・みるねちゃん"));
    // The ribbon colour at alpha 150 gives a softer rule under the reading line.
    painter.setPen(QPen(QColor(ribbon.red(), ribbon.green(), ribbon.blue(), 150), 1));
    painter.drawLine(QPointF(152, 100), QPointF(290, 100));
    painter.setPen(kInkBrown);
    painter.setFont(gothic(12));
    painter.drawText(QRectF(146, 150, 146, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Ver 1.10"));
    return image;
}

// ---- tool-bar buttons ---------------------------------------------------------

enum class ButtonState { Normal, Pressed, Active };

using IconPainter = void (*)(QPainter &, const QRectF &, ButtonState);

// Small downward triangle for the tray button. It ignores the state, so the three tray bitmaps
// differ only in their face.
void drawTrayIcon(QPainter &painter, const QRectF &r, ButtonState) {
    const QPointF c = r.center();
    QPolygonF arrow{{c.x() - 3.5, c.y() - 1.5}, {c.x() + 3.5, c.y() - 1.5}, {c.x(), c.y() + 2}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInkBrown);
    painter.drawPolygon(arrow);
}

// The active look of a button draws its icon bright.
QColor lit(const QColor &c, ButtonState state) { return state == ButtonState::Active ? c.lighter(125) : c; }

// A notepad with a pen across it.
void drawMemoIcon(QPainter &painter, const QRectF &r, ButtonState state) {
    // The pad sits 8 left of centre and is only 14 wide, so the pen, reaching 7 past its right
    // edge, still fits the icon area.
    const QRectF pad(r.center().x() - 8, r.top() + 2, 14, r.height() - 3);
    QPainterPath paper;
    paper.addRect(pad);
    fillOutlined(painter, paper, lit(QColor(255, 250, 214), state), kInkBrown, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit(QColor(104, 168, 224), state));
    // Coloured header band 3.5 high across the pad's top, inset half a unit inside the outline.
    painter.drawRect(QRectF(pad.left() + 0.5, pad.top() + 0.5, pad.width() - 1, 3.5));
    painter.setPen(QPen(QColor(150, 170, 200), 0.9));
    for (int i = 0; i < 4; ++i) {
        // Four rules 3.5 apart, starting 8 below the pad's top: at top + 8, 11.5, 15 and 18.5.
        const double y = pad.top() + 8 + i * 3.5;
        painter.drawLine(QPointF(pad.left() + 2.5, y), QPointF(pad.right() - 2.5, y));
    }
    // The pen, lying across the pad's corner.
    painter.setPen(QPen(kInkBrown, 0.8));
    painter.setBrush(lit(QColor(216, 72, 86), state));
    QPolygonF pen{{pad.right() - 5, pad.bottom() - 1}, {pad.right() + 5, pad.top() + 6},
                  {pad.right() + 7, pad.top() + 8}, {pad.right() - 3, pad.bottom() + 1}};
    painter.drawPolygon(pen);
}

// A sheet with a list on it.
void drawListIcon(QPainter &painter, const QRectF &r, ButtonState state) {
    const QRectF sheet(r.center().x() - 8, r.top() + 1, 16, r.height() - 2);
    QPainterPath body;
    body.addRoundedRect(sheet, 1.2, 1.2);
    fillOutlined(painter, body, lit(Qt::white, state), kInkBrown, 1);
    for (int i = 0; i < 5; ++i) {
        // Five rows 4 apart, starting 4.5 below the top, each a red bullet and a grey line.
        const double y = sheet.top() + 4.5 + i * 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit(QColor(216, 72, 86), state));
        painter.drawEllipse(QPointF(sheet.left() + 3.5, y), 1.1, 1.1);
        painter.setPen(QPen(QColor(120, 110, 100), 1));
        // Odd rows end 3 short, so the list lines alternate in length.
        painter.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - 2.5 - (i % 2) * 3, y));
    }
}

// A bell: yellow while sound is on; brown on a dark ground once switched off.
void drawBellIcon(QPainter &painter, const QRectF &r, ButtonState state) {
    // Active means the toggle is on, which for this button means sound is off, hence the separate
    // name.
    const bool off = state == ButtonState::Active;
    if (off) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 54, 46));
        // Widened by 1 on each side, so the dark ground reaches past the icon area.
        painter.drawRoundedRect(r.adjusted(-1, 0, 1, 0), 2, 2);
    }
    const QPointF c = r.center();
    // Every bell measure is a fraction of the icon area's height h: the bell is 1.1 h wide and
    // reaches from 0.5 h above centre to 0.35 h below. With bar3's height of 13 the icon area is 8
    // high, so the bell is about 8.8 wide.
    const double h = r.height();
    QPainterPath bell;
    bell.moveTo(c.x() - h * 0.55, c.y() + h * 0.35);
    bell.cubicTo(c.x() - h * 0.45, c.y() - h * 0.1, c.x() - h * 0.35, c.y() - h * 0.5, c.x(), c.y() - h * 0.5);
    bell.cubicTo(c.x() + h * 0.35, c.y() - h * 0.5, c.x() + h * 0.45, c.y() - h * 0.1, c.x() + h * 0.55, c.y() + h * 0.35);
    bell.closeSubpath();
    fillOutlined(painter, bell, off ? QColor(150, 100, 60) : QColor(250, 206, 60), off ? QColor(40, 30, 24) : kInkBrown,
                 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(off ? QColor(120, 80, 48) : kInkBrown);
    // The clapper dot sits just below the rim, at 0.42 h.
    painter.drawEllipse(QPointF(c.x(), c.y() + h * 0.42), 1.2, 1.2);
}

// A folder.
void drawFolderIcon(QPainter &painter, const QRectF &r, ButtonState state) {
    // The body is 20 wide and starts 6 below the top; the tab, drawn first, rises 3 above it, so
    // the body's outline covers the tab's lower part.
    const QRectF body(r.center().x() - 10, r.top() + 6, 20, r.height() - 9);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(body.left(), body.top() - 3, 8, 5), 1, 1);
    fillOutlined(painter, tab, lit(QColor(226, 170, 70), state), kInkBrown, 0.8);
    QPainterPath folder;
    folder.addRoundedRect(body, 1.5, 1.5);
    fillOutlined(painter, folder, lit(QColor(246, 198, 96), state), kInkBrown, 1);
    painter.setPen(QPen(lit(QColor(226, 170, 70), state).darker(110), 0.8));
    painter.drawLine(QPointF(body.left() + 1.5, body.top() + 3), QPointF(body.right() - 1.5, body.top() + 3));
}

// An hourglass.
void drawHourglassIcon(QPainter &painter, const QRectF &r, ButtonState state) {
    const QPointF c = r.center();
    // The half-width is fixed at 8 and the half-height comes from the area: at bar6's height of 31
    // the icon area is 26 high, so h is 11.
    const double w = 8, h = r.height() / 2 - 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInkBrown);
    // Caps above and below the glass in the ink colour; unlike the glass and sand, they don't
    // brighten when active.
    painter.drawRoundedRect(QRectF(c.x() - w - 1.5, c.y() - h - 2, 2 * w + 3, 2.2), 1, 1);
    painter.drawRoundedRect(QRectF(c.x() - w - 1.5, c.y() + h - 0.2, 2 * w + 3, 2.2), 1, 1);
    QPainterPath glass;
    glass.moveTo(c.x() - w, c.y() - h);
    glass.lineTo(c.x() + w, c.y() - h);
    // The sides pinch to 1.2 either side of centre, forming the waist the sand runs through.
    glass.lineTo(c.x() + 1.2, c.y());
    glass.lineTo(c.x() + w, c.y() + h);
    glass.lineTo(c.x() - w, c.y() + h);
    glass.lineTo(c.x() - 1.2, c.y());
    glass.closeSubpath();
    fillOutlined(painter, glass, lit(QColor(236, 244, 252), state), kInkBrown, 1);
    // Sand running down into the lower half.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit(QColor(232, 186, 90), state));
    // The upper sand is an inverted triangle reaching down to just above the waist; the lower heap
    // rises from the bottom to 3 below centre.
    painter.drawPolygon(QPolygonF{{c.x() - w + 3, c.y() - h + 3}, {c.x() + w - 3, c.y() - h + 3}, {c.x(), c.y() - 1}});
    painter.drawPolygon(QPolygonF{{c.x() - w + 1.5, c.y() + h - 0.5}, {c.x() + w - 1.5, c.y() + h - 0.5}, {c.x(), c.y() + 3}});
}

// One vertical gradient per state. The pressed face is darkest at the top, the reverse of the
// normal one, so it reads as sunk in; the active face is pink.
QLinearGradient buttonFace(ButtonState state, double height) {
    QLinearGradient g(0, 0, 0, height);
    switch (state) {
    case ButtonState::Normal:
        g.setColorAt(0, QColor(255, 252, 246));
        g.setColorAt(1, QColor(230, 218, 200));
        break;
    case ButtonState::Pressed:
        g.setColorAt(0, QColor(204, 190, 172));
        g.setColorAt(1, QColor(236, 228, 214));
        break;
    case ButtonState::Active:
        g.setColorAt(0, QColor(255, 232, 238));
        g.setColorAt(1, QColor(244, 176, 196));
        break;
    }
    return g;
}

// Button bitmaps are always 31 wide on wood; the face is inset half a pixel so its 1-wide outline
// falls on whole pixels.
QImage button(int height, ButtonState state, IconPainter icon) {
    QImage image = blank(31, height, kWood);
    QPainter painter(&image);
    smooth(painter);
    const QRectF face(0.5, 0.5, 30, height - 1);
    // The active rim uses the dark ribbon colour to match the pink face.
    const QColor rim = state == ButtonState::Active ? ribbonDark : kWoodDark;
    painter.setPen(QPen(rim, 1));
    painter.setBrush(buttonFace(state, height));
    painter.drawRoundedRect(face, 3, 3);
    // The white highlight line goes on normal buttons only, and only those taller than 10, which
    // leaves out the 7-high tray button.
    if (state == ButtonState::Normal && height > 10) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
        painter.drawLine(QPointF(3, 1.5), QPointF(28, 1.5));
    }
    // A pressed button shifts its icon 1 right and 1 down, so the icon looks pushed in with the
    // face.
    const QPointF pressedIn = state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    icon(painter, face.adjusted(3, 2, -3, -2).translated(pressedIn), state);
    return image;
}

// Adds 18 pictures, 6 sets × 3 states, named stem_index.bmp, so bar3_2.bmp is the bell in its
// active state. Index i picks states[i], so the order of that array fixes what each suffix means.
void addButtons(std::vector<Picture> &out) {
    struct ButtonSet {
        const char *stem;
        int height;
        IconPainter icon;
    };
    static constexpr ButtonSet sets[] = {
        {"bar1", 7, drawTrayIcon}, {"bar", 30, drawMemoIcon},     {"bar2", 30, drawListIcon},
        {"bar3", 13, drawBellIcon}, {"bar5", 30, drawFolderIcon}, {"bar6", 31, drawHourglassIcon},
    };
    // file suffix _0 normal, _1 pressed, _2 active (the toggle is on)
    static constexpr ButtonState states[] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Active};
    for (const ButtonSet &set : sets)
        for (int i = 0; i < 3; ++i)
            out.push_back({QStringLiteral("%1_%2.bmp").arg(QLatin1String(set.stem)).arg(i),
                           button(set.height, states[i], set.icon)});
}

// ---- window frame -------------------------------------------------------------

// A strip of light wood, lit on its outer edge; the grain runs along the strip.
QImage woodEdge(int width, int height, Qt::Edge outer) {
    // Each pixel's colour depends on its depth from the outer edge and its place along the strip,
    // and pixels are set one at a time.
    QImage image = blank(width, height, kWood);
    const bool horizontal = outer == Qt::TopEdge || outer == Qt::BottomEdge;
    const int across = horizontal ? height : width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int along = horizontal ? x : y;
            int depth = horizontal ? y : x; // distance from the outer edge
            // For bottom and right strips depth is counted from the far side, so the light colour
            // always lies on the outer edge.
            if (outer == Qt::BottomEdge || outer == Qt::RightEdge) depth = across - 1 - depth;
            // Guards the division for a 1-pixel-thick strip, which then comes out all light. For a
            // 4-high top strip, t is 0, 1/3, 2/3 and 1 for rows 0 to 3.
            const double t = across > 1 ? double(depth) / (across - 1) : 0;
            // The first half of t blends light wood into mid wood, the second mid into dark: in a
            // 4-high strip, row 0 is kWoodLight, row 1 is two-thirds of the way to kWood, row 2 a
            // third of the way to kWoodDark, and row 3 kWoodDark.
            const QColor base = t < 0.5 ? mix(kWoodLight, kWood, t * 2) : mix(kWood, kWoodDark, (t - 0.5) * 2);
            // The grain factor stays between 0.90 and 1.00, darkening by up to 10%; the inner sine
            // varies slowly along the strip and with depth, bending the stripes of the outer one.
            const double grain = 0.95 + 0.05 * std::sin(along * 0.23 + 2.4 * std::sin(along * 0.041 + depth * 0.8));
            image.setPixelColor(x, y, mix(Qt::black, base, grain));
        }
    return image;
}

// The memo pad's frame is a fixed 16-colour picture: the wood's shades from its dark grain to
// its light rim.
QImage sixteenColours(const QImage &image) {
    // The palette is 16 steps along a dark-to-light ramp over the same three wood shades woodEdge
    // uses, index 0 darkest and 15 the lit edge.
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        const QColor base = t < 0.5 ? mix(kWoodDark, kWood, t * 2) : mix(kWood, kWoodLight, (t - 0.5) * 2);
        // Darkening runs from 0.95 at index 0 to 1.00 at index 15, within woodEdge's grain range.
        table << mix(Qt::black, base, 0.95 + 0.05 * t).rgb();
    }
    // ThresholdDither maps each pixel to a table entry without spreading the error to its
    // neighbours.
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

// ---- icons, clock, portrait -----------------------------------------------------

QImage faceBadge(int size, bool transparent) {
    // Drawn at 256 × 256 and shrunk at the end, so the smooth downscale softens the small icon's
    // edges.
    QImage big(256, 256, QImage::Format_ARGB32_Premultiplied);
    // The transparent variant keeps the corners outside the disc clear; the other fills them with
    // the frames' background.
    big.fill(transparent ? QColor(Qt::transparent) : kBackground);
    QPainter painter(&big);
    smooth(painter);
    const QRectF disc(6, 6, 244, 244);
    QPainterPath circle;
    circle.addEllipse(disc);
    painter.setClipPath(circle);
    // her head from the top of the hair to the chin fills the disc
    painter.translate(disc.topLeft());
    // 92 frame units span the disc, about 2.65 pixels per unit (244 / 92); the figure is first
    // shifted left 29.5 and up 1 so that span starts at the disc's corner.
    painter.scale(disc.width() / 92, disc.width() / 92);
    painter.translate(-29.5, -1);
    drawFigure(painter, Pose{});
    painter.resetTransform();
    painter.setClipping(false);
    // A 12-wide pen centred on the disc's edge reaches 6 to either side, from 0 to 256, so the
    // ring fills out to the canvas border.
    painter.setPen(QPen(ribbon, 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    painter.end();
    const QImage small = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // ARGB32 keeps the alpha for the PNG; RGB32 drops it for the BMP.
    return transparent ? small.convertToFormat(QImage::Format_ARGB32) : small.convertToFormat(QImage::Format_RGB32);
}

// The program draws the hands itself; this is the dial only: a light brown face in a darker
// square frame, with dark marks. The hands turn about pixel (14, 15), so the face is centred
// there.
QImage clockFace() {
    // Dark wood shows only in the corners between the square border and the round face.
    QImage image = blank(30, 30, kWoodDark);
    QPainter painter(&image);
    painter.setPen(QPen(kInkBrown, 1));
    painter.setBrush(Qt::NoBrush);
    // Drawn before smoothing is turned on, so the 1-wide square border stays unblended at
    // half-pixel offsets.
    painter.drawRect(QRectF(0.5, 0.5, 29, 29));
    smooth(painter);
    // 14.5, 15.5 is the centre of pixel 14, 15, the pivot named above.
    const QPointF c(14.5, 15.5);
    QPainterPath face;
    face.addEllipse(c, 12.6, 12.6);
    fillOutlined(painter, face, QColor(0xCC, 0xAA, 0x99), kInkBrown, 1.2);
    for (int i = 0; i < 12; ++i) {
        // i 0, 3, 6 and 9 are the 12, 3, 6 and 9 o'clock marks, drawn thicker and longer.
        const bool quarter = i % 3 == 0;
        // With y pointing down, i 0 gives 0, -1 (straight up) and i 3 gives 1, 0 (right), so the
        // marks step clockwise by 30°.
        const QPointF dir(std::sin(i * M_PI / 6), -std::cos(i * M_PI / 6));
        painter.setPen(QPen(kInkBrown, quarter ? 1.4 : 0.9, Qt::SolidLine, Qt::RoundCap));
        // Marks run inwards from 11.2 to 8.4 for the quarters and to 9.8 otherwise, inside the
        // face's 12.6 radius.
        painter.drawLine(c + dir * 11.2, c + dir * (quarter ? 8.4 : 9.8));
    }
    return image;
}

// The call-up window's client area as it always opens at 15 twips a pixel (5325 x 5615 twips
// outside, less its frame of 6 x 23 pixels). The picture is drawn at its own size from the
// top-left corner, so ours is made exactly this size and fills the window with no blank band.
constexpr int kCallUpWidth = 349;
constexpr int kCallUpHeight = 351;

// Her in her apron, her whole frame scaled to the window's height and centred, on the frames'
// own background, in a ribbon-coloured border.
QImage outfitPortrait() {
    // A single scale for both axes, set by the height, so she keeps her proportions and fills the
    // window from top to bottom.
    constexpr double scale = double(kCallUpHeight) / kFrameHeight;
    QImage image = blank(kCallUpWidth, kCallUpHeight, kBackground);
    QPainter painter(&image);
    smooth(painter);
    // Shifts her right by half the leftover width to centre her; the background fills any side
    // margins.
    painter.translate((kCallUpWidth - kFrameWidth * scale) / 2, 0);
    painter.scale(scale, scale);
    // Apart from the face, the pose keeps its defaults: the rest pose with a small open laughing
    // mouth and a light blush.
    drawFigure(painter, Pose{.face = {.mouth = MouthKind::Laugh, .mouthOpen = 0.1, .blush = 0.2}});
    painter.resetTransform();
    painter.setPen(QPen(ribbon, 3));
    painter.setBrush(Qt::NoBrush);
    // Inset 1.5 so the 3-wide pen lies wholly inside the image.
    painter.drawRoundedRect(QRectF(1.5, 1.5, kCallUpWidth - 3, kCallUpHeight - 3), 8, 8);
    return image;
}

// The launcher bar's plain face: one colour, behind an empty entry's number.
QImage launcherFace() { return blank(100, 60, QColor(0xCC, 0xAA, 0x99)); }

// The bar's recycle bin, 16 pixels high so that it sits whole inside a 20-pixel button, centred
// in its 100 x 60 picture: a lidded can with ribs, grey normally and blue in delete mode.
QImage launcherBin(const QColor &body) {
    // Light grey ground; only the body colour differs between the normal and delete-mode bins.
    QImage image = blank(100, 60, QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline and ribs are derived from the body colour, darker and lighter, so both bins keep
    // matching shading.
    const QColor edge = body.darker(170);
    p.setPen(QPen(edge, 1));
    p.setBrush(body);
    p.drawRect(QRectF(44.5, 22.5, 11, 2));      // the lid
    p.drawRect(QRectF(48.5, 21.5, 3, 1));       // its handle
    QPolygonF can;
    // The can tapers from 10 wide at the top (x 45 to 55) to 8 wide at the bottom.
    can << QPointF(45, 25) << QPointF(55, 25) << QPointF(54, 37) << QPointF(46, 37);
    p.drawPolygon(can);
    p.setPen(QPen(body.lighter(140), 1));
    for (const double x : {48.0, 50.0, 52.0}) p.drawLine(QPointF(x, 27), QPointF(x, 35)); // the ribs
    return image;
}

} // namespace

// Renders one pose at full frame size on the frames' background; unlike the other pictures here,
// it turns on no render hints itself. contactSheet calls it once per frame.
QImage frameImage(const Pose &pose) {
    QImage image = blank(kFrameWidth, kFrameHeight, kBackground);
    QPainter painter(&image);
    drawFigure(painter, pose);
    return image;
}

// The registration window's three icons, 32 x 32 on a clear ground: a folder, an envelope
// over a book for mail, a globe for the web.
QImage iconGround() {
    // Shared 32 × 32 fully transparent ground for the three registration icons.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage folderIcon() {
    QImage image = iconGround();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1));
    p.setBrush(QColor(0xE8, 0xB8, 0x30));
    // The darker tab goes first, and the body then overlaps its lower two pixels.
    p.drawRoundedRect(QRectF(3.5, 6.5, 11, 5), 1.5, 1.5);
    p.setBrush(QColor(0xF6, 0xCE, 0x50));
    p.drawRoundedRect(QRectF(2.5, 9.5, 27, 18), 2, 2);
    return image;
}

QImage mailIcon() {
    QImage image = iconGround();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x30, 0x60), 1));
    p.setBrush(QColor(0x70, 0x50, 0xA0));
    // The book stands behind; the envelope drawn next covers its lower part.
    p.drawRect(QRectF(5.5, 3.5, 20, 25));
    p.setBrush(QColor(0xFA, 0xFA, 0xF0));
    const QRectF envelope(2.5, 12.5, 27, 16);
    p.drawRect(envelope);
    // The flap: lines from the envelope's top corners meeting at 16, 22.
    p.drawPolyline(QPolygonF{envelope.topLeft(), QPointF(16, 22), envelope.topRight()});
    return image;
}

QImage webIcon() {
    QImage image = iconGround();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x50, 0x90), 1.2));
    p.setBrush(QColor(0x60, 0xA8, 0xE8));
    // A filled globe, then unfilled lines on top: a meridian ellipse 12 wide and three latitude
    // lines at y 9.5, 16 and 22.5.
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
    p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
    return image;
}

// Collects each picture with its file name in a fixed order: splash, 18 buttons, window edges,
// background, icons, clock, portrait, launcher faces, memo frame pieces and the three registration
// icons. Every entry is painted at the call, so each call repaints everything.
std::vector<Picture> pictures() {
    std::vector<Picture> out;
    out.push_back({QStringLiteral("start.bmp"), startPicture()});
    addButtons(out);
    // The top and bottom strips are 190 × 4, the left 4 × 171 and the right 5 × 179, each lit on
    // its named outer edge.
    out.push_back({QStringLiteral("wakut.bmp"), woodEdge(190, 4, Qt::TopEdge)});
    out.push_back({QStringLiteral("wakud.bmp"), woodEdge(190, 4, Qt::BottomEdge)});
    out.push_back({QStringLiteral("wakul.bmp"), woodEdge(4, 171, Qt::LeftEdge)});
    out.push_back({QStringLiteral("wakur.bmp"), woodEdge(5, 179, Qt::RightEdge)});
    // A plain frame-size background in the same colour frameImage paints behind her.
    out.push_back({QStringLiteral("back.bmp"), blank(kFrameWidth, kFrameHeight, kBackground)});
    // The same badge twice: with alpha for the PNG, on the background for the BMP.
    out.push_back({QStringLiteral("icon.png"), faceBadge(32, true)});
    out.push_back({QStringLiteral("icon.bmp"), faceBadge(32, false)});
    out.push_back({QStringLiteral("tokei.bmp"), clockFace()});
    out.push_back({QStringLiteral("epuron.bmp"), outfitPortrait()});
    out.push_back({QStringLiteral("LaunchFace.bmp"), launcherFace()});
    out.push_back({QStringLiteral("LaunchBin.bmp"), launcherBin(QColor(0x80, 0x80, 0x80))});
    out.push_back({QStringLiteral("LaunchBinBlue.bmp"), launcherBin(QColor(0x30, 0x60, 0xD0))});
    // The memo pad's frame: the desk's wood around the page.
    out.push_back({QStringLiteral("MemoWaku.bmp"), sixteenColours(woodEdge(375, 5, Qt::TopEdge))});
    // The left and right pieces are 5 × 343 and the top and bottom 375 × 5, each reduced to the
    // 16-entry wood palette.
    out.push_back({QStringLiteral("MemoWakul.bmp"), sixteenColours(woodEdge(5, 343, Qt::LeftEdge))});
    out.push_back({QStringLiteral("MemoWakur.bmp"), sixteenColours(woodEdge(5, 343, Qt::RightEdge))});
    out.push_back({QStringLiteral("MemoWakud.bmp"), sixteenColours(woodEdge(375, 5, Qt::BottomEdge))});
    // These get ICO names, but the pictures themselves are 32 × 32 ARGB images.
    out.push_back({QStringLiteral("EXPLORER.ICO"), folderIcon()});
    out.push_back({QStringLiteral("Books02.ICO"), mailIcon()});
    out.push_back({QStringLiteral("Nethood.ICO"), webIcon()});
    return out;
}

// Overview sheet: frames in rows of 10, each with its name in a 16-high strip below, spaced 4
// pixels apart on dark grey.
QImage contactSheet() {
    constexpr int columns = 10, labelHeight = 16, gap = 4;
    const auto frames = characterFrames();
    // Rounds up: 23 frames would give (23 + 9) / 10 = 3 rows, the last holding 3.
    const int rows = int(frames.size() + columns - 1) / columns;
    const int cellW = kFrameWidth + gap, cellH = kFrameHeight + labelHeight + gap;
    QImage sheet = blank(columns * cellW + gap, rows * cellH + gap, QColor(72, 72, 80));
    QPainter painter(&sheet);
    painter.setFont(gothic(12));
    painter.setPen(Qt::white);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Frame i goes to column i % 10 of row i / 10, so frame 12 sits in column 2 of row 1.
        const QPoint cell(gap + int(i % columns) * cellW, gap + int(i / columns) * cellH);
        painter.drawImage(cell, frameImage(frames[i].pose));
        // The label box starts right under the frame and matches its width, so each name is
        // centred under its picture.
        painter.drawText(QRect(cell + QPoint(0, kFrameHeight), QSize(kFrameWidth, labelHeight)), Qt::AlignCenter,
                         QString::fromLatin1(frames[i].name));
    }
    return sheet;
}

} // namespace assetgen

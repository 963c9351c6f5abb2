#pragma once

// Shared between the files that together paint her; not used outside the figure.

#include "Figure.h"

#include <QBrush>
#include <QPainterPath>

namespace assetgen {

namespace palette {
inline constexpr QColor skin{255, 236, 224};
inline constexpr QColor skinShade{246, 206, 188};
inline constexpr QColor skinLine{176, 112, 92};
inline constexpr QColor hair{146, 88, 56};
inline constexpr QColor hairDark{104, 58, 36};
inline constexpr QColor hairLight{196, 138, 94};
inline constexpr QColor hairLine{72, 38, 24};
inline constexpr QColor dress{220, 208, 238};
inline constexpr QColor dressShade{196, 182, 224};
inline constexpr QColor dressLine{128, 108, 168};
inline constexpr QColor apron{255, 255, 255};
inline constexpr QColor apronShade{234, 232, 242};
inline constexpr QColor apronLine{164, 158, 186};
inline constexpr QColor ribbon{234, 108, 140};
inline constexpr QColor ribbonDark{176, 62, 96};
inline constexpr QColor iris{70, 142, 112};
inline constexpr QColor irisDark{30, 82, 64};
inline constexpr QColor irisLight{156, 214, 176};
inline constexpr QColor lash{52, 30, 26};
inline constexpr QColor mouth{168, 64, 72};
inline constexpr QColor mouthLine{124, 50, 52};
inline constexpr QColor tongue{240, 146, 150};
inline constexpr QColor blush{255, 128, 140};
inline constexpr QColor tear{150, 204, 250};
inline constexpr QColor tearLine{82, 140, 206};
inline constexpr QColor book{168, 66, 80};
inline constexpr QColor bookDark{112, 38, 50};
inline constexpr QColor gold{226, 186, 96};
inline constexpr QColor paper{255, 251, 238};
inline constexpr QColor paperShade{228, 218, 196};
inline constexpr QColor ink{150, 140, 130};
} // namespace palette

// The figure is symmetric about this vertical line.
inline constexpr double kCentreX = kFrameWidth / 2.0;

QPainterPath mirrored(const QPainterPath &path);
void fillOutlined(QPainter &painter, const QPainterPath &path, const QBrush &fill, const QColor &line,
                  double lineWidth = 1.0);
// A line of the given width as a fillable outline (round caps and joins).
QPainterPath strokeOf(const QPainterPath &path, double width);

// Face.cpp: features drawn on the skin, and the ones drawn over the bangs.
void drawFaceFeatures(QPainter &painter, const Face &face, double yaw);
void drawFaceOverHair(QPainter &painter, const Face &face, double yaw);

// Props.cpp
void drawProp(QPainter &painter, const Prop &prop);

} // namespace assetgen

#pragma once

#include "Figure.h"

#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

struct Picture {
    QString fileName; // .bmp or .png; the extension picks the format
    QImage image;
};

// Everything the program shows besides her animation frames: the splash, the
// tool-bar buttons, the window frame, the background, icons, the clock face and
// the outfit portrait.
std::vector<Picture> pictures();

// Her frame drawn into a QImage of the frame size.
QImage frameImage(const Pose &pose);

// All animation frames in a labelled grid, for looking them over at a glance.
QImage contactSheet();

} // namespace assetgen

#include "platform/PictureBox.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Mode = platform::Canvas::DrawMode;

// A 30 by 30 box whose picture is a grey square with a dark middle row.
QPixmap dial() {
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(QColor(0xCC, 0xAA, 0x99));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawLine(0, 15, 29, 15);
    return QPixmap::fromImage(image);
}

TEST(PictureBox, UnitsOfTheScaleFallOnTheirPixels) {
    platform::PictureBox box(nullptr);
    box.setPicture(dial());
    ASSERT_EQ(box.size(), QSize(30, 30));
    box.setScale(-15, 15, 15, -15);
    box.line({-1, 0}, {6, 0}, Qt::blue);
    box.line({-1, 10}, {-1, 10}, Qt::green);
    EXPECT_EQ(box.image().pixelColor(14, 15), QColor(Qt::blue));
    EXPECT_EQ(box.image().pixelColor(21, 15), QColor(Qt::blue));
    EXPECT_EQ(box.image().pixelColor(22, 15), QColor(Qt::black));
    EXPECT_EQ(box.image().pixelColor(14, 5), QColor(Qt::green));
}

TEST(PictureBox, AnInvertedLineDrawnTwiceLeavesThePictureAsItWasAndClsClearsTheRest) {
    platform::PictureBox box(nullptr);
    box.setPicture(dial());
    box.setScale(-15, 15, 15, -15);
    const QImage before = box.image().copy();
    box.setDrawMode(Mode::NotXorPen);
    for (const QPointF tip : {QPointF(9, 0), QPointF(-11, -1), QPointF(-1, 10), QPointF(6, 7)}) {
        box.line({-1, 0}, tip, QColor(255, 0, 0));
        EXPECT_NE(box.image(), before);
        // Where it crosses the dark row the pixel is the pen inverted.
        box.line({-1, 0}, tip, QColor(255, 0, 0));
        EXPECT_EQ(box.image(), before);
    }
    box.setDrawMode(Mode::Copy);
    box.setDrawWidth(2);
    box.line({-1, 0}, {-1, 11}, Qt::black);
    int wide = 0;
    for (int x = 0; x < 30; ++x)
        wide += box.image().pixelColor(x, 4) == QColor(Qt::black);
    EXPECT_EQ(wide, 2);
    EXPECT_EQ(box.image().pixelColor(14, 4), QColor(Qt::black));
    box.cls();
    EXPECT_EQ(box.image(), before);
}

// Strokes drawn one after another without a look between them (a clock's turn) leave the
// picture that the same strokes leave when it is looked at after each: no mode or width of one
// stroke carries over to the next.
TEST(PictureBox, StrokesInARowDrawWhatTheyDrawOneByOne) {
    struct Stroke {
        Mode mode;
        int width;
        QPointF to;
        QColor colour;
    };
    const Stroke strokes[] = {{Mode::Copy, 1, {-1, 0}, Qt::black},   {Mode::Copy, 2, {6, 7}, Qt::black},
                              {Mode::Copy, 1, {-11, -1}, Qt::black}, {Mode::NotXorPen, 1, {9, 0}, Qt::red},
                              {Mode::NotXorPen, 1, {6, 7}, Qt::red}, {Mode::NotXorPen, 1, {9, 0}, Qt::red},
                              {Mode::Copy, 2, {-1, 10}, Qt::blue}};
    platform::PictureBox inARow(nullptr), oneByOne(nullptr);
    for (platform::PictureBox* box : {&inARow, &oneByOne}) {
        box->setPicture(dial());
        box->setScale(-15, 15, 15, -15);
    }
    for (const Stroke& s : strokes)
        for (platform::PictureBox* box : {&inARow, &oneByOne}) {
            box->setDrawMode(s.mode);
            box->setDrawWidth(s.width);
            box->line({-1, 0}, s.to, s.colour);
            if (box == &oneByOne) (void)box->image().pixel(0, 0);
        }
    EXPECT_EQ(inARow.image(), oneByOne.image());
    EXPECT_NE(inARow.image(), dial().toImage());
}

} // namespace

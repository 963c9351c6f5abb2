#include "platform/FramePicture.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A 20 by 10 figure on a light ground, with what differs drawn over it.
QImage figure(std::initializer_list<QRect> marks = {}) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xF8, 0xF0));
    QPainter p(&image);
    for (const QRect& r : marks)
        p.fillRect(r, Qt::black);
    return image;
}

TEST(FramePicture, TheChangeBetweenTwoFramesIsTheSmallestRectangleHoldingEveryChangedPixel) {
    struct Case {
        const char* what;
        QImage before, after;
        QRect changed;
    };
    const Case cases[] = {
        {"the same frame", figure({{3, 3, 2, 2}}), figure({{3, 3, 2, 2}}), {}},
        {"one pixel", figure(), figure({{7, 4, 1, 1}}), {7, 4, 1, 1}},
        {"the first and last pixels", figure(), figure({{0, 0, 1, 1}, {19, 9, 1, 1}}), {0, 0, 20, 10}},
        {"two eyes", figure(), figure({{4, 2, 3, 1}, {12, 3, 3, 1}}), {4, 2, 11, 2}},
        {"a mark that moved", figure({{1, 6, 2, 2}}), figure({{15, 1, 2, 2}}), {1, 1, 16, 7}},
        {"a frame of another size", figure(), QImage(21, 10, QImage::Format_RGB32), {0, 0, 21, 10}},
        {"no frame before", QImage(), figure(), {0, 0, 20, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::changedRect(c.before, c.after), c.changed) << c.what;
}

// Counts the paints of the window beneath the frames.
class Window final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FramePicture, AFrameRepaintsOnlyWhatChangedAndNeverTheWindowBeneathWhileItCoversIt) {
    Window window;
    window.resize(60, 40);
    auto* frames = new platform::FramePicture(&window);
    frames->setGeometry(10, 10, 20, 10);
    window.show();
    QApplication::processEvents();

    frames->setPixmap(QPixmap::fromImage(figure()));
    EXPECT_EQ(frames->lastChange(), QRect(0, 0, 20, 10));
    EXPECT_TRUE(frames->testAttribute(Qt::WA_OpaquePaintEvent));
    QApplication::processEvents();
    const int before = window.paints;

    frames->setPixmap(QPixmap::fromImage(figure({{4, 2, 3, 1}})));
    EXPECT_EQ(frames->lastChange(), QRect(4, 2, 3, 1));
    frames->setPixmap(QPixmap::fromImage(figure({{4, 2, 3, 1}})));
    EXPECT_TRUE(frames->lastChange().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(window.paints, before);
    EXPECT_EQ(frames->pixmap().toImage(), figure({{4, 2, 3, 1}}));

    // A smaller frame leaves part of it to the window beneath, which paints there again.
    frames->setPixmap(QPixmap::fromImage(figure().copy(0, 0, 10, 10)));
    EXPECT_FALSE(frames->testAttribute(Qt::WA_OpaquePaintEvent));
    QApplication::processEvents();
    EXPECT_GT(window.paints, before);
    // And a frame of yet another size repaints the whole place, the last one's pixels with it.
    frames->setPixmap(QPixmap::fromImage(figure().copy(0, 0, 5, 10)));
    EXPECT_EQ(frames->lastChange(), QRect(0, 0, 20, 10));
}

} // namespace

#include "core/FrameCache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage picture(int seed) {
    QImage image(37, 21, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * seed) % 256, (y * 7 + seed) % 256, (x + y) % 256));
    return image;
}

QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB888); }

// A frame is read from its file once: later it comes from memory, as read until it is packed
// and from its compressed pixels after, the same picture every time.
TEST(FrameCache, AFrameIsReadOnceAndKeptTheSameWhetherPackedOrNot) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    ASSERT_TRUE(picture(3).save(folder + QStringLiteral("a.bmp")));
    ASSERT_TRUE(picture(5).save(folder + QStringLiteral("b.bmp")));
    core::FrameCache cache;
    EXPECT_EQ(pixels(cache.picture(folder, QStringLiteral("a.bmp"))), picture(3));
    cache.keep(folder, QStringLiteral("b.bmp"));
    EXPECT_EQ(cache.bytesKept(), 0);
    // Gone from the disk: both still show, before and after packing.
    QFile::remove(folder + QStringLiteral("a.bmp"));
    QFile::remove(folder + QStringLiteral("b.bmp"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pixels(cache.picture(folder, QStringLiteral("a.bmp"))), picture(3)) << round;
        EXPECT_EQ(pixels(cache.picture(folder, QStringLiteral("b.bmp"))), picture(5)) << round;
        cache.pack();
    }
    EXPECT_GT(cache.bytesKept(), 0);
    EXPECT_LT(cache.bytesKept(), 2 * 37 * 21 * 3);
}

// A missing file is a null picture, and it is not looked for again at every frame.
TEST(FrameCache, AMissingFileIsNullAndNotReadAgain) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    core::FrameCache cache;
    EXPECT_TRUE(cache.picture(folder, QStringLiteral("none.bmp")).isNull());
    ASSERT_TRUE(picture(1).save(folder + QStringLiteral("none.bmp")));
    cache.pack();
    EXPECT_TRUE(cache.picture(folder, QStringLiteral("none.bmp")).isNull());
}

} // namespace

#include "core/FrameCache.h"
#include "core/FrameSet.h"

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

// A set filled on demand knows its filled slots at once (up to the first file that is not a
// picture) but decodes a frame only when asked, keeps the same picture while anyone holds it,
// and lets go of the others when trimmed, giving the same pixels when asked again.
TEST(FrameSetOnDemand, DecodesWhenAskedAndKeepsOnlyWhatIsHeld) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(picture(k + 2).save(folder + QStringLiteral("f%1.bmp").arg(k)));
    core::FrameCache cache;
    int decoded = 0;
    const auto fill = [&](core::FrameSet& set) {
        return set.fillOnDemand([&](const QString& file) { return cache.holds(folder, file); },
                                [&](const QString& file) {
                                    ++decoded;
                                    return cache.picture(folder, file);
                                });
    };
    struct Case {
        QStringList files;
        bool whole;
        int filled;
    };
    const Case cases[] = {
        {{"f0.bmp", "f1.bmp", "f0.bmp", "f2.bmp"}, true, 4},
        {{"f1.bmp", "gone.bmp", "f2.bmp"}, false, 1},
        {{"gone.bmp", "f0.bmp"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(QLatin1Char(',')).toStdString());
        core::FrameSet set(c.files);
        decoded = 0;
        EXPECT_EQ(fill(set), c.whole);
        EXPECT_EQ(set.filled(), c.filled);
        EXPECT_EQ(decoded, 0);
        EXPECT_TRUE(set.slot(c.filled).isNull());
    }

    core::FrameSet set({QStringLiteral("f0.bmp"), QStringLiteral("f1.bmp"), QStringLiteral("f0.bmp")});
    ASSERT_TRUE(fill(set));
    cache.pack();
    decoded = 0;
    const QPixmap shown = set.slot(0);
    EXPECT_EQ(set.slot(0).cacheKey(), shown.cacheKey());
    const qint64 other = set.slot(1).cacheKey();
    EXPECT_NE(set.slot(2).cacheKey(), shown.cacheKey()); // a repeated file is a picture of its own
    EXPECT_EQ(decoded, 3);
    set.trim();
    EXPECT_EQ(set.slot(0).cacheKey(), shown.cacheKey());
    EXPECT_EQ(decoded, 3);
    const QPixmap again = set.slot(1);
    EXPECT_NE(again.cacheKey(), other);
    EXPECT_EQ(decoded, 4);
    EXPECT_EQ(pixels(again), picture(3));
    EXPECT_EQ(pixels(set.slot(2)), picture(2));
    set.clear();
    EXPECT_EQ(set.filled(), 0);
    EXPECT_TRUE(set.slot(0).isNull());
}

} // namespace

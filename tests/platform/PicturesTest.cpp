#include "platform/DataFile.h"
#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A 1x1 white GIF, written by hand since Qt has no GIF writer: "GIF89a", a 1x1 screen with
// a white-and-black colour table, one 1x1 image whose LZW data (minimum code size 2, one
// 2-byte block) holds the codes clear, 0, end; then the trailer.
const QByteArray kWhiteGif =
    QByteArray::fromHex("474946383961 01000100 800000 ffffff000000 2c0000000001000100 00 02 02 4401 00 3b");

class Pictures : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    static QImage sample() {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        image.setPixelColor(0, 0, Qt::blue);
        return image;
    }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(Pictures, LoadsEveryFormatTheProgramUsesByContent) {
    // The misnamed file shows that the content decides, not the extension.
    const struct {
        const char* name;
        const char* format;
    } table[] = {{"a.bmp", "BMP"}, {"a.png", "PNG"}, {"a.jpg", "JPEG"}, {"png-named.bmp", "PNG"}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sample().save(path(c.name), c.format));
        const QPixmap p = platform::loadPicture(path(c.name));
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), QSize(8, 6));
        // JPEG is lossy: a generous tolerance still tells red from anything else.
        const QColor centre = p.toImage().pixelColor(4, 3);
        EXPECT_NEAR(centre.red(), 200, 12);
        EXPECT_NEAR(centre.green(), 40, 12);
    }
    write("white.gif", kWhiteGif);
    const QPixmap gif = platform::loadPicture(path("white.gif"));
    ASSERT_FALSE(gif.isNull());
    EXPECT_EQ(gif.size(), QSize(1, 1));
    EXPECT_EQ(gif.toImage().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(Pictures, MissingEmptyOrGarbledFilesGiveANullPicture) {
    write("garbage.bmp", QByteArray("BM this is not a bitmap at all"));
    write("empty.png", QByteArray());
    // Not files at all: a FIFO would be waited on for ever, /dev/zero read for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.bmp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.bmp")));
    for (const char* name : {"garbage.bmp", "empty.png", "missing.bmp", "fifo.bmp", "zero.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::loadPicture(path(name)).isNull());
    }
}

TEST_F(Pictures, SavesInTheFormatTheExtensionNamesAndBmpOtherwise) {
    const QPixmap picture = QPixmap::fromImage(sample());
    const struct {
        const char* name;
        QByteArray magic;
    } table[] = {{"out.bmp", "BM"}, {"out.png", "\x89PNG"}, {"out.dat", "BM"}, {"out", "BM"}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::savePicture(picture, path(c.name)));
        QFile f(path(c.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(c.magic));
        EXPECT_EQ(platform::loadPicture(path(c.name)).toImage().pixelColor(0, 0), QColor(Qt::blue));
    }
}

// A full disk at any step of the save leaves the picture that was there whole.
TEST_F(Pictures, AFailedSaveKeepsTheEarlierPicture) {
    const QPixmap picture = QPixmap::fromImage(sample());
    ASSERT_TRUE(platform::savePicture(picture, path("kept.bmp")));
    QFile before(path("kept.bmp"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    for (const platform::SaveStep failing : {platform::SaveStep::Flush, platform::SaveStep::Sync, platform::SaveStep::Rename}) {
        const platform::ScopedFileSeam full(
            {[failing](platform::SaveStep step, const QString&) { return step == failing ? ENOSPC : 0; }, {}});
        EXPECT_FALSE(platform::savePicture(QPixmap::fromImage(QImage(4, 4, QImage::Format_RGB32)), path("kept.bmp")));
        QFile after(path("kept.bmp"));
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), kept);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.bmp")});
}

TEST_F(Pictures, NullPictureOrMissingFolderIsNotSaved) {
    EXPECT_FALSE(platform::savePicture(QPixmap(), path("null.bmp")));
    EXPECT_FALSE(QFile::exists(path("null.bmp")));
    EXPECT_FALSE(platform::savePicture(QPixmap::fromImage(sample()), path("no-such-folder/x.bmp")));
}

} // namespace

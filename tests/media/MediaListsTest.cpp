/*
 * Exercises the picture list Gazou07.vlm, with eight slots, and the music list Music07.vlm, with
 * three. The tests cover writing and reading back, and reading files that are missing, short, in
 * the Shift_JIS code page or carrying extra fields. They also cover the call-up window choosing
 * the picture for the hour's band, and its fallbacks when a picture is missing or will not load.
 * The Lists table lets one loop run each list check over both lists, through function pointers and
 * an entry accessor. A second fixture restarts the program for each case and reads the start-up
 * report in the chat window.
 */
#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "core/KoeData.h"
#include "core/TextFile.h"
#include "media/MediaLists.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QFile>
#include <QImage>
#include <QStringEncoder>

#include <functional>

namespace {

using media::mediaLists;

class MediaLists : public MascotTest {
protected:
    void writeBytes(const QString& name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readBytes(const QString& name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A picture whose width tells which one it is.
    QString picture(const QString& name, int width) {
        // The height is fixed at 20 and only the width varies, so Picture().width() alone tells
        // which file was shown.
        QImage img(width, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        EXPECT_TRUE(img.save(file(name)));
        return file(name);
    }
    timekeeping::MiruneYobidasiForm& window() { return app().form<timekeeping::MiruneYobidasiForm>(); }
};

// Both lists, by their file, their length and their reader.
struct ListCase {
    const char* file;
    int count;
    bool (*read)(platform::App&);
    bool (*write)(platform::App&);
    // Slots are numbered from 1: the loops pass n from 1 to count, and at() checks the index.
    std::function<QString&(media::MediaLists&, int)> entry;
};

const ListCase Lists[] = {
    {"Gazou07.vlm", 8, media::ReadGazouData, media::WriteGazouData,
     [](media::MediaLists& m, int n) -> QString& { return m.YobidasiGazou.at(static_cast<size_t>(n)); }},
    {"Music07.vlm", 3, media::ReadMusicData, media::WriteMusicData,
     [](media::MediaLists& m, int n) -> QString& { return m.MusicFile.at(static_cast<size_t>(n)); }},
};

TEST_F(MediaLists, WhatTheWriterPutsTheReaderGetsBack) {
    for (const ListCase& l : Lists) {
        SCOPED_TRACE(l.file);
        media::MediaLists& m = mediaLists(app());
        for (int n = 1; n <= l.count; ++n)
            l.entry(m, n).clear();
        ASSERT_TRUE(l.write(app()));
        // With every slot empty, each slot is written as a pair of quotes and CRLF, for example 8
        // such lines for the picture list.
        EXPECT_EQ(readBytes(QString::fromLatin1(l.file)), QByteArray("\"\"\r\n").repeated(l.count));

        // A path with Japanese characters and a comma, and one slot left empty.
        for (int n = 1; n <= l.count; ++n)
            l.entry(m, n) = n == 2 ? QString() : QStringLiteral("/ホーム/みるね,%1/曲.mid").arg(n);
        ASSERT_TRUE(l.write(app()));
        // A copy is kept and the live lists are reset before reading, so every compared entry must
        // come from the file.
        media::MediaLists before = m;
        m = {};
        EXPECT_TRUE(l.read(app()));
        for (int n = 1; n <= l.count; ++n)
            EXPECT_EQ(l.entry(m, n), l.entry(before, n)) << n;
    }
}

TEST_F(MediaLists, AMissingShortOrOldFileGivesEmptyEntriesForWhatItLacks) {
    QStringEncoder toCp932("Shift_JIS");
    // Encodes one quoted path in Shift_JIS, so reading must decode the old code page, not only
    // UTF-8.
    const QByteArray oldFile = QByteArray(toCp932(QStringLiteral("\"C:/画像/朝.bmp\"\r\n")));
    const struct {
        const char* what;
        std::optional<QByteArray> bytes; // nullopt: no file
        bool complete;
        QStringList first; // the first entries; the rest are empty
    } cases[] = {
        {"no file", std::nullopt, false, {}},
        {"empty file", QByteArray(), false, {}},
        {"two lines", QByteArray("\"a\"\r\n\"b\"\r\n"), false, {"a", "b"}},
        {"old code page, one line", oldFile, false, {QStringLiteral("C:/画像/朝.bmp")}},
        {"extra fields and plain text",
         QByteArray("\"a\",\"x\"\r\nb\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g\"\r\n\"h\"\r\n"),
         true,
         {"a", "b", "c", "d", "e", "f", "g", "h"}},
    };
    for (const ListCase& l : Lists) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(l.file) + ": " + c.what);
            QFile::remove(file(QString::fromLatin1(l.file)));
            if (c.bytes) writeBytes(QString::fromLatin1(l.file), *c.bytes);
            media::MediaLists& m = mediaLists(app());
            for (int n = 1; n <= l.count; ++n)
                l.entry(m, n) = QStringLiteral("stale");
            EXPECT_EQ(l.read(app()), c.complete);
            for (int n = 1; n <= l.count; ++n)
                EXPECT_EQ(l.entry(m, n), n <= c.first.size() ? c.first[n - 1] : QString()) << n;
        }
    }
}

TEST_F(MediaLists, TheCallUpShowsThePictureOfTheHoursBand) {
    media::MediaLists& m = mediaLists(app());
    for (int slot = 1; slot <= 8; ++slot)
        m.YobidasiGazou[static_cast<size_t>(slot)] = picture(QStringLiteral("band%1.png").arg(slot), 10 + slot);
    ASSERT_TRUE(media::WriteGazouData(app()));
    const struct {
        QTime time;
        int slot;
    } cases[] = {{QTime(0, 0), 1},   {QTime(2, 59), 1},  {QTime(3, 0), 2},  {QTime(8, 59), 3}, {QTime(9, 0), 4},
                 {QTime(14, 30), 5}, {QTime(17, 59), 6}, {QTime(20, 0), 7}, {QTime(21, 0), 8}, {QTime(23, 59), 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        clock->setNow(QDateTime(QDate(2026, 12, 14), c.time));
        media::LoadYobidasiGazou(app());
        EXPECT_EQ(window().Picture().width(), 10 + c.slot);
        EXPECT_TRUE(window().widget()->isVisible());
    }
}

TEST_F(MediaLists, AnEmptySlotOrAPictureThatWillNotLoadFallsBackAndTheWindowStillAppears) {
    QFile::copy(builtProgramFolder() + QStringLiteral("epuron.bmp"), file(QStringLiteral("own-epuron.bmp")));
    writeBytes(QStringLiteral("broken.png"), "not a picture");
    const struct {
        const char* what;
        QString registered;
        bool withDefault;
        QSize shown; // empty: no picture at all
    } cases[] = {
        {"nothing registered", QString(), true, QSize(349, 351)},
        {"a file that is gone", file(QStringLiteral("gone.png")), true, QSize(349, 351)},
        {"a file that is no picture", file(QStringLiteral("broken.png")), true, QSize(349, 351)},
        {"no default either", file(QStringLiteral("broken.png")), false, QSize()},
        {"nothing registered, no default", QString(), false, QSize()},
        {"a relative path, taken in the program folder", QStringLiteral("own-epuron.bmp"), false, QSize(349, 351)},
    };
    // 10:00 falls in band 4, as 9:00 does in the band table above, which is why each case
    // registers slot 4.
    clock->setNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file(QStringLiteral("epuron.bmp")));
        // epuron.bmp is deleted and copied back only for cases with a default, so a case without
        // one cannot find it left over from the previous case.
        if (c.withDefault) QFile::copy(file(QStringLiteral("own-epuron.bmp")), file(QStringLiteral("epuron.bmp")));
        mediaLists(app()).YobidasiGazou.fill(QString());
        mediaLists(app()).YobidasiGazou[4] = c.registered;
        ASSERT_TRUE(media::WriteGazouData(app()));
        // The form is unloaded before each load, so no picture carries over from the case before.
        app().unload<timekeeping::MiruneYobidasiForm>();
        media::LoadYobidasiGazou(app());
        // An empty QSize stands for no picture and is compared as 0 by 0, the size of an empty
        // picture.
        EXPECT_EQ(window().Picture().size(), c.shown.isEmpty() ? QSize(0, 0) : c.shown);
        EXPECT_TRUE(window().widget()->isVisible());
    }
}

// The start-up report tells whether each list was read.
class MediaListsAtStart : public TestApp {};

TEST_F(MediaListsAtStart, TheReportSaysWhetherThePictureAndMusicListsWereRead) {
    const QString pictures = QStringLiteral("■information:画像データ");
    const QString music = QStringLiteral("■information:音楽の演奏データと音声ファイル");
    const QString ok = QStringLiteral("を正常にロードしました・・・");
    const QString failed = QStringLiteral("を読み込めませんでした・・・");
    const struct {
        const char* what;
        QStringList files;
        QString picturesLine, musicLine;
    } cases[] = {
        {"all three files", {"Gazou07.vlm", "Music07.vlm", "Koe07.vlm"}, pictures + ok, music + ok},
        {"no files", {}, pictures + failed, music + failed},
        {"no music list", {"Gazou07.vlm", "Koe07.vlm"}, pictures + ok, music + failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarts the fixture for each case, so the report is the one written at start-up for
        // that case's files.
        TearDown();
        SetUp();
        const std::pair<const char*, std::function<bool()>> writers[] = {
            {"Gazou07.vlm", [this] { return media::WriteGazouData(app()); }},
            {"Music07.vlm", [this] { return media::WriteMusicData(app()); }},
            {"Koe07.vlm", [this] { return core::writeKoeData(folder(), core::KoeData()); }},
        };
        for (const auto& [name, write] : writers) {
            QFile::remove(file(QString::fromLatin1(name))); // the folder outlives a restart
            if (c.files.contains(QString::fromLatin1(name))) {
                ASSERT_TRUE(write());
            }
        }
        // Creating the main form runs start-up, which writes the report lines read below.
        app().form<forms::VelmorineForm>();
        auto& chat = app().form<forms::ChatMonitorForm>();
        QStringList report;
        for (int i = 0; i < chat.ListCount(); ++i)
            report << chat.List(i);
        EXPECT_TRUE(report.contains(c.picturesLine)) << report.join(u'\n').toStdString();
        EXPECT_TRUE(report.contains(c.musicLine));
    }
}

} // namespace

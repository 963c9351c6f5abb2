// The generated program folder: every file the program opens is there, in the
// size and format the program expects.

#include <QFile>
#include <QImage>
#include <QSize>
#include <QStringDecoder>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every asset path is built on the program folder that the build passes in as
// VELMORINE_PROGRAM_DIR, so the tests read the generated files directly.
QString programFile(const QString &name) { return QStringLiteral(VELMORINE_PROGRAM_DIR "/") + name; }

QByteArray readAll(const QString &name) {
    QFile file(programFile(name));
    // A file that cannot be opened yields an empty array, which the size and emptiness assertions
    // of the callers then reject.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage loadBmp(const QString &name) { return QImage(programFile(name), "BMP"); }

const QStringList &frameNames() {
    // The list is built once, on first use; the lambda runs only on that first call.
    static const QStringList names = [] {
        QStringList out;
        const std::pair<const char *, std::pair<int, int>> sets[] = {
            {"mabataki", {0, 2}}, {"warau", {0, 5}},   {"uruuru", {1, 3}},    {"niko", {1, 1}}, {"syabe", {1, 3}},
            {"urei", {1, 3}},     {"kya", {1, 3}},     {"kyaa", {1, 3}},      {"kami", {1, 6}}, {"coffire", {0, 9}},
            {"honmiru", {1, 27}}, {"hondasu", {0, 4}}, {"hontoziru", {0, 2}}, {"gaan", {1, 2}}, {"meten", {1, 3}},
            {"niko", {21, 25}},   {"punpun", {1, 5}},
        };
        // Each stem runs through both ends of its range inclusive, so {"kami", {1, 6}} gives
        // kami1.bmp to kami6.bmp; summed over the table this gives the 91 names the first test
        // expects.
        for (const auto &[stem, range] : sets)
            for (int i = range.first; i <= range.second; ++i)
                out << QStringLiteral("%1%2.bmp").arg(QLatin1String(stem)).arg(i);
        return out;
    }();
    return names;
}

struct Sized {
    const char *name;
    QSize size;
};

// Everything besides the frames, with the size the program lays it out at.
const Sized kPictures[] = {
    {"start.bmp", {300, 180}}, {"back.bmp", {151, 171}}, {"epuron.bmp", {349, 351}}, {"tokei.bmp", {30, 30}},
    {"icon.png", {32, 32}},    {"icon.bmp", {32, 32}},   {"wakut.bmp", {190, 4}},    {"wakud.bmp", {190, 4}},
    {"wakul.bmp", {4, 171}},   {"wakur.bmp", {5, 179}},  {"bar1_0.bmp", {31, 7}},    {"bar1_1.bmp", {31, 7}},
    {"bar1_2.bmp", {31, 7}},   {"bar_0.bmp", {31, 30}},  {"bar_1.bmp", {31, 30}},    {"bar_2.bmp", {31, 30}},
    {"bar2_0.bmp", {31, 30}},  {"bar2_1.bmp", {31, 30}}, {"bar2_2.bmp", {31, 30}},   {"bar3_0.bmp", {31, 13}},
    {"bar3_1.bmp", {31, 13}},  {"bar3_2.bmp", {31, 13}}, {"bar5_0.bmp", {31, 30}},   {"bar5_1.bmp", {31, 30}},
    {"bar5_2.bmp", {31, 30}},  {"bar6_0.bmp", {31, 31}}, {"bar6_1.bmp", {31, 31}},   {"bar6_2.bmp", {31, 31}},
    {"LaunchFace.bmp", {100, 60}}, {"LaunchBin.bmp", {100, 60}}, {"LaunchBinBlue.bmp", {100, 60}},
    {"MemoWaku.bmp", {375, 5}},    {"MemoWakul.bmp", {5, 343}},  {"MemoWakur.bmp", {5, 343}},
    {"MemoWakud.bmp", {375, 5}},
};

// Whether a and b (same size) differ anywhere inside `box`, or anywhere outside it.
struct Difference {
    bool inside = false;
    bool outside = false;
};

// Walks the pixels of `a` only, so the caller must make sure `b` is the same size; a pixel at (50,
// 40) lies in the eyes box (44..107, 28..59) and sets `inside`.
Difference compare(const QImage &a, const QImage &b, const QRect &box) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) (box.contains(x, y) ? d.inside : d.outside) = true;
    return d;
}

} // namespace

TEST(Assets, FramesAreNinetyOneDistinctBmpsOfOneSize) {
    ASSERT_EQ(frameNames().size(), 91);
    std::vector<QImage> frames;
    for (const QString &name : frameNames()) {
        const QByteArray bytes = readAll(name);
        // More than 30 bytes guarantees that the two-byte bits-per-pixel field read at offset 28
        // lies inside the buffer.
        ASSERT_GT(bytes.size(), 30) << qPrintable(name);
        EXPECT_TRUE(bytes.startsWith("BM")) << qPrintable(name);
        // Offset 28 is where the BMP info header holds its bit count, so this demands 24-bit
        // uncompressed colour frames.
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24) << qPrintable(name) << " bits per pixel";
        const QImage image = QImage::fromData(bytes, "BMP");
        ASSERT_EQ(image.size(), QSize(151, 171)) << qPrintable(name);
        // All frames are converted to one format so that the pairwise comparison below compares
        // pixels alone.
        frames.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    // Every pair is checked once, which is 91 × 90 / 2 = 4095 comparisons, so that no two frames
    // are byte-for-byte the same picture.
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_NE(frames[i], frames[j]) << qPrintable(frameNames()[i]) << " == " << qPrintable(frameNames()[j]);
}

TEST(Assets, OnlyTheFeatureThatMovesChangesFromTheRestPose) {
    const QRect eyes(44, 28, 64, 32);
    const QRect mouth(66, 58, 20, 16);
    const std::pair<const char *, QRect> cases[] = {
        {"mabataki1.bmp", eyes}, {"mabataki2.bmp", eyes}, {"syabe1.bmp", mouth},
        {"syabe2.bmp", mouth},   {"syabe3.bmp", mouth},
    };
    // The first blink frame serves as the rest pose that every case is compared against.
    const QImage rest = loadBmp(QStringLiteral("mabataki0.bmp"));
    ASSERT_FALSE(rest.isNull());
    for (const auto &[name, box] : cases) {
        const QImage frame = loadBmp(QString::fromLatin1(name));
        ASSERT_EQ(frame.size(), rest.size()) << name;
        const Difference d = compare(rest, frame, box);
        EXPECT_TRUE(d.inside) << name << " looks just like the rest pose";
        // Any changed pixel outside the feature's box fails the case, so the blink and speech
        // frames may differ only in their own region.
        EXPECT_FALSE(d.outside) << name << " moved something besides its own feature";
    }
}

TEST(Assets, BackgroundPictureIsTheFramesPlainBackground) {
    const QImage back = loadBmp(QStringLiteral("back.bmp"));
    const QImage rest = loadBmp(QStringLiteral("mabataki0.bmp"));
    ASSERT_EQ(back.size(), rest.size());
    // The top-left pixel of the rest pose is taken as the background colour, and the background
    // picture must match it at every pixel.
    const QRgb paper = rest.pixel(0, 0);
    int others = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            others += back.pixel(x, y) != paper;
    EXPECT_EQ(others, 0);
}

TEST(Assets, PicturesHaveTheirSizes) {
    for (const Sized &picture : kPictures) {
        // No format is given, so Qt picks one from the file and the PNG entry loads too; a file
        // that fails to load is a null image, whose size cannot match.
        const QImage image(programFile(QString::fromLatin1(picture.name)));
        EXPECT_EQ(image.size(), picture.size) << picture.name;
    }
}

TEST(Assets, ButtonStatesLookDifferent) {
    // For each button the three state pictures with suffixes _0 to _2 must all differ from one
    // another.
    for (const char *stem : {"bar1", "bar", "bar2", "bar3", "bar5", "bar6"}) {
        QImage states[3];
        for (int i = 0; i < 3; ++i)
            states[i] = loadBmp(QStringLiteral("%1_%2.bmp").arg(QLatin1String(stem)).arg(i));
        EXPECT_NE(states[0], states[1]) << stem << " pressed";
        EXPECT_NE(states[0], states[2]) << stem << " active";
        EXPECT_NE(states[1], states[2]) << stem << " pressed vs active";
    }
}

TEST(Assets, ChimeIsAudiblePcmThatDiesAway) {
    const QByteArray wav = readAll(QStringLiteral("2216S010.WAV"));
    ASSERT_GT(wav.size(), 44);
    ASSERT_TRUE(wav.startsWith("RIFF"));
    ASSERT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
    // The RIFF size field counts everything after its own 8-byte header.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));

    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    qsizetype fmt = -1, data = -1;
    quint32 dataSize = 0;
    // Each chunk is an 8-byte header plus its size, padded to an even length; if several "data"
    // chunks were present, the last one would win.
    for (qsizetype at = 12; at + 8 <= wav.size(); at += 8 + u32(at + 4) + (u32(at + 4) & 1)) {
        if (wav.mid(at, 4) == "fmt ") fmt = at + 8;
        if (wav.mid(at, 4) == "data") {
            data = at + 8;
            dataSize = u32(at + 4);
        }
    }
    ASSERT_GE(fmt, 0);
    ASSERT_GE(data, 0);
    ASSERT_LE(data + qsizetype(dataSize), wav.size());
    EXPECT_EQ(u16(fmt), 1) << "PCM";
    EXPECT_EQ(u16(fmt + 2), 1) << "mono";
    const quint32 rate = u32(fmt + 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(u16(fmt + 14), 16) << "bits per sample";

    std::vector<int> samples;
    // The step of two bytes reads one 16-bit mono sample at a time, and an odd trailing byte is
    // ignored.
    for (quint32 i = 0; i + 1 < dataSize; i += 2)
        samples.push_back(qFromLittleEndian<qint16>(wav.constData() + data + i));
    // For example, 44100 data bytes at 22050 Hz give 22050 samples, which is 1.0 second.
    const double seconds = double(samples.size()) / rate;
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    for (int s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    // the chime rings out: its last tenth is far quieter than its loudest moment
    int tailPeak = 0;
    // For 22050 samples the tail starts at index 19845, and its peak must stay under a fifth of
    // the overall peak.
    for (size_t i = samples.size() * 9 / 10; i < samples.size(); ++i)
        tailPeak = std::max(tailPeak, std::abs(samples[i]));
    EXPECT_LT(tailPeak, peak / 5);
}

TEST(Assets, ManualIsUtf8Html) {
    const QByteArray html = readAll(QStringLiteral("ReadMe110.htm"));
    ASSERT_FALSE(html.isEmpty());
    // The charset tag is searched in the raw bytes, so it must appear exactly as written here.
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(html);
    // The error flag is checked after the whole buffer has been decoded, so any invalid UTF-8
    // anywhere in the file fails the test.
    EXPECT_FALSE(utf8.hasError());
    // The manual has to name each of these data files.
    for (const char *file : {"User07.vlm", "Koe07.vlm", "chat.vlm", "Dic.vlm", "sch.vlm", "schtime.vlm", "Memo07A.vlm",
                             "Memo07G.vlm", "Launcher.vlm", "Gazou07.vlm", "Music07.vlm"})
        EXPECT_TRUE(text.contains(QLatin1String(file))) << file;
}

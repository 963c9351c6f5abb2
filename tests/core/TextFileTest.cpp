#include "core/Cp932.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray b;
    for (unsigned char c : list)
        b += static_cast<char>(c);
    return b;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Cp932Case {
    const char* name;
    QByteArray cp932;
    const char16_t* text;
};
void PrintTo(const Cp932Case& c, std::ostream* os) { *os << c.name; }

class Cp932Cases : public ::testing::TestWithParam<Cp932Case> {};

// The code page's own mapping, not plain Shift_JIS: 0x8160 is U+FF5E, not the wave dash U+301C.
TEST_P(Cp932Cases, DecodesAsWindowsDid) {
    const auto& c = GetParam();
    EXPECT_EQ(core::decodeCp932(c.cp932), QString::fromUtf16(c.text));
    // None of these is valid UTF-8, so a file holding them is read as CP932.
    EXPECT_EQ(core::decodeFileText(c.cp932 + "\r\n"), QString::fromUtf16(c.text) + QStringLiteral("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Legacy, Cp932Cases,
    ::testing::Values(Cp932Case{"Hiragana", bytes({0x82, 0xDD, 0x82, 0xE9, 0x82, 0xCB}), u"みるね"},
                      Cp932Case{"FullWidthTilde", bytes({0x81, 0x60}), u"\uFF5E"},
                      Cp932Case{"FullWidthBackslash", bytes({0x81, 0x5F}), u"\uFF3C"},
                      Cp932Case{"FullWidthMinus", bytes({0x81, 0x7C}), u"\uFF0D"},
                      Cp932Case{"HalfWidthKana", bytes({0xB1}), u"\uFF71"},
                      Cp932Case{"NecCircledDigit", bytes({0x87, 0x40}), u"\u2460"},
                      Cp932Case{"QuotedRecord", bytes({'"', 0x83, 0x7E, 0x83, 0x8B, 0x83, 0x6C, '"', ',', '1'}),
                                u"\"ミルネ\",1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFile, EachLineIsUtf8OrCp932OnItsOwn) {
    const QByteArray mixed = QStringLiteral("\"みるね～\"\r\n").toUtf8() +
                             bytes({'"', 0x82, 0xDD, 0x81, 0x60, '"', '\n'}) + QStringLiteral("ｱ\r").toUtf8() +
                             bytes({0xB1});
    EXPECT_EQ(core::decodeFileText(mixed), QStringLiteral("\"みるね～\"\r\n\"み～\"\nｱ\rｱ"));
}

TEST(TextFile, LeadingByteOrderMarkIsDropped) {
    EXPECT_EQ(core::decodeFileText(QByteArray("\xEF\xBB\xBF\"a\",1\r\n")), QStringLiteral("\"a\",1\r\n"));
    // Also when a later line forces the line-by-line path.
    EXPECT_EQ(core::decodeFileText(QByteArray("\xEF\xBB\xBF"
                                              "a\r\n\xB1")),
              QStringLiteral("a\r\nｱ"));
}

// A NUL byte is no text: it is told, and left out, so that what is written back from the text
// reads whole; in a line of UTF-8 or of CP932 alike.
TEST(TextFile, ANulByteIsToldAndLeftOut) {
    for (const QByteArray& file : {QByteArray("\"a\0\0b\",1\r\n", 11),
                                   QByteArray("\"\x82\xDD\0\",1\r\n", 10)}) {
        core::TextFlaws flaws;
        const QString text = core::decodeFileText(file, &flaws);
        EXPECT_TRUE(flaws.nulBytes);
        EXPECT_FALSE(text.contains(QChar(0)));
        EXPECT_TRUE(text == QStringLiteral("\"ab\",1\r\n") || text == QStringLiteral("\"み\",1\r\n"));
        core::TextFlaws again;
        core::decodeFileText(text.toUtf8(), &again);
        EXPECT_FALSE(again.any());
    }
}

TEST(TextFile, WrittenInUtf8AndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.vlm"));
    const QString text = QStringLiteral("\"～ｱ＼－みるね\"\r\n");
    ASSERT_TRUE(core::writeTextFileAtomically(path, text));
    EXPECT_EQ(fileBytes(path), text.toUtf8());
    EXPECT_TRUE(fileBytes(path).contains(bytes({0xEF, 0xBD, 0x9E}))); // ～ as UTF-8, no code page in between
    EXPECT_EQ(core::readTextFile(path), text);
    // A rewrite replaces the file whole.
    ASSERT_TRUE(core::writeTextFileAtomically(path, QStringLiteral("x")));
    EXPECT_EQ(core::readTextFile(path), QStringLiteral("x"));
}

TEST(TextFile, AppendGrowsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    ASSERT_TRUE(core::appendText(path, QStringLiteral("みる\r\n")));
    ASSERT_TRUE(core::appendText(path, QStringLiteral("ね\r\n")));
    EXPECT_EQ(fileBytes(path), QStringLiteral("みる\r\nね\r\n").toUtf8());
}

TEST(TextFile, MissingOrUnwritableFails) {
    QTemporaryDir dir;
    EXPECT_EQ(core::readTextFile(dir.filePath(QStringLiteral("none.vlm"))), std::nullopt);
    // A "folder" that is a plain file cannot hold anything, whoever runs the test.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(core::writeTextFileAtomically(notAFolder, QStringLiteral("x")));
    EXPECT_FALSE(core::writeTextFileAtomically(notAFolder + QStringLiteral("/t.vlm"), QStringLiteral("y")));
    EXPECT_FALSE(core::appendText(notAFolder + QStringLiteral("/t.log"), QStringLiteral("y")));
}

// Each line on its own, the plain way: what a file read whole must give.
QString decodedLineByLine(const QByteArray& bytes) {
    QByteArrayView body = bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    QString text;
    for (qsizetype from = 0; from < body.size();) {
        qsizetype to = from;
        while (to < body.size() && body[to] != '\r' && body[to] != '\n')
            ++to;
        if (to < body.size() && body[to] == '\r') ++to;
        if (to < body.size() && body[to] == '\n') ++to;
        const QByteArrayView line = body.sliced(from, to - from);
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString asUtf8 = utf8(line);
        text += utf8.hasError() ? core::decodeCp932(line) : asUtf8;
        from = to;
    }
    return text;
}

// Files in CP932, in UTF-8, and mixed after appends or hand edits, with the lines that trip a
// decoder that reads runs of lines at once: plain ASCII between the two kinds, a CP932 line cut
// after a lead byte, a byte order mark opening a later line, bare CR line ends, and the bytes
// where CP932 and ASCII might part (backslash, tilde, DEL).
TEST(TextFile, AFileReadWholeDecodesEachLineAsItWouldAlone) {
    const std::vector<QByteArray> lines = {
        QByteArray("input=abc\r\n"),
        QByteArray("\\~\x7f|\r\n"),
        QByteArray("\r\n"),
        QByteArray("output1=") + bytes({0x82, 0xDD, 0x82, 0xE9, 0x82, 0xCB}) + "\r\n",
        bytes({0x83, 0x7E, 0x82}) + "\r\n",
        bytes({0x82}) + "\n",
        bytes({0xB1, 0x5C, 0x81, 0x60}) + "\r",
        QStringLiteral("みるね～\r\n").toUtf8(),
        QStringLiteral("\uFEFFｱ\n").toUtf8(),
        QByteArray("\xEF\xBB\xBFx\r\n"),
        QByteArray("a long plain line, the DEL at its end \x7f\r\n"),
        QByteArray("category=a long plain line before one that is not ") + bytes({0x82, 0xDD}) + "\r\n",
    };
    std::mt19937 random(932);
    for (int round = 0; round < 200; ++round) {
        QByteArray file = round % 4 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const int count = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k)
            file += lines[random() % lines.size()];
        if (round % 3 == 0) file.chop(1); // the last line without its end, or cut inside
        ASSERT_EQ(core::decodeFileText(file), decodedLineByLine(file)) << file.toHex().toStdString();
    }
}

// Read in pieces of any size, a file gives the text it gives read whole, and each piece holds
// whole lines, whatever their ends.
TEST(TextFile, AFileReadInPiecesGivesItsTextInWholeLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    const QByteArray file = QByteArray("\xEF\xBB\xBF") + "input=a\r\n" + bytes({0x82, 0xDD, 0x82, 0xE9}) + "\r\n" +
                            QStringLiteral("みるね\r\n").toUtf8() + "old\rmac\r" + bytes({0xB1}) + "\n\nlast";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    for (const qsizetype size : {1, 2, 3, 5, 8, 13, 1 << 20}) {
        QString joined;
        const bool read = core::readTextFileInPieces(path, [&](QStringView piece) {
            const bool last = joined.size() + piece.size() == core::decodeFileText(file).size();
            EXPECT_TRUE(last || piece.endsWith(u'\n') || piece.endsWith(u'\r')) << piece.toString().toStdString();
            joined += piece;
        }, size);
        EXPECT_TRUE(read);
        EXPECT_EQ(joined, core::decodeFileText(file)) << size;
    }
    EXPECT_FALSE(core::readTextFileInPieces(dir.filePath(QStringLiteral("none.vlm")), [](QStringView) {}));
}

// Decoded in bulk (plain ASCII eight bytes at a time, in place), old text gives what the one
// CP932 decoding gives one character at a time.
TEST(TextFile, Cp932InBulkDecodesAsCharacterByCharacter) {
    const auto oneByOne = [](const QByteArray& b) {
        const auto isLead = [](unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); };
        const auto isTrail = [](unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; };
        QString text;
        for (qsizetype i = 0; i < b.size(); ++i) {
            const auto c = static_cast<unsigned char>(b[i]);
            const bool pair = isLead(c) && i + 1 < b.size() && isTrail(static_cast<unsigned char>(b[i + 1]));
            text += core::decodeCp932(QByteArrayView(b).sliced(i, pair ? 2 : 1));
            if (pair) ++i;
        }
        return text;
    };
    QByteArray all;
    for (int lead = 0; lead < 0x100; ++lead) {
        all += static_cast<char>(lead);
        all += '\n';
        for (int trail = 0x30; trail < 0x100; ++trail)
            all += bytes({static_cast<unsigned char>(lead), static_cast<unsigned char>(trail), '\n'});
    }
    ASSERT_EQ(core::decodeCp932(all), oneByOne(all));
    const QByteArray clean = QStringEncoder("windows-31j")(QStringLiteral("みるねの辞書～ｱｲｳ①\\abc\r\n").repeated(50));
    EXPECT_EQ(core::decodeCp932(clean), QStringLiteral("みるねの辞書～ｱｲｳ①\\abc\r\n").repeated(50));
    std::mt19937 random(31);
    for (int round = 0; round < 300; ++round) {
        QByteArray b;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            const unsigned r = random() % 10;
            if (r < 5) {
                b += clean.mid(static_cast<qsizetype>(random() % 20) * 2, 2);
            } else if (r < 7) {
                b += QByteArray("output1=plain words run long ").left(static_cast<qsizetype>(random() % 30));
            } else {
                b += static_cast<char>(random() % 0x100);
            }
        }
        ASSERT_EQ(core::decodeCp932(b), oneByOne(b)) << b.toHex().toStdString();
    }
}

} // namespace

#include "core/Cp932.h"
#include "core/TextFile.h"

#include <QString>

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// glibc's own answer for a byte sequence: the text, or nullopt when it calls it invalid.
std::optional<QString> glibc(QByteArrayView bytes) {
    const iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    QByteArray in(bytes.data(), bytes.size());
    char16_t out[8] = {};
    char* inPtr = in.data();
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = static_cast<size_t>(in.size());
    size_t outLeft = sizeof(out);
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    return QString::fromUtf16(out, static_cast<qsizetype>((sizeof(out) - outLeft) / sizeof(char16_t)));
}

// The bytes where one decoding is chosen apart from glibc's table.
TEST(Cp932, ChosenBytes) {
    const std::pair<unsigned char, char16_t> cases[] = {
        {0x1A, 0x1A}, {0x1C, 0x1C}, {0x7F, 0x7F}, {0x80, 0xFFFD}, {0xA0, 0xFFFD},
        {0xFD, 0xFFFD}, {0xFE, 0xFFFD}, {0xFF, 0xFFFD},
    };
    for (const auto& [byte, decoded] : cases) {
        const QByteArray b(1, static_cast<char>(byte));
        SCOPED_TRACE(byte);
        EXPECT_EQ(core::decodeCp932(b), QString(QChar(decoded)));
        // A single old text and a line of a file decode alike.
        EXPECT_EQ(core::decodeFileText(b + "\r\n"), QString(QChar(decoded)) + QStringLiteral("\r\n"));
    }
}

// Plain ASCII is itself in glibc's table, so it reads alike in UTF-8 and in CP932: the decoding
// keeps every such byte as it is, and a file's ASCII lines need no look of their own.
TEST(Cp932, PlainAsciiIsItselfInGlibcAndHere) {
    ASSERT_TRUE(glibc("A").has_value()) << "no CP932 table in this C library";
    for (int b = 0; b < 0x80; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        const QString itself(QChar(static_cast<char16_t>(b)));
        EXPECT_EQ(glibc(one), std::optional<QString>(itself)) << b;
        EXPECT_EQ(core::decodeCp932(one), itself) << b;
    }
}

// Every other byte and every pair as glibc decodes it; what glibc refuses is one U+FFFD.
TEST(Cp932, EveryByteAndPairAsGlibc) {
    ASSERT_TRUE(glibc("A").has_value()) << "no CP932 table in this C library";
    int compared = 0;
    for (int b = 0; b < 0x100; ++b) {
        if (b == 0x1A || b == 0x1C || b == 0x7F || (b >= 0x81 && b <= 0x9F) || b >= 0xE0 || b == 0x80 || b == 0xA0)
            continue;
        const QByteArray one(1, static_cast<char>(b));
        EXPECT_EQ(core::decodeCp932(one), glibc(one).value_or(QStringLiteral("\uFFFD"))) << b;
        ++compared;
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QByteArrayView bytes(pair, 2);
            const QString want = glibc(bytes).value_or(QStringLiteral("\uFFFD"));
            const QString got = core::decodeCp932(bytes);
            if (got != want) ADD_FAILURE() << std::hex << lead << ' ' << trail;
            ++compared;
        }
    }
    EXPECT_GT(compared, 11000);
}

// A pair cut short decodes its lead byte as U+FFFD and never swallows what follows.
TEST(Cp932, CutPairs) {
    const std::pair<QByteArray, const char16_t*> cases[] = {
        {QByteArray("\x82"), u"\uFFFD"},
        {QByteArray("\x82\r\n"), u"\uFFFD\r\n"},
        {QByteArray("\x82\"x\""), u"\uFFFD\"x\""},
        {QByteArray("\x85\x40"), u"\uFFFD"}, // a pair the code page leaves empty
        {QByteArray("\x82\xA0\x82\xA2"), u"あい"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(core::decodeCp932(bytes), QString::fromUtf16(text)) << bytes.toHex().toStdString();
}

TEST(Cp932, CodesOfCharacters) {
    EXPECT_EQ(core::cp932Code(u'亜'), 0x889F);
    EXPECT_EQ(core::cp932Code(u'黑'), 0xFC4B);
    EXPECT_EQ(core::cp932Code(u'A'), 0x41);
    EXPECT_EQ(core::cp932Code(u'～'), 0x8160);
    EXPECT_EQ(core::cp932Code(u'∵'), 0x81E6); // not its NEC or IBM duplicate
    EXPECT_EQ(core::cp932Code(u'한'), 0);
}

} // namespace

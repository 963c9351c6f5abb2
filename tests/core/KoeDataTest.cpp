/*
 * Checks the voice list kept as Koe07.vlm in a folder: readKoeData fills a KoeData from the file's
 * one record, and writeKoeData writes one. The tests cover empty fields, the exact bytes written
 * and read back, a missing file, and voice numbers outside the list.
 */
#include "core/KoeData.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

namespace core {
// Lets gtest print a KoeData through formatKoeData when EXPECT_EQ on two of them fails; it sits in
// namespace core so argument-dependent lookup finds it.
void PrintTo(const KoeData& d, std::ostream* os) { *os << formatKoeData(d).toStdString(); }
} // namespace core

namespace {

using core::KoeData;

// The non-ASCII folder name shows whether a path comes back unchanged through the file's encoding.
QString voicePath(int k) { return QStringLiteral("/home/u/声/koe%1.wav").arg(k); }

// A list with every voice registered except `emptyVoice`, whose field is left empty.
QByteArray listWithout(int emptyVoice) {
    QStringList fields;
    for (int k = 1; k <= KoeData::VoiceCount; ++k)
        fields << (k == emptyVoice ? QString() : u'"' + voicePath(k) + u'"');
    return (fields.join(u',') + QStringLiteral("\r\n")).toUtf8();
}

class KoeDataFile : public ::testing::TestWithParam<int> {
protected:
    void putFile(const QByteArray& bytes) const {
        QFile f(dir.filePath(QStringLiteral("Koe07.vlm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_P(KoeDataFile, EmptyFieldLeavesThatVoiceEmpty) {
    const int empty = GetParam();
    putFile(listWithout(empty));
    KoeData d;
    // Both ends are set beforehand, so the test shows that the read overwrites them and that an
    // empty field clears the old value.
    d.W1 = core::Value(QStringLiteral("old"));
    d.W24 = QStringLiteral("old");
    ASSERT_TRUE(core::readKoeData(dir.path(), d));
    for (int k = 1; k <= KoeData::VoiceCount; ++k) {
        EXPECT_EQ(d.path(k), k == empty ? QString() : voicePath(k)) << k;
    }
    // An empty field is the empty value, not a text that happens to be empty.
    EXPECT_EQ(d.W1.isEmpty(), empty == 1);
}

INSTANTIATE_TEST_SUITE_P(Voices, KoeDataFile, ::testing::Values(1, 2, 12, 23, 24),
                         [](const ::testing::TestParamInfo<int>& info) { return "W" + std::to_string(info.param); });

TEST(KoeData, WrittenListReadsBackAndIsOneRecord) {
    QTemporaryDir dir;
    KoeData written;
    written.W2 = core::Value(voicePath(2));
    written.W23 = core::Value(QStringLiteral("C:\\ﾐﾙﾈ\\a,b.wav"));
    ASSERT_TRUE(core::writeKoeData(dir.path(), written));

    QFile f(dir.filePath(QStringLiteral("Koe07.vlm")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Voices 3 to 22 are empty values written bare, so 21 commas follow voice 2 before voice 23
    // starts; the comma inside voice 23's quoted path stays part of that field.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), u',' + (u'"' + voicePath(2) + u'"') + QString(20, u',') +
                                                  QStringLiteral(",\"C:\\ﾐﾙﾈ\\a,b.wav\",\"\"\r\n"));
    KoeData read;
    ASSERT_TRUE(core::readKoeData(dir.path(), read));
    EXPECT_EQ(read, written);
}

TEST(KoeData, MissingListAndVoiceNumbersOutOfRange) {
    QTemporaryDir dir;
    KoeData d;
    d.W24 = QStringLiteral("kept");
    // With no file the read fails and leaves the earlier contents as they were.
    EXPECT_FALSE(core::readKoeData(dir.path(), d));
    EXPECT_EQ(d.path(24), QStringLiteral("kept"));
    EXPECT_EQ(d.path(0), QString());
    EXPECT_EQ(d.path(25), QString());
}

} // namespace

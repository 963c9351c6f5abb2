#include "chatbot/Dictionary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

using chatbot::DicEntry;
using chatbot::Dictionary;

DicEntry entry(const QString& key, std::initializer_list<const char16_t*> outputs = {}) {
    DicEntry e;
    e.input = key;
    size_t k = 0;
    for (const char16_t* o : outputs) e.output[k++] = QString::fromUtf16(o);
    e.anime = QStringLiteral("actNiko1");
    e.voice = QStringLiteral("voiceHai");
    return e;
}

QString file(std::initializer_list<DicEntry> entries) {
    QString out;
    for (const DicEntry& e : entries) out += Dictionary::format(e);
    return out;
}

TEST(Dictionary, ReadsEveryFieldOfARecord) {
    DicEntry e = entry(QStringLiteral("ケーキ"), {u"おいしいですよね", u"甘いもの大好き"});
    e.list[0] = QStringLiteral("プリン");
    e.category = QStringLiteral("c");
    e.time = QStringLiteral("t");
    e.option = QStringLiteral("o");
    e.memory = QStringLiteral("m");
    Dictionary d;
    d.parse(file({e}));
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(d.entry(1), e);
    EXPECT_EQ(d.entry(0), DicEntry{});
    EXPECT_EQ(d.entry(99), DicEntry{}); // outside the table: the empty entry, never a crash
}

TEST(Dictionary, TheLastRecordWhoseKeyOccursWins) {
    Dictionary d;
    d.parse(file({entry(QStringLiteral("猫")), entry(QStringLiteral("天気")), entry(QStringLiteral("猫が好き")),
                  entry(QStringLiteral("好き")), entry(QStringLiteral("犬"))}));
    const std::pair<const char16_t*, int> cases[] = {
        {u"猫が好きです", 4}, // keys 1, 3 and 4 occur: the last wins, whatever their length
        {u"猫です", 1},
        {u"いい天気", 2},
        {u"ねこ", 0},      // no key
        {u"", 0},           // an empty text matches nothing
        {u"ＡＢＣ犬", 5},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(d.search(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();
}

TEST(Dictionary, AnEmptyKeyMatchesEveryTextAndCaseAndWidthMatter) {
    Dictionary d;
    d.parse(file({entry(QStringLiteral("abc")), entry(QString()), entry(QStringLiteral("ｱｲ"))}));
    EXPECT_EQ(d.search(QStringLiteral("xyz")), 2);
    EXPECT_EQ(d.search(QStringLiteral("ABC")), 2);
    EXPECT_EQ(d.search(QStringLiteral("アイ")), 2);
    EXPECT_EQ(d.search(QStringLiteral("ｱｲ")), 3);
    EXPECT_EQ(d.search(QString()), 0);
}

TEST(Dictionary, ARecordWithoutItsMarkerOverwritesTheOneBefore) {
    QString text = file({entry(QStringLiteral("一")), entry(QStringLiteral("二"))});
    text.replace(text.lastIndexOf(QStringLiteral("[Dic]")), 5, QStringLiteral("[dic]"));
    Dictionary d;
    d.parse(text);
    EXPECT_EQ(d.count(), 1);
    EXPECT_EQ(d.entry(1).input, QStringLiteral("二"));
    EXPECT_EQ(d.search(QStringLiteral("一")), 1); // the first key was seen at index 1 too
}

TEST(Dictionary, ATruncatedFileKeepsItsWholeRecordsAndShortLinesAreEmptyValues) {
    QString text = file({entry(QStringLiteral("一")), entry(QStringLiteral("二"))});
    text.chop(30);
    text.replace(QStringLiteral("anime=actNiko1"), QStringLiteral("an"));
    Dictionary d;
    d.parse(text);
    EXPECT_EQ(d.count(), 1);
    EXPECT_TRUE(d.entry(1).anime.isEmpty());
}

TEST(Dictionary, MissingFileIsEmptyAndAChangedFileIsReadAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    Dictionary d;
    EXPECT_FALSE(d.load(path));
    EXPECT_EQ(d.count(), 0);
    EXPECT_EQ(d.search(QStringLiteral("何か")), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file({entry(QStringLiteral("何"))}).toUtf8());
    f.close();
    EXPECT_TRUE(d.load(path));
    EXPECT_EQ(d.search(QStringLiteral("何か")), 1);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(file({entry(QStringLiteral("か"))}).toUtf8());
    f.close();
    EXPECT_TRUE(d.load(path));
    EXPECT_EQ(d.search(QStringLiteral("何か")), 2);
}

TEST(Dictionary, OlderCp932FilesAreRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray bytes = QByteArray("[Dic]\r\ninput=") + QByteArray::fromHex("944c") + "\r\n"; // 猫 in CP932
    for (int k = 1; k <= 5; ++k) bytes += "output" + QByteArray::number(k) + "=\r\n";
    for (int k = 1; k <= 5; ++k) bytes += "list" + QByteArray::number(k) + "=\r\n";
    bytes += "anime=\r\nvoice=\r\ncategory=\r\ntime=\r\noption=\r\nmemory=\r\n";
    f.write(bytes);
    f.close();
    Dictionary d;
    d.load(path);
    EXPECT_EQ(d.entry(1).input, QStringLiteral("猫"));
}

TEST(Dictionary, BothSearchStrategiesAgree) {
    // Few keys: the text is scanned key by key; many keys: the text's pieces are looked up.
    Dictionary small, large;
    std::vector<DicEntry> many;
    QString text;
    for (int i = 0; i < 3000; ++i) text += Dictionary::format(entry(QStringLiteral("語%1").arg(i)));
    large.parse(text);
    small.parse(file({entry(QStringLiteral("語12")), entry(QStringLiteral("語1"))}));
    EXPECT_EQ(large.search(QStringLiteral("語12です")), 13);  // "語1" at 2 and "語12" at 13
    EXPECT_EQ(small.search(QStringLiteral("語12です")), 2);
    EXPECT_EQ(large.search(QStringLiteral("語2999と語5")), 3000);
}

// The search against its plain meaning, on keys that share prefixes and suffixes, that nest
// inside each other, repeat, run long, or hold characters outside the basic plane.
TEST(Dictionary, SearchFindsWhatScanningEveryKeyFinds) {
    std::mt19937 random(20261212);
    const QString alphabet = QStringLiteral("あいうえおabＡ") + QString::fromUtf16(u"\U0001F600\U0001F601");
    const auto piece = [&](int length) {
        QString s;
        while (s.size() < length)
            s += alphabet[static_cast<qsizetype>(random() % static_cast<unsigned>(alphabet.size()))];
        return s;
    };
    std::vector<QString> keys;
    QString text;
    for (int i = 0; i < 400; ++i) {
        const int length = i % 50 == 0 ? 150 + static_cast<int>(random() % 100) : 1 + static_cast<int>(random() % 6);
        keys.push_back(i % 7 == 3 && i > 0 ? keys[random() % keys.size()] : piece(length));
        text += Dictionary::format(entry(keys.back()));
    }
    Dictionary d;
    d.parse(text);
    ASSERT_EQ(d.count(), 400);
    const auto scan = [&](const QString& sentence) {
        int best = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (sentence.contains(keys[i])) best = static_cast<int>(i) + 1;
        return best;
    };
    for (int t = 0; t < 300; ++t) {
        QString sentence = piece(1 + static_cast<int>(random() % 40));
        // Now and then a long key inside, with a character of a pair cut off around it.
        if (t % 3 == 0) sentence += keys[static_cast<size_t>(50 * (random() % 8))];
        if (t % 5 == 0) sentence = sentence.mid(1) + piece(3);
        ASSERT_EQ(d.search(sentence), scan(sentence)) << sentence.toStdString();
    }
}

// A text as long as a chat line may be, with a key as long as a sentence taught: found at
// the end, in the middle, or missed by one character.
TEST(Dictionary, LongKeysAndLongSentences) {
    const QString longKey = QString(199, u'あ') + u'い';
    Dictionary d;
    d.parse(file({entry(QStringLiteral("ああ")), entry(longKey), entry(QStringLiteral("うえ"))}));
    const std::pair<QString, int> cases[] = {
        {QString(500, u'あ'), 1},
        {QString(300, u'あ') + u'い' + QString(200, u'う'), 2},
        {QString(300, u'あ') + u'い' + QString(200, u'う') + u'え', 3},
        {QString(198, u'あ') + u'い', 1},
        {QString(500, u'お'), 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(d.search(text), expected) << text.size();
}

// A file larger than one piece of reading: its records run across the pieces, read as from
// the text whole.
TEST(Dictionary, ALargeFileReadsAsItsWholeText) {
    QString text;
    for (int i = 0; i < 9000; ++i) {
        DicEntry e = entry(QStringLiteral("話題%1").arg(i), {u"それはいいですね", u"ふむふむ"});
        e.list[2] = QString(i % 13, u'ね');
        e.memory = QStringLiteral("m%1").arg(i);
        text += Dictionary::format(e);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_GT(f.write(text.toUtf8()), 2 << 20);
    f.close();
    Dictionary fromFile, fromText;
    ASSERT_TRUE(fromFile.load(path));
    fromText.parse(text);
    ASSERT_EQ(fromFile.count(), 9000);
    for (int i = 0; i <= 9001; ++i)
        ASSERT_EQ(fromFile.entry(i), fromText.entry(i)) << i;
    EXPECT_EQ(fromFile.search(QStringLiteral("話題8999と話題12")), 9000);

    // Read ahead on a worker: whatever is asked first waits for the table.
    Dictionary ahead, again;
    ahead.takeAhead(Dictionary::readAhead(path));
    EXPECT_EQ(ahead.search(QStringLiteral("話題8999と話題12")), 9000);
    again.takeAhead(Dictionary::readAhead(path));
    EXPECT_EQ(again.count(), 9000);
    EXPECT_TRUE(again.load(path)); // the file read ahead is not read again, and was read well
    EXPECT_EQ(again.entry(9000), fromText.entry(9000));
}

// A start reports the records counted from the file's bytes before the table is read: the
// count is the one the read gives, whatever shape the file is in.
TEST(Dictionary, TheCountFromTheBytesIsTheCountOfTheTableRead) {
    const QByteArray two = file({entry(QStringLiteral("一")), entry(QStringLiteral("二"))}).toUtf8();
    QByteArray unmarked = two;
    unmarked.replace(unmarked.lastIndexOf("[Dic]"), 5, "[dic]");
    QByteArray cp932 = QByteArray("[Dic]\r\ninput=") + QByteArray::fromHex("944c") + "\r\n";
    for (int k = 0; k < 16; ++k) cp932 += "x=\r\n";
    QByteArray big;
    for (int i = 0; i < 12000; ++i) big += file({entry(QStringLiteral("話題%1").arg(i))}).toUtf8();
    // The second record's marker read half in one read of 1 MiB and half in the next.
    const QByteArray shortFirst = file({entry(QString())}).toUtf8();
    const QByteArray straddling =
        file({entry(QString((1 << 20) - 2 - shortFirst.size(), u'a'))}).toUtf8() + file({entry(QStringLiteral("二"))}).toUtf8();
    const std::pair<const char*, QByteArray> cases[] = {
        {"a marker across two reads", straddling},
        {"two records", two},
        {"line feeds only", QByteArray(two).replace("\r\n", "\n")},
        {"carriage returns only", QByteArray(two).replace("\r\n", "\r")},
        {"a byte order mark", "\xEF\xBB\xBF" + two},
        {"an unmarked record", unmarked},
        {"a record cut short by a marker", two.left(two.indexOf("list2=")) + two},
        {"a last record cut short", two.chopped(30)},
        {"a last line without its end", two.chopped(2)},
        {"a marker alone at the end", two + "[Dic]"},
        {"a marker with spaces is a value", QByteArray(two).replace("[Dic]", "[Dic] ")},
        {"cp932", cp932 + two},
        {"empty lines between", "\r\n\r\n" + two},
        {"empty", ""},
        {"more than one read of 1 MiB", big},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dic.vlm"));
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        Dictionary d;
        const bool read = d.load(path);
        const Dictionary::RecordCount counted = Dictionary::countAhead(path).get();
        EXPECT_EQ(counted.read, read);
        EXPECT_EQ(counted.records, d.count());
        EXPECT_EQ(counted.size, bytes.size());
    }
    QFile::remove(path);
    EXPECT_FALSE(Dictionary::countRecords(path).read);
    EXPECT_EQ(Dictionary::countRecords(path).records, 0);
}

} // namespace

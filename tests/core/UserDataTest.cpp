#include "core/FileLimits.h"
#include "core/UserData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace core {
// Failure messages show the record as it would be written.
void PrintTo(const UserData& d, std::ostream* os) { *os << formatUserData(d).toStdString(); }
} // namespace core

namespace {

using core::UserData;
using core::Value;

class UserDataFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("User07.vlm")); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void putFile(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

// Values in every field that differ from what a fresh record holds.
UserData someone() {
    UserData d;
    d.UserName = Value(QStringLiteral("山田"));
    d.UserAfterName = QStringLiteral("さん");
    d.MemoOpenAtStart = Value(1);
    d.MemoPageNo = 6;
    d.SkdlAskAtStart = 1;
    d.MirunenoKigen = -250;
    d.TunenitemaeFrag = 1;
    d.GamenLeft = 9000;
    d.GamenHeight = -150;
    d.FSize = 11;
    d.FColor = QStringLiteral("16711680");
    d.FStyleBold = QStringLiteral("True");
    d.FStyleItalic = QStringLiteral("False");
    d.FName = QStringLiteral("ＭＳ Ｐゴシック");
    d.WeekPlanAnswer = Value(QStringLiteral("旅行"));
    d.MoodAnswer = Value(QStringLiteral("元気"));
    d.RoomAnswer = Value(QStringLiteral("きれい"));
    d.SnackAnswer = Value(QStringLiteral("ケーキ"));
    d.Reserved19 = Value(QStringLiteral("r"));
    d.Reserved20 = Value(-7);
    d.Reserved21 = Value(QStringLiteral("q"));
    d.Reserved22 = Value(QStringLiteral("a,b"));
    d.Reserved23 = Value(3);
    d.Reserved24 = Value(QStringLiteral("z"));
    d.Reserved25 = 12;
    d.ShoutAnswer = Value(QStringLiteral("わー"));
    d.HealthAnswer = QStringLiteral("良い");
    d.ChimeFrag = 1;
    d.TotalExperience = 123456;
    d.KidouCount = 42;
    return d;
}

TEST_F(UserDataFile, FirstStartRecord) {
    ASSERT_TRUE(core::writeUserData(dir.path(), UserData()));
    EXPECT_EQ(fileBytes(), QByteArray(",\"\",,0,0,0,0,0,0,0,\"\",\"\",\"\",\"\",,,,,,,,,,,0,,\"\",0,0,0\r\n"));
}

TEST_F(UserDataFile, ReadReplacesEveryField) {
    ASSERT_TRUE(core::writeUserData(dir.path() + u'/', someone()));
    UserData read;
    read.KidouCount = 1;
    EXPECT_TRUE(core::readUserData(dir.path(), read));
    EXPECT_EQ(read, someone());
}

struct RoundTripCase {
    const char* name;
    std::function<void(UserData&)> change;
    std::function<void(UserData&)> expectedAfterRead; // how the read differs from what was written
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class UserDataRoundTrip : public UserDataFile, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(UserDataRoundTrip, ComesBackAsWritten) {
    UserData written = someone();
    GetParam().change(written);
    ASSERT_TRUE(core::writeUserData(dir.path(), written));
    UserData read;
    ASSERT_TRUE(core::readUserData(dir.path(), read));
    UserData expected = written;
    if (GetParam().expectedAfterRead) GetParam().expectedAfterRead(expected);
    EXPECT_EQ(read, expected);
}

const RoundTripCase roundTrips[] = {
    {"NameWithComma", [](UserData& d) { d.UserName = Value(QStringLiteral("Smith, John")); }, {}},
    {"NegativeMood", [](UserData& d) { d.MirunenoKigen = -1000; }, {}},
    {"ExtremeIntegers",
     [](UserData& d) {
         d.GamenLeft = -32768;
         d.KidouCount = 32767;
         d.TotalExperience = -2147483647 - 1;
     },
     {}},
    {"EmptyAndTextAndNumberValues",
     [](UserData& d) {
         d.UserName = Value(QString());
         d.WeekPlanAnswer = Value();
         d.MoodAnswer = Value(5);
     },
     {}},
    {"WaveAndHalfWidthKana", [](UserData& d) { d.UserName = Value(QStringLiteral("ﾐﾙﾈ～")); }, {}},
    {"QuoteComesBackFullWidth", [](UserData& d) { d.HealthAnswer = QStringLiteral("\"good\""); },
     [](UserData& d) { d.HealthAnswer = QStringLiteral("＂good＂"); }},
};

INSTANTIATE_TEST_SUITE_P(Fields, UserDataRoundTrip, ::testing::ValuesIn(roundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFile, ReservedFieldsComeBackUnchanged) {
    const QByteArray original = "\"Ann\",\"\",1,0,0,5,0,0,0,9,\"0\",\"False\",\"False\",\"f\",\"w\",\"m\",\"r\",\"s\","
                                "\"x\",-7,,\"a,b\",0,\"\",-12,\"o\",\"h\",1,77,3\r\n";
    putFile(original);
    UserData d;
    ASSERT_TRUE(core::readUserData(dir.path(), d));
    ASSERT_TRUE(core::writeUserData(dir.path(), d));
    EXPECT_EQ(fileBytes(), original);
}

struct ShortCase {
    const char* name;
    QByteArray file;
    std::function<void(UserData&)> taken; // the fields the file supplied before it stopped
};
void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class UserDataShortFile : public UserDataFile, public ::testing::WithParamInterface<ShortCase> {};

// The fields the file supplies are taken, a field that does not fit gets its default, the fields
// past a short record keep what they held, and the read says it was not whole.
TEST_P(UserDataShortFile, TakesWhatItCanAndFails) {
    putFile(GetParam().file);
    UserData d = someone();
    EXPECT_FALSE(core::readUserData(dir.path(), d));
    UserData expected = someone();
    GetParam().taken(expected);
    EXPECT_EQ(d, expected);
}

const ShortCase shortFiles[] = {
    {"Empty", "", [](UserData&) {}},
    {"TenFields", "\"Bob\",\"君\",0,2,0,-20,0,100,200,12\r\n",
     [](UserData& d) {
         d.UserName = Value(QStringLiteral("Bob"));
         d.UserAfterName = QStringLiteral("君");
         d.MemoOpenAtStart = Value(0);
         d.MemoPageNo = 2;
         d.SkdlAskAtStart = 0;
         d.MirunenoKigen = -20;
         d.TunenitemaeFrag = 0;
         d.GamenLeft = 100;
         d.GamenHeight = 200;
         d.FSize = 12;
     }},
    {"TextInIntegerField", ",\"\",,abc,1,1\r\n",
     [](UserData& d) {
         d.UserName = Value();
         d.UserAfterName.clear();
         d.MemoOpenAtStart = Value();
         d.MemoPageNo = 0;
         d.SkdlAskAtStart = 1;
         d.MirunenoKigen = 1;
     }},
    {"MoodOutOfRange", "1,\"\",1,1,1,40000,1\r\n",
     [](UserData& d) {
         d.UserName = Value(1);
         d.UserAfterName.clear();
         d.MemoOpenAtStart = Value(1);
         d.MemoPageNo = 1;
         d.SkdlAskAtStart = 1;
         d.MirunenoKigen = 0;
         d.TunenitemaeFrag = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, UserDataShortFile, ::testing::ValuesIn(shortFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFieldCase {
    const char* name;
    int field;           // 0-based position in the record
    const char* written; // what stands there instead of the value
    std::function<void(UserData&)> fallsBack; // the field at its default
};
void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

class UserDataBadField : public UserDataFile, public ::testing::WithParamInterface<BadFieldCase> {};

// One field spoilt in a whole record: that field alone falls back, the file as it was is kept
// beside it, and what is written next reads back whole with every other field intact.
TEST_P(UserDataBadField, CostsThatFieldAlone) {
    QList<QByteArray> fields = core::formatUserData(someone()).toUtf8().chopped(2).split(',');
    // "a,b" in a reserved text is one field of the record: join it back before counting.
    for (qsizetype i = 0; i + 1 < fields.size(); ++i)
        if (fields[i].count('"') == 1) fields[i] += ',' + fields.takeAt(i + 1);
    ASSERT_EQ(fields.size(), 30);
    fields[GetParam().field] = GetParam().written;
    const QByteArray original = fields.join(',') + "\r\n";
    putFile(original);

    UserData d;
    EXPECT_FALSE(core::readUserData(dir.path(), d));
    UserData expected = someone();
    GetParam().fallsBack(expected);
    EXPECT_EQ(d, expected);

    QFile bad(path() + QStringLiteral(".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll(), original);

    ASSERT_TRUE(core::writeUserData(dir.path(), d));
    UserData back;
    EXPECT_TRUE(core::readUserData(dir.path(), back));
    EXPECT_EQ(back, expected);
}

const BadFieldCase badFields[] = {
    {"PlaceBeyondAnyScreen", 7, "-99999999999", [](UserData& d) { d.GamenLeft = 0; }},
    {"HugeExperience", 28, "99999999999999999999999", [](UserData& d) { d.TotalExperience = 0; }},
    {"StartCountTooWide", 29, "40000", [](UserData& d) { d.KidouCount = 0; }},
    {"MoodAsText", 5, "\"happy\"", [](UserData& d) { d.MirunenoKigen = 0; }},
    {"FontSizeAsFraction", 9, "10.5", [](UserData& d) { d.FSize = 0; }},
    {"MemoPageWithJunk", 3, "6x", [](UserData& d) { d.MemoPageNo = 0; }},
};

INSTANTIATE_TEST_SUITE_P(Values, UserDataBadField, ::testing::ValuesIn(badFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataFile, WholeReadKeepsNoCopy) {
    ASSERT_TRUE(core::writeUserData(dir.path(), someone()));
    UserData d;
    ASSERT_TRUE(core::readUserData(dir.path(), d));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".bad")));
}

TEST_F(UserDataFile, MissingFileChangesNothing) {
    UserData d = someone();
    EXPECT_FALSE(core::readUserData(dir.path(), d));
    EXPECT_EQ(d, someone());
}

TEST_F(UserDataFile, OverlongFileGivesTheThirtyFields) {
    QByteArray bytes = core::formatUserData(someone()).toUtf8();
    bytes.insert(bytes.size() - 2, ",\"extra\",99,,x");
    putFile(bytes + "\"another\",\"record\"\r\n\r\n");
    UserData d;
    EXPECT_TRUE(core::readUserData(dir.path(), d));
    EXPECT_EQ(d, someone());
}

// Up to its limit a record is read; one byte more and the file is unreadable, moved aside whole
// for the next write, never read to the end.
TEST_F(UserDataFile, AFileOneByteOverItsLimitIsMovedAsideUnread) {
    QByteArray bytes = core::formatUserData(someone()).toUtf8();
    bytes.append(QByteArray(core::UserDataLimit - bytes.size(), ' '));
    ASSERT_EQ(bytes.size(), core::UserDataLimit);
    putFile(bytes);
    UserData d;
    EXPECT_TRUE(core::readUserData(dir.path(), d));
    EXPECT_EQ(d, someone());

    putFile(bytes + "\n");
    d = UserData();
    EXPECT_FALSE(core::readUserData(dir.path(), d));
    EXPECT_EQ(d, UserData());
    EXPECT_FALSE(QFile::exists(path()));
    QFile bad(path() + QStringLiteral(".bad"));
    EXPECT_EQ(bad.size(), core::UserDataLimit + 1);
}

TEST_F(UserDataFile, Cp932FileOfAnOlderInstallation) {
    // "みるね","さん",... with the rest of a first-start record, in CP932.
    putFile(QByteArray("\"\x82\xDD\x82\xE9\x82\xCB\",\"\x82\xB3\x82\xF1\",,0,0,0,0,0,0,0,\"\",\"\",\"\",\"\","
                       "\"\x81\x60\xB1\",,,,,,,,,,0,,\"\",0,0,0\r\n"));
    UserData d;
    ASSERT_TRUE(core::readUserData(dir.path(), d));
    EXPECT_EQ(d.UserName, Value(QStringLiteral("みるね")));
    EXPECT_EQ(d.UserAfterName, QStringLiteral("さん"));
    EXPECT_EQ(d.WeekPlanAnswer, Value(QStringLiteral("～ｱ")));
    // The next write is UTF-8.
    ASSERT_TRUE(core::writeUserData(dir.path(), d));
    EXPECT_TRUE(fileBytes().startsWith(QStringLiteral("\"みるね\",\"さん\"").toUtf8()));
}

// Copies one field from one record to another; the 30 of them in file order.
using FieldCopy = void (*)(UserData& to, const UserData& from);
#define FIELD(f) [](UserData& to, const UserData& from) { to.f = from.f; }
const FieldCopy Fields[] = {
    FIELD(UserName),      FIELD(UserAfterName),   FIELD(MemoOpenAtStart), FIELD(MemoPageNo),      FIELD(SkdlAskAtStart),
    FIELD(MirunenoKigen), FIELD(TunenitemaeFrag), FIELD(GamenLeft),       FIELD(GamenHeight),     FIELD(FSize),
    FIELD(FColor),        FIELD(FStyleBold),      FIELD(FStyleItalic),    FIELD(FName),           FIELD(WeekPlanAnswer),
    FIELD(MoodAnswer),    FIELD(RoomAnswer),      FIELD(SnackAnswer),     FIELD(Reserved19),      FIELD(Reserved20),
    FIELD(Reserved21),    FIELD(Reserved22),      FIELD(Reserved23),      FIELD(Reserved24),      FIELD(Reserved25),
    FIELD(ShoutAnswer),   FIELD(HealthAnswer),    FIELD(ChimeFrag),       FIELD(TotalExperience), FIELD(KidouCount),
};
#undef FIELD

// Whether field i of the two records holds the same value.
bool sameField(size_t i, const UserData& a, const UserData& b) {
    UserData x, y;
    Fields[i](x, a);
    Fields[i](y, b);
    return x == y;
}

// Junk never crashes the reader and reading never changes the file. The junk supplies the
// fields up to the first one it cannot fill; every field from there on keeps what it held:
// the defaults in a fresh record, the user's own values in a record read before. A read that
// took fewer than all 30 fields says so. Whatever was taken is written as it reads back.
TEST_F(UserDataFile, GarbledFilesGiveDefaultsForWhatTheyCannotSupply) {
    std::mt19937 random(20240607); // fixed: the same junk every run
    const UserData defaults;
    for (int size : {1, 2, 7, 64, 300, 4096}) {
        for (bool plainFirstLine : {true, false}) {
            SCOPED_TRACE(testing::Message() << size << (plainFirstLine ? " bytes without a separator" : " bytes"));
            QByteArray junk(size, '\0');
            for (char& c : junk)
                c = static_cast<char>(random());
            // No separator at all, neither comma nor line break: the junk can supply the first
            // field at the most.
            if (plainFirstLine)
                for (char separator : {',', '\r', '\n'})
                    junk.replace(separator, 'x');
            putFile(junk);
            UserData fresh;
            const bool whole = core::readUserData(dir.path(), fresh);
            UserData known = someone();
            EXPECT_EQ(core::readUserData(dir.path(), known), whole);
            EXPECT_EQ(fileBytes(), junk);
            // A field the junk supplied reads the same into both records, and so does one that was
            // there but did not fit (its default, alone); a field past the junk's end is the
            // default in the fresh record and untouched in the filled one.
            size_t supplied = 0;
            for (size_t i = 0; i < std::size(Fields); ++i) {
                if (sameField(i, fresh, known)) {
                    ++supplied;
                    continue;
                }
                EXPECT_TRUE(sameField(i, fresh, defaults)) << "field " << i << " is not the default";
                EXPECT_TRUE(sameField(i, known, someone())) << "field " << i << " was overwritten";
            }
            // A field that did not fit also makes the read incomplete, so only one way holds.
            if (whole) {
                EXPECT_EQ(supplied, std::size(Fields));
            }
            if (plainFirstLine) {
                EXPECT_LE(supplied, 1u);
            }
            const QString written = dir.filePath(QStringLiteral("again"));
            ASSERT_TRUE(QDir().mkpath(written));
            ASSERT_TRUE(core::writeUserData(written, fresh));
            UserData back;
            ASSERT_TRUE(core::readUserData(written, back));
            // The writer keeps line breaks and quotes out of its texts, so compare as written.
            EXPECT_EQ(core::formatUserData(back), core::formatUserData(fresh));
        }
    }
}

TEST_F(UserDataFile, UnwritableFolderFails) {
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(core::writeUserData(notAFolder, someone()));
    EXPECT_FALSE(QFile::exists(notAFolder + QStringLiteral("/User07.vlm")));
}

} // namespace

#include "core/SaveLeftovers.h"
#include "core/UserData.h"
#include "platform/DataFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime Older(QDate(2026, 12, 1), QTime(9, 0));
const QDateTime Newer(QDate(2026, 12, 1), QTime(9, 5));

struct Put {
    const char* name;
    QByteArray bytes;
    QDateTime modified;
};

struct LeftoverCase {
    const char* name;
    std::vector<Put> before;
    std::map<QString, QByteArray> after; // every file of the folder afterwards
    // Each file whose bytes went to a copy, and the copy.
    std::map<QString, QString> setAside = {};
};
void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

QByteArray settings(const char* name) {
    core::UserData d;
    d.UserName = core::Value(QString::fromUtf8(name));
    return core::formatUserData(d).toUtf8();
}
// A dictionary's record: its marker and its 17 named lines.
QByteArray record(const char* input) {
    QByteArray r = QByteArray("[Dic]\r\ninput=") + input + "\r\noutput1=はい\r\n";
    for (const char* name : {"output2=", "output3=", "output4=", "output5=", "list1=", "list2=", "list3=", "list4=",
                             "list5=", "anime=", "voice=", "category=", "time=", "option=", "memory="})
        r += QByteArray(name) + "\r\n";
    return r;
}
const QByteArray Taught = record("こんにちは") + record("おはよう");
const QByteArray Torn = record("こんばんは").left(40);
// Cut at a line end, as a piece of 64 KiB may end.
const QByteArray TornAtALine = record("こんばんは").left(record("こんばんは").indexOf("list1="));

// A record whose start lies further back than the tail a start reads first.
const QByteArray Long = record(QByteArray(100 * 1024, 'a').constData());
const QByteArray LongTorn = Long.left(Long.indexOf("list3="));

const QByteArray Mine = settings("mine");
const QByteArray Saving = settings("saving");
const QByteArray Cut = settings("cut").left(20);

class Leftovers : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftovers, AreRemovedOrTakenBack) {
    QTemporaryDir dir;
    for (const Put& p : GetParam().before) {
        QFile f(dir.filePath(QString::fromUtf8(p.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.bytes);
        // Written out first: the write at the close would make the file new again.
        ASSERT_TRUE(f.flush());
        if (p.modified.isValid()) {
            ASSERT_TRUE(f.setFileTime(p.modified, QFileDevice::FileModificationTime));
        }
    }
    const core::LeftoverTidy done = core::tidySaveLeftovers(dir.path());
    std::map<QString, QByteArray> after;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        after[name] = f.readAll();
    }
    EXPECT_EQ(after, GetParam().after);
    std::map<QString, QString> setAside;
    for (const core::LeftoverTidy::SetAside& a : done.setAside) {
        EXPECT_EQ(QFileInfo(a.path).path(), QFileInfo(a.copy).path());
        setAside[QFileInfo(a.path).fileName()] = QFileInfo(a.copy).fileName();
    }
    EXPECT_EQ(setAside, GetParam().setAside);
}

const LeftoverCase cases[] = {
    {"WholeFileKeepsItselfAndLosesItsCopies",
     {{"User07.vlm", Mine, Older},
      {"User07.vlm.MSfLsx", Saving, Newer},
      {"sch.vlm", "b\r\n", Older},
      {"sch.vlm.QwErTy", "a\r\n", Newer}},
     {{"User07.vlm", Mine}, {"sch.vlm", "b\r\n"}}},
    {"MissingFileComesBackFromItsCopy", {{"User07.vlm.MSfLsx", Saving, Newer}}, {{"User07.vlm", Saving}}},
    {"NewestWholeCopyWins",
     {{"User07.vlm.AAAAAA", Mine, Older},
      {"User07.vlm.BBBBBB", Saving, Newer},
      {"User07.vlm.CCCCCC", Cut, Newer.addSecs(9)}},
     {{"User07.vlm", Saving}}},
    // A kill leaves its copy newer than the file: the copy was written before its rename.
    {"DamagedFileIsKeptAsideForAWholeCopy",
     {{"User07.vlm", Cut, Older}, {"User07.vlm.MSfLsx", Saving, Newer}},
     {{"User07.vlm", Saving}, {"User07.vlm.bad", Cut}},
     {{"User07.vlm", "User07.vlm.bad"}}},
    {"TheFileKeptAsideNeverWritesOverAnEarlierCopy",
     {{"User07.vlm", Cut, Older}, {"User07.vlm.bad", Mine, Older}, {"User07.vlm.MSfLsx", Saving, Newer}},
     {{"User07.vlm", Saving}, {"User07.vlm.bad", Mine}, {"User07.vlm.bad.2", Cut}},
     {{"User07.vlm", "User07.vlm.bad.2"}}},
    // A copy older than the file was left before the file changed: a page edited by hand, its
    // last line unended, beside a month-old copy.
    {"AnOlderCopyNeverReplacesTheFile",
     {{"Memo07A.vlm", "\"牛乳を買う\",\"\"", Newer}, {"Memo07A.vlm.QwErTy", "\"古い\",\"\"\r\n", Older.addDays(-30)}},
     {{"Memo07A.vlm", "\"牛乳を買う\",\"\""}}},
    {"DamagedFileStaysWhenNoCopyIsWhole",
     {{"User07.vlm", Cut, Newer}, {"User07.vlm.MSfLsx", "", Older}},
     {{"User07.vlm", Cut}}},
    {"ACutCopyIsBetterThanNothing",
     {{"User07.vlm.MSfLsx", Cut, Older}, {"User07.vlm.NSfLsx", "", Newer}},
     {{"User07.vlm", Cut}}},
    {"OtherDataFilesEndTheirLastLine",
     {{"temporary.vlm.AbCdEf", "天気予報\r\n", Older}, {"temporary.vlm.GhIjKl", "天気", Newer}},
     {{"temporary.vlm", "天気予報\r\n"}}},
    // The schedule's two files are saved as one: both copies there means no rename happened.
    {"BothCopiesOfASetMeanTheOldSet",
     {{"sch.vlm", "old\r\n"}, {"schtime.vlm", "1\r\n"}, {"sch.vlm~", "new\r\n"}, {"schtime.vlm~", "2\r\n"}},
     {{"sch.vlm", "old\r\n"}, {"schtime.vlm", "1\r\n"}}},
    {"TheSecondCopyAloneMeansTheNewSet",
     {{"sch.vlm", "new\r\n"}, {"schtime.vlm", "1\r\n"}, {"schtime.vlm~", "2\r\n"}},
     {{"sch.vlm", "new\r\n"}, {"schtime.vlm", "2\r\n"}}},
    {"TheFirstCopyAloneIsRemoved",
     {{"sch.vlm", "old\r\n"}, {"schtime.vlm", "1\r\n"}, {"sch.vlm~", "new"}},
     {{"sch.vlm", "old\r\n"}, {"schtime.vlm", "1\r\n"}}},
    // So are the launcher's entries and their titles.
    {"TheLaunchersSetIsSettledToo",
     {{"Launcher.vlm", "new\r\n"}, {"LcName.vlm", "old\r\n"}, {"LcName.vlm~", "new\r\n"}},
     {{"Launcher.vlm", "new\r\n"}, {"LcName.vlm", "new\r\n"}}},
    // An appended file a kill cut inside its last line loses the torn tail to a copy of its
    // own: an earlier copy is never added to, unless it holds just that tail.
    {"ATornLastLineIsCutAndKept",
     {{"DicTemp.vlm", "今日\r\n天気\r\nニュ"}},
     {{"DicTemp.vlm", "今日\r\n天気\r\n"}, {"DicTemp.vlm.bad", "ニュ"}},
     {{"DicTemp.vlm", "DicTemp.vlm.bad"}}},
    {"ATornLastLineLeavesAnEarlierCopyAsItWas",
     {{"DicTemp.vlm", "今日\r\n書きかけ"}, {"DicTemp.vlm.bad", "昨日の\r\n"}},
     {{"DicTemp.vlm", "今日\r\n"}, {"DicTemp.vlm.bad", "昨日の\r\n"}, {"DicTemp.vlm.bad.2", "書きかけ"}},
     {{"DicTemp.vlm", "DicTemp.vlm.bad.2"}}},
    {"AnEarlierCopyOfTheSameTailServesAgain",
     {{"DicTemp.vlm", "今日\r\n書きかけ"}, {"DicTemp.vlm.bad", "昨日の\r\n"}, {"DicTemp.vlm.bad.2", "書きかけ"}},
     {{"DicTemp.vlm", "今日\r\n"}, {"DicTemp.vlm.bad", "昨日の\r\n"}, {"DicTemp.vlm.bad.2", "書きかけ"}},
     {{"DicTemp.vlm", "DicTemp.vlm.bad.2"}}},
    {"AWholeAppendedFileIsLeftAlone", {{"DicTemp.vlm", "今日\r\n"}}, {{"DicTemp.vlm", "今日\r\n"}}},
    // A dictionary a kill cut inside a record loses the part of it to a copy of its own.
    {"ATornRecordIsCutAndKept",
     {{"Dic.vlm", Taught + Torn}},
     {{"Dic.vlm", Taught}, {"Dic.vlm.bad", Torn}},
     {{"Dic.vlm", "Dic.vlm.bad"}}},
    {"ATornRecordLeavesAnEarlierCopyAsItWas",
     {{"Dic.vlm", Taught + Torn}, {"Dic.vlm.bad", Taught}},
     {{"Dic.vlm", Taught}, {"Dic.vlm.bad", Taught}, {"Dic.vlm.bad.2", Torn}},
     {{"Dic.vlm", "Dic.vlm.bad.2"}}},
    {"ARecordTornAtALineEndIsCutAndKept",
     {{"DicUser.vld", Taught + TornAtALine}},
     {{"DicUser.vld", Taught}, {"DicUser.vld.bad", TornAtALine}},
     {{"DicUser.vld", "DicUser.vld.bad"}}},
    {"ALongTornRecordIsCutAndKept",
     {{"Dic.vlm", Taught + LongTorn}},
     {{"Dic.vlm", Taught}, {"Dic.vlm.bad", LongTorn}},
     {{"Dic.vlm", "Dic.vlm.bad"}}},
    {"ALongWholeRecordIsLeftAlone", {{"Dic.vlm", Taught + Long}}, {{"Dic.vlm", Taught + Long}}},
    {"AMarkerTornInItsLineIsCutAndKept",
     {{"Dic.vlm", Taught + "[Di"}},
     {{"Dic.vlm", Taught}, {"Dic.vlm.bad", "[Di"}},
     {{"Dic.vlm", "Dic.vlm.bad"}}},
    {"AWholeDictionaryIsLeftAlone",
     {{"Dic.vlm", Taught}, {"DicUser.vld", QByteArray(Taught).replace("\r\n", "\n")}},
     {{"Dic.vlm", Taught}, {"DicUser.vld", QByteArray(Taught).replace("\r\n", "\n")}}},
    {"FilesNotOursAreLeftAlone",
     {{"notes.txt.AbCdEf", "x", Older}, {"Dic.vlm.bak", "y", Older}, {"User07.vlm.b4ckup", "z", Older}},
     {{"notes.txt.AbCdEf", "x"}, {"Dic.vlm.bak", "y"}, {"User07.vlm.b4ckup", "z"}}},
};

INSTANTIATE_TEST_SUITE_P(Folders, Leftovers, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A conversation file merged into the dictionary goes in pieces; a kill between two leaves a
// record cut short, which the next start takes away, whatever the size of the dictionary.
TEST(LeftoversBeside, AMergeKilledBetweenItsPiecesLeavesTheWholeRecordsBeforeIt) {
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("Dic.vlm"));
    QByteArray before;
    for (int i = 0; i < 30000; ++i)
        before += record(QByteArray::number(i).constData());
    QFile f(dic);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();
    QByteArray merged;
    for (int i = 0; i < 1000; ++i)
        merged += record("マージ");
    ASSERT_GT(merged.size(), 2 << 16);
    const pid_t child = ::fork();
    if (child == 0) {
        int writes = 0;
        const platform::ScopedFileSeam kill({.before = [&](platform::SaveStep step, const QString&) {
            if (step == platform::SaveStep::Write && ++writes == 2) ::raise(SIGKILL);
        }});
        platform::appendFile(dic, merged);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(QFileInfo(dic).size(), before.size() + (1 << 16));

    const core::LeftoverTidy done = core::tidySaveLeftovers(dir.path());
    EXPECT_EQ(done.cut, QStringList{QStringLiteral("Dic.vlm")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // The records before the merge, and the merged ones that came whole.
    ASSERT_TRUE(after.startsWith(before));
    const QByteArray kept = after.mid(before.size());
    EXPECT_EQ(kept.size() % record("マージ").size(), 0);
    EXPECT_EQ(kept, merged.left(kept.size()));
}

// A file that cannot be moved aside keeps its place, and so does the copy that would have
// replaced it: nothing is lost, and nothing is said of a file that did not move. Should the
// copy's own rename fail, the file goes back.
TEST(LeftoversBeside, AFileThatCannotBeMovedAsideIsNotReplaced) {
    for (const bool asideFails : {true, false}) {
        SCOPED_TRACE(asideFails);
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("Memo07A.vlm"));
        const QString copy = dir.filePath(QStringLiteral("Memo07A.vlm.QwErTy"));
        const auto put = [](const QString& path, const QByteArray& bytes, const QDateTime& modified) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            ASSERT_TRUE(f.flush());
            ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        };
        put(real, "\"牛乳を買う\",\"\"", Older);
        put(copy, "\"保存中\",\"\"\r\n", Newer);
        int renamesOntoTheFile = 0;
        const platform::ScopedFileSeam failing({.fail = [&](platform::SaveStep step, const QString& to) {
            if (step != platform::SaveStep::Rename) return 0;
            if (asideFails) return to.endsWith(QStringLiteral(".bad")) ? EACCES : 0;
            return to == real && ++renamesOntoTheFile == 1 ? EIO : 0;
        }});
        const core::LeftoverTidy done = core::tidySaveLeftovers(dir.path());
        EXPECT_TRUE(done.setAside.isEmpty());
        EXPECT_TRUE(done.restored.isEmpty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  (QStringList{QStringLiteral("Memo07A.vlm"), QStringLiteral("Memo07A.vlm.QwErTy")}));
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "\"牛乳を買う\",\"\"");
    }
}

// A FIFO or a link to /dev/zero in a data file's place is never read, waited on, renamed or
// replaced by a copy, nor is a copy of one taken for it.
TEST(LeftoversBeside, WhatIsNotAFileStaysAsItIs) {
    for (const bool fifo : {true, false}) {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("User07.vlm"));
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(real).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), real));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("DicTemp.vlm"))));
        QFile copy(dir.filePath(QStringLiteral("User07.vlm.MSfLsx")));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(Saving);
        copy.close();
        const core::LeftoverTidy done = core::tidySaveLeftovers(dir.path());
        EXPECT_TRUE(done.restored.isEmpty() && done.cut.isEmpty());
        EXPECT_TRUE(platform::notAFile(real));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("DicTemp.vlm"), QStringLiteral("User07.vlm"),
                               QStringLiteral("User07.vlm.MSfLsx")}));
    }
}

} // namespace

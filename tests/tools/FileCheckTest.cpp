// The file checkers against the program's own writers: every file they write, whatever the user
// typed into it, passes its checker, and the same file cut short or changed in its shape fails.
#include "TestApp.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"
#include "chatbot/Teaching.h"
#include "core/KoeData.h"
#include "core/UserData.h"
#include "filecheck/FileCheck.h"
#include "forms/ChatMonitorForm.h"
#include "launcher/AppreData.h"
#include "launcher/LauncherData.h"
#include "media/MediaLists.h"
#include "schedule/MemoPages.h"
#include "schedule/WeekSchedule.h"
#include "stage/DayLog.h"

#include <QDir>
#include <QFile>

namespace {

// What a user may type anywhere: quotes, commas, line breaks, percent signs, the characters whose
// CP932 mapping differs between tables, an NEC and an IBM duplicate, and a control character.
const QString Hostile = QStringLiteral("\"引用\",カンマ\r\n改行\n%22%〜～‖∥−－¬￢№ⅰ\x01") + QString(300, u'長');

// Reads the whole file; a file that cannot be opened gives an empty array, which the checkers
// treat as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own TestApp; the writers below put their files in its folder(), and the tests
// then read them back from there.
class FileCheck : public TestApp {
protected:
    // Every writer of the program, each given the hostile text wherever it takes text.
    void writeEveryFile() {
        // Hostile text goes into every text field, and two numbers sit at or past the 16-bit limit
        // (32767 and 40000), so the checker's field sizes are tried at their edges.
        core::UserData u;
        u.UserName = core::Value(Hostile);
        u.UserAfterName = Hostile;
        u.WeekPlanAnswer = core::Value(qint64(12));
        u.GamenLeft = 40000;
        u.KidouCount = 32767;
        ASSERT_TRUE(core::writeUserData(folder(), u));
        core::KoeData k;
        k.W1 = core::Value(Hostile);
        k.W2 = core::Value(qint64(-3));
        k.W24 = Hostile;
        ASSERT_TRUE(core::writeKoeData(folder(), k));
        media::mediaLists(app()).YobidasiGazou[3] = Hostile;
        media::mediaLists(app()).MusicFile[1] = Hostile;
        ASSERT_TRUE(media::WriteGazouData(app()));
        ASSERT_TRUE(media::WriteMusicData(app()));
        launcher::appreTable(app()).AppreFlag[2] = 1;
        launcher::appreTable(app()).AppreName[2] = Hostile;
        launcher::appreTable(app()).AppreFile[2] = Hostile;
        ASSERT_TRUE(launcher::WriteAppreData(app()));
        launcher::LauncherEntries& e = launcher::launcherEntries(app());
        e.LaunchKind[50] = 4;
        e.LaunchAtStart[50] = 1;
        e.LaunchTarget[50] = Hostile;
        e.LaunchTitle[50] = Hostile;
        e.LauncherLeft = core::Value(qint64(1200));
        e.LauncherStartPage = core::Value(QStringLiteral("2"));
        ASSERT_TRUE(launcher::writeLauncherFiles(app()));
        schedule::WeekTables& w = schedule::weekTables(app());
        w.SkdlText[3][5] = core::Value(Hostile);
        // A slot text identical to a day tag; the schedule checker looks for tags only at fixed
        // line positions, so this file must still pass.
        w.SkdlText[0][2] = core::Value(QStringLiteral("[Monday]"));
        w.SkdlHour[3][5] = core::Value(qint64(7));
        // A minute written as text rather than a number; the times file accepts any value in its
        // fields.
        w.SkdlMin[3][5] = core::Value(QStringLiteral("3O"));
        ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
        // Page 0 gets hostile text in both fields and page 6 gets nothing, so both a full memo
        // page and an empty one are written.
        ASSERT_TRUE(schedule::writeMemoPage(app(), 0, Hostile, Hostile));
        ASSERT_TRUE(schedule::writeMemoPage(app(), 6, QString(), QString()));
        chatbot::DicEntry d;
        d.input = Hostile;
        d.output[0] = Hostile;
        // Taught twice, so the taught file holds two records and the checker's record stride is
        // tried past the first record.
        ASSERT_TRUE(chatbot::appendTaughtEntry(folder(), d));
        ASSERT_TRUE(chatbot::appendTaughtEntry(folder(), d));
        chatbot::SaveNotebook(app(), Hostile);
        // A plain sentence for CollectStudyWords on the next line to gather words from.
        chatbot::chatBotState(app()).GakusyuText = QStringLiteral("今日はいい天気ですね。みるねちゃん");
        chatbot::CollectStudyWords(app());
        // A line of the chat list never holds a line break.
        ASSERT_TRUE(stage::appendToDayLog(
            app(), {QString(Hostile).replace(u'\n', u' ').replace(u'\r', u' '), QString()}));
    }
};

// The writers' whole output passes, every expected file is among those checked, and no save leaves
// a copy behind.
TEST_F(FileCheck, EveryFileTheProgramWritesPassesItsChecker) {
    writeEveryFile();
    const filecheck::FolderResult r = filecheck::checkFolder(folder());
    QStringList names;
    for (const filecheck::FileResult& f : r.files) {
        // An empty problem string is a pass; the file name is printed beside any failure.
        EXPECT_EQ(f.problem, QString()) << f.file.toStdString();
        names << f.file;
    }
    for (const char* name :
         {"User07.vlm", "Koe07.vlm", "Gazou07.vlm", "Music07.vlm", "Appre.vlm", "Launcher.vlm", "LcName.vlm", "sch.vlm",
          "schtime.vlm", "Memo07A.vlm", "Memo07G.vlm", "Dic.vlm", "DicUser.vld", "temporary.vlm", "DicTemp.vlm"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // The day's log, under the hostile name and today's date.
    EXPECT_EQ(names.size(), 16);
    // A temporary copy left by a save would be listed here instead of being checked.
    EXPECT_TRUE(r.leftovers.isEmpty());
}

TEST_F(FileCheck, EveryFileCutShortFails) {
    writeEveryFile();
    // Only names that some checker knows are cut; any other file in the folder is skipped.
    for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
        if (!filecheck::isCheckedFile(name)) continue;
        SCOPED_TRACE(name.toStdString());
        const QByteArray whole = bytesOf(file(name));
        // The untouched file must pass first, so each failure below comes from the cut alone.
        ASSERT_EQ(filecheck::checkFile(name, whole), QString());
        // Torn inside its last line end, or before it.
        EXPECT_NE(filecheck::checkFile(name, whole.chopped(1)), QString());
        // Three bytes take the CR LF and one byte before it; if that byte belongs to a multibyte
        // character the text is no longer valid UTF-8, otherwise the last line lacks its end, and
        // either way the file fails.
        EXPECT_NE(filecheck::checkFile(name, whole.chopped(3)), QString());
    }
}

TEST(FileShape, AFileOfTheWrongShapeFails) {
    // Default records serve as valid bases; each broken case below edits one of them with replace,
    // chopped or mid, and a replace that matched nothing would leave the base valid and make its
    // case miss its expectation.
    const QByteArray user = core::formatUserData(core::UserData{}).toUtf8();
    const QByteArray sch = schedule::formatSchText(schedule::WeekTables{}).toUtf8();
    const QByteArray launcher = launcher::formatLauncherText(launcher::LauncherEntries{}).toUtf8();
    chatbot::DicEntry entry;
    entry.input = QStringLiteral("こんにちは");
    // One dictionary record; the cases below join it, cut it and empty its input.
    const QByteArray record = chatbot::Dictionary::format(entry).toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool passes;
    };
    // Worked cases: the cut second Dic record keeps only the 17 lines before "memory=", giving 35
    // lines, which is not a multiple of 18; in "\"a\"b\",\"x\"" the first quoted field closes
    // after a, so b stands where the comma belongs; and "3" on the first chat line is no window
    // state.
    const Case cases[] = {
        {"User07.vlm", user, true},
        {"User07.vlm", user + user, false},                                          // two records
        {"User07.vlm", QByteArray(user).replace(",0,", ",,"), false},                // a number emptied
        {"User07.vlm", QByteArray(user).replace("\r\n", ",0\r\n"), false},           // 31 fields
        {"User07.vlm", "\xEF\xBB\xBF" + user, false},                                // a byte order mark
        {"User07.vlm", QByteArray(user).replace("\r\n", "\n"), false},               // a bare line feed
        {"User07.vlm", QByteArray(user).replace(",\"\",", ",\"\x82\xA0\","), false}, // CP932 bytes
        {"sch.vlm", sch, true},
        {"sch.vlm", sch.chopped(sch.size() - sch.lastIndexOf("[Sunday]")), false}, // 160 lines
        {"sch.vlm", QByteArray(sch).replace("[Friday]", "[Freitag]"), false},
        {"schtime.vlm", schedule::formatSchTimeText(schedule::WeekTables{}).toUtf8(), true},
        {"Launcher.vlm", launcher, true},
        {"Launcher.vlm", QByteArray(launcher).replace("0,\"\",\"\",0\r\n", "7,\"\",\"\",0\r\n"), false}, // no kind 7
        {"Launcher.vlm", launcher.mid(launcher.indexOf('\n') + 1), false},                               // 49 entries
        {"Dic.vlm", record + record, true},
        {"Dic.vlm", QByteArray(), true}, // nothing taught yet
        {"Dic.vlm", record + record.chopped(record.size() - record.indexOf("memory=")), false},
        {"Dic.vlm", QByteArray(record).replace("こんにちは", ""), false}, // a record with no input
        {"Dic.vlm", record + "\r\n" + record, false},
        {"DicTemp.vlm", "単語\r\n言葉\r\n", true},
        {"temporary.vlm", "<html>\n<p>ページ</p>\r</html>\r\n", true}, // a page's own line breaks
        {"temporary.vlm", "<html>\n<p>ページ</p>\r</html>", false},
        {"DicTemp.vlm", "単語\r\n\r\n", false},
        {"Memo07C.vlm", schedule::formatMemoPage(QStringLiteral("a\"b\nc"), QStringLiteral("x")).toUtf8(), true},
        {"Memo07C.vlm", "\"a\"b\",\"x\"\r\n", false},
        {"Memo07C.vlm", "\"a\",\"x\"\r\n\"b\",\"y\"\r\n", false},
        {"chat.vlm", "0\r\n,\r\n,\r\n0\r\n", true},
        {"chat.vlm", "2\r\n120.5,-30\r\n4000,6000\r\n1\r\n", true},
        {"chat.vlm", "3\r\n,\r\n,\r\n0\r\n", false},
        {"chat.vlm", "0\r\n,\r\n,\r\n", false},
        {"たろう1231.txt", "12:00 こんにちは\r\n\r\n", true},
        {"たろう1231.txt", "12:00 こんにち", false},
        {"readme.txt", "x\r\n", false}, // no checker knows it
    };
    // Only pass or fail is compared; the first 80 bytes are printed so that a failing case can be
    // told apart from the others.
    for (const Case& c : cases)
        EXPECT_EQ(filecheck::checkFile(QString::fromUtf8(c.name), c.bytes).isEmpty(), c.passes)
            << c.name << " " << c.bytes.left(80).toStdString();
}

// A leftover is a checked file's name with "~" added, or with a dot and exactly six letters added,
// optionally after ".bad".
TEST(FileShape, ACopyASaveLeavesIsALeftover) {
    for (const char* name : {"User07.vlm.AbCdEf", "sch.vlm~", "User07.vlm.bad.qwerty", "Dic.vlm.zzzzzz"})
        EXPECT_TRUE(filecheck::isSaveLeftover(QString::fromLatin1(name))) << name;
    // Not leftovers: a bare name, a ".bad" suffix of only three letters, an unchecked base name, a
    // six-character suffix holding a digit, and "~" after an unchecked name.
    for (const char* name : {"User07.vlm", "User07.vlm.bad", "epuron.bmp.AbCdEf", "User07.vlm.AbCdE1", "notes.txt~"})
        EXPECT_FALSE(filecheck::isSaveLeftover(QString::fromLatin1(name))) << name;
}

} // namespace

#include "TestApp.h"

#include "ValuePrinter.h"
#include "core/ClockPattern.h"
#include "core/SaveLeftovers.h"
#include "core/TextFile.h"
#include "platform/DataFile.h"
#include "schedule/WeekSchedule.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using core::Value;
using schedule::WeekTables;

QString q(const char16_t* t) { return QString::fromUtf16(t); }
Value text(const char16_t* t) { return Value(q(t)); }
Value number(qint64 n) { return Value(n); }

class WeekSchedule : public TestApp {
protected:
    WeekTables& week() { return schedule::weekTables(app()); }
    QByteArray bytes(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const QString& name, const QByteArray& data) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QStringList lines(const QString& name) const {
        QStringList out = QString::fromUtf8(bytes(name)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(out.takeLast(), QString()) << "every line ends with CR LF";
        return out;
    }
};

// The table day (0 = Monday) and slot of each case, what the book leaves in its cells, and the
// line of "schtime.vlm" the time takes.
struct Cell {
    int table;
    size_t slot;
    Value text, hour, minute;
    QString timeLine;
};

const Cell Cells[] = {
    {0, 1, text(u"朝礼"), text(u"9"), text(u"30"), QStringLiteral("\"9\",\"30\"")},
    {1, 11, text(u"帰る"), number(55), number(99), QStringLiteral("55,99")},
    {2, 5, Value(), Value(), Value(), QStringLiteral(",")},
    {3, 2, text(u""), text(u"0"), text(u"0"), QStringLiteral("\"0\",\"0\"")},
    {4, 3, text(u"[Friday]"), text(u"12"), text(u"5"), QStringLiteral("\"12\",\"5\"")},
    {4, 4, text(u"会議, \"重要\" です"), text(u"23"), text(u"59"), QStringLiteral("\"23\",\"59\"")},
    {5, 7, text(u"[Monday]"), text(u"18"), text(u"0"), QStringLiteral("\"18\",\"0\"")},
    {6, 10, text(u"映画"), text(u"21"), text(u"15"), QStringLiteral("\"21\",\"15\"")},
};

WeekTables filledWeek() {
    WeekTables w;
    // Every other slot holds a text of its own, so a shifted text shows at once.
    for (int t = 0; t < 7; ++t)
        for (size_t k = 1; k <= 11; ++k) {
            w.SkdlText[t][k + 1] = Value(QStringLiteral("d%1 s%2").arg(t).arg(k));
            w.SkdlHour[t][k] = Value(qint64(55));
            w.SkdlMin[t][k] = Value(qint64(99));
        }
    for (const Cell& c : Cells) {
        w.SkdlText[c.table][c.slot + 1] = c.text;
        w.SkdlHour[c.table][c.slot] = c.hour;
        w.SkdlMin[c.table][c.slot] = c.minute;
    }
    return w;
}

TEST_F(WeekSchedule, AWeekWrittenReadsBackCellForCell) {
    week() = filledWeek();
    ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
    const WeekTables written = week();
    week() = WeekTables();
    schedule::ReadWeekSkdl(app());
    for (int t = 0; t < 7; ++t)
        for (size_t k = 1; k <= 11; ++k) {
            SCOPED_TRACE(testing::Message() << "day " << t << " slot " << k);
            // An empty line reads back as an empty text: the slot still holds no entry.
            const Value expected = written.SkdlText[t][k + 1].isEmpty() ? Value(QString()) : written.SkdlText[t][k + 1];
            EXPECT_EQ(week().SkdlText[t][k + 1], expected);
            EXPECT_EQ(week().SkdlHour[t][k], written.SkdlHour[t][k]);
            EXPECT_EQ(week().SkdlMin[t][k], written.SkdlMin[t][k]);
        }
}

TEST_F(WeekSchedule, TheFilesHaveTheirLineAndFieldShape) {
    week() = filledWeek();
    ASSERT_TRUE(schedule::WriteSkdlFiles(app()));

    const QStringList sch = lines(QStringLiteral("sch.vlm"));
    ASSERT_EQ(sch.size(), 161);
    const char16_t* tags[] = {u"[Monday]", u"[Tuesday]",  u"[Wednesday]", u"[Thursday]",
                              u"[Friday]", u"[Saturday]", u"[Sunday]"};
    for (int t = 0; t < 7; ++t) {
        for (int j = 0; j <= 11; ++j)
            EXPECT_EQ(sch[t * 23 + 2 * j], q(tags[t]));
        EXPECT_EQ(sch[t * 23 + 1], filledWeek().SkdlText[t][2].toString());
    }
    EXPECT_EQ(sch[4 * 23 + 2 * 4 - 1], QStringLiteral("会議, \"重要\" です")) << "a plain line, nothing quoted";

    const QStringList times = lines(QStringLiteral("schtime.vlm"));
    ASSERT_EQ(times.size(), 77);
    // Slot k of the day with clock weekday d (1 = Sunday) is line 7 * (k - 1) + d.
    for (const Cell& c : Cells) {
        const int youbi = c.table == 6 ? 1 : c.table + 2;
        EXPECT_EQ(times[7 * (static_cast<int>(c.slot) - 1) + youbi - 1], c.timeLine) << c.table << " " << c.slot;
    }
    EXPECT_FALSE(bytes(QStringLiteral("sch.vlm")).startsWith("\xEF\xBB\xBF")) << "UTF-8 without a byte order mark";
}

TEST_F(WeekSchedule, TheWeekdayConventionsAgree) {
    // Clock weekday 1 = Sunday, day index 0 = Sunday, tables Monday first.
    for (int youbi = 1; youbi <= 7; ++youbi)
        EXPECT_EQ(schedule::tableOfClockWeekday(youbi), schedule::tableOfDayIndex(youbi - 1));
    EXPECT_EQ(schedule::tableOfClockWeekday(1), 6);
    EXPECT_EQ(schedule::tableOfClockWeekday(2), 0);
    EXPECT_EQ(schedule::tableOfClockWeekday(7), 5);

    const char16_t* names[] = {u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日", u"日曜日"};
    const char16_t* labels[] = {u"日曜", u"月曜", u"火曜", u"水曜", u"木曜", u"金曜", u"土曜"};
    const char16_t* buttons[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(schedule::dayName(i), q(names[i]));
        EXPECT_EQ(schedule::dayLabel(i), q(labels[i]));
        EXPECT_EQ(schedule::dayButtonCaption(i), q(buttons[i]));
        // The label of a day index names the same weekday as the table it picks.
        EXPECT_EQ(schedule::dayName(schedule::tableOfDayIndex(i)).left(1), q(buttons[i]));
    }

    // 2026-12-12 is a Saturday, 2026-12-13 a Sunday.
    EXPECT_EQ(schedule::clockWeekday(app()), 7);
    clock->setNow(QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    EXPECT_EQ(schedule::clockWeekday(app()), 1);
    // The whole week from that Sunday on.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(core::clockWeekday(QDate(2026, 12, 13).addDays(d)), d + 1);
}

TEST_F(WeekSchedule, ASlotWithoutATimeIsUnset) {
    const std::tuple<Value, bool, qint64> cases[] = {
        {Value(), true, 55},    {text(u""), true, 55},   {text(u"abc"), true, 55},
        {number(55), true, 55}, {text(u"25"), true, 25}, {text(u"24"), false, 24},
        {text(u"0"), false, 0}, {number(23), false, 23}, {text(u"-1"), true, -1},
    };
    for (const auto& [cell, unset, hour] : cases) {
        EXPECT_EQ(schedule::hourUnset(cell), unset) << cell.toString().toStdString();
        EXPECT_EQ(schedule::hourNumber(cell), hour) << cell.toString().toStdString();
    }
    EXPECT_EQ(schedule::minuteNumber(Value()), 99);
    EXPECT_EQ(schedule::minuteNumber(text(u"")), 99);
    EXPECT_EQ(schedule::minuteNumber(text(u"0")), 0);
}

TEST_F(WeekSchedule, ATextLikeItsDaysTagKeepsItsPlace) {
    // Written by the book: the tags are where they belong, so texts are read by their place.
    WeekTables w;
    w.SkdlText[4][3 + 1] = text(u"[Friday]");
    for (size_t k = 4; k <= 11; ++k)
        w.SkdlText[4][k + 1] = Value(QStringLiteral("slot %1").arg(k));
    const QString sch = schedule::formatSchText(w);
    WeekTables read;
    schedule::parseSchText(sch, read);
    EXPECT_EQ(read.SkdlText[4][4], text(u"[Friday]"));
    EXPECT_EQ(read.SkdlText[4][5], text(u"slot 4"));
    EXPECT_EQ(read.SkdlText[4][12], text(u"slot 11"));

    // Extra lines after Sunday's block change nothing.
    schedule::parseSchText(sch + QStringLiteral("[Sunday]\r\nextra\r\n"), read);
    EXPECT_EQ(read.SkdlText[6][2], text(u""));
}

TEST_F(WeekSchedule, AnyOtherShapeIsReadByCountingTheDaysTags) {
    // A hand-made file: Monday's block without its closing tag, then Tuesday's.
    QString sch;
    for (int k = 1; k <= 11; ++k)
        sch += QStringLiteral("[Monday]\r\nmon %1\r\n").arg(k);
    sch += QStringLiteral("[Tuesday]\r\ntue 1\r\n[Tuesday]\r\ntue 2\r\n[Tuesday]\r\n");
    WeekTables read;
    schedule::parseSchText(sch, read);
    EXPECT_EQ(read.SkdlText[0][2], text(u"mon 1"));
    // Without the closing tag the last slot takes the last line before the end of the file.
    EXPECT_EQ(read.SkdlText[0][12], text(u"[Tuesday]"));
    EXPECT_EQ(read.SkdlText[1][2], text(u"tue 1"));
    EXPECT_EQ(read.SkdlText[1][3], text(u"tue 2"));
    EXPECT_TRUE(read.SkdlText[1][4].isEmpty());
}

// What no slot takes would be dropped by the next save: each read says so, and the file is kept
// as it was first. What a slot takes is read as before.
TEST_F(WeekSchedule, TheReadsTellWhatNoSlotTakes) {
    const QString texts = schedule::formatSchText(filledWeek());
    QString byTags;
    for (int k = 1; k <= 11; ++k)
        byTags += QStringLiteral("[Monday]\r\nmon %1\r\n").arg(k);
    struct ReadCase {
        const char* name;
        QString text;
        bool whole;
    };
    const ReadCase textCases[] = {
        {"as written", texts, true},
        {"an empty line after Sunday", texts + QStringLiteral("\r\n"), true},
        {"a line after Sunday", texts + QStringLiteral("[Sunday]\r\nextra\r\n"), false},
        {"another layout", q(u"日曜 10:30 歯医者に行く\r\n月曜 14:00 会議の資料を作る\r\n"), false},
        {"two lines between two tags", QStringLiteral("[Monday]\r\na\r\nb\r\n[Monday]\r\n"), false},
        {"counted by tags", byTags + QStringLiteral("[Monday]\r\n[Tuesday]\r\ntue 1\r\n"), true},
        {"a last slot without its closing tag", byTags + QStringLiteral("[Tuesday]\r\ntue 1\r\n"), false},
    };
    for (const auto& c : textCases) {
        WeekTables read;
        EXPECT_EQ(schedule::parseSchText(c.text, read), c.whole) << c.name;
    }

    const QString times = schedule::formatSchTimeText(filledWeek());
    const ReadCase timeCases[] = {
        {"as written", times, true},
        {"a short file", QStringLiteral("\"7\",\"5\"\r\n"), true},
        {"a field too many", QStringLiteral("\"7\",\"5\",\"x\"\r\n"), false},
        {"an empty field too many", QStringLiteral("\"7\",\"5\",\r\n"), true},
        {"a line of one field", QStringLiteral("\"7\"\r\n\"8\",\"6\"\r\n"), false},
        {"text after a closing quote", q(u"\"7\"時,\"5\"\r\n"), false},
        {"a line past the week's", times + QStringLiteral("1,2\r\n"), false},
    };
    for (const auto& c : timeCases) {
        WeekTables read;
        EXPECT_EQ(schedule::parseSchTimeText(c.text, read), c.whole) << c.name;
    }
    WeekTables read;
    schedule::parseSchTimeText(QStringLiteral("\"7\",\"5\",\"x\"\r\n\"8\",\"6\"\r\n"), read);
    EXPECT_EQ(read.SkdlMin[6][1], text(u"5"));
    EXPECT_EQ(read.SkdlHour[0][1], text(u"8")) << "a field too many never shifts the slots after it";
}

// The book saves its two files together: whatever became of the texts, the times it writes are
// the ones it read, never unset times over the user's.
TEST_F(WeekSchedule, TheTimesAreKeptWhateverBecameOfTheTexts) {
    const QByteArray times = schedule::formatSchTimeText(filledWeek()).toUtf8();
    enum class Texts { Missing, PastItsLimit, CannotBeRead };
    for (const Texts texts : {Texts::Missing, Texts::PastItsLimit, Texts::CannotBeRead}) {
        SCOPED_TRACE(static_cast<int>(texts));
        TearDown();
        SetUp();
        put(QStringLiteral("schtime.vlm"), times);
        if (texts != Texts::Missing) {
            QFile f(file(QStringLiteral("sch.vlm")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(texts == Texts::PastItsLimit ? core::ScheduleTextLimit + 1 : 10));
        }
        const platform::ScopedFileSeam seam({.failRead = [&](const QString& p) {
            return texts == Texts::CannotBeRead && p.endsWith(QStringLiteral("/sch.vlm")) ? EACCES : 0;
        }});
        schedule::ReadWeekSkdl(app());
        EXPECT_EQ(week().SkdlHour[0][1], text(u"9"));
        schedule::WriteSkdlFiles(app());
        EXPECT_EQ(bytes(QStringLiteral("schtime.vlm")), times);
    }
}

TEST_F(WeekSchedule, OldCp932FilesAreRead) {
    QStringEncoder cp932("windows-31j");
    ASSERT_TRUE(cp932.isValid());
    WeekTables w;
    w.SkdlText[0][2] = text(u"歯医者の予定");
    w.SkdlHour[0][1] = text(u"9");
    w.SkdlMin[0][1] = text(u"30");
    put(QStringLiteral("sch.vlm"), cp932(schedule::formatSchText(w)));
    put(QStringLiteral("schtime.vlm"), cp932(schedule::formatSchTimeText(w)));
    schedule::ReadWeekSkdl(app());
    EXPECT_EQ(week().SkdlText[0][2], text(u"歯医者の予定"));
    EXPECT_EQ(week().SkdlHour[0][1], text(u"9"));
    EXPECT_EQ(week().SkdlMin[0][1], text(u"30"));
}

TEST_F(WeekSchedule, MissingOrShortFilesKeepWhatTheTablesHold) {
    // No files at all: every cell stays without a value.
    schedule::ReadWeekSkdl(app());
    EXPECT_TRUE(week().SkdlHour[0][1].isEmpty());
    EXPECT_TRUE(week().SkdlText[6][12].isEmpty());

    // A short time file: the records it has are read, the rest stay.
    week().SkdlMin[2][2] = text(u"45");
    put(QStringLiteral("sch.vlm"), schedule::formatSchText(WeekTables()).toUtf8());
    put(QStringLiteral("schtime.vlm"), QByteArrayLiteral("\"7\",\"5\"\r\n\"8\",\"6\"\r\n"));
    schedule::ReadWeekSkdl(app());
    EXPECT_EQ(week().SkdlHour[6][1], text(u"7")); // the first line is Sunday's slot 1
    EXPECT_EQ(week().SkdlHour[0][1], text(u"8"));
    EXPECT_EQ(week().SkdlMin[2][2], text(u"45"));
}

TEST_F(WeekSchedule, AFailedWritingKeepsTheTablesAgainstAReload) {
    week().SkdlText[0][2] = text(u"旧");
    ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
    week().SkdlText[0][2] = text(u"新");
    ASSERT_TRUE(QDir(folder()).rename(QStringLiteral("schtime.vlm"), QStringLiteral("moved")));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("schtime.vlm"))); // cannot be replaced by a file
    EXPECT_FALSE(schedule::WriteSkdlFiles(app()));
    schedule::ReadWeekSkdl(app());
    EXPECT_EQ(week().SkdlText[0][2], text(u"新"));

    ASSERT_TRUE(QDir(folder()).rmdir(QStringLiteral("schtime.vlm")));
    EXPECT_TRUE(schedule::WriteSkdlFiles(app()));
    week() = WeekTables();
    schedule::ReadWeekSkdl(app());
    EXPECT_EQ(week().SkdlText[0][2], text(u"新"));
}

// A kill at any step of the save (the seam stops the program there, in a child) leaves the next
// start, once it has tidied, with the old texts and times or the new ones, never a mix.
TEST_F(WeekSchedule, AKillAtAnyStepOfTheSaveLeavesTheOldWeekOrTheNew) {
    WeekTables before;
    before.SkdlText[0][2] = text(u"旧");
    before.SkdlHour[0][1] = text(u"9");
    const WeekTables after = filledWeek();
    const QByteArray oldPair = schedule::formatSchText(before).toUtf8() + schedule::formatSchTimeText(before).toUtf8();
    const QByteArray newPair = schedule::formatSchText(after).toUtf8() + schedule::formatSchTimeText(after).toUtf8();
    bool sawOld = false, sawNew = false;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 50);
        week() = before;
        ASSERT_TRUE(schedule::WriteSkdlFiles(app()));
        week() = after;
        const pid_t child = ::fork();
        if (child == 0) {
            int steps = 0;
            const platform::ScopedFileSeam killed({{}, [&](platform::SaveStep, const QString&) {
                                                       if (++steps == n) ::_exit(3);
                                                   }});
            ::_exit(schedule::WriteSkdlFiles(app()) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 1) << n;
        core::tidySaveLeftovers(folder());
        const QByteArray pair = bytes(QStringLiteral("sch.vlm")) + bytes(QStringLiteral("schtime.vlm"));
        EXPECT_TRUE(pair == oldPair || pair == newPair) << "killed before step " << n;
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("sch*")}, QDir::Files),
                  (QStringList{QStringLiteral("sch.vlm"), QStringLiteral("schtime.vlm")}));
        sawOld |= pair == oldPair;
        sawNew |= pair == newPair;
        if (WEXITSTATUS(status) == 0) break;
    }
    EXPECT_TRUE(sawOld && sawNew);
}

} // namespace

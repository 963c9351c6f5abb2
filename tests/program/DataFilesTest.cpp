// A careful user's bad day with the data files: a file she may not read, a failing disk, a file
// with NUL bytes or random bytes or a line of megabytes through it, a link that loops, a link to
// the file kept elsewhere; and files a hand or another program made: another layout, lines or
// fields past what the file holds, text after a closing quote, a last line a kill tore beside a
// copy an earlier run kept. Whatever she finds, after a start and an exit the user's bytes are
// all still in the folder (the file itself, or whole in a ".bad" copy), an earlier copy is as it
// was, a link is still a link, and the file she could not take as it was is named. What she
// wrote in its place reads whole: the next start keeps no new copy and names nothing.
#include "Doubles.h"
#include "OldFiles.h"
#include "TestApp.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"
#include "chatbot/Teaching.h"
#include "core/DailyLogName.h"
#include "core/KoeData.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/UserData.h"
#include "forms/ChatMonitorForm.h"
#include "forms/VelmorineForm.h"
#include "launcher/AppreData.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "media/MediaLists.h"
#include "platform/DataFile.h"
#include "schedule/MemoPages.h"
#include "schedule/WeekSchedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString UserName = QStringLiteral("花子");

enum class Fault {
    NoPermission,
    FailingDisk,
    NulBytes,
    RandomBytes,
    LongLine,
    LinkLoop,
    LinkToFile,
    AnotherLayout,
    ExtraLines,
    TextAfterQuote,
    ExtraFields,
    TornBesideEarlierCopy,
};

// The faults in the bytes of a file that her reads take as text.
bool madeByHand(Fault f) { return f >= Fault::AnotherLayout; }

const char* faultName(Fault f) {
    switch (f) {
    case Fault::NoPermission:
        return "no permission";
    case Fault::FailingDisk:
        return "failing disk";
    case Fault::NulBytes:
        return "NUL bytes";
    case Fault::RandomBytes:
        return "random bytes";
    case Fault::LongLine:
        return "a line of 4 MB";
    case Fault::LinkLoop:
        return "a link loop";
    case Fault::LinkToFile:
        return "a link to the file";
    case Fault::AnotherLayout:
        return "another layout";
    case Fault::ExtraLines:
        return "extra lines";
    case Fault::TextAfterQuote:
        return "text after a closing quote";
    case Fault::ExtraFields:
        return "extra fields";
    case Fault::TornBesideEarlierCopy:
        return "a torn last line beside an earlier copy";
    }
    return "";
}

// The file as a hand or another program made it from the program's own; nothing when the
// fault has no place in it (a file without quotes has no text after a closing quote, a file
// rewritten whole no torn last line).
std::optional<QByteArray> byHand(Fault fault, const QByteArray& good, bool grows) {
    const qsizetype firstLineEnd = good.indexOf("\r\n");
    switch (fault) {
    case Fault::AnotherLayout:
        return toCp932(u"日曜 10:30 歯医者に行く\r\n月曜 14:00 会議の資料を作る\r\n"_s);
    case Fault::ExtraLines:
        return good + "\"おまけ\",\"の行\"\r\n";
    case Fault::TextAfterQuote: {
        const qsizetype open = good.indexOf('"');
        const qsizetype close = open < 0 ? -1 : good.indexOf('"', open + 1);
        if (close < 0) return std::nullopt;
        return QByteArray(good).insert(close + 1, "はい\"と言った");
    }
    case Fault::ExtraFields:
        return QByteArray(good).insert(firstLineEnd < 0 ? good.size() : firstLineEnd, ",\"余分\",7");
    case Fault::TornBesideEarlierCopy:
        if (!grows) return std::nullopt;
        return good.chopped(2) + "書きかけ";
    default:
        return std::nullopt;
    }
}

class DataFiles : public TestApp {
protected:
    struct Case {
        QString name;
        QByteArray bytes; // a file as the program writes it
        // What the program does with the file after its start, as a user's use would make it,
        // changing nothing of what it read.
        std::function<void()> use;
        // The notebook keeps a page's text, its lines joined: a save drops its line breaks.
        bool linesJoined = false;
        // Only ever appended to, a line or a record at a time: a kill can tear its last one.
        bool grows = false;
    };

    QList<Case> cases() {
        core::UserData user;
        user.UserName = core::Value(UserName);
        user.TotalExperience = 4321;
        core::KoeData koe;
        koe.W1 = core::Value(QStringLiteral("voice1.wav"));
        launcher::AppreTable appre;
        appre.AppreFlag[1] = 1;
        appre.AppreName[1] = QStringLiteral("エディタ");
        appre.AppreFile[1] = QStringLiteral("/usr/bin/editor");
        launcher::LauncherEntries entries;
        entries.LaunchKind[1] = 1;
        entries.LaunchTarget[1] = QStringLiteral("/home/u/a.txt");
        entries.LaunchTitle[1] = QStringLiteral("メモ");
        schedule::WeekTables week;
        week.SkdlText[0][2] = core::Value(QStringLiteral("歯医者"));
        // As the book stores a time: the text its label showed.
        week.SkdlHour[0][1] = core::Value(QStringLiteral("9"));
        week.SkdlMin[0][1] = core::Value(QStringLiteral("30"));
        chatbot::DicEntry taught;
        taught.input = QStringLiteral("ケーキ");
        taught.output[0] = QStringLiteral("おいしいよね");
        const auto list = [](int entries, const char* each) {
            QByteArray out;
            for (int k = 0; k < entries; ++k)
                out += QByteArray("\"") + each + "\"\r\n";
            return out;
        };
        const int pictures = static_cast<int>(media::mediaLists(app()).YobidasiGazou.size()) - 1;
        const int tunes = static_cast<int>(media::mediaLists(app()).MusicFile.size()) - 1;
        return {
            {u"User07.vlm"_s, core::formatUserData(user).toUtf8(), [] {}},
            {u"Koe07.vlm"_s, core::formatKoeData(koe).toUtf8(), [this] { core::saveVoices(app()); }},
            {u"Gazou07.vlm"_s, list(pictures, "asa.bmp"), [this] { media::WriteGazouData(app()); }},
            {u"Music07.vlm"_s, list(tunes, "theme.mid"), [this] { media::WriteMusicData(app()); }},
            {u"Appre.vlm"_s, launcher::formatAppreText(appre).toUtf8(),
             [this] {
                 launcher::ReadAppreData(app());
                 launcher::WriteAppreData(app());
             }},
            {u"chat.vlm"_s, "0\r\n1200,2400\r\n3000,4500\r\n0\r\n", [] {}},
            {u"sch.vlm"_s, schedule::formatSchText(week).toUtf8(), [this] { schedule::WriteSkdlFiles(app()); }},
            {u"schtime.vlm"_s, schedule::formatSchTimeText(week).toUtf8(), [this] { schedule::WriteSkdlFiles(app()); }},
            {u"Launcher.vlm"_s, launcher::formatLauncherText(entries).toUtf8(), [] {}},
            {u"LcName.vlm"_s, launcher::formatTitleText(entries).toUtf8(), [] {}},
            {u"Memo07A.vlm"_s, schedule::formatMemoPage(u"買い物\nパン"_s, u"見出し"_s).toUtf8(),
             [this] {
                 const schedule::MemoPage page = schedule::readMemoPage(app(), 0);
                 schedule::writeMemoPage(app(), 0, page.text, page.heading);
             }},
            {u"temporary.vlm"_s, "ノートに書いたこと\r\n", [] {}, true},
            {u"DicTemp.vlm"_s, "リンゴ\r\nミカン\r\n", [this] { chatbot::CollectStudyWords(app(), {u"テスト"_s}); },
             false, true},
            {u"Dic.vlm"_s, chatbot::Dictionary::format(taught).toUtf8(),
             [this, taught] {
                 chatbot::LoadAndSearchDic(app(), u"ケーキ"_s);
                 // Taught, as the teaching window appends it: never onto a dictionary left alone.
                 chatbot::appendTaughtEntry(folder(), taught, core::dataFiles(app()));
             },
             false, true},
            {QFileInfo(core::dailyLogFileName(folder(), UserName, clock->now().date())).fileName(),
             "12:00:00  ＜みるね＞こんにちは\r\n", [] {}, false, true},
        };
    }

    static void put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ".bad" copies beside the file.
    QStringList copies(const QString& name) {
        return QDir(folder()).entryList({name + u".bad*"_s}, QDir::Files | QDir::System);
    }
    QStringList copiesAfter(const QString& name, const QStringList& before) {
        QStringList out;
        for (const QString& copy : copies(name))
            if (!before.contains(copy)) out << copy;
        return out;
    }

    // She starts, the file is used as a user's day would use it, she is left to talk, and the
    // program ends; what the chat list said.
    QStringList run(const Case& c) {
        app().random().script({0, 0});
        app().form<forms::VelmorineForm>();
        c.use();
        advance(20'000); // her greeting goes, and what waited for the balloon is said
        const QStringList log = chatLines();
        EXPECT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));
        return log;
    }

    // Whether every byte the file held is still in the folder: the file itself, or the start of
    // it for a file that grows, or whole in a copy; or its start the file and the rest a copy,
    // for a torn last line cut off. A file rewritten from a read that took all of it may hold
    // the same text in the program's own encoding.
    bool kept(const Case& c, Fault fault, const QByteArray& original) {
        const QByteArray now = bytesOf(file(c.name));
        const auto joined = [&](QByteArray b) { return c.linesJoined ? b.replace("\r\n", "") : b; };
        if (joined(now).startsWith(joined(original))) return true;
        if (fault == Fault::AnotherLayout && joined(now).startsWith(joined(core::decodeFileText(original).toUtf8())))
            return true;
        for (const QString& copy : copies(c.name)) {
            const QByteArray held = bytesOf(file(copy));
            if (original.endsWith(held) && now.startsWith(original.chopped(held.size()))) return true;
        }
        return false;
    }

    // The folder as a fresh program folder has it: the built artwork and manual, nothing else.
    void freshFolder() {
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot)) {
            if (f.isSymLink() && f.symLinkTarget().startsWith(builtProgramFolder())) continue;
            if (f.suffix() == u"htm"_s) continue;
            if (f.isDir() && !f.isSymLink())
                QDir(f.filePath()).removeRecursively();
            else
                QFile::remove(f.filePath());
        }
    }

    // The fault made in the file's place; the bytes the user had there. Nothing when the fault
    // has no place in this file.
    std::optional<QByteArray> spoil(Fault fault, const QString& path, const QByteArray& good, bool grows) {
        switch (fault) {
        case Fault::NoPermission:
        case Fault::FailingDisk:
            put(path, good);
            return good;
        case Fault::NulBytes: {
            QByteArray bad = good;
            bad.insert(std::min<qsizetype>(3, bad.size()), QByteArray(5, '\0'));
            put(path, bad);
            return bad;
        }
        case Fault::RandomBytes: {
            QRandomGenerator random(4711);
            QByteArray bad(4096, Qt::Uninitialized);
            for (char& c : bad)
                c = static_cast<char>(random.bounded(256));
            put(path, bad);
            return bad;
        }
        case Fault::LongLine: {
            const qsizetype firstLineEnd = good.indexOf('\n') + 1;
            QByteArray bad = good;
            bad.insert(firstLineEnd, QByteArray(4 << 20, 'x') + "\r\n");
            put(path, bad);
            return bad;
        }
        case Fault::LinkLoop:
            EXPECT_EQ(::symlink(QFile::encodeName(QFileInfo(path).fileName()).constData(),
                                QFile::encodeName(path).constData()),
                      0);
            return {};
        case Fault::LinkToFile:
            EXPECT_TRUE(QDir(folder()).mkdir(u"kept"_s));
            put(file(u"kept/"_s) + QFileInfo(path).fileName(), good);
            EXPECT_TRUE(QFile::link(file(u"kept/"_s) + QFileInfo(path).fileName(), path));
            return good;
        default: {
            const std::optional<QByteArray> bad = byHand(fault, good, grows);
            if (bad) put(path, *bad);
            return bad;
        }
        }
    }
};

TEST_F(DataFiles, WhatSheCannotTakeAsItIsIsKeptOrLeftAloneAndNamed) {
    const Fault faults[] = {Fault::NoPermission, Fault::FailingDisk,    Fault::NulBytes,   Fault::RandomBytes,
                            Fault::LongLine,     Fault::LinkLoop,       Fault::LinkToFile, Fault::AnotherLayout,
                            Fault::ExtraLines,   Fault::TextAfterQuote, Fault::ExtraFields};
    const int count = static_cast<int>(cases().size());
    ASSERT_GE(count, 15) << "every data file of the program has its row";
    const QByteArray earlier = "what an earlier run kept\r\n";
    int tried = 0, startedAgain = 0;
    for (int k = 0; k < count; ++k)
        for (const Fault fault : faults) {
            TearDown();
            SetUp();
            freshFolder();
            const QList<Case> all = cases();
            const Case& c = all[k];
            SCOPED_TRACE(c.name.toStdString() + ", " + faultName(fault));
            // Every other file as the program writes it, so the one spoilt is the only news.
            for (const Case& other : all)
                if (other.name != c.name) put(file(other.name), other.bytes);
            const QString path = file(c.name);
            if (madeByHand(fault)) put(path + u".bad"_s, earlier);
            const std::optional<QByteArray> spoilt = spoil(fault, path, c.bytes, c.grows);
            if (!spoilt) continue;
            const QByteArray original = *spoilt;
            const QStringList copiesBefore = copies(c.name);
            const int failRead = fault == Fault::NoPermission ? EACCES : fault == Fault::FailingDisk ? EIO : 0;
            const platform::ScopedFileSeam seam({.failRead = [&](const QString& p) {
                return QFileInfo(p).fileName() == c.name ? failRead : 0;
            }});
            const QStringList log = run(c);
            ++tried;

            const QFileInfo now(path);
            const auto namedIn = [&](const QStringList& lines) {
                return std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.contains(c.name) && (l.startsWith(u"■information:"_s) || l.contains(u"＜"_s));
                });
            };
            const bool named = namedIn(log);
            switch (fault) {
            case Fault::NoPermission:
            case Fault::FailingDisk:
                EXPECT_EQ(bytesOf(path), original) << "left as it was";
                EXPECT_TRUE(named);
                break;
            case Fault::LinkLoop:
                EXPECT_TRUE(now.isSymLink()) << "still the link";
                EXPECT_EQ(now.symLinkTarget(), path);
                EXPECT_TRUE(named);
                break;
            case Fault::LinkToFile:
                EXPECT_TRUE(now.isSymLink()) << "still the link";
                EXPECT_TRUE(QFileInfo(now.symLinkTarget()).isFile());
                EXPECT_FALSE(named);
                break;
            default: {
                const QStringList newCopies = copiesAfter(c.name, copiesBefore);
                EXPECT_TRUE(kept(c, fault, original)) << "every byte the file held is still here";
                if (!newCopies.isEmpty()) {
                    EXPECT_TRUE(named) << "a file kept in a copy is named";
                }
                if (madeByHand(fault)) {
                    EXPECT_EQ(bytesOf(path + u".bad"_s), earlier) << "an earlier copy is as it was";
                }
                // Started again with no new damage, she keeps no new copy; what she wrote in the
                // file's place reads whole, and she names nothing.
                if (newCopies.isEmpty()) break;
                const bool rewrittenFile = !bytesOf(path).startsWith(original);
                const QStringList before = copies(c.name);
                TearDown();
                SetUp();
                const QStringList again = run(cases()[k]);
                ++startedAgain;
                EXPECT_EQ(copies(c.name), before) << "no new copy at the next start";
                if (rewrittenFile) {
                    EXPECT_FALSE(namedIn(again)) << "not named at the next start";
                }
                break;
            }
            }
        }
    EXPECT_GE(tried, count * 8);
    EXPECT_GE(startedAgain, count);
}

// An earlier copy is never written over: a second damaged file gets the next number, and the
// same bytes found again are not copied twice.
TEST_F(DataFiles, CopiesAreNumberedAndNeverWrittenOver) {
    const QString path = file(u"User07.vlm"_s);
    put(path + u".bad"_s, "what an earlier run kept\r\n");
    put(path, "\"花子\",\"さん\",oops\r\n");
    app().random().script({0, 0});
    app().form<forms::VelmorineForm>();
    EXPECT_EQ(bytesOf(path + u".bad"_s), "what an earlier run kept\r\n");
    EXPECT_EQ(bytesOf(path + u".bad.2"_s), "\"花子\",\"さん\",oops\r\n");
    EXPECT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));

    // The same damage a second time is the same copy.
    TearDown();
    SetUp();
    put(path + u".bad"_s, "what an earlier run kept\r\n");
    put(path + u".bad.2"_s, "\"花子\",\"さん\",oops\r\n");
    put(path, "\"花子\",\"さん\",oops\r\n");
    app().random().script({0, 0});
    app().form<forms::VelmorineForm>();
    EXPECT_EQ(copies(u"User07.vlm"_s), (QStringList{u"User07.vlm.bad"_s, u"User07.vlm.bad.2"_s}));
    EXPECT_TRUE(chatLines().contains(u"■information:User07.vlmに読めないところがありました・・・元のファイルはUser07.vlm.bad.2に残しました・・・"_s));
}

// A file past its limit goes to the next free copy, unread, and an earlier copy stays.
TEST_F(DataFiles, AFilePastItsLimitIsMovedBesideAnEarlierCopy) {
    const QString path = file(u"User07.vlm"_s);
    put(path + u".bad"_s, "older\r\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(core::UserDataLimit + 1));
    }
    app().random().script({0, 0});
    app().form<forms::VelmorineForm>();
    EXPECT_EQ(bytesOf(path + u".bad"_s), "older\r\n");
    EXPECT_EQ(QFileInfo(path + u".bad.2"_s).size(), core::UserDataLimit + 1);
}

// Found once the start is over, a file is named in her notice once she is free to say it, not
// over the line she is saying; and only once.
TEST_F(DataFiles, AFileFoundLaterIsSaidOnceWhenTheBalloonIsFree) {
    app().random().script({0, 0});
    forms::VelmorineForm& v = app().form<forms::VelmorineForm>();
    const platform::ScopedFileSeam seam({.failRead = [](const QString& p) {
        return p.endsWith(u"Memo07B.vlm"_s) ? EACCES : 0;
    }});
    put(file(u"Memo07B.vlm"_s), "\"メモ\",\"\"\r\n");
    const QString greeting = v.Message->text();
    schedule::readMemoPage(app(), 1);
    schedule::readMemoPage(app(), 1);
    EXPECT_EQ(v.Message->text(), greeting);
    advance(20'000);
    const QString notice = u"＜Memo07B.vlmを読み込めなかったので、そのままにして保存もしません＞"_s;
    EXPECT_EQ(chatLines().filter(notice).size(), 1);
    EXPECT_FALSE(schedule::writeMemoPage(app(), 1, u"上書き"_s, {}));
    EXPECT_EQ(bytesOf(file(u"Memo07B.vlm"_s)), "\"メモ\",\"\"\r\n");
}

} // namespace

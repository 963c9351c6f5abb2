#include "TestApp.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/Dictionary.h"
#include "core/DailyLogName.h"
#include "forms/ChatMonitorForm.h"
#include "core/FileLimits.h"
#include "core/Globals.h"
#include "core/KoeData.h"
#include "core/Settings.h"
#include "core/ShownText.h"
#include "core/TextFile.h"
#include "dialogue/SaveNotices.h"
#include "dialogue/main/Greeting.h"
#include "forms/StartForm.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "mascot/FramePictures.h"
#include "platform/DataFile.h"
#include "program/RankTitle.h"
#include "program/StartupReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

using forms::VelmorineForm;

class Startup : public TestApp {
protected:
    forms::VelmorineForm& start() { return app().form<forms::VelmorineForm>(); }
    forms::ChatMonitorForm& chat() { return app().form<forms::ChatMonitorForm>(); }
    // Which voice players got a "play".
    QStringList playedPlayers() const {
        QStringList out;
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("play")) out << e.player;
        return out;
    }
    void writeSettings(const std::function<void(core::UserData&)>& change) {
        core::UserData d;
        change(d);
        ASSERT_TRUE(core::writeUserData(folder(), d));
    }
};

struct HourCase {
    int hour;
    int voiceDraw; // the evening band draws its voice
    const char* player;
};

TEST_F(Startup, GreetingBandAndVoiceFollowTheHour) {
    const HourCase cases[] = {{3, 0, "MMControl2(6)"},  {4, 0, "MMControl2(1)"},  {11, 0, "MMControl2(1)"},
                              {12, 0, "MMControl2(2)"}, {18, 0, "MMControl2(2)"}, {19, 0, "MMControl2(3)"},
                              {23, 1, "MMControl2(4)"}, {0, 0, "MMControl2(6)"}};
    for (const HourCase& c : cases) {
        SCOPED_TRACE(c.hour);
        TearDown();
        SetUp();
        clock->setNow(QDateTime(QDate(2026, 12, 14), QTime(c.hour, 30)));
        app().random().script({0, 7, 0, c.voiceDraw}); // condition of the day, line, gesture, voice
        forms::VelmorineForm& v = start();
        EXPECT_EQ(v.Message->text(), dialogue::greetingLine(c.hour, 7, QString()));
        EXPECT_EQ(v.Messageft->text(), v.Message->text());
        EXPECT_EQ(playedPlayers(), QStringList{QString::fromLatin1(c.player)});
        EXPECT_TRUE(chatLines().last().endsWith(QStringLiteral("  ＜みるね＞") + v.Message->text().left(40)));
    }
}

TEST_F(Startup, GreetingSplicesNameAndHonorificOnlyIntoNameLines) {
    writeSettings([](core::UserData& d) {
        d.UserName = core::Value(QStringLiteral("たろう"));
        d.UserAfterName = QStringLiteral("君");
    });
    clock->setNow(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    app().random().script({0, 0});
    EXPECT_EQ(start().Message->text(),
              QStringLiteral("おはようございまーす　　たろう君　今日はどんな日になるのかしら？"));
    for (int i : {4, 5, 6, 10, 13, 14, 15})
        EXPECT_FALSE(dialogue::greetingLine(8, i, QStringLiteral("たろう君")).contains(u"たろう")) << i;
    for (int i : {0, 1, 2, 3, 7, 8, 9, 11, 12})
        EXPECT_TRUE(dialogue::greetingLine(8, i, QStringLiteral("たろう君")).contains(u"たろう君")) << i;
}

// At the first start the name is empty: no greeting opens with a bare "、" or a bare
// full-width space, and those that open with the name take their "、" with it.
TEST(Greeting, NoGreetingOpensWithABareCommaWhenTheNameIsEmpty) {
    for (int hour : {0, 8, 13, 20})
        for (int i = 0; i < 16; ++i) {
            const QString line = dialogue::greetingLine(hour, i, QString());
            EXPECT_FALSE(line.startsWith(u'、') || line.startsWith(u'　')) << hour << " " << i;
        }
    EXPECT_EQ(dialogue::greetingLine(13, 2, QStringLiteral("たろう君")),
              QStringLiteral("たろう君、こんにちはーー　午後もはりきっていきましょうね！"));
    EXPECT_EQ(dialogue::greetingLine(13, 2, QString()),
              QStringLiteral("こんにちはーー　午後もはりきっていきましょうね！"));
}

TEST(RankTitle, BandsByStartCount) {
    const std::pair<int, const char16_t*> cases[] = {
        {-1, u""},
        {0, u"初対面"},
        {9, u"お名前は覚えたようです"},
        {10, u"パスワード書いて作者へメールすると初心者ユーザーに認定します（＾＾；　Password:ふわふわもちもちぴよ"},
        {55, u"パスワード書いて作者へメールすると中級者ユーザーに認定します（＾＾；　Password:にこにこぽんぽん"},
        {89, u"パスワード書いて作者へメールすると上級者ユーザーに認定します（＾＾；　Password:ころころりんりんた"},
        {99, u"上級者ユーザー"},
        {100, u"起動１００回記念イベント　パスワード書いて作者へメール　Password:ころころりんりんた"},
        {101, u"みるねちゃんとツーカーの仲になる"},
        {999, u"みるねちゃん名誉スタッフの一員"},
        {1000, u"みるねちゃん萌え萌え状態"},
        {32767, u"みるねちゃん萌え萌え状態"},
    };
    for (const auto& [count, title] : cases)
        EXPECT_EQ(program::RankTitle(count), QString::fromUtf16(title)) << count;
}

TEST(StartupReport, HeaderCarriesTheEraDate) {
    EXPECT_EQ(program::reportHeader(QDateTime(QDate(2002, 5, 1), QTime(15, 4, 5))),
              QStringLiteral("■Desktop Assistant version1.1  2002/05/01 03:04:05 PM 平成14年05月1日(水曜日)"));
    EXPECT_EQ(program::reportHeader(QDateTime(QDate(2026, 12, 12), QTime(0, 7, 9))),
              QStringLiteral("■Desktop Assistant version1.1  2026/12/12 12:07:09 AM 令和8年12月12日(土曜日)"));
}

TEST_F(Startup, ReportHasTwentyFiveLinesOrTwentySixWithAWeeklyGoal) {
    start();
    QStringList lines = chatLines();
    ASSERT_EQ(lines.size(), 25 + 1); // the report with its closing blank line, then the greeting
    EXPECT_EQ(lines[0], QString(82, u'-'));
    EXPECT_EQ(lines[1], program::reportHeader(clock->now()).left(lines[1].size()));
    EXPECT_EQ(lines[13], QStringLiteral("■information:あなたのステイタス　初対面"));
    EXPECT_EQ(lines[23], QString(82, u'-'));
    EXPECT_EQ(lines[24], QString());
    // An exit that saved everything: the next report has nothing to say of the last run.
    ASSERT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));

    TearDown();
    SetUp();
    writeSettings([](core::UserData& d) { d.WeekPlanAnswer = core::Value(QStringLiteral("楽しい")); });
    start();
    lines = chatLines();
    ASSERT_EQ(lines.size(), 26 + 1);
    EXPECT_EQ(lines[14], QStringLiteral("■information:今週の目標　楽しい週にする"));
    EXPECT_EQ(lines[5], QStringLiteral("■information:ユーザーデータを正常にロードしました・・・"));
}

TEST_F(Startup, FirstStartInAnEmptyFolder) {
    forms::VelmorineForm& v = start();
    QFile f(file(QStringLiteral("User07.vlm")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray record = f.readAll();
    EXPECT_TRUE(record.startsWith(",\"\","));
    EXPECT_TRUE(record.endsWith(",0,0,0\r\n")) << record.constData(); // chime off, no experience, no start yet
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Koe07.vlm"))));
    EXPECT_EQ(core::userData(app()).MirunenoKigen, 1000);
    EXPECT_EQ(v.widget()->pos(), QPoint(0, 0));
    EXPECT_EQ(chatLines()[5], QStringLiteral("■information:ユーザーデータを読み込めませんでした・・・"));
    // The designed balloon: bold, yellow.
    EXPECT_TRUE(v.Messageft->font().bold());
    EXPECT_TRUE(v.Messageft->styleSheet().contains(QStringLiteral("#ffff00")));
    EXPECT_EQ(core::globals(app()).SoundFrag, 1);
    EXPECT_EQ(app().form<forms::TalkForm>().Zzz, 1);
    EXPECT_TRUE(tray->shown());
    EXPECT_EQ(tray->tip(), QStringLiteral("べるもりね・みるねちゃん"));
    EXPECT_FALSE(v.Osirase.enabled()); // the time signal is off at the first start
}

// A window of fixed size: its frame offers minimise and close, and no maximise.
TEST_F(Startup, TheMainWindowHasAFixedSizeAndNoMaximiseButton) {
    QWidget* w = start().widget()->window();
    const Qt::WindowFlags flags = w->windowFlags();
    // Without the customising hint the desktop would choose the buttons itself.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(Startup, SavedMoodNeverSurvivesAndSavedPlaceIsUsed) {
    writeSettings([](core::UserData& d) {
        d.MirunenoKigen = -500;
        d.GamenLeft = 3000;
        d.GamenHeight = 1500;
        d.ChimeFrag = 1;
        d.KidouCount = 7;
    });
    forms::VelmorineForm& v = start();
    EXPECT_EQ(core::userData(app()).MirunenoKigen, 1000);
    EXPECT_EQ(v.widget()->pos(), QPoint(200, 100));
    EXPECT_TRUE(v.Osirase.enabled());
    EXPECT_TRUE(v.menu(QStringLiteral("mNarasu")).checked);
}

TEST_F(Startup, APlaceOffEveryScreenComesBack) {
    writeSettings([](core::UserData& d) {
        d.GamenLeft = 30000;
        d.GamenHeight = -9000;
    });
    EXPECT_EQ(start().widget()->pos(), QPoint(0, 0));
}

struct GeometryCase {
    int twips;
    int width, height;
    QSize client;
    int fontSize; // for FSize 11
};

TEST_F(Startup, GeometryFollowsTwipsPerPixel) {
    const GeometryCase cases[] = {{15, 2900, 3065, QSize(187, 181), 11}, {12, 2310, 204 * 12, QSize(186, 181), 9}};
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.twips);
        TearDown();
        SetUp();
        app().screen().twipsPerPixelX = app().screen().twipsPerPixelY = c.twips;
        writeSettings([](core::UserData& d) { d.FSize = 11; });
        forms::VelmorineForm& v = start();
        EXPECT_EQ(v.Width(), c.width);
        EXPECT_EQ(v.Height(), c.height);
        EXPECT_EQ(v.widget()->size(), c.client);
        EXPECT_EQ(qRound(v.Message->font().pointSizeF()), c.fontSize);
        EXPECT_EQ(v.Message->geometry(), QRect(43, 67, 140, 105));
        EXPECT_EQ(v.Messageft->geometry(), QRect(42, 66, 140, 105));
        EXPECT_EQ(v.Mune1->geometry(), QRect(70, 100, 75, 40));
    }
}

TEST_F(Startup, SplashHandsOverOnceTheGreetingStands) {
    app().form<forms::StartForm>();
    EXPECT_FALSE(app().loaded<forms::VelmorineForm>());
    advance(20);
    ASSERT_TRUE(app().loaded<forms::VelmorineForm>());
    EXPECT_FALSE(start().Messageft->text().isEmpty());
    EXPECT_TRUE(start().widget()->isVisible());
    EXPECT_FALSE(app().loaded<forms::StartForm>());
}

// The chat window left open comes back a moment after her own window shows, holding the start's
// report; one left closed stays closed.
class StartupChat : public Startup, public testing::WithParamInterface<bool> {};

TEST_P(StartupChat, TheChatWindowLeftOpenComesBackJustAfterHerWindow) {
    const bool open = GetParam();
    ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("chat.vlm")),
                                              QStringLiteral("0\r\n1500,1200\r\n6000,4500\r\n%1\r\n").arg(open ? 1 : 0)));
    app().form<forms::StartForm>();
    advance(20);
    ASSERT_TRUE(start().widget()->isVisible());
    EXPECT_FALSE(chat().widget()->isVisible()) << "not before her window";
    advance(1);
    EXPECT_EQ(chat().widget()->isVisible(), open);
    EXPECT_GT(chat().ListCount(), 20);
    if (open) {
        EXPECT_EQ(chat().widget()->frameGeometry().topLeft(), QPoint(80, 100));
    }
}
INSTANTIATE_TEST_SUITE_P(LeftOpenOrClosed, StartupChat, testing::Bool());

TEST_F(Startup, SecondInstanceEndsWithoutTouchingAFile) {
    instanceLock->another = true;
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    EXPECT_TRUE(ends([&] { app().form<forms::StartForm>(); }));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), before);
    EXPECT_FALSE(app().loaded<forms::VelmorineForm>());
}

TEST_F(Startup, AMissingFrameLeavesItsSlotEmptyAndStartUpGoesOn) {
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("warau2.bmp"))));
    forms::VelmorineForm& v = start();
    EXPECT_EQ(v.frames[core::Frames::mabataki].filled(), 3); // her rest pose at once
    EXPECT_EQ(v.frames[core::Frames::Warau].filled(), 0);    // the other sets that stay a moment later
    advance(3000);
    EXPECT_EQ(v.frames[core::Frames::Warau].filled(), 2);
    EXPECT_EQ(v.frames[core::Frames::Niko].filled(), 3);
    EXPECT_EQ(v.frames[core::Frames::mabataki].filled(), 3);
    EXPECT_FALSE(v.Messageft->text().isEmpty());
    // Showing the missing frame keeps the picture she shows.
    const qint64 shown = v.AnimeFrame->pixmap().cacheKey();
    mascot::showFrame(app(), core::Frames::Warau, 2);
    EXPECT_EQ(v.AnimeFrame->pixmap().cacheKey(), shown);
}

TEST_F(Startup, RestPoseIsSharedNotCopied) {
    forms::VelmorineForm& v = start();
    EXPECT_EQ(v.AnimeFrame->pixmap().cacheKey(), v.frames[core::Frames::mabataki].slot(0).cacheKey());
}

} // namespace

namespace {

TEST_F(Startup, APlaceOnASecondScreenFarRightSurvivesARestart) {
    app().screen().screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    writeSettings([](core::UserData& d) {
        d.GamenLeft = 3000 * 15;
        d.GamenHeight = 100 * 15;
    });
    EXPECT_EQ(start().widget()->pos(), QPoint(3000, 100));
    core::UserData back;
    ASSERT_TRUE(core::readUserData(folder(), back));
    EXPECT_EQ(back.GamenLeft, 45000);
}

} // namespace

namespace {

// Once the study list has grown past its limit, the start shortens it, and the notebook saved
// at the last exit is still there afterwards, start after start.
TEST_F(Startup, TheNotebookSurvivesTheShorteningOfALongStudyList) {
    QString words;
    for (int i = 0; i < 1100; ++i)
        words += QStringLiteral("単語%1\r\n").arg(i);
    ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("DicTemp.vlm")), words));
    const QString notebook = QStringLiteral("東京タワーの展望台から富士山が見えました\r\n");
    ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("temporary.vlm")), notebook));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        start();
        EXPECT_EQ(core::readTextFile(file(QStringLiteral("temporary.vlm"))), notebook);
        EXPECT_EQ(chatbot::chatBotState(app()).GakusyuText, notebook.chopped(2));
        TearDown();
        SetUp();
    }
    const auto list = core::readTextFile(file(QStringLiteral("DicTemp.vlm")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(u'\n'), 106); // shortened once, then the notebook's words added once
}

} // namespace

namespace {

// A settings file with one field spoilt: the start keeps everything else the user had, writes
// it back, and leaves the file as it was beside it.
TEST_F(Startup, OneBadSettingsFieldCostsThatFieldAlone) {
    const std::pair<int, QByteArray> cases[] = {
        {7, "-99999999999"},          // the window's left edge
        {28, "999999999999999999999"}, // the experience
        {29, "70000"},                // the start count
        {9, "big"},                   // the font size
    };
    const QString badCopy = file(QStringLiteral("User07.vlm.bad"));
    for (const auto& [field, spoilt] : cases) {
        SCOPED_TRACE(field);
        TearDown();
        QFile::remove(badCopy);
        SetUp();
        QList<QByteArray> fields =
            QByteArray("\"花子\",\"さん\",1,3,1,500,1,3000,1500,14,\"255\",\"True\",\"False\",\"IPAPGothic\",\"旅行\","
                       "\"元気\",\"きれい\",\"ケーキ\",,,,,,,0,\"わー\",\"良い\",1,4321,12")
                .split(',');
        fields[field] = spoilt;
        const QByteArray original = fields.join(',') + "\r\n";
        QFile f(file(QStringLiteral("User07.vlm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();

        start();
        core::UserData back;
        ASSERT_TRUE(core::readUserData(folder(), back));
        EXPECT_EQ(back.UserName, core::Value(QStringLiteral("花子")));
        EXPECT_EQ(back.FName, QStringLiteral("IPAPGothic"));
        EXPECT_EQ(back.WeekPlanAnswer, core::Value(QStringLiteral("旅行")));
        EXPECT_EQ(back.HealthAnswer, QStringLiteral("良い"));
        EXPECT_EQ(back.GamenLeft, field == 7 ? 0 : 3000);
        EXPECT_EQ(back.FSize, field == 9 ? 0 : 14);
        EXPECT_EQ(back.TotalExperience, field == 28 ? 0 : 4321);
        EXPECT_EQ(back.KidouCount, field == 29 ? 0 : 12);
        EXPECT_EQ(back.ChimeFrag, 1);
        QFile bad(file(QStringLiteral("User07.vlm.bad")));
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), original);
    }
}

} // namespace

namespace {

// A copy killed while it renamed its save left the temporary file behind.
TEST_F(Startup, ASaveCutShortByAKillIsTidiedAway) {
    core::UserData saving;
    saving.UserName = core::Value(QStringLiteral("保存中"));
    const QByteArray copy = core::formatUserData(saving).toUtf8();
    for (bool realFile : {true, false}) {
        SCOPED_TRACE(realFile);
        TearDown();
        SetUp();
        QFile::remove(file(QStringLiteral("User07.vlm")));
        if (realFile) writeSettings([](core::UserData& d) { d.UserName = core::Value(QStringLiteral("花子")); });
        QFile leftover(file(QStringLiteral("User07.vlm.MSfLsx")));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write(copy);
        leftover.close();

        start();
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("User07.vlm.MSfLsx"))));
        EXPECT_EQ(core::userData(app()).UserName,
                  core::Value(realFile ? QStringLiteral("花子") : QStringLiteral("保存中")));
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("User07.vlm*")}, QDir::Files),
                  QStringList{QStringLiteral("User07.vlm")});
    }
}

// What the start's tidy-up set aside before anything read it (a torn end cut off, the user's
// file a kill's newer copy replaced) is named once, as any file kept in a copy; an earlier copy
// stays as it was. The files are whole again: the next start has nothing to say of them.
TEST_F(Startup, WhatTheTidyUpSetAsideIsNamedOnce) {
    const auto put = [](const QString& path, const QByteArray& bytes, const QDateTime& modified = {}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        ASSERT_TRUE(f.flush());
        if (modified.isValid()) {
            ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    };
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    writeSettings([](core::UserData& d) { d.UserName = core::Value(QStringLiteral("花子")); });
    const QString log =
        QFileInfo(core::dailyLogFileName(folder(), QStringLiteral("花子"), clock->now().date())).fileName();
    chatbot::DicEntry taught;
    taught.input = QStringLiteral("ケーキ");
    const QByteArray record = chatbot::Dictionary::format(taught).toUtf8();
    const QByteArray earlier = "an earlier run's\r\n";
    struct Torn {
        QString name;
        QByteArray whole, torn;
    };
    const Torn torn[] = {{QStringLiteral("DicTemp.vlm"), "リンゴ\r\n", "書きかけ"},
                         {QStringLiteral("Dic.vlm"), record, "[Dic]\r\ninput=途"},
                         {log, "12:00:00  ＜みるね＞こんにちは\r\n", "12:00:01  ＜み"}};
    for (const Torn& t : torn) {
        put(file(t.name), t.whole + t.torn);
        put(file(t.name + QStringLiteral(".bad")), earlier);
    }
    put(file(QStringLiteral("DicUser.vld")), record);
    const QDateTime now = clock->now();
    put(file(QStringLiteral("Memo07A.vlm")), "\"牛乳を買う\",\"\"", now.addSecs(-60));
    put(file(QStringLiteral("Memo07A.vlm.QwErTy")), "\"保存中\",\"\"\r\n", now);

    app().random().script({0, 0});
    start();
    const QStringList report = chatLines();
    for (const Torn& t : torn) {
        SCOPED_TRACE(t.name.toStdString());
        const QString named =
            QStringLiteral("■information:%1の最後が途中で切れていたので、その部分を%1.bad.2に移しました・・・");
        EXPECT_EQ(report.count(named.arg(t.name)), 1);
        EXPECT_EQ(bytesOf(file(t.name + QStringLiteral(".bad"))), earlier);
        EXPECT_EQ(bytesOf(file(t.name + QStringLiteral(".bad.2"))), t.torn);
        EXPECT_TRUE(bytesOf(file(t.name)).startsWith(t.whole));
    }
    const QString named =
        QStringLiteral("■information:Memo07A.vlmに読めないところがありました・・・元のファイルは%1に残しました・・・");
    EXPECT_EQ(report.count(named.arg(QStringLiteral("Memo07A.vlm.bad"))), 1);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Memo07A.vlm.bad"))), "\"牛乳を買う\",\"\"");
    EXPECT_EQ(bytesOf(file(QStringLiteral("Memo07A.vlm"))), "\"保存中\",\"\"\r\n");

    ASSERT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));
    const QStringList copies = QDir(folder()).entryList({QStringLiteral("*.bad*")}, QDir::Files);
    TearDown();
    SetUp();
    app().random().script({0, 0});
    start();
    EXPECT_TRUE(chatLines().filter(QStringLiteral("の最後が途中で")).isEmpty());
    EXPECT_TRUE(chatLines().filter(QStringLiteral("読めないところ")).isEmpty());
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.bad*")}, QDir::Files).join(u' ').toStdString(),
              copies.join(u' ').toStdString());
}

} // namespace

namespace {

// A voice registered by a relative path is the program folder's, whatever folder the program
// was started from.
TEST_F(Startup, AVoiceByARelativePathIsFoundInTheProgramFolder) {
    core::KoeData koe;
    koe.W1 = core::Value(QStringLiteral("voices\\ohayou.wav"));
    ASSERT_TRUE(core::writeKoeData(folder(), koe));
    clock->setNow(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    app().random().script({0, 0});
    start();
    EXPECT_EQ(sound->played(), QStringList{folder() + QStringLiteral("voices/ohayou.wav")});
}

} // namespace

namespace {

// A name of a million characters is kept whole in the file, but the balloon and the chat
// window show its first 200 at the most.
TEST_F(Startup, AHugeNameIsShownCutAndKeptWhole) {
    const QString name = QStringLiteral("た").repeated(199) + QStringLiteral("ろ") + QStringLiteral("う").repeated(999'800);
    writeSettings([&](core::UserData& d) {
        d.UserName = core::Value(name);
        d.UserAfterName = QStringLiteral("君");
    });
    clock->setNow(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    app().random().script({0, 0});
    forms::VelmorineForm& v = start();
    EXPECT_EQ(v.Message->text(), QStringLiteral("おはようございまーす　　") + name.left(200) +
                                     QStringLiteral("君　今日はどんな日になるのかしら？"));
    for (const QString& line : chatLines())
        EXPECT_LE(line.size(), 300);
    EXPECT_TRUE(chatLines().join(u'\n').contains(name.left(200) + QStringLiteral("君")));
    core::UserData back;
    ASSERT_TRUE(core::readUserData(folder(), back));
    EXPECT_EQ(back.UserName, core::Value(name));
}

TEST(ShownText, CutsAtTheLimitButNeverHalfACharacter) {
    EXPECT_EQ(core::shownText(QString(250, u'a')), QString(200, u'a'));
    EXPECT_EQ(core::shownText(QStringLiteral("short")), QStringLiteral("short"));
    const QString emoji = QString(199, u'a') + QStringLiteral("😀");
    EXPECT_EQ(core::shownText(emoji), QString(199, u'a'));
    EXPECT_EQ(core::cutText(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
}

} // namespace

namespace {

enum class Odd { Fifo, DevZero, Folder };

void makeOdd(Odd odd, const QString& path) {
    switch (odd) {
    case Odd::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Odd::DevZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Odd::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
    }
}

// A FIFO would hang her before her window, /dev/zero would grow her until she died. With one in
// any data file's place she starts, says which file she could not read, saves nothing over it
// and leaves no copy beside it, through the start and the exit alike.
TEST_F(Startup, WhatIsNotAFileInADataFilesPlaceIsSaidAndLeftAlone) {
    for (const QString& name : core::dataFileNames())
        for (const Odd odd : {Odd::Fifo, Odd::DevZero, Odd::Folder}) {
            SCOPED_TRACE(name.toStdString() + " " + std::to_string(static_cast<int>(odd)));
            TearDown();
            SetUp();
            QFile::remove(file(name));
            makeOdd(odd, file(name));
            app().random().script({0, 0});
            EXPECT_FALSE(start().Message->text().isEmpty());
            EXPECT_TRUE(chatLines().contains(QStringLiteral("■information:") + name +
                                             QStringLiteral("はファイルではないので、読み込みも保存もしません・・・")));
            EXPECT_TRUE(ends([this] { app().unload<forms::VelmorineForm>(); }));
            EXPECT_TRUE(platform::notAFile(file(name)));
            EXPECT_EQ(QDir(folder()).entryList({name + u'*'}, QDir::AllEntries | QDir::System), QStringList{name});
            // The next case starts with a plain folder again.
            QFile::remove(file(name));
            QDir().rmdir(file(name));
        }
}

// A save that fails at the start is told by the report, not said over her greeting; one that
// fails later is said once, not at every save.
TEST_F(Startup, AFailedSaveIsToldOnce) {
    const platform::ScopedFileSeam diskFull({[](platform::SaveStep step, const QString&) {
                                                 return step == platform::SaveStep::Flush ? ENOSPC : 0;
                                             },
                                             {}});
    app().random().script({0, 0});
    start();
    EXPECT_TRUE(chatLines().contains(QStringLiteral("■information:パラメーターを保存できませんでした・・・")));
    EXPECT_FALSE(chatLines().contains(QStringLiteral("■information:パラメーターを更新しました・・・")));
    const QString notice = dialogue::saveFailedNotice(core::SavedData::Settings);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(core::saveSettings(app()));
    EXPECT_NE(start().Message->text(), notice);
    EXPECT_EQ(chatLines().filter(notice).size(), 0) << "told by the report already";
    // Once a save went through, the next failure is news again, said once.
    {
        const platform::ScopedFileSeam working({});
        EXPECT_TRUE(core::saveSettings(app()));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(core::saveSettings(app()));
    EXPECT_EQ(start().Message->text(), notice);
    EXPECT_EQ(chatLines().filter(notice).size(), 1);
}

} // namespace

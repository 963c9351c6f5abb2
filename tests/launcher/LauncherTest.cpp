#include "Mascot.h"

#include "chatbot/ChatBotServices.h"
#include "core/FileLimits.h"
#include "core/TextFile.h"
#include "forms/ChatMonitorForm.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherHandlers.h"
#include "launcher/LaunchiconForm.h"
#include "launcher/Openers.h"
#include "launcher/ShellOpening.h"
#include "launcher/WebFetch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QMouseEvent>

namespace {

using platform::ShellCall;
using platform::ShellResult;
using platform::ShellVerb;

QString s(const char16_t* t) { return QString::fromUtf16(t); }

// ---- the two files ----

TEST(LauncherFiles, RoundTripKeepsEveryEntryTitleAndSetting) {
    launcher::LauncherEntries e;
    e.LaunchKind[1] = 1;
    e.LaunchFolder[1] = QStringLiteral("/home/u/写真");
    e.LaunchTarget[1] = QStringLiteral("/home/u/写真");
    e.LaunchTitle[1] = QStringLiteral("  写真, \"旅行\"");
    e.LaunchAtStart[1] = 1;
    e.LaunchKind[50] = 4;
    e.LaunchFolder[50] = QStringLiteral("/home/u");
    e.LaunchTarget[50] = QStringLiteral("http://example.org/a,b");
    e.LaunchTitle[50] = QStringLiteral("最後");
    e.LauncherLeft = core::Value(1500);
    e.LauncherTop = core::Value(-30);
    e.LauncherStartPage = core::Value(3);
    e.LauncherSpare = 0;
    const QString entries = launcher::formatLauncherText(e);
    const QString titles = launcher::formatTitleText(e);
    EXPECT_EQ(entries.count(QStringLiteral("\r\n")), 54);
    EXPECT_EQ(titles.count(QStringLiteral("\r\n")), 50);
    EXPECT_TRUE(entries.contains(QStringLiteral("\r\n0,\"\",\"\",0\r\n")));

    launcher::LauncherEntries back;
    launcher::parseLauncherText(entries, back);
    launcher::parseTitleText(titles, back);
    EXPECT_EQ(back.LaunchKind, e.LaunchKind);
    EXPECT_EQ(back.LaunchFolder, e.LaunchFolder);
    EXPECT_EQ(back.LaunchTarget, e.LaunchTarget);
    EXPECT_EQ(back.LaunchTitle, e.LaunchTitle);
    EXPECT_EQ(back.LaunchAtStart, e.LaunchAtStart);
    EXPECT_EQ(back.LauncherLeft, e.LauncherLeft);
    EXPECT_EQ(back.LauncherTop, e.LauncherTop);
    EXPECT_EQ(back.LauncherStartPage, e.LauncherStartPage);

    // Settings never stored are empty lines, and read back empty.
    launcher::LauncherEntries fresh;
    launcher::LauncherEntries again;
    again.LauncherLeft = core::Value(7);
    launcher::parseLauncherText(launcher::formatLauncherText(fresh), again);
    EXPECT_TRUE(again.LauncherLeft.isEmpty());
    EXPECT_TRUE(again.LauncherStartPage.isEmpty());
}

// An older, damaged or short file gives what it holds; the rest stay empty entries.
TEST(LauncherFiles, AShortOrDamagedFileReadsWhatItCan) {
    const QString text = QStringLiteral("2,\"C:\\docs\",\"C:\\docs\\a.txt\",1\r\n"
                                        "garbage\r\n"
                                        "3,\"\",\"someone@example.org\",0\r\n");
    launcher::LauncherEntries e;
    launcher::parseLauncherText(text, e);
    launcher::parseTitleText(QStringLiteral("一つ目\r\n"), e);
    EXPECT_EQ(e.LaunchKind[1], 2);
    EXPECT_EQ(e.LaunchTarget[1], QStringLiteral("C:\\docs\\a.txt"));
    EXPECT_EQ(e.LaunchAtStart[1], 1);
    EXPECT_EQ(e.LaunchKind[2], 0);
    EXPECT_EQ(e.LaunchKind[3], 3);
    EXPECT_EQ(e.LaunchTitle[1], QStringLiteral("一つ目"));
    for (size_t n = 4; n <= 50; ++n) {
        EXPECT_EQ(e.LaunchKind[n], 0);
        EXPECT_TRUE(e.LaunchTarget[n].isEmpty());
    }
    EXPECT_TRUE(e.LauncherLeft.isEmpty());
}

// What the next save would not write back as it stands makes the read false, so the file is
// kept first; the entries are still read as before.
TEST(LauncherFiles, AReadTellsWhatTheNextSaveWouldNotWriteBack) {
    launcher::LauncherEntries fresh;
    fresh.LaunchKind[1] = 2;
    fresh.LaunchTarget[1] = QStringLiteral("/home/u/a.txt");
    const QString written = launcher::formatLauncherText(fresh);
    const qsizetype firstEnd = written.indexOf(QStringLiteral("\r\n"));
    const qsizetype spareAt = written.lastIndexOf(QStringLiteral("0\r\n"));
    const struct {
        const char* name;
        QString text;
        bool whole;
    } cases[] = {
        {"as written", written, true},
        {"a fifth field", QString(written).insert(firstEnd, QStringLiteral(",\"more\"")), false},
        {"a kind the bar cannot take", QString(written).replace(0, 1, QStringLiteral("7")), false},
        {"a spare line that is no number", QString(written).replace(spareAt, 1, QStringLiteral("x")), false},
        {"an empty spare line", QString(written).replace(spareAt, 1, QString()), true},
    };
    for (const auto& c : cases) {
        launcher::LauncherEntries e;
        EXPECT_EQ(launcher::parseLauncherText(c.text, e), c.whole) << c.name;
        EXPECT_EQ(e.LaunchTarget[1], QStringLiteral("/home/u/a.txt")) << c.name;
    }
}

// ---- the bar, the openers and the menu items, as a user lives them ----

class Launcher : public MascotTest {
protected:
    launcher::LauncherForm& bar() { return app().form<launcher::LauncherForm>(); }
    launcher::LauncherEntries& entries() { return launcher::launcherEntries(app()); }
    // The two files written by hand, then read as the start does.
    void writeFiles(const QString& records, const QString& titles) {
        ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("Launcher.vlm")), records));
        ASSERT_TRUE(core::writeTextFileAtomically(file(QStringLiteral("LcName.vlm")), titles));
        launcher::ReadLauncherData(app());
    }
    int logCount() { return app().form<forms::ChatMonitorForm>().ListCount(); }
    QString caption() { return bar().Caption(); }
};

// Every kind of entry flagged for the start opens with its own verb, target and working folder;
// one that is not flagged is left alone.
TEST_F(Launcher, EachKindStartsWithItsVerbTargetAndWorkingFolder) {
    writeFiles(QStringLiteral("1,\"/home/u/photos\",\"/home/u/photos\",1\r\n"
                              "2,\"/home/u/docs\",\"/home/u/docs/letter.txt\",1\r\n"
                              "3,\"/home/u\",\"friend@example.org\",1\r\n"
                              "4,\"/home/u\",\"https://example.org/news\",1\r\n"
                              "2,\"/home/u/docs\",\"/home/u/docs/not-at-start.txt\",0\r\n"),
               QString());
    shell->calls.clear();
    advance(3000);
    const std::vector<ShellCall> expected{
        {ShellVerb::Explore, QStringLiteral("/home/u/photos"), {}, {}},
        {ShellVerb::Open, QStringLiteral("/home/u/docs/letter.txt"), {}, QStringLiteral("/home/u/docs")},
        {ShellVerb::Open, QStringLiteral("mailto:friend@example.org"), {}, folder()},
        {ShellVerb::Open, QStringLiteral("https://example.org/news"), {}, folder()},
    };
    EXPECT_EQ(shell->calls, expected);
    http->deliver();
    EXPECT_EQ(http->requested, QStringList{QStringLiteral("https://example.org/news")});
    EXPECT_FALSE(bar().StartKidou.enabled());
}

// At the start a failure is spoken and logged in the plain form; the web entry still opens when
// its page cannot be fetched.
TEST_F(Launcher, AFailedStartIsSaidAndAWebEntryOpensWithoutItsPage) {
    writeFiles(QStringLiteral("1,\"/gone/away\",\"/gone/away\",1\r\n"), QString());
    shell->result = ShellResult::FileNotFound;
    advance(3000);
    EXPECT_TRUE(lastSaid(3).contains(s(u"ファイルが見つかりません。")));

    shell->result = ShellResult::Ok;
    shell->calls.clear();
    entries().LaunchKind[1] = 4;
    entries().LaunchTarget[1] = QStringLiteral("http://unreachable.example.org/");
    launcher::StartKidou_Timer(bar());
    http->deliver();
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].target, QStringLiteral("http://unreachable.example.org/"));
    EXPECT_EQ(lastSaid(1), QStringList{s(u"コンピュータとの通信中にエラーが発生しました")});
}

// A click on a folder or file entry: its failure in the bar's caption, unspoken, for 8 seconds; a
// failure xdg-open reports later goes there too.
TEST_F(Launcher, AClickShowsItsFailureInTheCaptionForEightSeconds) {
    writeFiles(QStringLiteral("1,\"/gone\",\"/gone\",0\r\n2,\"/home/u\",\"/home/u/a.odt\",0\r\n"),
               QStringLiteral("消えた\r\n文書\r\n"));
    bar().Show();
    const int logged = logCount();
    shell->result = ShellResult::FileNotFound;
    bar().Command1[0]->click();
    EXPECT_EQ(shell->calls.back(), (ShellCall{ShellVerb::Explore, QStringLiteral("/gone"), {}, {}}));
    EXPECT_EQ(caption(), s(u"ファイルが見つかりません。"));
    advance(7000);
    EXPECT_EQ(caption(), s(u"ファイルが見つかりません。"));
    advance(1000);
    EXPECT_EQ(caption(), QStringLiteral("Velmorine Launcher"));

    shell->result = ShellResult::Ok;
    bar().Command1[1]->click();
    EXPECT_EQ(shell->calls.back(),
              (ShellCall{ShellVerb::Open, QStringLiteral("/home/u/a.odt"), {}, QStringLiteral("/home/u")}));
    EXPECT_EQ(caption(), QStringLiteral("Velmorine Launcher"));
    shell->reportLate(ShellResult::NoAssociation);
    EXPECT_EQ(caption(), s(u"関連付けが指定されていません。"));
    EXPECT_EQ(logCount(), logged);
}

// Delete mode ends 6 seconds after it began or after the last move over an entry; a click in it
// clears the entry in both files and ends it.
TEST_F(Launcher, DeleteModeTimesOutAndOneClickDeletesOneEntry) {
    writeFiles(QStringLiteral("2,\"/home/u\",\"/home/u/a.txt\",0\r\n2,\"/home/u\",\"/home/u/b.txt\",0\r\n"),
               QStringLiteral("Ａ\r\nＢ\r\n"));
    bar().Show();
    bar().Command3->click();
    EXPECT_EQ(launcher::launcherWork(app()).LaunchDeleteMode, 1);
    advance(4000);
    launcher::Command1_MouseMove(bar(), 0);
    EXPECT_EQ(caption(), s(u"登録を解除します Ａ"));
    advance(5000);
    EXPECT_EQ(launcher::launcherWork(app()).LaunchDeleteMode, 1);
    advance(1000);
    EXPECT_EQ(launcher::launcherWork(app()).LaunchDeleteMode, 0);
    EXPECT_FALSE(bar().Command3ShowsImage3);

    bar().Command3->click();
    shell->calls.clear();
    bar().Command1[1]->click();
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_EQ(caption(), s(u"登録を解除しました"));
    EXPECT_EQ(launcher::launcherWork(app()).LaunchDeleteMode, 0);
    const QStringList records = core::readTextFile(file(QStringLiteral("Launcher.vlm")))->split(QStringLiteral("\r\n"));
    const QStringList titles = core::readTextFile(file(QStringLiteral("LcName.vlm")))->split(QStringLiteral("\r\n"));
    EXPECT_EQ(records[0], QStringLiteral("2,\"/home/u\",\"/home/u/a.txt\",0"));
    EXPECT_EQ(records[1], QStringLiteral("0,\"\",\"\",0"));
    EXPECT_EQ(titles[0], s(u"Ａ"));
    EXPECT_EQ(titles[1], QString());
    EXPECT_EQ(bar().Command1[1]->text(), QStringLiteral("2"));
    // The next click starts entries again.
    bar().Command1[0]->click();
    EXPECT_EQ(shell->calls.size(), 1u);
}

// Only an absolute http or https address is opened and fetched; a mail address is made into a
// URL, so nothing in it can add a header; anything else gets the general line.
TEST_F(Launcher, RefusedWebAndMailAddresses) {
    const struct {
        const char* name;
        QString url;
        std::optional<QString> web;
    } webs[] = {
        {"javascript", QStringLiteral("javascript:alert(1)"), std::nullopt},
        {"file", QStringLiteral("file:///etc/passwd"), std::nullopt},
        {"bare path", QStringLiteral("/usr/bin/xterm"), std::nullopt},
        {"program name", QStringLiteral("xterm"), std::nullopt},
        {"no host", QStringLiteral("http://"), std::nullopt},
        {"control character", QStringLiteral("http://example.org/\na"), std::nullopt},
        {"upper case", QStringLiteral("HTTP://example.org/a"), QStringLiteral("http://example.org/a")},
        {"https", QStringLiteral("https://example.org/?q=1"), QStringLiteral("https://example.org/?q=1")},
    };
    for (const auto& c : webs) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(launcher::webAddress(c.url), c.web);
    }
    EXPECT_EQ(launcher::mailLink(QStringLiteral("friend@example.org")), QStringLiteral("mailto:friend@example.org"));
    EXPECT_EQ(launcher::mailLink(QStringLiteral("a@example.org?bcc=b@example.org")),
              QStringLiteral("mailto:a@example.org%3Fbcc=b@example.org"));
    EXPECT_EQ(launcher::mailLink(QStringLiteral("a@example.org\r\nBcc: b@example.org")), std::nullopt);
    EXPECT_EQ(launcher::mailLink(QString()), std::nullopt);

    calm();
    shell->calls.clear();
    launcher::OpenWebPage(app(), QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(shell->calls.empty());
    http->deliver();
    EXPECT_TRUE(http->requested.isEmpty());
    EXPECT_EQ(V().Message->text(), s(u"＜ファイルを開けません＞"));
}

// A mail entry logs its title as the user's line, else its address.
TEST_F(Launcher, AMailEntryLogsItsTitleAsTheUsersLine) {
    calm();
    app().random().script({1});
    launcher::OpenMailTo(app(), QStringLiteral("friend@example.org"), s(u"友達"));
    EXPECT_EQ(lastSaid(2), (QStringList{s(u"友達"), s(u"あ・・はーーい・・・メールするんですね☆")}));
    EXPECT_EQ(shell->calls.back(),
              (ShellCall{ShellVerb::Open, QStringLiteral("mailto:friend@example.org"), {}, folder()}));
    calm();
    shell->result = ShellResult::NoAssociation;
    launcher::OpenMailTo(app(), QStringLiteral("friend@example.org"));
    EXPECT_EQ(lastSaid(2), (QStringList{QStringLiteral("friend@example.org"), s(u"＜関連付けが指定されていません＞")}));
}

// The fetch's states, said and logged one by one as they arrive, in the words of an ordinary page
// or of our home page; the whole page starts the collection, our home page also its counter.
TEST_F(Launcher, TheFetchReportsEachStateInBothModes) {
    const QString home = s(launcher::HomePageAddress);
    http->pages[QStringLiteral("https://example.org/page")] = QByteArray("<p>やあ</p>");
    http->pages[home] = QByteArray("<p>ようこそ</p>");
    const QStringList good{s(u"指定されたホスト コンピュータの IP アドレスを調べています"),
                           s(u"指定されたホスト コンピュータの IP アドレスを見つけました"),
                           s(u"ホスト コンピュータとの接続処理を行っています"),
                           s(u"指定したＷＷＷサーバーと正常に接続しました"),
                           s(u"ホスト コンピュータに要求を送信しています"),
                           s(u"要求を正常に送信しました"),
                           s(u"ＷＷＷサーバーからデータをダウンロードしています～"),
                           s(u"ＷＷＷサーバーからデータを正常にダウンロードしました☆"),
                           s(u"要求処理が完了し、すべてのデータが受信されました")};
    const QString tag = s(u"＜みるねちゃんの休日＞");
    struct Case {
        const char* name;
        void (*open)(platform::App&);
        QStringList said;
        bool counter;
    };
    const Case cases[] = {
        {"ordinary page",
         [](platform::App& a) { launcher::OpenWebPage(a, QStringLiteral("https://example.org/page")); }, good, false},
        {"failed page",
         [](platform::App& a) { launcher::OpenWebPage(a, QStringLiteral("https://example.org/none")); },
         {good[0], s(u"コンピュータとの通信中にエラーが発生しました")},
         false},
        {"home page",
         [](platform::App& a) { launcher::mKyuuzitu_Click(a); },
         {tag + s(u"ホスト コンピュータの IP アドレスを調べています"), tag + s(u" IP アドレスを見つけました"),
          tag + s(u"ホスト コンピュータとの接続処理を行っています"), tag + s(u"ＷＷＷサーバーと正常に接続しました"),
          tag + s(u"ホスト コンピュータに要求を送信しています"), tag + s(u"要求を正常に送信しました"),
          tag + s(u"ＷＷＷサーバーからデータをダウンロードしています～"),
          tag + s(u"ＷＷＷサーバーからデータを正常にダウンロードしました☆"),
          tag + s(u"要求処理が完了し、すべてのデータが受信されました")},
         true},
        {"home page failed",
         [](platform::App& a) {
             launcher::webFetch(a).AccessCountMode = 1;
             launcher::fetchPage(a, QUrl(QStringLiteral("https://example.org/none")));
         },
         {tag + s(u"ホスト コンピュータの IP アドレスを調べています"),
          tag + s(u"コンピュータとの通信中にエラーが発生しました")},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calm();
        T2().Zisyoka.setEnabled(false);
        T2().tmrAcsessUp.setEnabled(false);
        c.open(app());
        const int before = logCount();
        http->deliver();
        EXPECT_EQ(logCount() - before, c.said.size());
        EXPECT_EQ(lastSaid(static_cast<int>(c.said.size())), c.said);
        const bool arrived = c.said.size() == 9;
        EXPECT_EQ(T2().Zisyoka.enabled(), arrived);
        EXPECT_EQ(T2().tmrAcsessUp.enabled(), c.counter);
        launcher::webFetch(app()).AccessCountMode = 0;
    }
    EXPECT_EQ(chatbot::chatBotState(app()).GakusyuText, QStringLiteral("<p>ようこそ</p>"));
}

// The manual opens from her menu in the program folder; a failure that xdg-open reports later is
// her next line: no user line, no second end of a turn.
TEST_F(Launcher, TheManualOpensFromHerMenuAndALateFailureIsHerNextLine) {
    calm();
    app().random().script({3});
    V().menu(QStringLiteral("mSoftSetumei")).click();
    EXPECT_EQ(shell->calls.back(), (ShellCall{ShellVerb::Open, QStringLiteral("ReadMe110.htm"), {}, folder()}));
    EXPECT_EQ(lastSaid(2), (QStringList{s(u"説明書を表示して（Ｒｅａｄｍｅ１１０．ｈｔｍ）"),
                                        s(u"分からない事が有りましたら、こちらをごらん下さいね")}));
    const int before = logCount();
    shell->reportLate(ShellResult::NoAssociation);
    EXPECT_EQ(V().Message->text(), s(u"＜関連付けが指定されていません＞"));
    EXPECT_EQ(logCount() - before, 1);
    EXPECT_EQ(T().DousaFrag, 0);
}

// "ランチャーを起動して" shows the bar after her line; busy, she neither speaks nor shows it.
TEST_F(Launcher, TheRequestItemShowsTheBar) {
    app().unload<launcher::LauncherForm>();
    calm();
    app().random().script({1});
    V().menu(QStringLiteral("mRantya")).click();
    EXPECT_EQ(lastSaid(2), (QStringList{s(u"ランチャーを起動して"), s(u"はーい！ランチャーを起動します")}));
    ASSERT_TRUE(app().loaded<launcher::LauncherForm>());
    EXPECT_TRUE(bar().widget()->isVisible());
    EXPECT_EQ(bar().Command1[2]->text(), QStringLiteral("3"));
}

// Files that cannot be written: she says so once, and the change stays in memory, never read over
// by the file's older text.
TEST_F(Launcher, AFailedSaveIsToldOnceAndTheChangeIsKept) {
    writeFiles(QStringLiteral("2,\"/home/u\",\"/home/u/a.txt\",0\r\n"), QStringLiteral("Ａ\r\n"));
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("LcName.vlm"))));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("LcName.vlm"))); // no file can take its place
    calm();
    const int before = logCount();
    launcher::DeleteLaunchEntry(app(), 1);
    launcher::AddLaunchEntry(
        app(), 2, {2, QStringLiteral("/home/u"), QStringLiteral("/home/u/b.txt"), QStringLiteral("Ｂ"), false});
    EXPECT_EQ(logCount() - before, 1);
    EXPECT_TRUE(lastSaid(1).front().contains(s(u"保存できませんでした")));
    launcher::ReadLauncherData(app());
    EXPECT_EQ(entries().LaunchKind[1], 0);
    EXPECT_EQ(entries().LaunchTarget[2], QStringLiteral("/home/u/b.txt"));
}

// An entry file past its limit is not read, and the save that follows must not put empty
// entries in its place: it is moved aside whole first.
TEST_F(Launcher, AnEntryFilePastItsLimitIsKeptAside) {
    const QString path = file(QStringLiteral("Launcher.vlm"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(core::DataFileLimit + 1));
    }
    launcher::ReadLauncherData(app());
    EXPECT_TRUE(launcher::writeLauncherFiles(app()));
    EXPECT_EQ(QFileInfo(core::badCopyPath(path)).size(), core::DataFileLimit + 1);
}

// A real press and release on the page button turns the page: the hover title the bar watches
// for must not take the button's own click.
TEST_F(Launcher, AMousePressAndReleaseOnItsButtonsClickThem) {
    bar().Show();
    QPushButton* page = bar().Command2;
    const QString before = page->text();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(5, 5), page->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &e);
    }
    EXPECT_NE(page->text(), before);
    EXPECT_TRUE(page->text().endsWith(u'2'));
}

// Five pages of ten; a registered entry shows its icon, or the plain face with the first
// character of its title when the icon cannot be read; an empty one its number.
TEST_F(Launcher, PagesTurnAndEntriesShowTheirIconOrTheirFirstCharacter) {
    writeFiles(QStringLiteral("2,\"/u\",\"/u/a.txt\",0\r\n2,\"/u\",\"/u/b.txt\",0\r\n"),
               QStringLiteral("あいう\r\nかき\r\n"));
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(file(QStringLiteral("Launch1.bmp")), "BMP"));
    app().unload<launcher::LauncherForm>();
    bar().Show();
    EXPECT_EQ(bar().Command2->text(), QStringLiteral("Menu 1"));
    EXPECT_EQ(bar().Command1[0]->text(), QString());
    EXPECT_FALSE(bar().Command1[0]->icon().isNull());
    EXPECT_EQ(bar().Command1[1]->text(), s(u"か"));
    EXPECT_EQ(bar().Command1[2]->text(), QStringLiteral("3"));
    bar().Command2->click();
    bar().Command2->click();
    EXPECT_EQ(bar().Command2->text(), QStringLiteral("Menu 3"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bar().Command1[static_cast<size_t>(i)]->text(), QString::number(21 + i));
    bar().Command2->click();
    bar().Command2->click();
    bar().Command2->click();
    EXPECT_EQ(bar().Command2->text(), QStringLiteral("Menu 1"));
    // An empty button opens nothing: it offers its entry for registration.
    shell->calls.clear();
    bar().Command1[5]->click();
    EXPECT_TRUE(shell->calls.empty());
    ASSERT_TRUE(app().loaded<launcher::LaunchiconForm>());
    EXPECT_EQ(app().form<launcher::LaunchiconForm>().Frame1->title(), s(u" Menu 1 no.6 にフォルダを登録する"));
}

// The bar keeps each icon as it decoded it, until its file is another: a picture the user puts
// in its place later shows at the next turn of the page, and a removed one gives the face back.
TEST_F(Launcher, AnIconShowsWhatItsFileHoldsNow) {
    writeFiles(QStringLiteral("2,\"/u\",\"/u/a.txt\",0\r\n"), QStringLiteral("あいう\r\n"));
    const auto saveIcon = [&](QColor colour, const QDateTime& when) {
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(colour);
        ASSERT_TRUE(icon.save(file(QStringLiteral("Launch1.bmp")), "BMP"));
        QFile f(file(QStringLiteral("Launch1.bmp")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const auto shown = [&] { return bar().Command1[0]->icon().pixmap(20, 20).toImage().pixelColor(10, 10); };
    const QDateTime t0(QDate(2026, 12, 1), QTime(9, 0));
    saveIcon(Qt::red, t0);
    app().unload<launcher::LauncherForm>();
    bar().Show();
    EXPECT_EQ(shown(), QColor(Qt::red));
    for (int turn = 0; turn < 5; ++turn)
        bar().Command2->click();
    EXPECT_EQ(shown(), QColor(Qt::red));
    saveIcon(Qt::blue, t0.addSecs(60));
    for (int turn = 0; turn < 5; ++turn)
        bar().Command2->click();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Launch1.bmp"))));
    for (int turn = 0; turn < 5; ++turn)
        bar().Command2->click();
    EXPECT_TRUE(bar().Command1[0]->icon().isNull());
    EXPECT_EQ(bar().Command1[0]->text(), s(u"あ"));
}

// Busy with an animation, she still opens what was asked but says and logs nothing; a failure is
// told all the same; the request for the bar is refused whole.
TEST_F(Launcher, BusySheOpensSilentlyButTellsAFailure) {
    app().unload<launcher::LauncherForm>();
    calm();
    V().Nikottosuru.setEnabled(true);
    const int before = logCount();
    V().menu(QStringLiteral("mSakusyaniMail")).click();
    EXPECT_EQ(shell->calls.back().target, QStringLiteral("mailto:torute@example.org"));
    EXPECT_EQ(logCount(), before);
    V().menu(QStringLiteral("mRantya")).click();
    EXPECT_FALSE(app().loaded<launcher::LauncherForm>());
    shell->result = ShellResult::PathNotFound;
    V().menu(QStringLiteral("mSoftSetumei")).click();
    EXPECT_EQ(lastSaid(2),
              (QStringList{s(u"説明書を表示して（Ｒｅａｄｍｅ１１０．ｈｔｍ）"), s(u"＜パスが見つかりません＞")}));
}

} // namespace

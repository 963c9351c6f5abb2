#include "Mascot.h"
#include "OldFiles.h"

#include "core/Settings.h"
#include "core/TextFile.h"
#include "forms/Windows.h"
#include "schedule/MemoPages.h"
#include "schedule/MiruneMemoForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

namespace {

using namespace Qt::StringLiterals;
using schedule::MiruneMemoForm;

enum class Doing { Free, Reading, Busy };

class MemoPad : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
    }
    MiruneMemoForm& pad() { return app().form<MiruneMemoForm>(); }
    platform::Menu& item(const QString& name) { return T().menus[name]; }
    void choose(const QString& name) { item(name).click(); }
    void writePage(const QString& name, const QByteArray& bytes) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytesOf(const QString& name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The close box, as the user presses it.
    void closeBox() { pad().widget()->close(); }
};

// Whatever is typed comes back exactly, however often the page is put away, opened and saved:
// the file does not change from one save to the next, and a heading is kept as typed.
TEST_F(MemoPad, APageComesBackExactlyAsTyped) {
    const struct {
        const char* name;
        QString text;
        QString shown; // what the window shows of it; the text itself when empty
        QString heading;
    } cases[] = {
        {"empty", QString(), QString(), QString()},
        {"one line", u"牛乳を買う"_s, {}, u"買い物"_s},
        {"CR LF and LF", u"一行目\r\n二行目\n三行目"_s, u"一行目\n二行目\n三行目"_s, u"行"_s},
        {"trailing blank lines", u"終わり\n\n\n"_s, {}, u"空行"_s},
        {"commas", u"a,b,,c\n,\"x\",y,"_s, {}, u"1,2"_s},
        {"double quotes", u"\"引用\"\n\"\"\n\",\"\n\""_s, {}, u"「\"見出し\"」"_s},
        {"no-break space and tabs", u"a\u00a0b\tc"_s, {}, u"\t"_s},
        {"100,000 characters", QString(100000, u'あ') + u"\n\"末尾\""_s, {}, u"長い"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = c.shown.isEmpty() ? c.text : c.shown;
        pad().Show();
        pad().setText(c.text);
        pad().setHeading(c.heading);
        choose(u"memUwagaki"_s);
        EXPECT_EQ(V().Message->text(), u"＜メモを上書き保存しました＞"_s);
        const QByteArray saved = bytesOf(u"Memo07A.vlm"_s);
        for (int round = 0; round < 5; ++round) {
            closeBox(); // saves and unloads
            ASSERT_FALSE(app().loaded<MiruneMemoForm>());
            pad().Show();
            ASSERT_EQ(pad().text(), shown);
            EXPECT_EQ(pad().heading(), c.heading);
            EXPECT_EQ(pad().widget()->windowTitle(), c.heading.isEmpty() ? u"Memo"_s : c.heading);
            choose(u"memUwagaki"_s);
            ASSERT_EQ(bytesOf(u"Memo07A.vlm"_s), saved);
        }
        app().unload<MiruneMemoForm>();
    }
}

// Files of an older version: CP932, several records, quotes never doubled. They still read; the
// menu item takes the first record's heading, the window the last one's.
TEST_F(MemoPad, OlderPageFilesStillRead) {
    writePage(u"Memo07A.vlm"_s, toCp932(u"\"古いメモ\r\n二行目\r\n\",\"旧見出し\"\r\n"_s));
    writePage(u"Memo07B.vlm"_s, "\"one\",\"first\"\r\n\"two\",\"second\"\r\n");
    pad().Show();
    EXPECT_EQ(pad().text(), u"古いメモ\n二行目\n"_s);
    EXPECT_EQ(pad().widget()->windowTitle(), u"旧見出し"_s);
    EXPECT_EQ(item(u"memHiraku1"_s).caption, u"旧見出し"_s);
    EXPECT_EQ(item(u"memHiraku2"_s).caption, u"first"_s);

    // Saved once, the older page is one record of ours and reads the same ever after.
    for (int round = 0; round < 5; ++round) {
        closeBox();
        pad().Show();
        ASSERT_EQ(pad().text(), u"古いメモ\n二行目\n"_s);
        EXPECT_EQ(pad().heading(), u"旧見出し"_s);
    }

    choose(u"memHiraku2"_s);
    EXPECT_EQ(pad().text(), u"one\ntwo\n"_s);
    EXPECT_EQ(pad().widget()->windowTitle(), u"second"_s);
}

// A page file holds one record; what else a file holds is shown as before, but a save of the
// one record would drop it, so the read tells it.
TEST(MemoPages, AReadTellsWhatThePagesOneRecordDoesNotHold) {
    const struct {
        const char* name;
        QString text;
        bool whole;
    } cases[] = {
        {"one record", u"\"買い物\r\nパン\",\"見出し\"\r\n"_s, true},
        {"a text alone", u"\"買い物\"\r\n"_s, true},
        {"a plain line", u"牛乳を買う\r\n"_s, true},
        {"plain lines", u"牛乳を買う\r\n卵を買う\r\nパンを買う\r\n"_s, false},
        {"a heading on a line of its own", u"\"牛乳を買う\"\r\n\"見出し\"\r\n"_s, false},
        {"two records", u"\"one\",\"first\"\r\n\"two\",\"second\"\r\n"_s, false},
        {"text after a closing quote", u"\"彼は\"はい\"と言った\",\"見出し\"\r\n"_s, false},
        {"a field past the heading", u"\"text\",\"heading\",\"more\"\r\n"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(schedule::parseMemoPage(c.text).whole, c.whole) << c.name;
}

// A page of plain lines opened and closed as a user does: she shows it as she always read it,
// and the lines her save of one record cannot hold are kept in a copy first, and named.
TEST_F(MemoPad, APageOfPlainLinesIsKeptBeforeItsSave) {
    const QByteArray lines = toCp932(u"牛乳を買う\r\n卵を買う\r\nパンを買う\r\n"_s);
    writePage(u"Memo07A.vlm"_s, lines);
    pad().Show();
    EXPECT_EQ(pad().text(), u"牛乳を買う\nパンを買う\n"_s);
    closeBox();
    EXPECT_EQ(bytesOf(u"Memo07A.vlm.bad"_s), lines);
    EXPECT_EQ(bytesOf(u"Memo07A.vlm"_s), u"\"牛乳を買う\r\nパンを買う\r\n\",\"\"\r\n"_s.toUtf8());
    advance(20'000);
    EXPECT_EQ(lastSaid(3).filter(u"Memo07A.vlm.bad"_s).size(), 1);
}

// A fresh install: no page file at all. The pad opens empty under "Memo", the items keep their
// design captions, and the first page written is there the next time.
TEST_F(MemoPad, TheFirstUseOnAFreshInstallWorks) {
    V().widget()->show();
    V().Move(1500, 3000); // in the left half: the pad opens on her right
    pad().Show();
    EXPECT_EQ(pad().widget()->windowTitle(), u"Memo"_s);
    EXPECT_EQ(pad().widget()->x(), (V().Left() + V().Width()) / 15);
    EXPECT_EQ(pad().widget()->width(), 5710 / 15 - 6);
    EXPECT_TRUE(pad().text().isEmpty());
    const char16_t* design[] = {u"１．ここが見出しです", u"２．", u"３．", u"４．", u"５．", u"６．", u"７．"};
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(item(u"memHiraku"_s + QString::number(n + 1)).caption, QString::fromUtf16(design[n]));
    EXPECT_TRUE(item(u"memOsirasesimasen"_s).checked);
    EXPECT_FALSE(item(u"memOsirasesuru"_s).checked);

    choose(u"memHiraku3"_s);
    EXPECT_EQ(V().Message->text(), u"＜メモの３ページ目を開きます＞"_s);
    EXPECT_EQ(lastSaid(2), (QStringList{u"メモを開く---３．"_s, u"＜メモの３ページ目を開きます＞"_s}));
    EXPECT_EQ(core::userData(app()).MemoPageNo, 2);

    // A heading typed after the proposal, then text, then the close box.
    choose(u"memMidasiHenkou"_s);
    auto& heading = app().form<schedule::MemoCaptionForm>();
    EXPECT_EQ(heading.Text1->text(), u"３．"_s);
    pad().setText(u"会議の準備"_s);
    heading.Text1->setText(u"３．仕事"_s);
    heading.Ok->click();
    EXPECT_FALSE(app().loaded<schedule::MemoCaptionForm>());
    EXPECT_EQ(lastSaid(2), (QStringList{u"３．仕事"_s, u"＜メモの見出しを保存しました＞"_s}));
    EXPECT_EQ(item(u"memHiraku3"_s).caption, u"３．仕事"_s);
    closeBox();
    EXPECT_EQ(core::readTextFile(file(u"Memo07C.vlm"_s)).value_or(QString()), u"\"会議の準備\",\"３．仕事\"\r\n"_s);
}

// Nothing typed is lost: opening another page keeps the open one first, and so does every way
// the program ends.
TEST_F(MemoPad, WhatIsTypedIsKeptBeforeAnotherPageAndAtTheEnd) {
    pad().Show();
    pad().setText(u"一ページ目"_s);
    choose(u"memHiraku2"_s);
    EXPECT_EQ(core::readTextFile(file(u"Memo07A.vlm"_s)).value_or(QString()), u"\"一ページ目\",\"\"\r\n"_s);
    pad().setText(u"二ページ目"_s);
    pad().Hide(); // the tool bar's way: nothing saved yet
    EXPECT_FALSE(QFile::exists(file(u"Memo07B.vlm"_s)));
    EXPECT_TRUE(ends([&] { V().menu(u"mSyuuryousuru"_s).click(); }));
    EXPECT_EQ(core::readTextFile(file(u"Memo07B.vlm"_s)).value_or(QString()), u"\"二ページ目\",\"\"\r\n"_s);
}

// A page that cannot be written is told, and what was typed stays: the close box only hides
// the window. A page there but unreadable is never written over.
TEST_F(MemoPad, ASaveThatFailsKeepsTheText) {
    pad().Show();
    pad().setText(u"大事なこと"_s);
    ASSERT_TRUE(QDir(folder()).mkdir(u"Memo07A.vlm"_s)); // no file can take its place
    choose(u"memUwagaki"_s);
    const QString failed = u"＜メモを保存できませんでした　書いた内容はメモに残っています＞"_s;
    EXPECT_EQ(V().Message->text(), failed);
    EXPECT_EQ(lastSaid(2), (QStringList{u"上書き保存"_s, failed}));
    closeBox();
    EXPECT_TRUE(app().loaded<MiruneMemoForm>());
    EXPECT_FALSE(pad().widget()->isVisible());
    EXPECT_EQ(pad().text(), u"大事なこと"_s);
    EXPECT_TRUE(V().Bar.shows(V().Bar.normal()));

    // Another page does not take the window while this one is unsaved.
    choose(u"memHiraku2"_s);
    EXPECT_EQ(core::userData(app()).MemoPageNo, 0);
    EXPECT_EQ(pad().text(), u"大事なこと"_s);
}

// Opening the pad takes the settings as they are in memory: her mood and the page chosen are
// not rolled back to the file's.
TEST_F(MemoPad, OpeningThePadLeavesTheSettingsInMemory) {
    writePage(u"Memo07E.vlm"_s, "\"page five\",\"5\"\r\n");
    mood() = 321;
    core::userData(app()).MemoPageNo = 4;
    core::userData(app()).MemoOpenAtStart = core::Value(qint64(1));
    const QByteArray settings = bytesOf(u"User07.vlm"_s);
    pad().Show();
    EXPECT_EQ(mood(), 321);
    EXPECT_EQ(pad().text(), u"page five"_s);
    EXPECT_TRUE(item(u"memOsirasesuru"_s).checked);
    EXPECT_FALSE(item(u"memOsirasesimasen"_s).checked);
    EXPECT_EQ(bytesOf(u"User07.vlm"_s), settings);

    // A page number out of range: nothing open, nothing written.
    app().unload<MiruneMemoForm>();
    core::userData(app()).MemoPageNo = 9;
    pad().Show();
    EXPECT_EQ(pad().widget()->windowTitle(), u"Memo"_s);
    pad().setText(u"x"_s);
    choose(u"memUwagaki"_s);
    EXPECT_EQ(V().Message->text(), u"＜メモを上書き保存しました＞"_s);
    EXPECT_EQ(QDir(folder()).entryList({u"Memo07?.vlm"_s}).size(), 1);
}

// "メモを返す": willing and free she puts the pad away and keeps the page; unwilling she refuses
// and the pad stays open; reading she first closes her own book; busy only the counters change.
TEST_F(MemoPad, SheTakesThePadByHerMoodAndWhatSheIsDoing) {
    const struct {
        const char* name;
        qint16 mood;
        Doing doing;
        int draw;
        const char16_t* line; // nullptr: nothing said
        bool taken;
    } cases[] = {
        {"willing", 1000, Doing::Free, 4, u"えーーと、じゃあここにしまっておきますねゆうさん", true},
        {"willing at 80", 80, Doing::Free, 1, u"はい！分かりました　何かいいｱｲﾃﾞｱは浮かびました？", true},
        {"unwilling at 79", 79, Doing::Free, 2, u"知らないもん・・・", false},
        {"reading", 1000, Doing::Reading, 2, u"あ　ごめんなさい　呼びました？ゆうさん ", false},
        {"busy", 1000, Doing::Busy, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(u"Memo07A.vlm"_s));
        pad().Show();
        pad().setText(QString::fromLatin1(c.name));
        calm();
        if (c.doing == Doing::Reading) V().Khonwoyomu.setEnabled(true);
        if (c.doing == Doing::Busy) V().Warai.setEnabled(true);
        mood() = c.mood;
        V().Message->clear();
        const QStringList before = chatLines();
        app().random().script({c.draw});
        choose(u"memKaesu"_s);

        EXPECT_EQ(pad().widget()->isVisible(), !c.taken);
        EXPECT_EQ(QFile::exists(file(u"Memo07A.vlm"_s)), c.taken);
        if (!c.line) {
            EXPECT_EQ(chatLines(), before);
            EXPECT_EQ(V().KaiwaCount, 4);
            EXPECT_EQ(V().KaiwaOffCount, 7);
        } else {
            EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.line));
            EXPECT_EQ(lastSaid(2), (QStringList{u"メモを返す"_s, QString::fromUtf16(c.line)}));
            EXPECT_EQ(V().Popupnosyurui, 0);
            EXPECT_EQ(T().DousaFrag, 0);
        }
        EXPECT_EQ(V().Honwomodosu.enabled(), c.taken);
        EXPECT_EQ(V().Honwotoziru.enabled(), c.doing == Doing::Reading);
        if (c.mood < 80) {
            EXPECT_TRUE(T().Punpunsuru.enabled());
        }
        app().unload<MiruneMemoForm>();
    }
}

// With the open-at-start setting she hands the pad over by herself: while she is busy the
// reminder tries again every 6 s; once free she says it, takes the pad out, and it opens.
TEST_F(MemoPad, TheStartUpReminderHandsThePadOverWhenSheIsFree) {
    calm();
    T().MemoOsirase.setEnabled(true);
    advance(5990);
    V().Warai.setEnabled(true); // busy when the reminder ticks
    advance(10);
    EXPECT_TRUE(T().MemoOsirase.enabled());
    EXPECT_EQ(V().KaiwaCount, 3);
    EXPECT_EQ(V().KaiwaOffCount, 5);
    EXPECT_FALSE(app().loaded<MiruneMemoForm>());

    calm();
    app().random().script({3});
    advance(6000);
    EXPECT_FALSE(T().MemoOsirase.enabled());
    const QString line = u"最初にメモを見せるよういってましたよね？ゆうさん　はい　これでーす！"_s;
    EXPECT_EQ(V().Message->text(), line);
    EXPECT_EQ(lastSaid(1), QStringList{line});
    EXPECT_TRUE(V().Honwodasu.enabled());
    EXPECT_EQ(T().DousaFrag, 0);
    advance(10000); // the take-out animation, then the hand-over's watcher
    ASSERT_TRUE(app().loaded<MiruneMemoForm>());
    EXPECT_TRUE(pad().widget()->isVisible());
    EXPECT_FALSE(T().MemoOsirasegoHiraku.enabled());
}

// A double-click in the text pops up the memo menu; the close item saves and hides.
TEST_F(MemoPad, TheMenuComesUpOnADoubleClickAndClosesThePad) {
    pad().Show();
    pad().setText(u"メモ"_s);
    popups->expect(u"mMemoMenue"_s, u"memMemosyuuryou"_s);
    QWidget* text = pad().Text1->viewport();
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), text->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text, &twice);
    EXPECT_EQ(lastPopup(), u"mMemoMenue"_s);
    EXPECT_EQ(lastSaid(2), (QStringList{u"終了"_s, u"＜メモを閉じました＞"_s}));
    EXPECT_FALSE(pad().widget()->isVisible());
    EXPECT_EQ(core::readTextFile(file(u"Memo07A.vlm"_s)).value_or(QString()), u"\"メモ\",\"\"\r\n"_s);

    choose(u"memOsirasesuru"_s);
    EXPECT_EQ(lastSaid(2),
              (QStringList{u"設定---起動時にメモを開きます"_s, u"＜起動時にメモを開くように設定しました＞"_s}));
    EXPECT_EQ(core::userData(app()).MemoOpenAtStart, core::Value(qint64(1)));
    EXPECT_TRUE(item(u"memOsirasesuru"_s).checked);
    EXPECT_FALSE(item(u"memOsirasesimasen"_s).checked);
}

} // namespace

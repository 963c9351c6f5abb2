/*
 * Exercises the call-up window: how it is sized and centred for the screen, what opens it and when
 * its theme plays, how it draws its picture, and what a click or the close box stops, resets or
 * reopens. Each test starts from a calm fixture that has written a three-entry media list (empty,
 * call.mid, empty). The helpers feed real mouse events to the window and read the recorded sound
 * events back. Theme plays and device closes are counted only from those recorded events, so
 * sound->clear() before a case keeps earlier cases out of the counts.
 */
#include "Mascot.h"

#include "core/Settings.h"
#include "media/MediaLists.h"
#include "schedule/SkdlCall.h"
#include "schedule/SkdlForm.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>

namespace {

using timekeeping::MiruneYobidasiForm;

class CallUp : public MascotTest {
public:
    void SetUp() override {
        MascotTest::SetUp();
        calm();
        // Each entry is a quoted path on its own CRLF-ended line; only the middle one names a
        // file, created beside the other test files.
        QFile f(file(QStringLiteral("Music07.vlm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"\"\r\n\"" + file(QStringLiteral("call.mid")).toUtf8() + "\"\r\n\"\"\r\n");
    }
    bool open() { return app().loaded<MiruneYobidasiForm>(); }
    MiruneYobidasiForm& window() { return app().form<MiruneYobidasiForm>(); }
    // A press and a release of the left button on the picture.
    void click() {
        QWidget* w = window().widget();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The press reports the left button as held and the release reports no button held, as
            // a real click would; the point is 40,40 in the widget, mapped to the screen for the
            // global position.
            QMouseEvent e(type, QPointF(40, 40), w->mapToGlobal(QPointF(40, 40)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
        app().collect();
    }
    void closeBox() {
        // Closing the widget directly takes the close-box path, which
        // ClosingTheWindowBeforeItsThemeDropsTheTheme shows leaves the alarms running, unlike
        // click().
        window().widget()->close();
        app().collect();
    }
    // Plays of the call-up theme so far.
    int themePlays() const {
        // The comparison adds as 0 or 1, so n counts only play commands sent to
        // KoeSentaku.MMControl2.
        int n = 0;
        for (const auto& e : sound->events)
            n += e.player == QStringLiteral("KoeSentaku.MMControl2") && e.command == QStringLiteral("play");
        return n;
    }
    QStringList closes() const {
        // Players in the order their close commands were recorded, repeats kept, so a test can
        // check both which devices closed and in what sequence.
        QStringList out;
        for (const auto& e : sound->events)
            if (e.command == QStringLiteral("close")) out << e.player;
        return out;
    }
    // The five alarm timers a click on the window must switch off; the tests enable them all
    // before the click.
    std::vector<platform::Timer*> alarms() {
        return {&V().Zikandesuyo, &V().MiruneCallsuru, &V().Zikandesu, &V().MiruneTaima, &V().SkdlZikandesuyo};
    }
};

TEST_F(CallUp, TheWindowIsSizedForTheScreenAndCentred) {
    const struct {
        int tpp;
        QSize twips;
    } cases[] = {
        {15, QSize(5325, 5615)},
        {12, QSize(4260, 4492 + 2325 / 12 + 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tpp);
        // The app is rebuilt through TestApp::SetUp, skipping calm() and the media list, and the
        // metrics are stored before window() is first reached.
        TearDown();
        platform::ScreenMetrics screen;
        screen.twipsPerPixelX = screen.twipsPerPixelY = c.tpp;
        screen.widthTwips = 1280 * c.tpp;
        screen.heightTwips = 1024 * c.tpp;
        screen.screens = {QRect(0, 0, 1280, 1024)};
        TestApp::SetUp();
        app().screen() = screen;
        EXPECT_EQ(QSize(window().Width(), window().Height()), c.twips);
        const QSize outer(window().widget()->width() + forms::VelmorineForm::FramePixelsX,
                          window().widget()->height() + forms::VelmorineForm::FramePixelsY);
        // Client size plus the frame equals the twips size in pixels; at 15 that is 5325 / 15 =
        // 355 by 5615 / 15 ≈ 374, QSize division rounding.
        EXPECT_EQ(outer, c.twips / c.tpp);
        // Centred on the 1280 × 1024 screen: at 15 twips, x = (19200 − 5325) / 2 / 15 = 462 and y
        // = (15360 − 5615) / 2 / 15 = 324, with integer division throughout.
        EXPECT_EQ(window().widget()->pos(),
                  QPoint((1280 * c.tpp - c.twips.width()) / 2 / c.tpp, (1024 * c.tpp - c.twips.height()) / 2 / c.tpp));
    }
}

TEST_F(CallUp, ACallOpensTheWindowAndItsThemeFollowsTwoSecondsLaterOnce) {
    T().MiruneCall.setEnabled(true);
    // Within 100 ms the call timer opens the window and switches itself off.
    advance(100);
    ASSERT_TRUE(open());
    EXPECT_TRUE(window().widget()->isVisible());
    EXPECT_EQ(window().Caption(), QStringLiteral("時間でーーーす！！"));
    EXPECT_EQ(window().Picture().size(), window().widget()->size()) << "nothing registered: the apron picture, whole";
    EXPECT_FALSE(T().MiruneCall.enabled());
    // The theme has not played at 2099 ms of test time and plays at 2100, once.
    advance(1999);
    EXPECT_EQ(themePlays(), 0);
    advance(1);
    EXPECT_EQ(themePlays(), 1);
    // The next call while the window is still open shows it again; the theme does not restart.
    T().MiruneCall.setEnabled(true);
    advance(10000);
    EXPECT_EQ(themePlays(), 1);
    EXPECT_EQ(window().Caption(), QStringLiteral("時間でーーーす！！"));
}

// Our own picture fills the window to its edges; the user's is drawn at its own size from the
// top-left corner, the window keeping its size and its plain ground beside it.
TEST_F(CallUp, OurPictureFillsTheWindowAndTheUsersKeepsItsOwnSize) {
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file(QStringLiteral("red.bmp"))));
    // The window's own background colour, used to tell the picture apart from the bare client
    // area.
    const QColor ground(0xFF, 0xF8, 0xF0);
    const struct {
        const char* name;
        QByteArray registered;
        QSize picture;
        bool cornerIsGround; // the client area's far corner shows the window's own ground
    } cases[] = {
        {"ours", "", QSize(349, 351), false},
        {"the user's", "red.bmp", QSize(16, 12), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile list(file(QStringLiteral("Gazou07.vlm")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // All eight entries of the picture list name the same file.
        for (int n = 1; n <= 8; ++n)
            list.write("\"" + c.registered + "\"\r\n");
        list.close();
        // Unloading first makes LoadYobidasiGazou build a fresh window from the list just written.
        app().unload<MiruneYobidasiForm>();
        media::LoadYobidasiGazou(app());
        QWidget* w = window().widget();
        // 5325 / 15 − 6 = 349 by 5615 / 15 − 23 = 351, whichever picture is shown.
        EXPECT_EQ(w->size(), QSize(5325 / 15 - 6, 5615 / 15 - 23)) << "the window keeps its size";
        EXPECT_EQ(window().Picture().size(), c.picture);
        const QImage shown = w->grab().toImage();
        // Pixel 343,345 lies outside a 16 × 12 picture but inside the full-size one.
        EXPECT_EQ(shown.pixelColor(w->width() - 6, w->height() - 6) == ground, c.cornerIsGround);
        // Pixel 4,4 is covered by the picture in both cases.
        EXPECT_NE(shown.pixelColor(4, 4), ground);
    }
}

TEST_F(CallUp, DuringTheAutomaticExitItSaysGoodbyeWithoutTheCallUpTheme) {
    // With the automatic exit running, the window shows the goodbye caption and its music timer
    // stays off.
    T().ZidouSyuuryou.setEnabled(true);
    media::LoadYobidasiGazou(app());
    EXPECT_EQ(window().Caption(), QStringLiteral("そろそろソフトを終了します　おつかれさま・・・"));
    EXPECT_FALSE(T2().MusicYobidasu.enabled());
    click();
    EXPECT_FALSE(open());
}

TEST_F(CallUp, AClickStopsEveryAlarmResetsTheCountdownAndSheClosesWithALine) {
    const struct {
        int draw;
        const char* line;
        const char* voicePlayer; // nullptr: no voice
    } cases[] = {
        {0, "お役に立てたかしら？", nullptr},
        {1, "くすくす　用事・・・忘れずに！", "MMControl2(19)"},
        {5, "・・・という事ですのでよろしくね！", "MMControl2(21)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        calm();
        sound->clear();
        media::LoadYobidasiGazou(app());
        for (platform::Timer* t : alarms())
            t->setEnabled(true);
        // A budget of 2, a count of 90 and the countdown button's active face, all of which the
        // click must undo.
        V().Yobidasukaisuu = 2;
        V().TimerCount = 90;
        V().Bar6234Frag = 0;
        V().Bar6.showOnly(V().Bar6.active());
        V().Popupnosyurui = 10;
        app().random().script({c.draw});
        click();

        for (platform::Timer* t : alarms())
            EXPECT_FALSE(t->enabled()) << t->name().toStdString();
        EXPECT_EQ(V().Message->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(V().Messageft->text(), QString::fromUtf8(c.line));
        EXPECT_TRUE(chatLines().last().endsWith(QString::fromUtf8(c.line)));
        // Only voice players named MMControl2(n) are gathered, leaving the KoeSentaku theme out.
        QStringList voices;
        for (const auto& e : sound->events)
            if (e.player.startsWith(QStringLiteral("MMControl2(")) && e.command == QStringLiteral("play"))
                voices << e.player;
        EXPECT_EQ(voices, c.voicePlayer ? QStringList{QString::fromLatin1(c.voicePlayer)} : QStringList());
        EXPECT_TRUE(V().Nikottosuru.enabled());
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(V().KaiwaCount, 5);
        EXPECT_EQ(V().KaiwaOffCount, 8);
        EXPECT_EQ(T().DousaFrag, 0) << "the gate is free for her next turn";
        EXPECT_EQ(V().Yobidasukaisuu, 0);
        EXPECT_EQ(V().TimerCount, 0);
        EXPECT_EQ(V().Bar6234Frag, 1);
        EXPECT_TRUE(V().Bar6.shows(V().Bar6.normal()));
        EXPECT_FALSE(V().Bar6.shows(V().Bar6.active()));
        EXPECT_FALSE(open());
        // The click closes the three KoeSentaku devices in the order 1, 2, 3.
        EXPECT_EQ(closes(),
                  (QStringList{QStringLiteral("KoeSentaku.MMControl1"), QStringLiteral("KoeSentaku.MMControl2"),
                               QStringLiteral("KoeSentaku.MMControl3")}));
    }
}

TEST_F(CallUp, AClickWhileSheIsBusySaysNothingButStillStopsAndResetsEverything) {
    media::LoadYobidasiGazou(app());
    // Syaberi1 running marks her as busy: she keeps the old line, yet every alarm still stops.
    V().Syaberi1.setEnabled(true);
    V().Message->setText(QStringLiteral("前の台詞"));
    for (platform::Timer* t : alarms())
        t->setEnabled(true);
    V().TimerCount = 90;
    click();
    EXPECT_EQ(V().Message->text(), QStringLiteral("前の台詞"));
    for (platform::Timer* t : alarms())
        EXPECT_FALSE(t->enabled());
    EXPECT_EQ(V().TimerCount, 0);
    EXPECT_EQ(T().DousaFrag, 0);
    EXPECT_FALSE(open());
}

TEST_F(CallUp, ClosingTheWindowBeforeItsThemeDropsTheTheme) {
    const struct {
        const char* how;
        void (CallUp::*close)();
        bool alarmsStop;
    } cases[] = {{"a click", &CallUp::click, true}, {"the close box", &CallUp::closeBox, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        sound->clear();
        media::LoadYobidasiGazou(app());
        V().Zikandesu.setEnabled(true);
        // 1500 ms in, still before the theme is due.
        advance(1500);
        (this->*c.close)();
        EXPECT_FALSE(open());
        EXPECT_EQ(closes().size(), 3);
        // Another 5 s passes well beyond the theme's moment, and still nothing plays.
        advance(5000);
        EXPECT_EQ(themePlays(), 0);
        EXPECT_EQ(V().Zikandesu.enabled(), !c.alarmsStop);
        // Reset so the next case starts with the alarm off.
        V().Zikandesu.setEnabled(false);
    }
}

TEST_F(CallUp, AScheduleCallReopensTheBookAtTheCallingSlot) {
    const struct {
        const char* what;
        bool bookOpen;
        qint16 flag;
    } cases[] = {
        {"book closed", false, 1},
        {"book open on another slot", true, 1},
        {"not a schedule call", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app().unload<schedule::SkdlForm>();
        V().Bar2.showNormal();
        // 7 marks the button flag, so the test can tell whether the book's unload rewrote it.
        V().Bar2234Frag = 7;
        if (c.bookOpen) {
            app().form<schedule::SkdlForm>().Show();
            V().Bar2.showOnly(V().Bar2.active());
        }
        media::LoadYobidasiGazou(app());
        // Until the schedule alarm sets them, the call is set by hand.
        auto& call = schedule::skdlCall(app());
        call.SkdlCallFlag = c.flag;
        // Slot 4 should reopen the book on list row 3, one lower, with "4" in its label.
        call.SkdlCallSlot = core::Value(qint64(4));
        click();
        EXPECT_EQ(call.SkdlCallFlag, 0);
        // Without a pending schedule call, the book stays unloaded and the flag keeps its 7.
        if (c.flag == 0) {
            EXPECT_FALSE(app().loaded<schedule::SkdlForm>());
            EXPECT_EQ(V().Bar2234Frag, 7);
            continue;
        }
        auto& book = app().form<schedule::SkdlForm>();
        EXPECT_TRUE(book.widget()->isVisible());
        EXPECT_EQ(book.List1->currentRow(), 3);
        EXPECT_EQ(book.Label2->text(), QStringLiteral("4"));
        EXPECT_TRUE(V().Bar2.shows(V().Bar2.active()));
        EXPECT_FALSE(V().Bar2.shows(V().Bar2.normal()));
        // The book's own unload showed the closed look, so its button's next press opens.
        EXPECT_EQ(V().Bar2234Frag, 0);
    }
}

TEST_F(CallUp, TheCloseBoxClearsAPendingScheduleCallAndStopsNoAlarm) {
    media::LoadYobidasiGazou(app());
    schedule::skdlCall(app()).SkdlCallFlag = 1;
    V().SkdlZikandesuyo.setEnabled(true);
    // The close box clears the pending schedule call without opening the book and leaves the
    // schedule alarm running.
    closeBox();
    EXPECT_EQ(schedule::skdlCall(app()).SkdlCallFlag, 0);
    EXPECT_TRUE(V().SkdlZikandesuyo.enabled());
    EXPECT_FALSE(app().loaded<schedule::SkdlForm>());
}

} // namespace

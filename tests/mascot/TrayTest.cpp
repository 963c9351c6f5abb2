/*
 * Checks the path to and from the tray. A left click on the Bar1 strip, or the mTasukuTrei menu
 * item, hides her window and the chat window 200 steps of advance later, and a left press on the
 * tray object brings them back. SetUp shows both windows first so their hiding can be seen. Other
 * tests cover her silent voices while she is in the tray, minimising when tray reports no tray,
 * and the two always-on-top menu items. Their state is checked in memory, in topMost's recorded
 * calls and in the settings re-read from disk.
 */
#include "Mascot.h"

#include "forms/ChatMonitorForm.h"
#include "core/Globals.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

class Tray : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        V().widget()->show();
        chat()->show();
    }
    QWidget* chat() { return app().form<forms::ChatMonitorForm>().widget(); }
    QWidget* window() { return V().widget(); }
    qint16 trayFrag() { return core::globals(app()).TrayFrag; }

    // Unlike the toolbar helper, this sends no move events: button is the one pressed or released,
    // and buttons drops it on release.
    void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button) {
        const bool up = type == QEvent::MouseButtonRelease;
        QMouseEvent e(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), button, up ? Qt::NoButton : button,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    QLabel* shownImage(const forms::ImageArray& b) {
        for (QLabel* l : b.images)
            if (!l->isHidden()) return l;
        return nullptr;
    }
    // A left click on the strip: the release reaches the image the press put up.
    void clickStrip() {
        // The check between press and release shows that the press alone switches the strip to
        // image 1; the release is then sent to that image.
        mouse(shownImage(V().Bar1), QEvent::MouseButtonPress, Qt::LeftButton);
        EXPECT_EQ(shownImage(V().Bar1), V().Bar1[1]);
        mouse(shownImage(V().Bar1), QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    void goToTray() {
        clickStrip();
        // 200 matches the delay measured in the first test, so the helper ends with her in the
        // tray.
        advance(200);
    }
};

TEST_F(Tray, TheStripSendsHerToTheTray200msAfterItsRelease) {
    // The count of tray requests is taken before the click, so the check is only that the click
    // adds one request.
    const int adds = tray->shows;
    clickStrip();
    EXPECT_EQ(shownImage(V().Bar1), V().Bar1[2]);
    EXPECT_EQ(V().KaiwaCount, 4);
    EXPECT_EQ(V().KaiwaOffCount, 5);
    // Splitting the wait into 199 and 1 pins the switch to exactly the 200th step; a switch
    // earlier or later fails one of the two checks.
    advance(199);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(trayFrag(), 0);
    advance(1);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(chat()->isVisible());
    EXPECT_EQ(trayFrag(), 1);
    EXPECT_EQ(shownImage(V().Bar1), V().Bar1[0]);
    EXPECT_FALSE(V().AutoIcon.enabled());
    EXPECT_EQ(tray->shows, adds + 1); // asked again, with the same tip
    EXPECT_EQ(tray->tip(), QStringLiteral("べるもりね・みるねちゃん"));
}

TEST_F(Tray, TheMenuItemTakesTheSameWay) {
    const qsizetype lines = chatLines().size();
    V().menu(QStringLiteral("mTasukuTrei")).click();
    EXPECT_EQ(shownImage(V().Bar1), V().Bar1[2]);
    // The menu path shows the same strip image but logs nothing, unlike the click, which takes a
    // turn.
    EXPECT_EQ(chatLines().size(), lines); // no turn, no line
    advance(200);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(trayFrag(), 1);
}

TEST_F(Tray, HerVoicesAreSilentInTheTray) {
    goToTray();
    // The recorder is cleared once she is in the tray, so only events from the KoeHai calls below
    // are looked at.
    sound->clear();
    V().KoeHai();
    EXPECT_TRUE(sound->events.empty());
    tray->press(platform::TrayPress::Left);
    V().KoeHai();
    EXPECT_FALSE(sound->events.empty());
}

TEST_F(Tray, OnlyALeftPressOnTheIconBringsHerBack) {
    goToTray();
    // Right, middle and double-click presses each leave her hidden with TrayFrag still 1. Only the
    // left press after the loop may bring her back.
    for (auto press : {platform::TrayPress::Right, platform::TrayPress::Middle, platform::TrayPress::DoubleClick}) {
        tray->press(press);
        EXPECT_FALSE(window()->isVisible());
        EXPECT_EQ(trayFrag(), 1);
    }
    // Text is placed in both message labels so that the left press can be seen to clear them on
    // return.
    V().Message->setText(QStringLiteral("ただいま"));
    V().Messageft->setText(QStringLiteral("ただいま"));
    tray->press(platform::TrayPress::Left);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(chat()->isVisible());
    EXPECT_EQ(trayFrag(), 0);
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_TRUE(V().Messageft->text().isEmpty());
}

TEST_F(Tray, TheChatWindowStaysClosedWhenTheUserClosedIt) {
    // With ChatClosedByUser set to 1, coming back shows her window but leaves the chat window
    // hidden.
    core::globals(app()).ChatClosedByUser = 1;
    goToTray();
    tray->press(platform::TrayPress::Left);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(chat()->isVisible());
}

TEST_F(Tray, WithoutATrayShellSheIsMinimisedAndComesBackFromTheTaskBar) {
    // With no tray available she is minimised instead, yet TrayFrag still records her as away
    // until showNormal brings her back.
    tray->hasTray = false;
    goToTray();
    EXPECT_TRUE(window()->isMinimized());
    EXPECT_EQ(trayFrag(), 1);
    window()->showNormal(); // what the task bar does
    EXPECT_EQ(trayFrag(), 0);
    EXPECT_TRUE(chat()->isVisible());
    sound->clear();
    V().KoeHai();
    EXPECT_FALSE(sound->events.empty());
}

TEST_F(Tray, TheAlwaysOnTopItemsAnswerCheckAndApply) {
    setUserName(QStringLiteral("たろう"), QStringLiteral("さん"));
    struct Case {
        const char16_t* item;
        const char16_t* other;
        QString line;
        int voice;
        bool onTop;
    };
    // Each item is checked against the other, because choosing one must clear the check on its
    // partner. The voice number picks which of W10 and W11 is expected to play.
    const Case cases[] = {
        {u"mTunenitemae", u"mTunenitemaeKaizyo",
         QStringLiteral("じゃあ、画面を常に手前に表示、に設定します　たろうさん"), 10, true},
        {u"mTunenitemaeKaizyo", u"mTunenitemae", QStringLiteral("画面を常に手前に表示、を解除します たろうさん"), 11,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        // Animations are stopped and Popupnosyurui is set to 57 before each item, so every case
        // starts from the same state and can be seen to reset Popupnosyurui to 0.
        stopAnimations();
        sound->clear();
        core::koeData(app()).W10 = core::Value(QStringLiteral("/v/hai.wav"));
        core::koeData(app()).W11 = core::Value(QStringLiteral("/v/un.wav"));
        V().Popupnosyurui = 57;
        V().menu(QString::fromUtf16(c.item)).click();
        EXPECT_EQ(V().Messageft->text(), c.line);
        EXPECT_TRUE(chatLines().last().endsWith(c.line));
        EXPECT_TRUE(V().Syaberi1.enabled());
        EXPECT_EQ(sound->played(),
                  QStringList{c.voice == 10 ? QStringLiteral("/v/hai.wav") : QStringLiteral("/v/un.wav")});
        EXPECT_EQ(core::userData(app()).TunenitemaeFrag, c.onTop ? 1 : 0);
        EXPECT_EQ(topMost->calls.back(), c.onTop);
        EXPECT_TRUE(V().menu(QString::fromUtf16(c.item)).checked);
        EXPECT_FALSE(V().menu(QString::fromUtf16(c.other)).checked);
        EXPECT_EQ(V().Popupnosyurui, 0);
        EXPECT_EQ(T().DousaFrag, 0);
        // The choice is saved at once: a later re-read of the settings keeps it.
        core::UserData saved;
        // Reads the file into a fresh UserData, so only the saved copy, not memory, is compared.
        ASSERT_TRUE(core::readUserData(folder(), saved));
        EXPECT_EQ(saved.TunenitemaeFrag, c.onTop ? 1 : 0);
    }
}

TEST_F(Tray, AnAlwaysOnTopItemChosenWhileSheAnimatesChangesNothing) {
    // With Warai enabled, the item is expected to do nothing: no line, no flag and no check.
    V().Warai.setEnabled(true);
    V().menu(QStringLiteral("mTunenitemae")).click();
    EXPECT_TRUE(V().Message->text().isEmpty());
    EXPECT_EQ(core::userData(app()).TunenitemaeFrag, 0);
    EXPECT_FALSE(V().menu(QStringLiteral("mTunenitemae")).checked);
}

} // namespace

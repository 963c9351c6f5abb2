#include "Timekeeping.h"

#include "forms/ChatMonitorForm.h"
#include "mascot/ClickRouting.h"
#include "timekeeping/HourLines.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// What the user holds open while her time goes on: nothing, her right-click menu, or the font
// dialog of her settings menu (the one modal dialog she opens), each closed without a choice.
struct Open {
    const char* what;
    std::function<void(class OpenMenu&, qint64 heldMs)> hold;
};

void PrintTo(const Open& o, std::ostream* os) { *os << o.what; }

class OpenMenu : public TimekeepingTest, public testing::WithParamInterface<Open> {
public:
    // Holds the parameter's menu or dialog open for `ms`; nothing open, the time just passes.
    void holdOpen(qint64 ms) { GetParam().hold(*this, ms); }
    void nothingOpen(qint64 ms) { advance(ms); }
    void rightClickMenu(qint64 ms) {
        popups->expectDismiss(u"Talk47"_s, ms);
        mascot::AnimeFrame_MouseDown(app(), mascot::RightButton);
    }
    void fontDialog(qint64 ms) {
        dialogs->answerFont(std::nullopt, ms);
        V().menu(u"mMoziFont"_s).click();
    }

protected:
    void SetUp() override {
        TimekeepingTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        app().form<forms::ChatMonitorForm>().widget()->hide();
    }
    // The moments (wall clock) at which lines of hers passing `is` came into the chat log (a long
    // line by its stamped first part).
    std::vector<QTime> saidAt(const std::function<bool(const QString&)>& is) {
        std::vector<QTime> at;
        for (const QString& entry : chatLines())
            if (entry.contains(u"＜みるね＞"_s) && is(entry.section(u'＞', 1, -1)))
                at.push_back(QTime::fromString(entry.section(u' ', 0, 0), u"H:mm:ss"_s));
        return at;
    }
};

// A minute's countdown set at 13:00:30 is up at 13:01:31 and announced at the announcement's first
// tick, 5.2 s later, although a menu or a dialog stood open for 40 s of it.
TEST_P(OpenMenu, ACountdownKeepsItsTime) {
    setTime(QTime(13, 0, 30));
    calm();
    V().menu(u"mTimerb"_s).click();
    pickOnHer(u"mTimer"_s, u"m1pun"_s);
    advance(10000);
    holdOpen(40000);
    runFree(30000, {});
    const auto rings = saidAt([](const QString& l) { return l.startsWith(u"先ほど設定した時から"_s); });
    ASSERT_FALSE(rings.empty());
    EXPECT_EQ(rings.front(), QTime(13, 1, 36));
}

// The hour signal's tick at 14:00:05 falls while the menu or dialog is open: she says the hour
// then, not when it closes.
TEST_P(OpenMenu, TheHourSignalComesAtItsSecond) {
    clock->setNow(QDateTime(day(), QTime(13, 59, 50)));
    V().Osirase.setEnabled(true);
    advance(5000);
    holdOpen(30000);
    const auto hour = saidAt([](const QString& l) {
        for (const char16_t* line : timekeeping::hourLines()[14])
            if (QString::fromUtf16(line).startsWith(l)) return true; // a long line's first part
        return false;
    });
    ASSERT_FALSE(hour.empty());
    EXPECT_EQ(hour.front(), QTime(14, 0, 5));
}

// Her line of 8 seconds leaves the balloon 8 to 9 seconds after she said it, menu or no menu
// (the right click a second later sets its 7 seconds, which end at the same tick).
TEST_P(OpenMenu, TheBalloonEmptiesOnTime) {
    qint64 emptiedAfter = -1;
    const qint64 said = clock->monotonicMs();
    // A look every 100 ms of her time, also while the menu or dialog is open.
    platform::Timer look(*timers, 100, true);
    look.onTick([&] {
        if (emptiedAfter < 0 && V().Messageft->text().isEmpty()) emptiedAfter = clock->monotonicMs() - said;
    });
    V().Message->setText(u"さっきの話"_s);
    V().Messageft->setText(u"さっきの話"_s);
    V().KaiwaCount = 8;
    advance(1000);
    holdOpen(12000);
    EXPECT_GE(emptiedAfter, 8000);
    EXPECT_LE(emptiedAfter, 9000);
}

INSTANTIATE_TEST_SUITE_P(WhileOpen, OpenMenu,
                         testing::Values(Open{"nothing", [](OpenMenu& t, qint64 ms) { t.nothingOpen(ms); }},
                                         Open{"rightClickMenu", [](OpenMenu& t, qint64 ms) { t.rightClickMenu(ms); }},
                                         Open{"fontDialog", [](OpenMenu& t, qint64 ms) { t.fontDialog(ms); }}),
                         [](const testing::TestParamInfo<Open>& info) { return std::string(info.param.what); });

} // namespace

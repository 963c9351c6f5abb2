#include "program/Wiring.h"

#include "chatbot/ChatCommands.h"
#include "chatbot/ChatMonitorHandlers.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/GakusyuuHandlers.h"
#include "chatbot/HttpForm.h"
#include "chatbot/HttpHandlers.h"
#include "chatbot/KaiwaFileForm.h"
#include "chatbot/KaiwaFileHandlers.h"
#include "chatbot/KaiwaLogForm.h"
#include "chatbot/KaiwaLogHandlers.h"
#include "chatbot/LearningPrompt.h"
#include "chatbot/StudyQuestions.h"
#include "chatbot/WebCollection.h"
#include "dialogue/main/Farewells.h"
#include "dialogue/main/InputUserDataForm.h"
#include "dialogue/main/MainDialogue.h"
#include "dialogue/main/NameEntryHandlers.h"
#include "dialogue/main/SettingsMenus.h"
#include "dialogue/talk2/Talk2Tables.h"
#include "forms/ChatMonitorForm.h"
#include "forms/ControlMouse.h"
#include "forms/KoeForm.h"
#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "launcher/ApprecationForm.h"
#include "launcher/ApprecationHandlers.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherHandlers.h"
#include "launcher/LaunchiconForm.h"
#include "launcher/LaunchiconHandlers.h"
#include "launcher/Openers.h"
#include "launcher/QuickLaunch.h"
#include "launcher/WebFetch.h"
#include "mascot/Animations.h"
#include "mascot/ChestPoke.h"
#include "mascot/ClickRouting.h"
#include "mascot/IdleLife.h"
#include "mascot/ToolBar.h"
#include "mascot/Tray.h"
#include "media/KoeSentakuForm.h"
#include "media/KoeSentakuHandlers.h"
#include "media/PickerForms.h"
#include "media/PickerHandlers.h"
#include "media/ThemeMusic.h"
#include "program/DialogueCatalogue.h"
#include "program/Exits.h"
#include "program/Startup.h"
#include "schedule/HandOver.h"
#include "schedule/MemoHandlers.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/ScheduleQuestions.h"
#include "schedule/SkdlAlarm.h"
#include "schedule/SkdlForm.h"
#include "schedule/SkdlHandlers.h"
#include "stage/Hooks.h"
#include "stage/TimerTurn.h"
#include "stage/TurnGate.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/ClockPicture.h"
#include "timekeeping/Countdown.h"
#include "timekeeping/DeskClock.h"
#include "timekeeping/MiruneYobidasiForm.h"
#include "timekeeping/MiruneYobidasiHandlers.h"
#include "timekeeping/TimeSignal.h"

#include <span>

namespace program {
namespace {

// A timer of a window, by the name the program gives it, and the handler of its tick.
struct TimerHandler {
    const char16_t* timer;
    void (*tick)(platform::App&);
    // When it holds the tick would change nothing, and nothing wakes the program for it.
    bool (*nothingToDo)(platform::App&) = nullptr;
    // When a sleeping timer has work again by itself (monotonic ms), for one that waits on the
    // wall clock.
    qint64 (*workFrom)(platform::App&) = nullptr;
};

// The timers whose tick is a handler of its own. The face, gesture and book animations are
// played by the rows of mascot's animation tables (wireAnimations, wireIdleLife); a timer
// listed in neither place has no work yet and stays silent.
constexpr TimerHandler VelmorineTimers[] = {
    {u"KaiwanoCount", stage::KaiwanoCount_Timer, stage::balloonAtRest},     // the balloon's countdown
    {u"KaiwaModeOff", stage::KaiwaModeOff_Timer, stage::outOfConversation}, // the end of conversation mode
    {u"KKaiwawosuru", stage::KKaiwawosuru_Timer},                            // her gestures in conversation mode
    {u"Kmabatakisuru", mascot::Kmabatakisuru_Timer},                          // idle life
    {u"Khonwoyomu", mascot::Khonwoyomu_Timer},                                // the reading cycle
    {u"AutoIcon", mascot::AutoIcon_Timer},                                    // the way into the tray
    {u"Osirase", timekeeping::Osirase_Timer},                                 // the hourly time signal
    {u"TokeinoHari", timekeeping::TokeinoHari_Timer, timekeeping::clockAtRest,
     timekeeping::nextSecondHand}, // the desk clock's hands
    {u"MiruneCallsuru", timekeeping::MiruneCallsuru_Timer, timekeeping::callWatchAtRest,
     timekeeping::nextMinute},                                                      // the call's minute watch
    {u"Zikandesuyo", timekeeping::Zikandesuyo_Timer},                               // the call's announcement
    {u"MiruneTaima", timekeeping::MiruneTaima_Timer, timekeeping::countdownAtRest}, // the countdown's count
    {u"Zikandesu", timekeeping::Zikandesu_Timer},                                   // the countdown's announcement
    {u"SkdlCall", schedule::SkdlCall_Timer, schedule::skdlWatchAtRest,
     schedule::nextSkdlMinute},                                                     // the schedule's minute watch
    {u"SkdlZikandesuyo", schedule::SkdlZikandesuyo_Timer},                          // a slot's announcement
};

constexpr TimerHandler TalkTimers[] = {
    {u"KigenCount", stage::KigenCount_Timer},                     // the mood's recovery
    {u"TimerOff", mascot::TimerOff_Timer},                         // the countdown button's watchdog
    {u"ZidouSyuuryou", ZidouSyuuryou_Timer},                       // the automatic exit
    {u"SokuSyuuryou", SokuSyuuryou_Timer},                         // the immediate exit
    {u"MemoOsirase", schedule::MemoOsirase_Timer},                 // the memo pad's start-up reminder
    {u"MemoOsirasegoHiraku", schedule::MemoOsirasegoHiraku_Timer}, // the memo pad after its hand-over
    {u"ScdlOsirasegoHiraku", schedule::ScdlOsirasegoHiraku_Timer}, // the schedule book after its hand-over
    {u"MiruneCall", timekeeping::MiruneCall_Timer},                // the call-up window after a call's line
};

constexpr TimerHandler Talk2Timers[] = {
    {u"KaiwastatusTenmetu", mascot::KaiwastatusTenmetu_Timer, mascot::captionAtRest}, // the conversation mark
    {u"MusicKidousuru", media::MusicKidousuru_Timer},                                 // the start-up theme
    {u"MusicYobidasu", media::MusicYobidasu_Timer},                                   // the call-up theme
    {u"ChatIchiChk", chatbot::ChatIchiChk_Timer, chatbot::chatPlaceKept},             // the chat window's place
    {u"KaiwalogSetFocus", chatbot::KaiwalogSetFocus_Timer},                           // the log viewer shown
    {u"Gakusyuukaisi", chatbot::Gakusyuukaisi_Timer},                                 // a request to be taught starts
    {u"Gakusyuu", chatbot::Gakusyuu_Timer},                                           // the request, spoken or offered
    {u"Yosyuu", chatbot::Yosyuu_Timer},                                               // a study word announced
    {u"YosyuuData", chatbot::YosyuuData_Timer},                                       // a study word asked about
    {u"Zisyoka", chatbot::Zisyoka_Timer},                                             // the words of a fetched page
    {u"Zisyokasuru", chatbot::Zisyokasuru_Timer},                                     // the collection's stages
    {u"tmrAcsessUp", launcher::tmrAcsessUp_Timer},                                    // our home page's counter
    {u"SkdlKakuninSuruka", schedule::SkdlKakuninSuruka_Timer},                        // the schedule reminder's start
    {u"SkdlKakuningoOff", schedule::SkdlKakuningoOff_Timer, stage::balloonInUse},     // the schedule reminder
};

void attach(platform::Form& form, std::span<const TimerHandler> table) {
    platform::App& app = form.app();
    for (const TimerHandler& row : table) {
        platform::Timer& timer = form.timerNamed(QString::fromUtf16(row.timer));
        timer.onTick([&app, tick = row.tick] { tick(app); });
        if (!row.nothingToDo) continue;
        std::function<qint64()> workFrom;
        if (row.workFrom) workFrom = [&app, from = row.workFrom] { return from(app); };
        timer.idleWhen([&app, idle = row.nothingToDo] { return idle(app); }, std::move(workFrom));
    }
}

// Mouse presses on a control, given to a handler that takes the button.
void onPress(QWidget* control, platform::App& app, void (*handler)(platform::App&, int)) {
    new forms::ControlMouse(control, [&app, handler](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Down) handler(app, e.button);
    });
}

// The balloon's labels lie over her body: while they show no text a press there is a press
// on her; on a shown line it goes to `shown` (nothing when null).
void onBalloonPress(QLabel* label, platform::App& app, void (*shown)(platform::App&, int)) {
    new forms::ControlMouse(label, [&app, label, shown](const forms::MouseEvent& e) {
        if (e.kind != forms::MouseEvent::Down) return;
        if (label->text().isEmpty())
            mascot::AnimeFrame_MouseDown(app, e.button);
        else if (shown)
            shown(app, e.button);
    });
}

void wireVelmorine(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    v.Form_Load = [&v] { startUp(v); };
    v.Form_Unload = [&v] { velmorineUnload(v); };
    attach(v, VelmorineTimers);
    onPress(v.AnimeFrame, app, mascot::AnimeFrame_MouseDown);
    onBalloonPress(v.Message, app, mascot::Message_MouseDown);
    // A press on the balloon's text reaches the front label, which does nothing with it.
    onBalloonPress(v.Messageft, app, nullptr);
    mascot::wireAnimations(v);
    mascot::wireIdleLife(v);
    mascot::wireChestPoke(v);
    mascot::wireToolBar(v);
    mascot::wireTray(v);
    wireExits(v);
    dialogue::wireNameEntry(v);
    dialogue::wireSettingsMenus(v);
    stage::attachReplies(app, forms::MenuOwner::Velmorine, replyTables());
    dialogue::wireGreetings(v);
    timekeeping::wireClockPicture(v);
    chatbot::wireChatMenuItem(v);
    launcher::wireShellMenus(v);
}

void wireTalk(forms::TalkForm& t) {
    attach(t, TalkTimers);
    mascot::wireTalkAnimations(t);
    schedule::wireMemoMenu(t);
    stage::attachReplies(t.app(), forms::MenuOwner::Talk, replyTables());
}

void wireTalk2(forms::Talk2Form& t) {
    attach(t, Talk2Timers);
    chatbot::wireChatListMenu(t);
    chatbot::wireLearningMenus(t);
    // Her own topics are timer turns: each table names its timers.
    stage::attachTimerTurns(t, forms::MenuOwner::Talk2, timerTables());
    dialogue::wireTalk2Relays(t);
    stage::attachReplies(t.app(), forms::MenuOwner::Talk2, replyTables());
    launcher::wireQuickLaunch(t);
}

} // namespace

void installWiring(platform::App& app) {
    stage::hooks(app).openMemo = chatbot::ChatOpenMemo;
    launcher::webFetch(app).reader = {chatbot::takeFetchedPage, chatbot::askAccessCounter};
    app.onMade<forms::VelmorineForm>(wireVelmorine);
    app.onMade<forms::TalkForm>(wireTalk);
    app.onMade<forms::Talk2Form>(wireTalk2);
    app.onMade<forms::ChatMonitorForm>(chatbot::wireChatMonitor);
    app.onMade<chatbot::GakusyuuForm>(chatbot::wireGakusyuu);
    app.onMade<chatbot::HttpForm>(chatbot::wireHttp);
    app.onMade<chatbot::KaiwaFileForm>(chatbot::wireKaiwaFile);
    app.onMade<chatbot::KaiwaLogForm>(chatbot::wireKaiwaLog);
    app.onMade<schedule::SkdlForm>(schedule::wireSkdl);
    app.onMade<schedule::MiruneMemoForm>(schedule::wireMemo);
    app.onMade<schedule::MemoCaptionForm>(schedule::wireMemoCaption);
    app.onMade<launcher::LauncherForm>(launcher::wireLauncher);
    app.onMade<launcher::ApprecationForm>(launcher::wireApprecation);
    app.onMade<launcher::LaunchiconForm>(launcher::wireLaunchicon);
    app.onMade<media::KoeSentakuForm>(media::wireKoeSentaku);
    app.onMade<forms::KoeForm>(media::wireKoe);
    app.onMade<media::GazouForm>(media::wireGazou);
    app.onMade<media::MusicForm>(media::wireMusic);
    app.onMade<timekeeping::MiruneYobidasiForm>(timekeeping::wireMiruneYobidasi);
    app.onMade<dialogue::InputUserDataForm>(dialogue::wireInputUserData);
}

} // namespace program

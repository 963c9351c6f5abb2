/*
 * Connects the bar's controls and timers to the handlers below, and carries its state in
 * LauncherWork and LauncherEntries. Load resets the work state, reads both files, places the bar,
 * picks its start page and paints it. A click on an entry button turns the page and the button's
 * place into an entry number; it then deletes that entry in delete mode, or opens it by kind.
 * Mouse moves set the caption and restart LaunchHyouzi, which puts the default caption back after
 * eight ticks. The bin toggles delete mode, and GomibakoHyouzi ends it after six ticks.
 */
#include "launcher/LauncherHandlers.h"

#include "forms/ControlMouse.h"
#include "forms/VelmorineForm.h"
#include "forms/WindowTimers.h"
#include "forms/Windows.h"
#include "launcher/LauncherBar.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherTexts.h"
#include "launcher/LaunchiconHandlers.h"
#include "launcher/Openers.h"
#include "mascot/ToolBarLines.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"

#include <span>

namespace launcher {
namespace {

// The bar's timers and the handlers of their ticks.
constexpr forms::WindowTimer<LauncherForm> LauncherTimers[] = {
    {u"StartKidou", StartKidou_Timer},         // the entries that start with the program
    {u"LaunchHyouzi", LaunchHyouzi_Timer},     // the default caption back
    {u"GomibakoHyouzi", GomibakoHyouzi_Timer}, // the end of delete mode
};

// Forwards only moves: presses and releases reach the button untouched, so its clicked signal
// still fires.
void onMove(QWidget* control, std::function<void()> moved) {
    // Only watched: the button's own press and release still make its click.
    new forms::ControlMouse(
        control,
        [moved = std::move(moved)](const forms::MouseEvent& e) {
            if (e.kind == forms::MouseEvent::Move) moved();
        },
        forms::ControlMouse::Takes::Nothing);
}

LauncherWork& work(LauncherForm& bar) { return launcherWork(bar.app()); }

// Shows PageCaption followed by the page, so page 3 reads "Menu 3".
void showPageCaption(LauncherForm& bar) {
    bar.Command2->setText(lines::PageCaption + QString::number(work(bar).LauncherPage));
}

// Leaves GomibakoHyouzi running; the callers that need it stopped turn it off themselves.
void endDeleteMode(LauncherForm& bar) {
    work(bar).LaunchDeleteMode = 0;
    bar.showBin(false);
}

// A twips setting as pixels; an empty or unreadable value is 0.
int pixels(const core::Value& twips, int perPixel) { return static_cast<int>(twips.number() / perPixel); }

} // namespace

// Every lambda keeps a reference to bar, so the bar must outlive its connections; each button
// captures its own index 0 to 9 by value.
void wireLauncher(LauncherForm& bar) {
    bar.Form_Load = [&bar] { Launcher_Form_Load(bar); };
    bar.Form_Unload = [&bar] { Launcher_Form_Unload(bar); };
    forms::attachTimers<LauncherForm>(bar, LauncherTimers);
    QObject::connect(bar.Command2, &QPushButton::clicked, [&bar] { Command2_Click(bar); });
    QObject::connect(bar.Command3, &QPushButton::clicked, [&bar] { Command3_Click(bar); });
    onMove(bar.Command2, [&bar] { Command2_MouseMove(bar); });
    onMove(bar.Command3, [&bar] { Command3_MouseMove(bar); });
    for (int i = 0; i < 10; ++i) {
        QPushButton* b = bar.Command1[static_cast<size_t>(i)];
        QObject::connect(b, &QPushButton::clicked, [&bar, i] { Command1_Click(bar, i); });
        onMove(b, [&bar, i] { Command1_MouseMove(bar, i); });
    }
}

// The work state is reset before the files are read; 999 lies outside the buttons' 0 to 9 and
// means no button has been clicked yet.
void Launcher_Form_Load(LauncherForm& bar) {
    platform::App& app = bar.app();
    LauncherWork& w = work(bar);
    w.LaunchDeleteMode = 0;
    w.GomibakoCount = 0;
    w.LauncherPage = 1;
    w.LaunchButtonIndex = 999;
    ReadLauncherData(app);
    const LauncherEntries& e = launcherEntries(app);
    const auto& s = app.screen();
    // A bar whose place was never kept opens beside her when first shown, not at the screen's
    // corner over her title bar; a kept place, zeros included, is where it stood.
    if (e.LauncherLeft.isNumber() || e.LauncherTop.isNumber())
        bar.widget()->move(pixels(e.LauncherLeft, s.twipsPerPixelX), pixels(e.LauncherTop, s.twipsPerPixelY));
    else
        forms::placeClearOfHerWhenShown(app, *bar.widget());
    // Only pages 1 to 5 are taken: an empty setting reads as 0 and a kept 7 is ignored, and in
    // both cases the bar opens on page 1.
    const qint64 start = e.LauncherStartPage.isNumber() ? e.LauncherStartPage.number() : 0;
    if (start >= 1 && start <= 5) w.LauncherPage = static_cast<int>(start);
    // The bar is sized, its page caption set and its bin reset before paintPage draws the entry
    // buttons.
    bar.sizeByScreen();
    showPageCaption(bar);
    bar.showBin(false);
    paintPage(bar);
}

// The place is kept before the files are written, since the bar's left and top go into
// "Launcher.vlm"; the result of the write is not checked here.
void Launcher_Form_Unload(LauncherForm& bar) {
    platform::App& app = bar.app();
    stage::setCounters(app, {5, 8});
    stage::sayRow(app, stage::rowWithKey(mascot::LauncherToggle, mascot::Closed), stage::Logged::her());
    forms::Velmorine(app).Bar5.showNormal();
    bar.keepPosition();
    unloadLaunchicon(app);
    writeLauncherFiles(app);
}

void Command2_Click(LauncherForm& bar) {
    LauncherWork& w = work(bar);
    // Cycles through the five pages: 1, 2, 3, 4, 5, then back to 1.
    w.LauncherPage = w.LauncherPage >= 5 ? 1 : w.LauncherPage + 1;
    // The last button clicked keeps its place, so LaunchNo now names that place's entry on the new
    // page.
    w.LaunchNo = entryNumber(w.LauncherPage, w.LaunchButtonIndex);
    showPageCaption(bar);
    paintPage(bar);
    retargetLaunchicon(bar.app());
}

void Command2_MouseMove(LauncherForm& bar) { bar.setCaption(lines::BarCaption); }

void Command1_Click(LauncherForm& bar, int index) {
    platform::App& app = bar.app();
    LauncherWork& w = work(bar);
    w.LaunchButtonIndex = index;
    w.LaunchNo = entryNumber(w.LauncherPage, index);
    const int n = w.LaunchNo;
    // In delete mode the click removes the entry, which writes both files, and ends the mode;
    // paintPage comes last so the emptied button is drawn.
    if (w.LaunchDeleteMode == 1) {
        showBarMessage(app, lines::DeletedCaption);
        endDeleteMode(bar);
        DeleteLaunchEntry(app, n);
        paintPage(bar);
        return;
    }
    const LauncherEntries& e = launcherEntries(app);
    const auto i = static_cast<size_t>(n);
    // An open registration window follows the button clicked last, registered or not.
    retargetLaunchicon(app);
    // Kinds 1 to 4 open the entry; 0, or any other value, falls through to the registration
    // window.
    switch (e.LaunchKind[i]) {
    case 1:
        ExploreLaunchEntry(app, n);
        return;
    case 2:
        OpenLaunchEntry(app, n);
        return;
    case 3:
        OpenMailTo(app, e.LaunchTarget[i], e.LaunchTitle[i]);
        return;
    case 4:
        OpenWebPage(app, e.LaunchTarget[i]);
        return;
    default:
        break;
    }
    showLaunchicon(app);
}

void Command1_MouseMove(LauncherForm& bar, int index) {
    platform::App& app = bar.app();
    LauncherWork& w = work(bar);
    // Moving over an entry button restarts the delete-mode count, so delete mode lasts while the
    // mouse keeps moving over the entries.
    w.GomibakoCount = 0;
    // Both files are read again on every move, before the caption is chosen from the entries.
    ReadLauncherData(app);
    const LauncherEntries& e = launcherEntries(app);
    const auto n = static_cast<size_t>(entryNumber(w.LauncherPage, index));
    // An entry with a target shows its title, prefixed by DeletePrompt in delete mode; an empty
    // place gives the default caption, unless the deletion message is showing.
    if (!e.LaunchTarget[n].isEmpty())
        bar.setCaption(w.LaunchDeleteMode == 1 ? lines::DeletePrompt + e.LaunchTitle[n] : e.LaunchTitle[n]);
    else if (bar.Caption() != lines::DeletedCaption)
        bar.setCaption(lines::BarCaption);
    // The count restarts, so the caption reverts eight ticks after the last move.
    w.LaunchCaptionCount = 0;
    bar.LaunchHyouzi.setEnabled(true);
}

void Command3_Click(LauncherForm& bar) {
    LauncherWork& w = work(bar);
    w.GomibakoCount = 0;
    // The bin's picture decides, not LaunchDeleteMode: a blue bin means the click leaves delete
    // mode.
    if (bar.Command3ShowsImage3) {
        endDeleteMode(bar);
        bar.GomibakoHyouzi.setEnabled(false);
        return;
    }
    bar.showBin(true);
    w.LaunchDeleteMode = 1;
    // Entering delete mode closes the registration window.
    unloadLaunchicon(bar.app());
    bar.GomibakoHyouzi.setEnabled(true);
}

void Command3_MouseMove(LauncherForm& bar) {
    bar.setCaption(work(bar).LaunchDeleteMode == 1 ? lines::DeleteModeCaption : lines::BarCaption);
    work(bar).LaunchCaptionCount = 0;
    bar.LaunchHyouzi.setEnabled(true);
}

void StartKidou_Timer(LauncherForm& bar) {
    platform::App& app = bar.app();
    // Once per start: off before the pass, so that nothing the entries do can run it twice.
    bar.StartKidou.setEnabled(false);
    // Entries run in order from 1 to 50; only those with a kind and LaunchAtStart equal to 1 are
    // started.
    for (int n = 1; n <= LauncherEntries::Count; ++n) {
        const LauncherEntries& e = launcherEntries(app);
        const auto i = static_cast<size_t>(n);
        if (e.LaunchKind[i] != 0 && e.LaunchAtStart[i] == 1) StartLaunchEntry(app, n);
    }
}

void LaunchHyouzi_Timer(LauncherForm& bar) {
    LauncherWork& w = work(bar);
    // Counts ticks 1 to 7 without acting; at 1000 ms a tick, the caption goes back about eight
    // seconds after the count was last reset.
    if (++w.LaunchCaptionCount < 8) return;
    bar.setCaption(lines::BarCaption);
    w.LaunchCaptionCount = 0;
    bar.LaunchHyouzi.setEnabled(false);
}

void GomibakoHyouzi_Timer(LauncherForm& bar) {
    LauncherWork& w = work(bar);
    // Ends delete mode on the sixth tick since the last reset, about six seconds at the 1000 ms
    // interval.
    if (++w.GomibakoCount < 6) return;
    w.GomibakoCount = 0;
    endDeleteMode(bar);
    bar.setCaption(lines::BarCaption);
    bar.GomibakoHyouzi.setEnabled(false);
}

} // namespace launcher

/*
 * Opens the memo pad or the schedule book only after her take-out animation has ended. Each start
 * function enables a watcher timer on the Talk window. Each tick returns early while either
 * take-out timer is still enabled. Otherwise it shows only the bar's active image, shows the
 * window and disables itself, so the window opens once.
 */
#include "schedule/HandOver.h"

#include "forms/Windows.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"
#include "schedule/WeekSchedule.h"
#include "schedule/YoteiCounts.h"

namespace schedule {
namespace {

// Honwodasu hands over to Honwodasua as it stops: both off means the book is out.
bool takingOut(platform::App& app) {
    // Either timer still being enabled means the animation is still playing.
    return forms::Velmorine(app).Honwodasu.enabled() || forms::Velmorine(app).Honwodasua.enabled();
}

} // namespace

void startMemoHandOver(platform::App& app) { forms::Talk(app).MemoOsirasegoHiraku.setEnabled(true); }

void startSkdlHandOver(platform::App& app) { forms::Talk(app).ScdlOsirasegoHiraku.setEnabled(true); }

void MemoOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const forms::ImageArray& bar = forms::Velmorine(app).Bar;
    bar.showOnly(bar.active());
    app.form<MiruneMemoForm>().Show();
    forms::Talk(app).MemoOsirasegoHiraku.setEnabled(false);
}

void ScdlOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const forms::ImageArray& bar = forms::Velmorine(app).Bar2;
    bar.showOnly(bar.active());
    app.form<SkdlForm>().Show();
    SetHenziTabStops(app);
    ListKyouAsuYotei(app, clockWeekday(app), Days::Both);
    forms::Talk(app).ScdlOsirasegoHiraku.setEnabled(false);
}

} // namespace schedule

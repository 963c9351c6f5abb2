#include "schedule/HandOver.h"

#include "core/VelmorineForm.h"
#include "dialogue/talk/TalkForm.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

namespace schedule {
namespace {

core::VelmorineForm& V(platform::App& app) { return app.form<core::VelmorineForm>(); }
dialogue::TalkForm& T(platform::App& app) { return app.form<dialogue::TalkForm>(); }

// Honwodasu hands over to Honwodasua as it stops: both off means the book is out.
bool takingOut(platform::App& app) { return V(app).Honwodasu.enabled() || V(app).Honwodasua.enabled(); }

// The watcher gets its tick where it is switched on, so no starter finds it without one.
void watch(platform::App& app, platform::Timer& watcher, void (*tick)(platform::App&)) {
    watcher.onTick([&app, tick] { tick(app); });
    watcher.setEnabled(true);
}

} // namespace

void StartMemoHandOver(platform::App& app) { watch(app, T(app).MemoOsirasegoHiraku, MemoOsirasegoHiraku_Timer); }

void StartSkdlHandOver(platform::App& app) { watch(app, T(app).ScdlOsirasegoHiraku, ScdlOsirasegoHiraku_Timer); }

void MemoOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const core::ImageArray& bar = V(app).Bar;
    bar.showOnly(bar.active());
    app.form<MiruneMemoForm>().Show();
    T(app).MemoOsirasegoHiraku.setEnabled(false);
}

void ScdlOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const core::ImageArray& bar = V(app).Bar2;
    bar.showOnly(bar.active());
    app.form<SkdlForm>().Show();
    // Today's and tomorrow's appointments go into the chat list here once the schedule book
    // can list them.
    T(app).ScdlOsirasegoHiraku.setEnabled(false);
}

} // namespace schedule

#include "schedule/HandOver.h"

#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/SkdlForm.h"

namespace schedule {
namespace {

forms::VelmorineForm& V(platform::App& app) { return app.form<forms::VelmorineForm>(); }
forms::TalkForm& T(platform::App& app) { return app.form<forms::TalkForm>(); }

// Honwodasu hands over to Honwodasua as it stops: both off means the book is out.
bool takingOut(platform::App& app) { return V(app).Honwodasu.enabled() || V(app).Honwodasua.enabled(); }

} // namespace

void StartMemoHandOver(platform::App& app) { T(app).MemoOsirasegoHiraku.setEnabled(true); }

void StartSkdlHandOver(platform::App& app) { T(app).ScdlOsirasegoHiraku.setEnabled(true); }

void MemoOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const forms::ImageArray& bar = V(app).Bar;
    bar.showOnly(bar.active());
    app.form<MiruneMemoForm>().Show();
    T(app).MemoOsirasegoHiraku.setEnabled(false);
}

void ScdlOsirasegoHiraku_Timer(platform::App& app) {
    if (takingOut(app)) return;
    const forms::ImageArray& bar = V(app).Bar2;
    bar.showOnly(bar.active());
    app.form<SkdlForm>().Show();
    // Today's and tomorrow's appointments go into the chat list here once the schedule book
    // can list them.
    T(app).ScdlOsirasegoHiraku.setEnabled(false);
}

} // namespace schedule

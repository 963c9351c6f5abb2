#include "schedule/SkdlForm.h"
#include "forms/Windows.h"

namespace schedule {

SkdlForm::SkdlForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("スケジュール帳")) {
    closeUnloads<SkdlForm>();
}

void SkdlForm::onUnload() {
    auto& v = forms::Velmorine(app());
    v.KaiwaCount = 5;
    v.KaiwaOffCount = 8;
    // The button's flag is taken from the image it shows, as a press would take it.
    if (v.Bar2.shows(v.Bar2.normal())) v.Bar2234Frag = 0;
    if (v.Bar2.shows(v.Bar2.active())) v.Bar2234Frag = 1;
    v.Bar2.showNormal();
}

} // namespace schedule

#include "schedule/MiruneMemoForm.h"

#include "core/VelmorineForm.h"

namespace schedule {

MiruneMemoForm::MiruneMemoForm(platform::App& app) : ToolForm(app, QStringLiteral("みるねメモ")) { closeUnloads<MiruneMemoForm>(); }

void MiruneMemoForm::onUnload() {
    // The memo button shows the pad closed again.
    app().form<core::VelmorineForm>().Bar.showNormal();
}

} // namespace schedule

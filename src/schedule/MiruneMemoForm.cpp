#include "schedule/MiruneMemoForm.h"

#include "forms/VelmorineForm.h"

namespace schedule {

MiruneMemoForm::MiruneMemoForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("みるねメモ")) {
    closeUnloads<MiruneMemoForm>();
}

void MiruneMemoForm::onUnload() {
    // The memo button shows the pad closed again.
    app().form<forms::VelmorineForm>().Bar.showNormal();
}

} // namespace schedule

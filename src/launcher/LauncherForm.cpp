#include "launcher/LauncherForm.h"

namespace launcher {

LauncherForm::LauncherForm(platform::App& app)
    : Form(app), StartKidou(timer(QStringLiteral("StartKidou"), 3000, false, {})) {}

} // namespace launcher

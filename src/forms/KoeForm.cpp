#include "forms/KoeForm.h"

namespace forms {

KoeForm::KoeForm(platform::App& app) : Form(app) {
    for (size_t k = 0; k < MMControl2.size(); ++k)
        MMControl2[k] = app.sound().createPlayer(QStringLiteral("MMControl2(%1)").arg(k));
}

void KoeForm::onUnload() {
    for (size_t k = 1; k <= 24; ++k)
        MMControl2[k]->command(QStringLiteral("close"));
}

} // namespace forms

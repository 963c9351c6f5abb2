#include "chatbot/KaiwaLogForm.h"

namespace chatbot {

KaiwaLogForm::KaiwaLogForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("　会話ログを開く")) {
    const platform::ScreenMetrics& s = app.screen();
    widget()->setFixedSize(4815 / s.twipsPerPixelX, 3510 / s.twipsPerPixelY);
    closeUnloads<KaiwaLogForm>();
}

} // namespace chatbot

#include "chatbot/GakusyuuForm.h"

namespace chatbot {

GakusyuuForm::GakusyuuForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("Let's study.")) {
    closeUnloads<GakusyuuForm>();
}

} // namespace chatbot

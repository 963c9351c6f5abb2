#include "chatbot/HttpForm.h"

namespace chatbot {

HttpForm::HttpForm(platform::App& app) : forms::ToolForm(app, QStringLiteral("Internet document Collection")) {
    closeUnloads<HttpForm>();
}

} // namespace chatbot

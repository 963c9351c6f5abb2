#pragma once

#include "forms/ToolWindow.h"

namespace chatbot {

// The web-collection window Http. Showing it makes it when it is not there yet; closing it
// unloads it.
class HttpForm : public forms::ToolForm {
public:
    explicit HttpForm(platform::App& app);
};

} // namespace chatbot

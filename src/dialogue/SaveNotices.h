#pragma once

#include "core/SaveNotices.h"

#include <QString>

namespace platform {
class App;
}

namespace dialogue {

// The notice line she shows in the balloon and the chat list when a save of that data failed.
QString saveFailedNotice(core::SavedData what);
// Tells the user a save failed, in her way: the one place such a notice reaches the speech
// functions. The program installs it as core::SaveNotices::tell once she stands.
void tellSaveFailed(platform::App& app, core::SavedData what);

} // namespace dialogue

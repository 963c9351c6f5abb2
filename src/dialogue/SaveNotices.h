#pragma once

#include "core/DataFiles.h"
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

// A data file left alone or kept aside (core/DataFiles.h), as the start-up report names it and
// as her notice does once she stands.
QString fileFindingReport(const core::DataFiles::File& file);
QString fileFindingNotice(const core::DataFiles::File& file);
void tellFileFinding(platform::App& app, const core::DataFiles::File& file);

} // namespace dialogue

#pragma once

#include "core/KoeData.h"
#include "core/SaveNotices.h"
#include "core/UserData.h"
#include "platform/App.h"

namespace core {

// The settings record and the voice list, as the program holds them in memory.
inline UserData& userData(platform::App& app) { return app.state<UserData>(); }
inline KoeData& koeData(platform::App& app) { return app.state<KoeData>(); }
// Writes the settings at once, as every stored choice does; false when the file could not be
// written (the values stay in memory all the same, and the user hears of it once).
inline bool saveSettings(platform::App& app) {
    const QString& folder = app.programFolder();
    return noteSave(app, SavedData::Settings, saveDataFiles(dataFiles(app), {userDataPath(folder)}, [&] {
                        return writeUserData(folder, userData(app));
                    }));
}
// The same for the voice list.
inline bool saveVoices(platform::App& app) {
    const QString& folder = app.programFolder();
    return noteSave(app, SavedData::Voices, saveDataFiles(dataFiles(app), {koeDataPath(folder)}, [&] {
                        return writeKoeData(folder, koeData(app));
                    }));
}

} // namespace core

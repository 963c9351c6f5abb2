#pragma once

#include <functional>
#include <set>

namespace platform {
class App;
}

namespace core {

// The data the program saves on its own, each told apart when a save of it fails.
enum class SavedData { Settings, Voices, Pictures, Music, Notebook, StudyWords, DayLog };

// A save that fails keeps its data in memory and tries again at its next chance; the user
// hears of it once, at the first failure, not at every try (a timer may save every tick). A
// success ends the failure: the next one is news again.
struct SaveNotices {
    // How she tells the user, installed by the program once she stands; until then a failure is
    // only noted (the start-up report says it).
    std::function<void(SavedData)> tell;
    std::set<SavedData> failing;
};
SaveNotices& saveNotices(platform::App& app);

// Notes how a save went; returns `saved`.
bool noteSave(platform::App& app, SavedData what, bool saved);

} // namespace core

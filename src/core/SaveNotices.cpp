/*
 * Holds the app-wide SaveNotices state and tells the user of a failing save only at its first
 * failure.
 */
#include "core/SaveNotices.h"

#include "platform/App.h"

namespace core {

SaveNotices& saveNotices(platform::App& app) { return app.state<SaveNotices>(); }

bool noteSave(platform::App& app, SavedData what, bool saved) {
    SaveNotices& n = saveNotices(app);
    if (saved) {
        n.failing.erase(what);
        return true;
    }
    // insert gives false for a kind already failing, so repeated failures stay silent.
    if (n.failing.insert(what).second && n.tell) n.tell(what);
    return false;
}

} // namespace core

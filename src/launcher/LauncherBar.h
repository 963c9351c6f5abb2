#pragma once

#include <QString>

namespace platform {
class App;
}

namespace launcher {

class LauncherForm;

// The bar's procedures that its handlers, the start-up launch and the openers share.

// The entry number of entry button `index` (0 to 9) on `page` (1 to 5).
inline int entryNumber(int page, int index) { return (page - 1) * 10 + index + 1; }

// A message in the bar's caption, put back to the default 8 seconds after the last one.
void showBarMessage(platform::App& app, const QString& text);

// The ten entry buttons for the page shown: an entry's icon, or the plain face with its first
// character when its icon cannot be read; an empty entry the plain face and its number.
void paintPage(LauncherForm& bar);
// Entry n's icon is decoded afresh at the next painting: its file has just been replaced.
void forgetEntryIcon(platform::App& app, int n);

// A click on an entry: its folder shown (kind 1) or its file opened (kind 2); a failure goes to
// the bar's caption.
void ExploreLaunchEntry(platform::App& app, int n);
void OpenLaunchEntry(platform::App& app, int n);
// An entry flagged to start with the program, by its kind; a failure is said and logged.
void StartLaunchEntry(platform::App& app, int n);

} // namespace launcher

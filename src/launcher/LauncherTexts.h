#pragma once

#include "stage/ReplyTurn.h"

#include <QString>

#include <array>
#include <span>

namespace launcher::lines {

// Every word of the launcher: her lines when something opens, the fetch's reports, the bar's
// captions. Data only.

// Six rows each, keyed 0 to 5, drawn uniformly.
using SixLines = std::span<const stage::ReplyRow, 6>;

// The three items of her right-click menu that open something of ours, drawn uniformly.
SixLines homePageLines();
SixLines makerMailLines();
SixLines manualLines();
// "ランチャーを起動して".
SixLines launcherLines();
// A web page or a mail opened from a launcher entry.
SixLines webPageLines();
SixLines mailLines();

// Logged in her stead while she is busy.
extern const QString WebPageBusyLog;
extern const QString MailBusyLog;

// The fetch's states 0 to 12, for an ordinary page and for our own home page.
QString fetchStateLine(int state, bool homePage);

// The bar.
extern const QString BarCaption;     // the default caption
extern const QString PageCaption;    // "Menu " before the page number
extern const QString DeletedCaption; // after a deletion
extern const QString DeletePrompt;   // before the title under the mouse, in delete mode
extern const QString DeleteModeCaption;

// Ours: the launcher's files could not be written; the entries stay in memory.
extern const QString SaveFailed;

} // namespace launcher::lines

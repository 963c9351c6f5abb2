#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {
class App;
}

namespace chatbot {

// What "chat.vlm" keeps of the chat window: its window state (0 normal, 1 minimised, 2
// maximised) and its normal-state outer place and size in twips. Each is empty until the file
// is read or the first save fills it; an empty value counts as 0 when applied.
struct SavedChatWindow {
    std::optional<double> ChatWinState, ChatWinTop, ChatWinLeft, ChatWinHeight, ChatWinWidth;
};

// Writes "chat.vlm": the window's state and place, and whether it is to open at the next
// start. A hidden window in the normal state keeps the place last read or saved. Says whether
// it could.
bool SaveChatWindow(platform::App& app);
// Reads "chat.vlm"; a missing file, or a value that is no number, leaves what was there.
void LoadChatWindow(platform::App& app);
// Shows the chat window as it was kept, when it was open at the last exit.
void RestoreChatWindow(platform::App& app);

// The kept outer place and size (pixels) as the window is put on this desktop: a size too small
// to show the input box is grown, a place off every screen is moved onto the nearest one.
// `smallest` is the smallest outer size that shows it.
QRect placeOnDesktop(const QRect& outer, const QSize& smallest, const std::vector<QRect>& screens);

// The lines of a saved log as it stands now; nothing when it cannot be read. The log viewer reads
// the file as OK is pressed: read after her confirmation, today's own log would bring that line
// into the list a second time.
struct SavedLog {
    QString path;
    std::optional<QStringList> lines;
};
SavedLog ReadSavedLog(const QString& path);

// Adds the lines of a saved log to the chat list as they stand: no stamp, no trim, no scroll.
// They go to today's log once, unless they come from today's log itself. A file that could not
// be read adds nothing. Says how many lines came.
int LoadLogIntoChat(platform::App& app, const SavedLog& log);

} // namespace chatbot

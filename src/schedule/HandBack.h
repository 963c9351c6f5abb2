#pragma once

#include <QString>

#include <functional>

namespace platform {
class App;
}

namespace schedule {

class SkdlForm;

// A book handed back to her (the memo pad, the schedule book), with `user` the user's line. She
// is willing when her mood, as the user's press found it, is 80 or more. Reading, she closes her
// own book with an interruption line first (then `afterReading` runs when she is willing), and
// the turn waits for the book to close: the user hands it back again. Free, she takes it when
// willing (`takeIt`: the window's own steps and her line) and refuses it otherwise.
void handBack(platform::App& app, const QString& user, const std::function<void()>& afterReading,
              const std::function<void()>& takeIt);

// "返却する": the user hands the schedule book back to her, a turn of its own. When she reads
// she first closes her book with an interruption line (stored entry if she is willing); then,
// if free, willing (mood 80 or more, as it was when the button was pressed) she puts the book
// away: the entry is stored, the window closes and she takes the book back; unwilling she
// refuses and the book stays open with its entry.
void handBackSkdl(SkdlForm& book);

} // namespace schedule

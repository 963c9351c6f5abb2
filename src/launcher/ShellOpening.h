#pragma once

#include "platform/Shell.h"

#include <QString>

namespace platform {
class App;
}

namespace launcher {

// Everything the program opens outside itself goes through the desktop shell, and a failure
// is told by one line per result, in one of two forms: between the full-width angle brackets
// for her balloon ("＜ファイルが見つかりません＞"), or as a sentence for a caption or for her
// to say ("ファイルが見つかりません。").
enum class ResultForm { Bracketed, Plain };

// The line that tells why the opening failed; empty when it succeeded.
QString shellResultLine(platform::ShellResult result, ResultForm form);

// Where a failure goes that the desktop's opener reports after it was started: said as her
// next line (in the form of the opening), or shown in the launcher bar's caption.
enum class LateTo { Her, BarCaption };

// Opens with the desktop shell. Returns the failure's line in the caller's form, or an empty
// text when the target opened; a failure told later goes where `late` says, as a line of hers
// alone: no user line, no second end of a turn.
QString openThroughShell(platform::App& app, const platform::ShellCall& call, ResultForm form,
                         LateTo late = LateTo::Her);
// A file, address or "mailto:" link opened in the program folder; the shell takes a file given
// by its name alone there.
QString openThroughShell(platform::App& app, const QString& target, ResultForm form);

// The program's manual page, delivered in the program folder.
inline constexpr char16_t ManualPage[] = u"ReadMe110.htm";
// The maker's mail link.
inline constexpr char16_t MakerMailLink[] = u"mailto:torute@example.org";
// The maker's home page.
inline constexpr char16_t HomePageAddress[] = u"https://www.example.org/mirune/";

} // namespace launcher

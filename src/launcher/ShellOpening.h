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

// Opens a file, address or "mailto:" link with the desktop's program; the shell takes a file
// given by its name alone in the program folder. Returns the failure's line in the caller's
// form, or an empty text when the target opened.
QString openThroughShell(platform::App& app, const QString& target, ResultForm form);

// The program's manual page, delivered in the program folder.
inline constexpr char16_t ManualPage[] = u"ReadMe110.htm";
// The maker's mail link.
inline constexpr char16_t MakerMailLink[] = u"mailto:torute@example.org";

} // namespace launcher

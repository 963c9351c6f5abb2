/*
 * Opens targets through the app's desktop shell and turns the shell's result into one line of
 * text. shellResultLine looks the result up in a fixed table, falls back to a general cannot-open
 * line, and wraps it in the caller's form. A failure the shell reports later goes through a
 * callback, either to her balloon or to the launcher bar's caption.
 */
#include "launcher/ShellOpening.h"

#include "launcher/LauncherBar.h"
#include "platform/App.h"
#include "stage/Say.h"

namespace launcher {
namespace {

using platform::ShellResult;

struct ResultLine {
    ShellResult result;
    const char16_t* text;
};

// Every answer the desktop may give; any other failure cannot open the file.
constexpr ResultLine ResultLines[] = {
    {ShellResult::OutOfResources, u"メモリまたはリソースが足りません"},
    {ShellResult::FileNotFound, u"ファイルが見つかりません"},
    {ShellResult::PathNotFound, u"パスが見つかりません"},
    {ShellResult::AccessDenied, u"アクセスは拒否されました"},
    {ShellResult::BadFormat, u"不正な形式の実行ファイルです"},
    {ShellResult::AssociationIncomplete, u"関連付けが不完全です"},
    {ShellResult::NoAssociation, u"関連付けが指定されていません"},
};
constexpr const char16_t* CannotOpen = u"ファイルを開けません";

} // namespace

QString shellResultLine(ShellResult result, ResultForm form) {
    // Example: FileNotFound in the Bracketed form gives "＜ファイルが見つかりません＞"; in the Plain form it
    // gives "ファイルが見つかりません。".
    if (result == ShellResult::Ok) return {};
    const char16_t* text = CannotOpen;
    for (const ResultLine& r : ResultLines)
        if (r.result == result) text = r.text;
    const QString reason = QString::fromUtf16(text);
    return form == ResultForm::Bracketed ? u'＜' + reason + u'＞' : reason + u'。';
}

QString openThroughShell(platform::App& app, const platform::ShellCall& call, ResultForm form, LateTo late) {
    // The callback holds app by reference, so app must outlive the shell call. A late failure
    // shown in the bar's caption always takes the Plain form, whatever form the caller asked for.
    platform::ShellLateFailure told = [&app, form, late](ShellResult r) {
        const QString line = shellResultLine(r, late == LateTo::BarCaption ? ResultForm::Plain : form);
        if (late == LateTo::BarCaption) {
            showBarMessage(app, line);
            return;
        }
        stage::say(app, {.line = line, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
                   stage::Logged::her());
    };
    return shellResultLine(app.shell().execute(call, std::move(told)), form);
}

QString openThroughShell(platform::App& app, const QString& target, ResultForm form) {
    // Builds an Open call whose last field is the program folder, so a bare file name is found
    // there. Late failures go to her by default.
    return openThroughShell(app, {platform::ShellVerb::Open, target, {}, app.programFolder()}, form);
}

} // namespace launcher

#include "launcher/ShellOpening.h"

#include "platform/App.h"

namespace launcher {
namespace {

using platform::ShellResult;

struct ResultLine {
    ShellResult result;
    const char16_t* text;
};

// What our shell can tell apart; any other failure cannot open the file.
constexpr ResultLine ResultLines[] = {
    {ShellResult::FileNotFound, u"ファイルが見つかりません"},
    {ShellResult::PathNotFound, u"パスが見つかりません"},
    {ShellResult::NoAssociation, u"関連付けが指定されていません"},
};
constexpr const char16_t* CannotOpen = u"ファイルを開けません";

} // namespace

QString shellResultLine(ShellResult result, ResultForm form) {
    if (result == ShellResult::Ok) return {};
    const char16_t* text = CannotOpen;
    for (const ResultLine& r : ResultLines)
        if (r.result == result) text = r.text;
    const QString reason = QString::fromUtf16(text);
    return form == ResultForm::Bracketed ? u'＜' + reason + u'＞' : reason + u'。';
}

QString openThroughShell(platform::App& app, const QString& target, ResultForm form) {
    return shellResultLine(app.shell().open(target), form);
}

} // namespace launcher

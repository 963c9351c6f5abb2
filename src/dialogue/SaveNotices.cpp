#include "dialogue/SaveNotices.h"

#include "forms/ChatMonitorForm.h"
#include "stage/SpeechLog.h"
#include "forms/VelmorineForm.h"
#include "platform/App.h"

#include <utility>

namespace dialogue {
namespace {

// clang-format off
// Notices of ours, like the schedule book's, not lines of her script.
const std::pair<core::SavedData, const char16_t*> Notices[] = {
    {core::SavedData::Settings,   u"＜設定を保存できませんでした＞"},
    {core::SavedData::Voices,     u"＜音声の設定を保存できませんでした＞"},
    {core::SavedData::Pictures,   u"＜画像の設定を保存できませんでした＞"},
    {core::SavedData::Music,      u"＜音楽の設定を保存できませんでした＞"},
    {core::SavedData::Notebook,   u"＜学習ノートを保存できませんでした＞"},
    {core::SavedData::StudyWords, u"＜予習用会話データを保存できませんでした＞"},
    {core::SavedData::DayLog,     u"＜会話ログを保存できませんでした＞"},
};
// clang-format on

} // namespace

QString saveFailedNotice(core::SavedData what) {
    for (const auto& [data, line] : Notices)
        if (data == what) return QString::fromUtf16(line);
    return {};
}

void tellSaveFailed(platform::App& app, core::SavedData what) {
    // A save at the exit has no one left to tell; touching her window then would make it anew.
    if (!app.loaded<forms::VelmorineForm>() || app.form<forms::VelmorineForm>().unloading()) return;
    if (app.loaded<forms::ChatMonitorForm>() && app.form<forms::ChatMonitorForm>().unloading()) return;
    stage::SayAndLog(app, saveFailedNotice(what));
}

} // namespace dialogue

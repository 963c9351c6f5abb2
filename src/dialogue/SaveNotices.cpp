#include "dialogue/SaveNotices.h"

#include "forms/ChatMonitorForm.h"
#include "stage/SpeechLog.h"
#include "stage/TimerTurn.h"
#include "platform/Timer.h"
#include "forms/VelmorineForm.h"
#include "platform/App.h"

#include <QFileInfo>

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

// What became of a data file, "%1" its name and "%2" its copy's: the report's words, then the
// notice's.
struct FindingWords {
    const char16_t* report;
    const char16_t* notice;
};
const FindingWords Unreadable{u"■information:%1を読み込めなかったので、そのままにして保存もしません・・・",
                              u"＜%1を読み込めなかったので、そのままにして保存もしません＞"};
const FindingWords NotAFile{u"■information:%1はファイルではないので、読み込みも保存もしません・・・",
                            u"＜%1はファイルではないので、読み込みも保存もしません＞"};
const FindingWords Damaged{u"■information:%1に読めないところがありました・・・元のファイルは%2に残しました・・・",
                           u"＜%1に読めないところがあったので、元のファイルを%2に残しました＞"};
// Only the torn end is in the copy, and no longer in the file: "元のファイル" would send the user
// to a copy that holds one broken line.
const FindingWords TornEnd{u"■information:%1の最後が途中で切れていたので、その部分を%2に移しました・・・",
                           u"＜%1の最後が途中で切れていたので、その部分を%2に移しました＞"};
const FindingWords DamagedNotKept{
    u"■information:%1に読めないところがあり、控えも作れないので、そのままにして保存もしません・・・",
    u"＜%1に読めないところがあり、控えも作れないので、そのままにして保存もしません＞"};
// clang-format on

const FindingWords& wordsFor(const core::DataFiles::File& f) {
    switch (f.finding) {
    case core::FileFinding::Unreadable:
        return Unreadable;
    case core::FileFinding::NotAFile:
        return NotAFile;
    case core::FileFinding::TornEnd:
        return TornEnd;
    case core::FileFinding::Damaged:
        break;
    }
    return f.copy.isEmpty() ? DamagedNotKept : Damaged;
}

// Both names in one pass: a file name that itself holds "%2" stays as it is.
QString filled(const char16_t* words, const core::DataFiles::File& f) {
    const QString text = QString::fromUtf16(words);
    const QString name = QFileInfo(f.path).fileName();
    return text.contains(u"%2") ? text.arg(name, QFileInfo(f.copy).fileName()) : text.arg(name);
}

} // namespace

QString fileFindingReport(const core::DataFiles::File& file) { return filled(wordsFor(file).report, file); }

QString fileFindingNotice(const core::DataFiles::File& file) { return filled(wordsFor(file).notice, file); }

namespace {

// A notice at the exit has no one left to tell; touching her window then would make it anew.
bool canTell(platform::App& app) {
    if (!app.loaded<forms::VelmorineForm>() || app.form<forms::VelmorineForm>().unloading()) return false;
    return !(app.loaded<forms::ChatMonitorForm>() && app.form<forms::ChatMonitorForm>().unloading());
}

// A file is found in the middle of whatever read it, often a turn of hers about to say its own
// line: its notice waits for the balloon to be free, a second at a time, and the timer sleeps
// while none waits.
struct WaitingFindings {
    explicit WaitingFindings(platform::App& app) : timer(app.timers(), 1000, false, QStringLiteral("FileFindings")) {
        timer.onTick([this, &app] {
            if (!canTell(app)) {
                lines.clear();
                timer.setEnabled(false);
                return;
            }
            if (stage::balloonInUse(app)) return;
            stage::sayRow(app, stage::SaidAlone, lines.takeFirst(), stage::Logged::her());
            if (lines.isEmpty()) timer.setEnabled(false);
        });
    }
    platform::Timer timer;
    QStringList lines;
};

} // namespace

void tellFileFinding(platform::App& app, const core::DataFiles::File& file) {
    if (!canTell(app)) return;
    auto& waiting = app.state<WaitingFindings>();
    waiting.lines << fileFindingNotice(file);
    waiting.timer.setEnabled(true);
}

QString saveFailedNotice(core::SavedData what) {
    for (const auto& [data, line] : Notices)
        if (data == what) return QString::fromUtf16(line);
    return {};
}

void tellSaveFailed(platform::App& app, core::SavedData what) {
    if (!canTell(app)) return;
    stage::sayRow(app, stage::SaidAlone, saveFailedNotice(what), stage::Logged::her());
}

} // namespace dialogue

#include "stage/DayLog.h"

#include "forms/ChatMonitorForm.h"
#include "core/DailyLogName.h"
#include "core/SaveNotices.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "platform/App.h"
#include "platform/DataFile.h"

#include <QSet>

namespace stage {

using forms::ChatMonitorForm;

namespace {

// The day's logs this run has appended to: each is looked at for a torn last line (a kill
// inside a write) before its first append, so the new lines never join half a line.
struct DailyLogs {
    QSet<QString> checked;
};

// Through the one checked append: a FIFO in the log's place is never written to nor waited on,
// and a block that fails is cut back, for the caller to keep and try again.
bool appendToDailyLog(platform::App& app, const QByteArray& block) {
    const QString name =
        core::dailyLogFileName(app.programFolder(), core::userData(app).UserName.toString(), app.now().date());
    auto& logs = app.state<DailyLogs>();
    if (!logs.checked.contains(name)) {
        core::cutTornTail(name, core::DayLogLimit);
        logs.checked.insert(name);
    }
    return core::noteSave(app, core::SavedData::DayLog, platform::appendFile(name, block));
}

QByteArray lines(const QStringList& list) {
    QByteArray block;
    for (const QString& line : list)
        block += line.toUtf8() + "\r\n";
    return block;
}

} // namespace

bool SaveDailyLog(platform::App& app) {
    auto& chat = app.form<ChatMonitorForm>();
    QStringList all = chat.trimmedForDailyLog;
    for (int i = 0; i < chat.ListCount(); ++i)
        all << chat.List(i);
    if (!appendToDailyLog(app, lines(all))) return false;
    // Written once: the next block starts after them.
    chat.trimmedForDailyLog.clear();
    return true;
}

void keepDroppedLine(platform::App& app, const QString& line) {
    auto& chat = app.form<ChatMonitorForm>();
    chat.trimmedForDailyLog << line;
    if (appendToDailyLog(app, lines(chat.trimmedForDailyLog))) chat.trimmedForDailyLog.clear();
}

} // namespace stage

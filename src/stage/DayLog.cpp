#include "stage/DayLog.h"

#include "forms/ChatMonitorForm.h"
#include "core/DailyLogName.h"
#include "core/Settings.h"

#include <QFile>

namespace stage {

using forms::ChatMonitorForm;

namespace {

bool appendToDailyLog(platform::App& app, const QByteArray& block) {
    const QString name =
        core::dailyLogFileName(app.programFolder(), core::userData(app).UserName.toString(), app.now().date());
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(block) == block.size();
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

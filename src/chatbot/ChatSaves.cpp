#include "chatbot/ChatSaves.h"

#include "chatbot/ChatMonitorForm.h"
#include "core/DailyLogName.h"
#include "core/Settings.h"

#include <QFile>

namespace chatbot {

bool SaveDailyLog(platform::App& app) {
    auto& chat = app.form<ChatMonitorForm>();
    const QString name =
        core::dailyLogFileName(app.programFolder(), core::userData(app).UserName.toString(), app.now().date());
    QByteArray block;
    for (const QString& line : chat.trimmedForDailyLog)
        block += line.toUtf8() + "\r\n";
    for (int i = 0; i < chat.ListCount(); ++i)
        block += chat.List(i).toUtf8() + "\r\n";
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    if (file.write(block) != block.size()) return false;
    // Written once: the next block starts after them.
    chat.trimmedForDailyLog.clear();
    return true;
}

// The window's saved place comes with the chat window's own state; until then it opens as
// designed.
bool SaveChatWindow(platform::App&) { return true; }

} // namespace chatbot

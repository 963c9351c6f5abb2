#include "stage/DayLog.h"

#include "core/DailyLogName.h"
#include "core/DataFiles.h"
#include "core/SaveNotices.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "platform/App.h"
#include "platform/DataFile.h"
#include "stage/Hooks.h"

#include <QDate>
#include <QSet>

#include <memory>

namespace stage {
namespace {

// Lines kept while the log cannot be written (a full disk); past this the oldest go, so a day
// of failures cannot eat the memory.
constexpr qsizetype UnwrittenLimit = 1 << 20;

// The day's log open for appending, and the logs this run has looked at for a torn last line
// (a kill inside a write) before its first append, so the new lines never join half a line.
struct DailyLogs {
    QSet<QString> checked;
    std::unique_ptr<platform::AppendingFile> file;
    // Lines a failed write left, written first by the next write, whichever day's file that is.
    QByteArray unwritten;
    // The file's name for the day and the user name it was made for.
    QDate day;
    QString userName, path;
};

platform::AppendingFile& fileFor(platform::App& app, const QString& path) {
    auto& logs = app.state<DailyLogs>();
    if (!logs.file || logs.file->path() != path) {
        if (!logs.checked.contains(path)) {
            platform::ReadStatus read = platform::ReadStatus::Read;
            const QString copy = core::cutTornTail(path, core::DayLogLimit, &read);
            core::DataFiles& files = core::dataFiles(app);
            if (!copy.isEmpty()) core::dataFileSetAside(files, path, core::FileFinding::TornEnd, copy);
            // A log that cannot be read is not appended to; one past the limit only grows, as
            // nothing is written in its place.
            if (read != platform::ReadStatus::TooLarge) core::judgeRead(files, path, read);
            logs.checked.insert(path);
        }
        logs.file = std::make_unique<platform::AppendingFile>(path);
    }
    return *logs.file;
}

void keepUnwritten(QByteArray& unwritten, const QByteArray& block) {
    unwritten = block;
    if (unwritten.size() <= UnwrittenLimit) return;
    const qsizetype cut = unwritten.indexOf("\r\n", unwritten.size() - UnwrittenLimit);
    unwritten.remove(0, cut < 0 ? unwritten.size() : cut + 2);
}

} // namespace

QString dayLogPath(platform::App& app) {
    auto& logs = app.state<DailyLogs>();
    const QDate day = app.now().date();
    const QString name = core::userData(app).UserName.toString();
    if (day != logs.day || name != logs.userName || logs.path.isEmpty()) {
        logs.day = day;
        logs.userName = name;
        logs.path = core::dailyLogFileName(app.programFolder(), name, day);
    }
    return logs.path;
}

bool appendToDayLog(platform::App& app, const QStringList& lines) {
    auto& logs = app.state<DailyLogs>();
    QByteArray block = std::exchange(logs.unwritten, {});
    const auto& watch = hooks(app).dayLogLine;
    for (const QString& line : lines) {
        if (watch) watch(line);
        block += line.toUtf8() + "\r\n";
    }
    const QString path = dayLogPath(app);
    platform::AppendingFile& file = fileFor(app, path);
    const bool written = core::saveDataFiles(core::dataFiles(app), {path}, [&] { return file.append(block); });
    if (!written) keepUnwritten(logs.unwritten, block);
    // Told once: the notice is a line of the list too, and its own failed write finds the
    // failure already told.
    return core::noteSave(app, core::SavedData::DayLog, written);
}

} // namespace stage

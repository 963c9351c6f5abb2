#include "launcher/LauncherData.h"

#include "core/DataFiles.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "launcher/FieldEscape.h"
#include "launcher/LauncherTexts.h"
#include "platform/App.h"
#include "platform/DataFile.h"
#include "stage/Say.h"

namespace launcher {
namespace {

constexpr qsizetype SettingsLine = LauncherEntries::Count; // index of the line after the entries

QString path(platform::App& app, const char16_t* name) { return app.programFolder() + QString::fromUtf16(name); }

// One entry's record. A line that does not read leaves the entry as it was. False then, and
// also for a line the next save would not write back as it stands: more than the entry, or a
// kind or start flag the bar cannot take (taken as a plain entry, not started).
bool parseEntry(const QString& line, LauncherEntries& e, size_t n) {
    core::RecordReader r(line);
    qint16 kind = 0;
    QString folder, target;
    qint16 atStart = 0;
    if (!r.read(kind) || !r.read(folder) || !r.read(target) || !r.read(atStart)) return false;
    const bool kindKnown = kind >= 0 && kind <= 4, atStartKnown = atStart == 0 || atStart == 1;
    e.LaunchKind[n] = kindKnown ? kind : 0;
    e.LaunchFolder[n] = unescapeField(folder);
    e.LaunchTarget[n] = unescapeField(target);
    e.LaunchAtStart[n] = atStart == 1 ? 1 : 0;
    return kindKnown && atStartKnown && r.atEnd() && !r.passedOver();
}

// A setting's line: a number stays a number, an empty line gives the empty value. False when
// the line holds more than the one value.
bool parseSetting(const QString& line, core::Value& into) {
    if (line.trimmed().isEmpty()) {
        into = core::Value();
        return true;
    }
    core::RecordReader r(line);
    r.read(into);
    return r.atEnd() && !r.passedOver();
}

void wholeWrite(platform::App& app, bool ok) {
    LauncherWork& w = launcherWork(app);
    w.unsaved = !ok;
    if (ok) {
        w.saveFailureTold = false;
        return;
    }
    if (w.saveFailureTold) return;
    w.saveFailureTold = true;
    stage::say(app, {.line = lines::SaveFailed, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
               stage::Logged::her());
}

// Whether the text has lines past the ones the file holds: a save would drop them.
bool beyond(const QStringList& lines, qsizetype held) { return lines.size() > held; }

} // namespace

QString formatLauncherText(const LauncherEntries& e) {
    core::RecordWriter w;
    for (size_t n = 1; n <= LauncherEntries::Count; ++n)
        w.integer(e.LaunchKind[n])
            .text(escapeField(e.LaunchFolder[n]))
            .text(escapeField(e.LaunchTarget[n]))
            .integer(e.LaunchAtStart[n])
            .endRecord();
    // An empty setting is an empty line, which the record writer never writes.
    QString out = w.data();
    for (const core::Value* v : {&e.LauncherLeft, &e.LauncherTop, &e.LauncherStartPage})
        out += (v->isText() ? u'"' + v->toString() + u'"' : v->toString()) + QStringLiteral("\r\n");
    out += QString::number(e.LauncherSpare) + QStringLiteral("\r\n");
    return out;
}

QString formatTitleText(const LauncherEntries& e) {
    QString out;
    for (size_t n = 1; n <= LauncherEntries::Count; ++n)
        out += QString(e.LaunchTitle[n]).replace(u'\r', u' ').replace(u'\n', u' ') + QStringLiteral("\r\n");
    return out;
}

bool parseLauncherText(const QString& text, LauncherEntries& e) {
    const QStringList lines = core::splitLinesCopy(text);
    bool whole = true;
    for (qsizetype i = 0; i < lines.size() && i < SettingsLine; ++i)
        whole = parseEntry(lines[i], e, static_cast<size_t>(i + 1)) && whole;
    core::Value* settings[] = {&e.LauncherLeft, &e.LauncherTop, &e.LauncherStartPage};
    for (qsizetype k = 0; k < 3 && SettingsLine + k < lines.size(); ++k)
        whole = parseSetting(lines[SettingsLine + k], *settings[k]) && whole;
    if (SettingsLine + 3 < lines.size() && !lines[SettingsLine + 3].trimmed().isEmpty()) {
        core::RecordReader r(lines[SettingsLine + 3]);
        // The spare number is written back as read; anything else there would come back as 0.
        whole = r.read(e.LauncherSpare) && r.atEnd() && !r.passedOver() && whole;
    }
    return whole && !beyond(lines, SettingsLine + 4);
}

bool parseTitleText(const QString& text, LauncherEntries& e) {
    const QStringList lines = core::splitLinesCopy(text);
    for (qsizetype i = 0; i < lines.size() && i < LauncherEntries::Count; ++i)
        e.LaunchTitle[static_cast<size_t>(i + 1)] = lines[i];
    return !beyond(lines, LauncherEntries::Count);
}

void ReadLauncherData(platform::App& app) {
    if (launcherWork(app).unsaved) return;
    LauncherEntries& e = launcherEntries(app);
    core::DataFiles& files = core::dataFiles(app);
    const QString entries = path(app, LauncherFile);
    if (const auto text = core::readDataFile(files, entries, core::DataFileLimit))
        if (!parseLauncherText(*text, e)) core::dataFileDamaged(files, entries);
    const QString titles = path(app, TitleFile);
    if (const auto text = core::readDataFile(files, titles, core::DataFileLimit))
        if (!parseTitleText(*text, e)) core::dataFileDamaged(files, titles);
}

bool writeLauncherFiles(platform::App& app) {
    const LauncherEntries& e = launcherEntries(app);
    const QString entries = path(app, LauncherFile), titles = path(app, TitleFile);
    // The entries and their titles are one save: a kill between the two never pairs an entry
    // with another's title (the next start settles the set, core::tidySaveLeftovers).
    const bool saved = core::saveDataFiles(core::dataFiles(app), {entries, titles}, [&] {
        return platform::saveFileSet(
            {{entries, formatLauncherText(e).toUtf8()}, {titles, formatTitleText(e).toUtf8()}});
    });
    wholeWrite(app, saved);
    return saved;
}

void AddLaunchEntry(platform::App& app, int n, const NewEntry& entry) {
    if (n < 1 || n > LauncherEntries::Count) return;
    LauncherEntries& e = launcherEntries(app);
    const auto i = static_cast<size_t>(n);
    e.LaunchKind[i] = static_cast<qint16>(entry.kind >= 1 && entry.kind <= 4 ? entry.kind : 0);
    e.LaunchAtStart[i] = entry.atStart ? 1 : 0;
    e.LaunchFolder[i] = entry.folder;
    e.LaunchTarget[i] = entry.target;
    e.LaunchTitle[i] = entry.title;
    writeLauncherFiles(app);
}

void DeleteLaunchEntry(platform::App& app, int n) { AddLaunchEntry(app, n, {}); }

QString launchIconPath(platform::App& app, int n) {
    return app.programFolder() + QStringLiteral("Launch%1.bmp").arg(n);
}

} // namespace launcher

/*
 * Writes entries to the chat monitor's list and copies each entry into the day's log at the same
 * moment. The stamped writers prefix the log time and a speaker tag, and split text longer than 40
 * characters once. appendShown scrolls the list to its newest entry and then trims the list.
 * LogUserUtterance consumes UserUtterance. Each stamped user or mascot line adds one to
 * TotalExperience.
 */
#include "stage/SpeechLog.h"

#include "forms/ChatMonitorForm.h"
#include "stage/DayLog.h"
#include "stage/Hooks.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/VoicedLine.h"
#include "forms/Windows.h"
#include "platform/JapaneseDate.h"

namespace stage {
namespace {

constexpr int SplitAt = 40;

forms::ChatMonitorForm& chat(platform::App& app) { return app.form<forms::ChatMonitorForm>(); }

// Into the list and, at once, into the day's log.
void addLine(platform::App& app, const QString& entry) {
    // The hook sees each entry before the list and the day's log do.
    if (const auto& watch = hooks(app).loggedEntry) watch(entry);
    chat(app).AddItem(entry);
    appendToDayLog(app, {entry});
}

void appendShown(platform::App& app, const QString& entry) {
    auto& c = chat(app);
    addLine(app, entry);
    // Scrolls to the entry just added, then trims, so the list stays within 1000 entries.
    c.setTopIndex(c.ListCount() - 1);
    TrimChatList(app);
}

// A text longer than 40 characters is split once: the first 40 on the stamped line, all
// the rest on one continuation line behind the writer's indent.
void writeStamped(platform::App& app, const QString& prefix, const QString& text, const QString& indent) {
    // A 100-character text gives two entries: the first 40 characters after the prefix, then the
    // remaining 60 after the indent. Nothing is split a second time.
    if (text.size() <= SplitAt) {
        appendShown(app, prefix + text);
        return;
    }
    appendShown(app, prefix + text.left(SplitAt));
    appendShown(app, indent + text.mid(SplitAt));
}

} // namespace

QString itemCaption(platform::App& app, const char16_t* item) {
    return forms::Velmorine(app).menu(QString::fromUtf16(item)).caption;
}

QString logStamp(platform::App& app) { return platform::longTime(app.now().time()); }

void FinishTurn(platform::App& app) {
    // The gate is freed first, so the two log writers below run with the gate already free.
    forms::Talk(app).freeGate();
    LogUserUtterance(app);
    auto& v = forms::Velmorine(app);
    // The shadow takes the balloon text before her line is logged.
    v.Messageft->setText(v.Message->text());
    LogMascotLine(app);
}

void LogTypedLine(platform::App& app) {
    // Nothing is written unless ChatInputActive is exactly 1 and the input box holds text.
    if (core::globals(app).ChatInputActive != 1) return;
    const QString text = chat(app).TextInput->text();
    if (text.isEmpty()) return;
    const QString name = userName(app);
    // The indent width depends on the name. A 3-character name gives 2*3+6 = 12 spaces.
    writeStamped(app, logStamp(app) + QStringLiteral("　＜") + name + QStringLiteral("＞"), text,
                 QString(2 * name.size() + 6, u' '));
}

void LogUserUtterance(platform::App& app) {
    core::Globals& g = core::globals(app);
    const QString name = userName(app);
    // This prefix is wider than the typed-line prefix, so the indent is 2*len+9 spaces.
    writeStamped(app, logStamp(app) + QStringLiteral("  ＜") + name + QStringLiteral("＞"), g.UserUtterance,
                 QString(2 * name.size() + 9, u' '));
    // The line is cleared once written. Experience is still counted when the utterance was empty.
    g.UserUtterance.clear();
    ++core::userData(app).TotalExperience;
}

void LogMascotLine(platform::App& app) {
    const QString line = forms::Velmorine(app).Message->text();
    // An empty balloon writes nothing and earns no experience.
    if (line.isEmpty()) return;
    writeStamped(app, logStamp(app) + QStringLiteral("  ＜みるね＞"), line, QString(7, u'　'));
    ++core::userData(app).TotalExperience;
}

void AddLogLine(platform::App& app, const QString& text) { addLine(app, text); }

// A value of n at or below zero adds nothing.
void AddBlankLines(platform::App& app, int n) {
    for (int i = 0; i < n; ++i)
        addLine(app, QString());
}

// The line dropped is in the day's log already, written when it came.
void TrimChatList(platform::App& app) {
    auto& c = chat(app);
    // At most one entry is removed per call. Entries added through addLine alone are not trimmed.
    if (c.ListCount() >= 1001) c.RemoveItem(0);
}

} // namespace stage

#include "program/ExitNote.h"

#include "core/TextFile.h"
#include "core/TextLines.h"
#include "platform/App.h"

#include <QFile>

#include <tuple>

namespace program {
namespace {

const QString NoteFile = QStringLiteral("exitnote.vlm");

// clang-format off
// Each step by the word the note keeps (the same from one version to the next) and by what the
// report calls it.
const std::tuple<ExitSave, const char16_t*, const char16_t*> Steps[] = {
    {ExitSave::Launcher,   u"launcher",   u"ランチャーの設定"},
    {ExitSave::Schedule,   u"schedule",   u"スケジュール帳"},
    {ExitSave::Memo,       u"memo",       u"メモ帳"},
    {ExitSave::Settings,   u"settings",   u"設定"},
    {ExitSave::Notebook,   u"notebook",   u"学習ノート"},
    {ExitSave::ChatWindow, u"chat",       u"チャットモニターの状態と会話ログ"},
};
const char16_t ReportLine[] = u"■information:前回の終了時に%1を保存できませんでした・・・";
// The start's note alone: the exit could not note its steps, or did not run.
const char16_t NotAllSaved[] = u"■information:前回の終了時にすべてを保存できませんでした・・・";
// clang-format on

// The start's note holds a word no step has, so that it reads as a whole file of ours.
const QString StartWord = QStringLiteral("started");

QString notePath(platform::App& app) { return app.programFolder() + NoteFile; }

} // namespace

void noteExitFailures(platform::App& app, const QList<ExitSave>& failed) {
    if (failed.isEmpty()) {
        QFile::remove(notePath(app));
        return;
    }
    QString text;
    for (const ExitSave save : failed)
        for (const auto& [step, word, name] : Steps)
            if (step == save) text += QString::fromUtf16(word) + QStringLiteral("\r\n");
    // A note that cannot be written leaves the start's, and the standard error as the last word.
    if (!core::writeTextFileAtomically(notePath(app), text)) qWarning("exit: the note of what was not saved failed");
}

QStringList takeExitFailures(platform::App& app) {
    const std::optional<QString> text = core::readTextFile(notePath(app), core::DataFileLimit);
    QStringList lines;
    if (text) {
        for (QStringView word : core::splitLines(*text))
            for (const auto& [step, known, name] : Steps)
                if (word == QStringView(known)) lines << QString::fromUtf16(ReportLine).arg(QString::fromUtf16(name));
        if (lines.isEmpty()) lines << QString::fromUtf16(NotAllSaved);
    }
    if (!core::writeTextFileAtomically(notePath(app), StartWord + QStringLiteral("\r\n")))
        qWarning("start: the note an exit removes once it saved everything could not be written");
    return lines;
}

} // namespace program

/*
 * Wires the conversation-file window and runs its turns. The load lists the program folder's
 * "*.vld" files by name, ignoring case, and a click on one puts its full path in Label1. Label1 is
 * the state shared between that click and the merge: empty means no file is chosen yet. A merge
 * reports the rows appended and those skipped, then reloads the dictionary.
 */
#include "chatbot/KaiwaFileHandlers.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuHandlers.h"
#include "chatbot/KaiwaFileForm.h"
#include "chatbot/Teaching.h"
#include "chatbot/TeachingTexts.h"
#include "core/DataFiles.h"
#include "forms/Windows.h"
#include "launcher/Openers.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"

#include <QDir>

namespace chatbot {
namespace {

// A null text gives a null QString, so appending it adds nothing.
QString str(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// An answered turn: the user's line the button's caption, then no menu for her next click.
void finish(platform::App& app, const QString& caption) {
    stage::say(app, {.balloon = stage::Balloon::Keep, .kind = 0}, stage::Logged::exchange(caption));
}

} // namespace

void wireKaiwaFile(KaiwaFileForm& form) {
    QWidget* w = form.widget();
    form.Form_Load = [&form] { KaiwaFile_Form_Load(form); };
    // Clearing the list reports row -1. The guard keeps the load's clear from reaching File1_Click
    // with no item.
    QObject::connect(form.File1, &QListWidget::currentRowChanged, w, [&form](int row) {
        if (row >= 0) File1_Click(form, row);
    });
    QObject::connect(form.cmdTuika, &QPushButton::clicked, w, [&form] { cmdTuika_Click(form); });
    QObject::connect(form.cmdNyuusyu, &QPushButton::clicked, w, [&form] { cmdNyuusyu_Click(form); });
    QObject::connect(form.cmdToziru, &QPushButton::clicked, w, [&form] { cmdToziru_Click(form); });
}

void KaiwaFile_Form_Load(KaiwaFileForm& form) {
    // The path is cleared with the list, so no file stays chosen from before.
    form.Label1->clear();
    form.File1->clear();
    const QDir folder(form.app().programFolder());
    form.File1->addItems(folder.entryList({QStringLiteral("*.vld")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    form.sizeByScreen();
    forms::placeBesideHer(form.app(), *form.widget(), form.Width());
}

void File1_Click(KaiwaFileForm& form, int row) {
    // The name is joined with no separator added, so the path depends on programFolder() ending in
    // one.
    form.Label1->setText(form.app().programFolder() + form.File1->item(row)->text());
}

void cmdTuika_Click(KaiwaFileForm& form) {
    platform::App& app = form.app();
    // When she is not ready, the click does nothing and nothing is logged.
    if (stage::ReadyToTalk(app) != QStringLiteral("Yes")) return;
    const QString caption = form.cmdTuika->text();
    if (form.Label1->text().isEmpty()) {
        performCoded(app, teach::ChooseFilePrompt);
        finish(app, caption);
        return;
    }
    // The chosen file is merged into the dictionary file in the program folder. Failure to read
    // and failure to write each get their own line, and the turn ends there.
    const MergeResult m =
        mergeConversationFile(form.Label1->text(), Dictionary::path(app.programFolder()), core::dataFiles(app));
    switch (m.status) {
    case MergeResult::Status::Unreadable:
        performCoded(app, teach::MergeUnreadable);
        finish(app, caption);
        return;
    case MergeResult::Status::WriteFailed:
        performCoded(app, teach::MergeFailed);
        finish(app, caption);
        return;
    case MergeResult::Status::Merged:
        break;
    }
    // One of three lines is drawn. Its placeholder takes the number of rows appended, so 12
    // appended shows as 12.
    const stage::ReplyRow& c = teach::mergedLines()[static_cast<size_t>(stage::RandomIndex(app, 3))];
    stage::perform(app, stage::chatBotPlan(), [&](stage::TurnHold&) {
        stage::Spoken said = stage::spokenRow(app, c);
        said.line = said.line.arg(m.appended);
        stage::say(app, said);
    });
    // The caption is logged after her line, as the end of the turn; the skipped count follows only
    // when there is one.
    finish(app, caption);
    if (m.skipped > 0)
        stage::AddLogLine(app, str(teach::SkippedBefore) + QString::number(m.skipped) + str(teach::SkippedAfter));
    // The dictionary is loaded again after the merge, with an empty search text.
    LoadAndSearchDic(app, QString());
}

void cmdNyuusyu_Click(KaiwaFileForm& form) {
    platform::App& app = form.app();
    // The draw comes before the readiness check, so a refused click still uses one.
    const int k = stage::RandomIndex(app, 3);
    if (stage::ReadyToTalk(app) != QStringLiteral("Yes")) return;
    performCoded(app, teach::obtainLines()[static_cast<size_t>(k)]);
    finish(app, form.cmdNyuusyu->text());
    // The page opens only after her line and the logged caption.
    launcher::OpenWebPage(app, teach::ConversationDataPage);
}

void cmdToziru_Click(KaiwaFileForm& form) { form.app().unload<KaiwaFileForm>(); }

} // namespace chatbot

#include "chatbot/KaiwaFileForm.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuHandlers.h"
#include "chatbot/Teaching.h"
#include "core/DataFiles.h"
#include "stage/Perform.h"
#include "chatbot/TeachingTexts.h"
#include "forms/LayoutTable.h"
#include "forms/VelmorineForm.h"
#include "forms/Windows.h"
#include "launcher/Openers.h"
#include "stage/Actions.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"

#include <QDir>

#include <vector>

namespace chatbot {
namespace {

std::vector<forms::ControlRow> layoutTable() {
    using K = forms::ControlKind;
    return {
        // clang-format off
        {QStringLiteral("Frame1"),     K::Frame,   {120,     0, 4605, 2040}, {}},
        {QStringLiteral("File1"),      K::ListBox, {240,   240, 4365, 1680}, {}},
        {QStringLiteral("Label1"),     K::Label,   {120,  2100, 4605,  255}, {}},
        {QStringLiteral("cmdTuika"),   K::Button,  {120,  2460, 1455,  375}, teach::AppendCaption},
        {QStringLiteral("cmdNyuusyu"), K::Button,  {1680, 2460, 1455,  375}, teach::ObtainCaption},
        {QStringLiteral("cmdToziru"),  K::Button,  {3240, 2460, 1455,  375}, teach::FileCloseCaption},
        // clang-format on
    };
}

QString str(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// An answered turn: the user's line the button's caption, then no menu for her next click.
void finish(platform::App& app, const QString& caption) {
    stage::say(app, {.balloon = stage::Balloon::Keep, .kind = 0}, stage::Logged::exchange(caption));
}

} // namespace

KaiwaFileForm::KaiwaFileForm(platform::App& app) : forms::ToolForm(app, teach::FileCaptionWindow) {
    closeUnloads<KaiwaFileForm>();
    QWidget& w = *widget();
    const std::vector<forms::ControlRow> table = layoutTable();
    forms::layOutControls(w, app.screen(), table);
    Frame1 = forms::control<QFrame>(w, QStringLiteral("Frame1"));
    File1 = forms::control<QListWidget>(w, QStringLiteral("File1"));
    Label1 = forms::control<QLabel>(w, QStringLiteral("Label1"));
    cmdTuika = forms::control<QPushButton>(w, QStringLiteral("cmdTuika"));
    cmdNyuusyu = forms::control<QPushButton>(w, QStringLiteral("cmdNyuusyu"));
    cmdToziru = forms::control<QPushButton>(w, QStringLiteral("cmdToziru"));
    // The frame's caption stands on its top edge, as a frame's does.
    auto* frameCaption = new QLabel(teach::FileFrameCaption, Frame1);
    frameCaption->move(6, 0);
}

void KaiwaFileForm::sizeByScreen() {
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{4965, 3450}
                                 : forms::TwipsSize{acrossScreen(6150), downScreen(4250)});
}

void wireKaiwaFile(KaiwaFileForm& form) {
    QWidget* w = form.widget();
    form.Form_Load = [&form] { KaiwaFile_Form_Load(form); };
    QObject::connect(form.File1, &QListWidget::currentRowChanged, w, [&form](int row) {
        if (row >= 0) File1_Click(form, row);
    });
    QObject::connect(form.cmdTuika, &QPushButton::clicked, w, [&form] { cmdTuika_Click(form); });
    QObject::connect(form.cmdNyuusyu, &QPushButton::clicked, w, [&form] { cmdNyuusyu_Click(form); });
    QObject::connect(form.cmdToziru, &QPushButton::clicked, w, [&form] { cmdToziru_Click(form); });
}

void KaiwaFile_Form_Load(KaiwaFileForm& form) {
    form.Label1->clear();
    form.File1->clear();
    const QDir folder(form.app().programFolder());
    form.File1->addItems(folder.entryList({QStringLiteral("*.vld")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    form.sizeByScreen();
    forms::placeBesideHer(form.app(), *form.widget(), form.Width());
}

void File1_Click(KaiwaFileForm& form, int row) {
    form.Label1->setText(form.app().programFolder() + form.File1->item(row)->text());
}

void cmdTuika_Click(KaiwaFileForm& form) {
    platform::App& app = form.app();
    if (stage::ReadyToTalk(app) != QStringLiteral("Yes")) return;
    const QString caption = form.cmdTuika->text();
    if (form.Label1->text().isEmpty()) {
        performCoded(app, teach::ChooseFilePrompt);
        finish(app, caption);
        return;
    }
    const QString dic = app.programFolder() + QStringLiteral("Dic.vlm");
    // A dictionary that could not be read is not appended to either.
    const MergeResult m = core::leftAlone(core::dataFiles(app), dic)
                              ? MergeResult{.status = MergeResult::Status::WriteFailed}
                              : mergeConversationFile(form.Label1->text(), dic);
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
    const stage::ReplyRow& c = teach::mergedLines()[static_cast<size_t>(stage::RandomIndex(app, 3))];
    stage::perform(app, stage::chatBotPlan(), [&](stage::TurnHold&) {
        stage::Spoken said = stage::spokenRow(app, c);
        said.line = said.line.arg(m.appended);
        stage::say(app, said);
    });
    finish(app, caption);
    if (m.skipped > 0)
        stage::AddLogLine(app, str(teach::SkippedBefore) + QString::number(m.skipped) + str(teach::SkippedAfter));
    LoadAndSearchDic(app, QString());
}

void cmdNyuusyu_Click(KaiwaFileForm& form) {
    platform::App& app = form.app();
    const int k = stage::RandomIndex(app, 3);
    if (stage::ReadyToTalk(app) != QStringLiteral("Yes")) return;
    performCoded(app, teach::obtainLines()[static_cast<size_t>(k)]);
    finish(app, form.cmdNyuusyu->text());
    launcher::OpenWebPage(app, teach::ConversationDataPage);
}

void cmdToziru_Click(KaiwaFileForm& form) { form.app().unload<KaiwaFileForm>(); }

} // namespace chatbot

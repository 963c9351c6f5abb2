/*
 * Handles the teaching window's buttons and its loading. wireGakusyuu attaches each handler, and
 * loading clears the boxes, fills the action and voice lists and puts the study words into the
 * input box. The teach button turns the boxes into a dictionary entry, with captions turned into
 * codes through the teaching tables. It writes the entry and reloads the dictionary before she
 * answers. The other buttons fill in an example, open the conversation-file window, or say a
 * closing line and unload the window.
 */
#include "chatbot/GakusyuuHandlers.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/GakusyuuForm.h"
#include "chatbot/KaiwaFileForm.h"
#include "chatbot/Teaching.h"
#include "core/DataFiles.h"
#include "chatbot/TeachingTexts.h"
#include "chatbot/WordLines.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "stage/Perform.h"
#include "stage/Actions.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyPerforming.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"

namespace chatbot {
namespace {

// A linear scan in which the first row whose caption matches exactly wins; text that no caption
// matches gives an empty code.
QString codeOf(std::span<const teach::CaptionCode> table, const QString& caption) {
    for (const teach::CaptionCode& row : table)
        if (caption == QStringView(row.caption)) return QString::fromUtf16(row.code);
    return {};
}

// Items are the captions in table order; the given text is then set as the current text, which an
// editable box shows even when the text is not an item.
void fillCombo(QComboBox* box, const QString& text, std::span<const teach::CaptionCode> table) {
    box->clear();
    for (const teach::CaptionCode& row : table)
        box->addItem(QString::fromUtf16(row.caption));
    box->setCurrentText(text);
}

// A null pointer gives a null QString, not a crash.
QString str(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

} // namespace

QString ActionCaptionToCode(const QString& caption) { return codeOf(teach::actionCaptions(), caption); }
QString VoiceCaptionToCode(const QString& caption) { return codeOf(teach::voiceCaptions(), caption); }

void performCoded(platform::App& app, const stage::ReplyRow& row) {
    stage::perform(app, stage::chatBotPlan(), row, stage::Logged::nothing());
    stage::offer(app, row.kind);
}

// The handlers capture the form by reference; each connection uses the form's widget as its
// context, so it ends when that widget is destroyed.
void wireGakusyuu(GakusyuuForm& form) {
    QWidget* w = form.widget();
    form.Form_Load = [&form] { Gakusyuu_Form_Load(form); };
    QObject::connect(form.cdGakusyuu, &QPushButton::clicked, w, [&form] { RegisterTaughtEntry(form); });
    QObject::connect(form.Command1, &QPushButton::clicked, w, [&form] { Command1_Click(form); });
    QObject::connect(form.Command2, &QPushButton::clicked, w, [&form] { Command2_Click(form); });
    QObject::connect(form.cdToziru, &QPushButton::clicked, w, [&form] { cdToziru_Click(form); });
}

void Gakusyuu_Form_Load(GakusyuuForm& form) {
    platform::App& app = form.app();
    form.TaughtFlag = 0;
    ClearTeachForm(form);
    SetupTeachForm(form);
    ChatBotState& s = chatBotState(app);
    // Adding the first item to an empty combo box makes it current and replaces the edited text,
    // so the word to learn is set again after the list is filled.
    form.cmbNyuuryoku->setCurrentText(s.WordToLearn);
    LoadNotebook(app);
    form.Label6->setText(teach::StudyDataPrefix + QString::number(studyWordCount(s)));
    // The first study word stays out of the list, as it always has.
    for (int i = 1; i <= s.StudyWordsLast; ++i)
        form.cmbNyuuryoku->addItem(s.studyWords.value(i));
    form.cmbNyuuryoku->setCurrentText(s.WordToLearn);
}

void ClearTeachForm(GakusyuuForm& form) {
    for (int k = 1; k <= 5; ++k)
        form.txtHenzi[static_cast<size_t>(k)]->clear();
    form.txtLink->clear();
    form.cmbDousa->setCurrentText(QString());
    form.cmbKoe->setCurrentText(QString());
    form.cmbNyuuryoku->clear();
    form.cmbNyuuryoku->setCurrentText(QString());
}

void SetupTeachForm(GakusyuuForm& form) {
    // Sized first, because the placement beside her uses the form's width.
    form.sizeByScreen();
    forms::placeBesideHer(form.app(), *form.widget(), form.Width());
    fillCombo(form.cmbDousa, teach::PlainAction, teach::actionCaptions());
    fillCombo(form.cmbKoe, teach::NoVoice, teach::voiceCaptions());
}

void RegisterTaughtEntry(GakusyuuForm& form) {
    platform::App& app = form.app();
    DicEntry e;
    // Only the input, the five replies, the first topic and the two codes are taken from the
    // boxes; every other field stays empty. A caption that is not in its table gives an empty
    // code.
    e.input = form.cmbNyuuryoku->currentText();
    for (int k = 1; k <= 5; ++k)
        e.output[static_cast<size_t>(k - 1)] = form.txtHenzi[static_cast<size_t>(k)]->text();
    e.list[0] = form.txtLink->text();
    e.anime = ActionCaptionToCode(form.cmbDousa->currentText());
    e.voice = VoiceCaptionToCode(form.cmbKoe->currentText());
    const QString caption = form.cdGakusyuu->text();
    // Without an input or a first reply nothing is written; she prompts, and the boxes keep their
    // text.
    if (e.input.isEmpty() || e.output[0].isEmpty()) {
        performCoded(app, teach::EmptyInputPrompt);
        stage::say(app, stage::Spoken::nothing(), {stage::Logged::What::Her, caption});
        return;
    }
    // She reads and did not hear: nothing is taught and the boxes keep their text.
    const stage::TurnPlan plan{.reading = stage::Reading::Interrupts,
                               .flag = stage::ReadingFlag::ClearedIfNotReading,
                               .whileReading = {.logged = stage::Logged::What::User,
                                                .user = caption,
                                                .balloon = stage::Balloon::Keep,
                                                .kindAfter = 0,
                                                .after =
                                                    [&app] {
                                                        stage::sayRow(app, stage::SaidAlone, str(teach::NotListening),
                                                                      stage::Logged::her());
                                                    }},
                               .gate = stage::Gate::None};
    if (stage::perform(app, plan, nullptr) == stage::Outcome::Reading) return;
    // The dictionary file first: only what both files took is in the table and answered.
    const QString& folder = app.programFolder();
    if (!appendTaughtEntry(folder, e, core::dataFiles(app))) {
        performCoded(app, teach::TeachFailed);
        stage::say(app, stage::Spoken::nothing(), stage::Logged::her());
        return;
    }
    // The dictionary is read again so that the new entry is answered from now on.
    LoadAndSearchDic(app, QString());
    const QString ready = stage::ReadyToTalk(app);
    // The linked topic becomes the next input, so teaching can go on from it while the replies and
    // link are cleared.
    form.cmbNyuuryoku->setCurrentText(form.txtLink->text());
    for (int k = 1; k <= 5; ++k)
        form.txtHenzi[static_cast<size_t>(k)]->clear();
    form.txtLink->clear();
    if (ready == QStringLiteral("Yes")) {
        // The line is drawn before the reply asks whether she is free, which she is asked again.
        const QString learned = LearnedWordLine(app);
        stage::perform(app, stage::chatBotPlan(), [&](stage::TurnHold&) {
            stage::Spoken said = stage::spokenRow(app, teach::Learned);
            said.line = learned;
            stage::say(app, said);
        });
    }
    else
        stage::sayRow(app, stage::SaidAlone, str(teach::LearnedBusy));
    // The flag is set on every successful teaching, whether or not she was free to say so; the
    // closing lines depend on it.
    form.TaughtFlag = 1;
    stage::say(app, stage::Spoken::nothing(), stage::Logged::her());
}

void Command1_Click(GakusyuuForm& form) {
    const auto examples = teach::examples();
    // The examples' input, replies, action, voice and link replace whatever the boxes held.
    const teach::Example& x = examples[static_cast<size_t>(stage::RandomIndex(form.app(), 4))];
    form.cmbNyuuryoku->setCurrentText(str(x.input));
    for (int k = 1; k <= 5; ++k)
        form.txtHenzi[static_cast<size_t>(k)]->setText(str(x.replies[static_cast<size_t>(k - 1)]));
    form.cmbDousa->setCurrentText(str(x.action));
    form.cmbKoe->setCurrentText(str(x.voice));
    form.txtLink->setText(str(x.link));
}

void Command2_Click(GakusyuuForm& form) { form.app().form<KaiwaFileForm>().Show(); }

void cdToziru_Click(GakusyuuForm& form) {
    platform::App& app = form.app();
    // She speaks a closing line only when she is ready to talk, and k picks it from the lines for
    // having been taught or not. The window is unloaded either way.
    const int k = stage::RandomIndex(app, 3);
    if (stage::ReadyToTalk(app) == QStringLiteral("Yes")) {
        performCoded(app, teach::closeLines(form.TaughtFlag == 1)[static_cast<size_t>(k)]);
        stage::say(app, {.balloon = stage::Balloon::Keep, .kind = 0}, stage::Logged::exchange(form.cdToziru->text()));
    }
    app.unload<GakusyuuForm>();
}

} // namespace chatbot

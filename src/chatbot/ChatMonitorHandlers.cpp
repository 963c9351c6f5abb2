#include "chatbot/ChatMonitorHandlers.h"

#include "chatbot/ChatBotServices.h"
#include "chatbot/ChatMonitorTexts.h"
#include "chatbot/ChatSaves.h"
#include "chatbot/KaiwaLogForm.h"
#include "chatbot/TypedSentenceResponder.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/ChatMonitorForm.h"
#include "forms/ControlMouse.h"
#include "forms/Windows.h"
#include "launcher/ApprecationForm.h"
#include "platform/Menu.h"
#include "stage/Perform.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace chatbot {
namespace {

using forms::MenuOwner;

constexpr int Enter = 13;
// Below this client height (twips) a resize leaves the controls as they are.
constexpr int SmallestLaidOut = 600;

ChatMonitorForm& chat(platform::App& app) { return app.form<ChatMonitorForm>(); }

bool normalState(const QWidget* w) { return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); }

int twipsX(platform::App& app, int px) { return px * app.screen().twipsPerPixelX; }
int twipsY(platform::App& app, int px) { return px * app.screen().twipsPerPixelY; }

// The window's outer place and size, frame included, in twips as they are kept.
ChatWindowGeometry outerTwips(platform::App& app, const QWidget* w) {
    const QRect outer = w->frameGeometry();
    return {.Top = static_cast<float>(twipsY(app, outer.y())),
            .Left = static_cast<qint16>(twipsX(app, outer.x())),
            .Height = static_cast<float>(twipsY(app, outer.height())),
            .Width = static_cast<qint16>(twipsX(app, outer.width()))};
}

const stage::ReplyTurn OpeningTurn{
    .counters = {8, 9}, .selector = {.pick = stage::Pick::Draw, .n = 6}, .rows = chatOpeningRows()};

// The box's text becomes the user's line of a turn that she answers at once.
void answerAtOnce(platform::App& app, const QString& line, forms::Voice voice) {
    auto& c = chat(app);
    const QString typed = c.TextInput->text();
    c.TextInput->clear();
    stage::say(app, {.line = line, .voice = voice}, stage::Logged::exchange(typed));
}

bool acceptEnter(platform::App& app) {
    auto& c = chat(app);
    // Enter while she reads: she closes the book and answers; the sentence is not kept.
    const stage::TurnPlan plan{.reading = stage::Reading::Interrupts,
                               .whileReading = {.rows = chatReadingRows(),
                                                .selector = {.pick = stage::Pick::Draw, .n = 6},
                                                .logged = stage::Logged::What::Exchange,
                                                .user = c.TextInput->text(),
                                                .balloon = stage::Balloon::Message,
                                                .kindAfter = stage::kind::mOhanasi,
                                                .after = [&c] { c.TextInput->clear(); }}};
    const stage::Outcome o = stage::perform(app, plan, [&](stage::TurnHold& gate) {
        stage::LogTypedLine(app);
        c.KaiwaDelay.setEnabled(true);
        // The sentence waits in the box; the gate waits with it for her answer.
        if (gate.handOver()) c.pendingHoldsGate = true;
    });
    if (o == stage::Outcome::Refused) {
        // Not kept: she asks for it again a little later.
        answerAtOnce(app, QString::fromUtf16(ChatBusy), forms::Voice::None);
        forms::Talk2(app).timAtodekiku.setEnabled(true);
    }
    return o == stage::Outcome::Granted;
}

// Now and then a press on the list wakes her idle topics.
void topicUrge(platform::App& app) {
    auto& t2 = forms::Talk2(app);
    if (t2.Wadai2.enabled()) return;
    core::Globals& g = core::globals(app);
    g.WadaiCount = static_cast<qint16>(g.WadaiCount + app.random().index(5));
    if (g.WadaiCount <= 15) return;
    if (app.random().index(10) > 3) t2.Wadai2.setEnabled(true);
    g.WadaiCount = 0;
}

void listMenu(platform::App& app, int x) {
    auto& c = chat(app);
    platform::Menu* menu = nullptr;
    if (core::userData(app).MirunenoKigen >= 80) {
        auto& menus = forms::Talk2(app).menus;
        // With no dictionary and no study words there is no word to offer: an empty item
        // would only empty the input box, so it is not shown.
        for (int k = 1; k <= 4; ++k) {
            platform::Menu& item = menus[QStringLiteral("mYosyuu(%1)").arg(k)];
            item.caption = PickTopicWord(app);
            item.visible = !item.caption.isEmpty();
        }
        menu = &menus[QStringLiteral("Talk43")];
    } else {
        core::globals(app).WadaiCount = 0;
        menu = &forms::Talk(app).menus[QStringLiteral("Talk20")];
    }
    // At the top edge of the list.
    app.popups().popup(*menu, c.Henzi, QPoint(x, 0));
}

void setInput(platform::App& app, const QString& text) { chat(app).TextInput->setText(text); }

// Keys and clicks of the input box. A key the input method uses to commit a conversion never
// arrives here as a key; one that arrives while a conversion is still open is left to it.
class InputWatch final : public QObject {
public:
    InputWatch(QObject* input, platform::App& app) : QObject(input), app_(app) { input->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::InputMethod:
            core::globals(app_).ChatInputActive = 1;
            composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && composing_) return false;
            return TextInput_KeyPress(app_, enter ? Enter : key->key());
        }
        case QEvent::MouseButtonPress:
            TextInput_Click(app_);
            return false;
        default:
            return false;
        }
    }

private:
    platform::App& app_;
    bool composing_ = false;
};

} // namespace

void mZinkouMunou_Click(platform::App& app) {
    auto& c = chat(app);
    QWidget* w = c.widget();
    auto& v = forms::Velmorine(app);
    const platform::Menu& item = v.menu(QStringLiteral("mZinkouMunou"));
    core::Globals& g = core::globals(app);
    if (w->isMinimized()) {
        stage::say(app, {.line = QString::fromUtf16(ChatMinimized)}, stage::Logged::exchange(item.caption));
        return;
    }
    LoadChatWindow(app);
    g.ChatWindowOpen = 1;
    if (w->isVisible()) {
        w->raise();
        w->activateWindow();
    } else {
        RestoreChatWindow(app);
        c.Show();
    }
    g.ChatClosedByUser = 0;
    stage::runReplyTurn(app, MenuOwner::Velmorine, item, OpeningTurn);
}

bool TextInput_KeyPress(platform::App& app, int key) {
    core::globals(app).ChatInputActive = 1;
    return key == Enter && acceptEnter(app);
}

void TextInput_Click(platform::App& app) { core::globals(app).ChatInputActive = 1; }

void Henzi_MouseDown(platform::App& app, int button, int x) {
    core::globals(app).ChatInputActive = 1;
    auto& t2 = forms::Talk2(app);
    t2.SkdlKakuninSuruka.setEnabled(false);
    launcher::unloadApprecation(app);
    topicUrge(app);
    if (button == 2) listMenu(app, x);
    if (button == 1) {
        forms::Talk(app).MesRes = 0;
        t2.Wadai2.setEnabled(false);
    }
    // The menu's pick may have closed the window.
    if (app.loaded<ChatMonitorForm>()) chat(app).TextInput->setFocus();
}

void KaiwaDelay_Timer(platform::App& app) {
    // The gate the Enter handed over passes to the answer.
    chat(app).pendingHoldsGate = false;
    RespondToTypedSentence(app);
    if (app.loaded<ChatMonitorForm>()) chat(app).KaiwaDelay.setEnabled(false);
}

namespace {

// The outer size restored before the frame was known, given now that it is.
void fitRestoredSize(platform::App& app, QWidget* w) {
    QSize& outer = chatBotState(app).outerToFit;
    if (!outer.isValid() || !normalState(w)) return;
    const QSize frame = w->frameGeometry().size() - w->size();
    if (frame.isNull()) return;
    const QSize client = outer - frame;
    outer = QSize();
    if (client != w->size()) w->resize(client);
}

} // namespace

void ChatMonitor_Form_Resize(platform::App& app) {
    auto& c = chat(app);
    QWidget* w = c.widget();
    fitRestoredSize(app, w);
    if (w->isMinimized()) return;
    if (w->isMaximized()) {
        c.layOut();
        return;
    }
    if (twipsY(app, w->height()) >= SmallestLaidOut) c.layOut();
    chatBotState(app).ChatWinNormal = outerTwips(app, w);
}

void ChatIchiChk_Timer(platform::App& app) {
    QWidget* w = chat(app).widget();
    if (!normalState(w)) return;
    ChatWindowGeometry& n = chatBotState(app).ChatWinNormal;
    const ChatWindowGeometry now = outerTwips(app, w);
    n.Top = now.Top;
    n.Left = now.Left;
}

bool chatPlaceKept(platform::App& app) {
    if (!app.loaded<ChatMonitorForm>()) return false;
    QWidget* w = chat(app).widget();
    if (!normalState(w)) return true;
    const ChatWindowGeometry& n = chatBotState(app).ChatWinNormal;
    const ChatWindowGeometry now = outerTwips(app, w);
    return n.Top == now.Top && n.Left == now.Left;
}

void ChatMonitor_Form_Unload(platform::App& app) {
    auto& c = chat(app);
    // Every line before it is in the day's log already.
    stage::AddBlankLines(app, 1);
    c.setTopIndex(c.ListCount() - 1);
    stage::TrimChatList(app);
    core::globals(app).ChatClosedByUser = 1;
    chatBotState(app).savedAtClose = SaveChatWindow(app);
}

void KaiwalogSetFocus_Timer(platform::App& app) {
    app.form<KaiwaLogForm>().Show();
    forms::Talk2(app).KaiwalogSetFocus.setEnabled(false);
}

void wireChatMonitor(ChatMonitorForm& c) {
    platform::App& app = c.app();
    c.KaiwaDelay.onTick([&app] { KaiwaDelay_Timer(app); });
    c.Form_Resize = [&app] { ChatMonitor_Form_Resize(app); };
    c.Form_Unload = [&app] { ChatMonitor_Form_Unload(app); };
    new InputWatch(c.TextInput, app);
    new forms::ControlMouse(c.Henzi->viewport(), [&app](const forms::MouseEvent& e) {
        if (e.kind == forms::MouseEvent::Down) Henzi_MouseDown(app, e.button, e.pos.x());
    });
}

void wireChatMenuItem(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    v.menu(QStringLiteral("mZinkouMunou")).onClick = [&app] { mZinkouMunou_Click(app); };
}

void wireChatListMenu(forms::Talk2Form& t) {
    platform::App& app = t.app();
    platform::MenuSet& menus = t.menus;
    // The stock sentences and the topic words each put their caption into the box.
    for (const char* name :
         {"cmAisatu", "cmNamaewoyobu", "cmKiku", "cmTanomu", "cmAnatanokoudou", "cmMiru", "cmIku", "cmPunipunisuru",
          "cmSiraberu", "cmTankensuru", "cmApuriKidou", "mYosyuu(1)", "mYosyuu(2)", "mYosyuu(3)", "mYosyuu(4)"}) {
        platform::Menu& item = menus[QString::fromLatin1(name)];
        item.onClick = [&app, &item] { setInput(app, item.caption); };
    }
    menus[QStringLiteral("cmKaiwakuria")].onClick = [&app] { setInput(app, QString()); };
    menus[QStringLiteral("cmKaiwaroguitiran")].onClick = [&app] {
        app.form<KaiwaLogForm>();
        forms::Talk2(app).KaiwalogSetFocus.setEnabled(true);
    };
}

} // namespace chatbot

#include "dialogue/main/SettingsMenus.h"

#include "stage/Perform.h"
#include "stage/ReplyPerforming.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/Stage.h"
#include "stage/SpeechLog.h"
#include "dialogue/main/SettingsLines.h"
#include "forms/StartForm.h"
#include "forms/Windows.h"
#include "stage/Actions.h"
#include "stage/TurnGate.h"

#include <QFont>

namespace dialogue {
namespace {

// The time signal is switched only when she is free to say so.
void switchChime(platform::App& app, const ChimeSwitch& s) {
    stage::perform(app, {.counters = {s.count, s.offCount}}, [&](stage::TurnHold&) {
        forms::VelmorineForm& v = forms::Velmorine(app);
        v.Osirase.setEnabled(s.on);
        sayRow(app, rowWithKey(chimeRows(), s.on ? 1 : 0), Logged::exchange(itemCaption(app, s.item)), Balloon::Message);
        core::userData(app).ChimeFrag = s.on ? 1 : 0;
        v.menu(QString::fromUtf16(s.item)).checked = true;
        v.menu(QString::fromUtf16(s.other)).checked = false;
        core::saveSettings(app);
    });
}

platform::FontChoice currentFont(platform::App& app) {
    const QFont f = forms::Velmorine(app).Messageft->font();
    return {f.family(), f.pointSizeF(), f.bold(), f.italic(), forms::Velmorine(app).balloonColour()};
}

// The choice goes to the coloured copy, its font (not its colour) to the black line, and the
// settings are taken from what the coloured copy then shows. A value the balloon cannot take
// (no font name, no size, no colour) leaves that one property as it was.
void applyFont(platform::App& app, const platform::FontChoice& choice) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    QFont font = v.Messageft->font();
    if (!choice.name.isEmpty()) font.setFamily(choice.name);
    if (choice.size > 0) font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    const quint32 colour = choice.color <= 0xFFFFFF ? choice.color : forms::Velmorine(app).balloonColour();
    v.Messageft->setFont(font);
    v.setBalloonColour(colour);
    v.Message->setFont(font);

    core::UserData& u = core::userData(app);
    const QFont shown = v.Messageft->font();
    const auto word = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    u.FName = shown.family();
    u.FSize = static_cast<qint16>(qBound(0, qRound(shown.pointSizeF()), 32767));
    u.FColor = QString::number(colour);
    u.FStyleBold = word(shown.bold());
    u.FStyleItalic = word(shown.italic());
}

void mMoziFont_Click(platform::App& app) {
    const std::optional<platform::FontChoice> chosen =
        app.dialogs().font(forms::Velmorine(app).widget(), currentFont(app));
    if (chosen) {
        applyFont(app, *chosen);
        core::saveSettings(app);
    }
    // She asks how it looks, also after a cancelled dialog.
    stage::perform(app, {.counters = {5, 7}}, [&](stage::TurnHold&) {
        sayRow(app, fontQuestionRows().front(), Logged::exchange(itemCaption(app, u"mMoziFont")), Balloon::Message);
    });
}

// The mode is set in every case; only her answer depends on whether she is free.
void setTalkMode(platform::App& app, const TalkMode& mode) {
    const qint16 k = stage::RandomIndex(app, 3);
    core::Globals& g = core::globals(app);
    if (stage::ReadyToTalk(app) != QStringLiteral("Yes")) {
        g.UserUtterance = itemCaption(app, mode.item);
        LogUserUtterance(app);
        g.SizukaFrag = mode.sizuka;
        setCounters(app, {8, 9});
        sayRow(app, rowWithKey(talkModeNoticeRows(), mode.sizuka), Logged::her());
        return;
    }
    perform(app, chatBotPlan(), mode.replies[static_cast<size_t>(k)], Logged::nothing());
    say(app, {.balloon = Balloon::Keep, .kind = kind::mOhanasi}, Logged::exchange(itemCaption(app, mode.item)));
    g.SizukaFrag = mode.sizuka;
}

// The splash, shown again, is the version window; its start-up duty must not run twice.
void mVersion_Click(platform::App& app) {
    auto& start = app.form<forms::StartForm>();
    start.show();
    start.StartCrose.setEnabled(false);
    const ReplyItem& version = versionItem();
    runReplyTurn(app, version.form, forms::Velmorine(app).menu(QString::fromUtf16(version.item)), version.turn);
}

void on(forms::VelmorineForm& v, const char16_t* item, std::function<void()> handler) {
    v.menu(QString::fromUtf16(item)).onClick = std::move(handler);
}

} // namespace

void wireSettingsMenus(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    for (const ChimeSwitch& s : ChimeSwitches)
        on(v, s.item, [&app, &s] { switchChime(app, s); });
    for (const TalkMode& m : TalkModes)
        on(v, m.item, [&app, &m] { setTalkMode(app, m); });
    on(v, u"mMoziFont", [&app] { mMoziFont_Click(app); });
    on(v, u"mVersion", [&app] { mVersion_Click(app); });
    on(v, u"mMenutoziru", [&app] { offer(app, kind::mOhanasi); });
    on(v, u"mToziru", [&app] { core::globals(app).PopupCaptionMode = 0; });
}

} // namespace dialogue

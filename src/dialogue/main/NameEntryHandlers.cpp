#include "dialogue/main/NameEntryHandlers.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "dialogue/Stage.h"
#include "dialogue/main/InputUserDataForm.h"
#include "dialogue/main/NameEntryTexts.h"
#include "forms/Windows.h"
#include "stage/Perform.h"
#include "stage/PopupKinds.h"
#include "stage/SpeechLog.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"

#include <initializer_list>

namespace dialogue {
namespace {

void mUser_Click(platform::App& app) {
    stage::perform(app, {.counters = {5, 8}}, [&](stage::TurnHold&) {
        sayRow(app, nameQuestionRows().front(), Logged::exchange(itemCaption(app, u"mUser")), Balloon::Message);
        showNameEntry(app);
    });
}

// Whether every timer of the list, and the fourteen that every test holds, is off.
bool allOff(const forms::VelmorineForm& v, std::initializer_list<const platform::Timer*> also) {
    for (const platform::Timer* t :
         {&v.Kyattosuru, &v.Kyattosurua, &v.Honwotoru, &v.Coffireru, &v.Honwodasu, &v.Honwodasua, &v.Honwomodosu,
          &v.Honwomodosua, &v.Mekuru, &v.Honmabataki, &v.Honwotoziru, &v.Modosu, &v.Syaberi1, &v.Warai})
        if (t->enabled()) return false;
    for (const platform::Timer* t : also)
        if (t->enabled()) return false;
    return true;
}

// Her question for the honorific; the user's line is the name just typed.
void askHonorific(platform::App& app, std::span<const stage::ReplyRow> rows, Face face) {
    showFace(app, face);
    sayRow(app, drawRow(app, rows, 6), Logged::exchange(userName(app)), Balloon::Message);
}

// She asks only when nothing she does would be cut short. Three tests in turn: idle, or
// blinking outside idle and conversation, or reading. The first one that passes starts the
// talking face, which every later test looks for, so she asks at most once.
void askHonorificWhenFree(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    if (!isReading(app) && allOff(v, {&v.Mabatakisuru, &v.Kamiwokakiageru})) {
        askHonorific(app, askHonorificRows(), Face::Syaberi1);
    }
    if (!isReading(app) && allOff(v, {&v.Kmabatakisuru, &v.KKaiwawosuru})) {
        askHonorific(app, askHonorificRows(), Face::None);
    }
    if (allOff(v, {&v.Mabatakisuru, &v.Kamiwokakiageru, &v.Kmabatakisuru, &v.KKaiwawosuru})) {
        askHonorific(app, askHonorificAfterReadingRows(), Face::None);
        v.Honwotoziru.setEnabled(true);
    }
}

void chooseHonorific(platform::App& app, const Honorific& h) {
    stage::perform(app, {.counters = {5, 8}}, [&](stage::TurnHold&) {
        core::userData(app).UserAfterName = QString::fromUtf16(h.value);
        core::saveSettings(app);
        sayRow(app, rowWithKey(honorificQuestionRows(), static_cast<int>(&h - Honorifics.data())),
               Logged::exchange(itemCaption(app, h.item)), Balloon::Message);
    });
}

// The entry window's load: an empty box, its caption, its size and its place beside her.
void InputUserData_Form_Load(InputUserDataForm& w) {
    w.Text1->setText(QString());
    w.widget()->setWindowTitle(EntryCaption);
    w.sizeByScreen();
    forms::placeBesideHer(w.app(), *w.widget(), w.Width());
}

} // namespace

void showNameEntry(platform::App& app) { app.form<InputUserDataForm>().Show(); }

void InputUserData_OkClick(platform::App& app) {
    setCounters(app, {6, 8});
    // Kept exactly as typed, even empty; only a file name made from it is made safe.
    core::userData(app).UserName = core::Value(app.form<InputUserDataForm>().Text1->text());
    core::saveSettings(app);
    askHonorificWhenFree(app);
    app.unload<InputUserDataForm>();
}

void wireInputUserData(InputUserDataForm& w) {
    w.Form_Load = [&w] { InputUserData_Form_Load(w); };
    QObject::connect(w.Ok, &QPushButton::clicked, w.Ok, [&w] { InputUserData_OkClick(w.app()); });
}

void wireNameEntry(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    v.menu(QStringLiteral("mUser")).onClick = [&app] { mUser_Click(app); };
    for (const Honorific& h : Honorifics)
        v.menu(QString::fromUtf16(h.item)).onClick = [&app, &h] { chooseHonorific(app, h); };
}

} // namespace dialogue

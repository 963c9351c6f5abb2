#include "schedule/MemoHandlers.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/Windows.h"
#include "schedule/HandBack.h"
#include "schedule/HandOver.h"
#include "schedule/MemoPages.h"
#include "schedule/MemoTexts.h"
#include "schedule/MiruneMemoForm.h"
#include "schedule/ScheduleLines.h"
#include "stage/Perform.h"
#include "stage/ReadingInterruption.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"

#include <QObject>

namespace schedule {
namespace {

platform::Menu& talkMenu(platform::App& app, const QString& name) { return forms::Talk(app).menus[name]; }

platform::Menu& pageItem(platform::App& app, int page) {
    return talkMenu(app, QStringLiteral("memHiraku") + QString::number(page + 1));
}

int openPage(platform::App& app) { return core::userData(app).MemoPageNo; }

// A notice that ends a turn of the memo menu: the user's choice and her notice go into the log.
void sayNotice(platform::App& app, const stage::ReplyRow& notice, const QString& user) {
    stage::sayRow(app, notice, stage::Logged::exchange(user), stage::Balloon::Message);
}

void tellSaveFailed(platform::App& app) { stage::sayRow(app, memo::SaveFailedNotice, stage::Logged::her()); }

void showClosedLook(platform::App& app) { forms::Velmorine(app).Bar.showNormal(); }

// The page's item shows its heading; a page without one keeps the caption it was designed with.
void captionItem(platform::App& app, int page, const QString& heading) {
    pageItem(app, page).caption = heading.isEmpty() ? memo::DesignCaptions[static_cast<size_t>(page)] : heading;
}

void checkOpenAtStart(platform::App& app) {
    // Checked as the start-up will act on it: only a 1 hands the pad over.
    const bool atStart = core::userData(app).MemoOpenAtStart == core::Value(qint64(1));
    talkMenu(app, QStringLiteral("memOsirasesuru")).checked = atStart;
    talkMenu(app, QStringLiteral("memOsirasesimasen")).checked = !atStart;
}

// Shows page n in the window, from its file.
void showPage(MiruneMemoForm& memo, int page) {
    const MemoPage file = readMemoPage(memo.app(), page);
    const auto p = static_cast<size_t>(page);
    memo.MemoNaiyou[p] = file.text;
    memo.MemoCap[p] = file.heading;
    memo.setText(file.text);
    memo.setHeading(file.heading);
}

// Writes the open page without a word: true when written or when no page is open.
bool writeOpenPage(MiruneMemoForm& memo) {
    const int page = openPage(memo.app());
    if (!memoPageInRange(page)) return true;
    const auto p = static_cast<size_t>(page);
    // A page the data files' rule left alone is refused by its save, which the exit knows for
    // a refusal, not a failure.
    const QString text = memo.text();
    if (!writeMemoPage(memo.app(), page, text, memo.heading())) return false;
    memo.MemoNaiyou[p] = text;
    memo.MemoCap[p] = memo.heading();
    return true;
}

void setOpenAtStart(platform::App& app, int value, const QString& itemName, const stage::ReplyRow& notice) {
    sayNotice(app, notice, memo::SettingCaption + memo::Separator + talkMenu(app, itemName).caption);
    core::userData(app).MemoOpenAtStart = core::Value(qint64(value));
    checkOpenAtStart(app);
    core::saveSettings(app);
}

void closeBoxPressed(MiruneMemoForm& memo) {
    // A page that could not be written is not thrown away with the window: it is only hidden.
    if (!SaveMemoPage(memo)) {
        showClosedLook(memo.app());
        memo.Hide();
        return;
    }
    memo.app().unload<MiruneMemoForm>();
}

} // namespace

// ---- the windows ----

void wireMemo(MiruneMemoForm& memo) {
    memo.Form_Load = [&memo] { MiruneMemo_Form_Load(memo); };
    memo.Form_Unload = [&memo] { MiruneMemo_Form_Unload(memo); };
    memo.Text1_DblClick = [&memo] { MiruneMemo_Text1_DblClick(memo); };
    memo.closeBox = [&memo] { closeBoxPressed(memo); };
}

void wireMemoCaption(MemoCaptionForm& form) {
    form.Form_Load = [&form] { MemoCaption_Form_Load(form); };
    QObject::connect(form.Ok, &QPushButton::clicked, form.widget(), [&form] { MemoCaption_Ok_Click(form); });
}

void MiruneMemo_Form_Load(MiruneMemoForm& memo) {
    platform::App& app = memo.app();
    memo.setText({});
    memo.sizeByScreen();
    forms::placeBesideHer(app, *memo.widget(), memo.Width());
    // The settings in memory are the ones in force: reading the file again would roll back her
    // mood and whatever else changed since the start.
    const int open = openPage(app);
    for (int page = 0; page < MemoPageCount; ++page) {
        const MemoPage file = readMemoPage(app, page);
        const auto p = static_cast<size_t>(page);
        memo.MemoNaiyou[p] = file.text;
        memo.MemoCap[p] = file.firstHeading;
        captionItem(app, page, file.firstHeading);
        if (page == open) {
            memo.setText(file.text);
            memo.setHeading(file.heading);
        }
    }
    checkOpenAtStart(app);
}

void MiruneMemo_Form_Unload(MiruneMemoForm& memo) {
    showClosedLook(memo.app());
    SaveMemoPage(memo);
}

void MiruneMemo_Text1_DblClick(MiruneMemoForm& memo) {
    memo.app().popups().popup(talkMenu(memo.app(), QStringLiteral("mMemoMenue")), memo.widget());
}

bool SaveMemoPage(MiruneMemoForm& memo) {
    if (writeOpenPage(memo)) return true;
    tellSaveFailed(memo.app());
    return false;
}

bool saveMemoAtExit(platform::App& app) {
    if (!app.loaded<MiruneMemoForm>()) return true;
    return writeOpenPage(app.form<MiruneMemoForm>());
}

void MemoCaption_Form_Load(MemoCaptionForm& form) {
    platform::App& app = form.app();
    const int page = openPage(app);
    form.Text1->setText(memoPageInRange(page) ? memo::HeadingProposals[static_cast<size_t>(page)] : QString());
    form.sizeByScreen();
    // Centred on the pad, which this makes when it is not there yet.
    const QWidget* pad = app.form<MiruneMemoForm>().widget();
    const QRect frame = pad->frameGeometry();
    const auto& s = app.screen();
    form.widget()->move(frame.left() + frame.width() / 2 - form.Width() / s.twipsPerPixelX / 2,
                        frame.top() + frame.height() / 2 - form.Height() / s.twipsPerPixelY / 2);
}

void MemoCaption_Ok_Click(MemoCaptionForm& form) {
    platform::App& app = form.app();
    const QString heading = form.Text1->text();
    sayNotice(app, memo::HeadingSavedNotice, heading);
    const int page = openPage(app);
    if (memoPageInRange(page)) {
        MiruneMemoForm& memo = app.form<MiruneMemoForm>();
        memo.setHeading(heading);
        captionItem(app, page, heading);
        SaveMemoPage(memo);
    }
    app.unload<MemoCaptionForm>();
}

// ---- the memo menu ----

void wireMemoMenu(forms::TalkForm& talk) {
    platform::App& app = talk.app();
    for (int page = 0; page < MemoPageCount; ++page)
        pageItem(app, page).onClick = [&app, page] { memHiraku_Click(app, page); };
    const auto item = [&talk](const char16_t* name) -> platform::Menu& { return talk.menus[QString::fromUtf16(name)]; };
    item(u"memUwagaki").onClick = [&app] { memUwagaki_Click(app); };
    item(u"memMidasiHenkou").onClick = [&app] { memMidasiHenkou_Click(app); };
    item(u"memOsirasesuru").onClick = [&app] { memOsirasesuru_Click(app); };
    item(u"memOsirasesimasen").onClick = [&app] { memOsirasesimasen_Click(app); };
    item(u"memKaesu").onClick = [&app] { memKaesu_Click(app); };
    item(u"memMemosyuuryou").onClick = [&app] { memMemosyuuryou_Click(app); };
}

void memHiraku_Click(platform::App& app, int page) {
    MiruneMemoForm& memo = app.form<MiruneMemoForm>();
    // What was typed on the open page is kept before another page takes the window; when it
    // cannot be written, the page stays open with its text.
    if (!SaveMemoPage(memo)) return;
    sayNotice(app, memo::OpenNotices[static_cast<size_t>(page)],
              talkMenu(app, QStringLiteral("memHiraku")).caption + memo::Separator + pageItem(app, page).caption);
    showPage(memo, page);
    core::userData(app).MemoPageNo = static_cast<qint16>(page);
    core::saveSettings(app);
}

void memUwagaki_Click(platform::App& app) {
    const QString user = talkMenu(app, QStringLiteral("memUwagaki")).caption;
    const bool saved = writeOpenPage(app.form<MiruneMemoForm>());
    sayNotice(app, saved ? memo::SavedNotice : memo::SaveFailedNotice, user);
}

void memMidasiHenkou_Click(platform::App& app) {
    sayNotice(app, memo::HeadingNotice, talkMenu(app, QStringLiteral("memMidasiHenkou")).caption);
    app.form<MemoCaptionForm>().Show();
}

void memOsirasesuru_Click(platform::App& app) {
    setOpenAtStart(app, 1, QStringLiteral("memOsirasesuru"), memo::OpenAtStartNotice);
}

void memOsirasesimasen_Click(platform::App& app) {
    setOpenAtStart(app, 0, QStringLiteral("memOsirasesimasen"), memo::NotAtStartNotice);
}

void memKaesu_Click(platform::App& app) {
    const QString user = talkMenu(app, QStringLiteral("memKaesu")).caption;
    handBack(app, user, nullptr, [&] {
        MiruneMemoForm& memo = app.form<MiruneMemoForm>();
        showClosedLook(app);
        memo.Hide();
        stage::sayRow(app, stage::drawRow(app, memo::PutAwayRows, 6), stage::Logged::exchange(user));
        forms::Velmorine(app).Honwomodosu.setEnabled(true);
        stage::offer(app, stage::kind::mOhanasi);
        SaveMemoPage(memo);
    });
}

void memMemosyuuryou_Click(platform::App& app) {
    sayNotice(app, memo::ClosedNotice, talkMenu(app, QStringLiteral("memMemosyuuryou")).caption);
    MiruneMemoForm& memo = app.form<MiruneMemoForm>();
    showClosedLook(app);
    SaveMemoPage(memo);
    memo.Hide();
}

void MemoOsirase_Timer(platform::App& app) {
    stage::perform(app, {.counters = memo::ReminderCounters}, [&](stage::TurnHold&) {
        stage::sayRow(app, stage::drawRow(app, memo::ReminderRows, 6), stage::Logged::her());
        forms::Velmorine(app).Honwodasu.setEnabled(true);
        startMemoHandOver(app);
        stage::offer(app, stage::kind::mOhanasi);
        forms::Talk(app).MemoOsirase.setEnabled(false);
    });
}

} // namespace schedule

/*
 * Runs the entry registration window `Launchicon`: the kind buttons, the picker events, OK and
 * close, and the bar's calls to show, retarget or close it. The chosen kind is kept in the shared
 * LauncherWork as NewLaunchKind: 1 folder, 2 file, 3 mail, 4 URL. Each handler sets it, and
 * registerEntry reads it to pick the target from the picker's path, Label2 or Text2. registerEntry
 * then stores the entry and saves Picture1Image as the entry's icon. It repaints the bar's page
 * and unloads the window. wireLaunchicon has to run before Form_Load, because Form_Load is one of
 * the hooks it attaches.
 */
#include "launcher/LaunchiconHandlers.h"

#include "launcher/LauncherBar.h"
#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/LauncherTexts.h"
#include "launcher/LaunchiconForm.h"
#include "launcher/LaunchiconTexts.h"
#include "launcher/Openers.h"
#include "platform/App.h"
#include "platform/FileIcons.h"
#include "platform/Pictures.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"

#include <QFileInfo>

namespace launcher {
namespace {

constexpr int IconSize = 32;

LauncherWork& work(LaunchiconForm& w) { return launcherWork(w.app()); }

// The frame title is " Menu " + page + " no." + entry number + the kind's wording. For example,
// page 2, entry 5 and kind 1 give " Menu 2 no.5 にフォルダを登録する".
void showFrameCaption(LaunchiconForm& w, int kind) {
    const LauncherWork& lw = work(w);
    w.Frame1->setTitle(lines::MenuPrefix + QString::number(lw.LauncherPage) + lines::NumberPrefix +
                       QString::number(lw.LaunchNo) + lines::kindWording(kind));
}

// One of our own icons from the program folder.
void drawOwnIcon(LaunchiconForm& w, const char16_t* name) {
    w.showPicture(platform::loadPicture(w.app().programFolder() + QString::fromUtf16(name)).toImage());
}

// The desktop's icon for the file or folder, else ours for a folder; none for a file without one.
void DrawFileIcon(LaunchiconForm& w, const QString& path) {
    // A null image means the theme has no icon for this path.
    const QImage icon = platform::themeFileIcon(path, IconSize);
    if (!icon.isNull())
        w.showPicture(icon);
    else if (QFileInfo(path).isDir())
        drawOwnIcon(w, lines::FolderIcon);
    else
        w.showPicture({});
}

// The last name of the folder list's path; the whole path at the root.
void LastFolderName(LaunchiconForm& w) {
    const QString p = w.Picker->path();
    // Takes the text after the last slash. That text is empty for "/" or for a path that ends in a
    // slash, so the whole path is used instead. For example, "/home/a" gives "a" and "/" gives
    // "/".
    const QString last = p.section(u'/', -1);
    w.Text1->setText(last.isEmpty() ? p : last);
}

// The address box and the picker exclude each other: the address box is on only for mail and URL,
// and the folder label and the picker's lists are on only for folder and file.
void setAddressMode(LaunchiconForm& w, bool address) {
    w.Label3->setEnabled(address);
    w.Text2->setEnabled(address);
    w.Label2->setEnabled(!address);
    w.Picker->setListsEnabled(!address);
}

void Option1_Click(LaunchiconForm& w) {
    work(w).NewLaunchKind = 1;
    setAddressMode(w, false);
    showFrameCaption(w, 1);
    w.Label1->setText(lines::titlePrompt(1));
    w.Text1->clear();
    LastFolderName(w);
    w.Text2->clear();
    DrawFileIcon(w, w.Picker->path());
}

// Only called with 3 (mail) or 4 (URL). Kind 3 gets the mail icon and any other kind gets the web
// icon. The title box gets the kind's proposed title, and the address box starts empty.
void addressKind(LaunchiconForm& w, int kind) {
    work(w).NewLaunchKind = kind;
    setAddressMode(w, true);
    showFrameCaption(w, kind);
    w.Label1->setText(lines::titlePrompt(kind));
    w.Text1->setText(lines::proposedTitle(kind));
    w.Text2->clear();
    drawOwnIcon(w, kind == 3 ? lines::MailIcon : lines::WebIcon);
}

// Checking Option1 and then calling its handler puts a new window in folder mode with kind 1.
// LastLaunchFile is set to the folder path, so the first file click counts as a new file and
// unticks the start box.
void Form_Load(LaunchiconForm& w) {
    w.Text1->clear();
    w.Option1->setChecked(true);
    Option1_Click(w);
    w.Label2->setText(w.Picker->path());
    work(w).LastLaunchFile = w.Picker->path();
    // The bar's caption is only reset when the bar is already loaded.
    if (w.app().loaded<LauncherForm>()) w.app().form<LauncherForm>().setCaption(lines::BarCaption);
}

// A drive change unticks the start box and returns to kind 1. The title and icon wait for the
// folder change that follows.
void Drive1_Change(LaunchiconForm& w) {
    w.Check1->setChecked(false);
    work(w).NewLaunchKind = 1;
    w.Label1->setText(lines::titlePrompt(1));
}

void Dir1_Change(LaunchiconForm& w) {
    w.Check1->setChecked(false);
    work(w).NewLaunchKind = 1;
    w.Label2->setText(w.Picker->path());
    showFrameCaption(w, 1);
    w.Label1->setText(lines::titlePrompt(1));
    LastFolderName(w);
    DrawFileIcon(w, w.Picker->path());
}

// Label2 holds the clicked file's path here, which File1_Click compares and stores.
void File1_Click(LaunchiconForm& w) {
    LauncherWork& lw = work(w);
    lw.NewLaunchKind = 2;
    // The start box is cleared only when a different file is clicked. Clicking the same file again
    // keeps the tick.
    if (w.Label2->text() != lw.LastLaunchFile) {
        w.Check1->setChecked(false);
        lw.LastLaunchFile = w.Label2->text();
    }
    showFrameCaption(w, 2);
    w.Label1->setText(lines::titlePrompt(2));
    w.Text1->setText(w.Picker->fileName());
    DrawFileIcon(w, w.Label2->text());
}

// The entry stored, its icon saved and put on the bar, the bar's caption telling it.
void registerEntry(LaunchiconForm& w, const QString& caption) {
    platform::App& app = w.app();
    const LauncherWork& lw = work(w);
    const int kind = lw.NewLaunchKind;
    // The target depends on the kind: kind 1 registers the folder, kind 2 the file path in Label2,
    // and kinds 3 and 4 the typed address.
    const QString target = kind == 1 ? w.Picker->path() : kind == 2 ? w.Label2->text() : w.Text2->text();
    AddLaunchEntry(app, lw.LaunchNo,
                   {.kind = kind,
                    .folder = w.Picker->path(),
                    .target = target,
                    .title = w.Text1->text(),
                    .atStart = w.Check1->isChecked()});
    // The icon is written to the entry's icon path first. Then the entry's held icon is dropped,
    // and only then is the page repainted.
    platform::savePicture(QPixmap::fromImage(w.Picture1Image), launchIconPath(app, lw.LaunchNo));
    forgetEntryIcon(app, lw.LaunchNo);
    LauncherForm& bar = app.form<LauncherForm>();
    paintPage(bar);
    showBarMessage(app, caption);
    // The window is unloaded last, after every read of its controls.
    app.unload<LaunchiconForm>();
}

// A double-click registers the file at once with kind 2 and skips OK. addressAccepted would let
// kind 2 through anyway.
void File1_DblClick(LaunchiconForm& w) {
    work(w).NewLaunchKind = 2;
    showFrameCaption(w, 2);
    registerEntry(w, lines::RegisteredAtOnce);
}

// Her prompt when the address will not do, said as a line of its own for its usual time; the
// window stays open.
void prompt(platform::App& app, const QString& line) {
    stage::sayRow(app, stage::SaidAlone, line, stage::Logged::her());
}

void LaunchOk_Click(LaunchiconForm& w) {
    const int kind = work(w).NewLaunchKind;
    // When the address is rejected, the handler returns and the window stays open. Only the URL
    // box is cleared; the mail box is left as typed.
    if (!addressAccepted(kind, w.Text2->text())) {
        if (kind == 4) {
            prompt(w.app(), lines::HttpMissing);
            w.Text2->clear();
        } else {
            prompt(w.app(), lines::MailAddressMissing);
        }
        return;
    }
    registerEntry(w, lines::registeredCaption(kind));
}

} // namespace

// Kinds other than 3 and 4 always pass; for example, kind 1 or 2 returns true whatever the
// address.
bool addressAccepted(int kind, const QString& address) {
    if (kind == 3) return !address.isEmpty();
    if (kind == 4) return startsAsWebAddress(address);
    return true;
}

// Every lambda captures the window by reference. The Qt connections use the window's own controls
// as their context, so they end when those controls are destroyed.
void wireLaunchicon(LaunchiconForm& w) {
    w.Form_Load = [&w] { Form_Load(w); };
    QObject::connect(w.Option1, &QRadioButton::clicked, w.Option1, [&w] { Option1_Click(w); });
    QObject::connect(w.Option2, &QRadioButton::clicked, w.Option2, [&w] { addressKind(w, 3); });
    QObject::connect(w.Option3, &QRadioButton::clicked, w.Option3, [&w] { addressKind(w, 4); });
    w.Picker->Drive1_Change = [&w] { Drive1_Change(w); };
    w.Picker->Dir1_Change = [&w] { Dir1_Change(w); };
    w.Picker->File1_Click = [&w] { File1_Click(w); };
    w.Picker->File1_DblClick = [&w] { File1_DblClick(w); };
    QObject::connect(w.LaunchOk, &QPushButton::clicked, w.LaunchOk, [&w] { LaunchOk_Click(w); });
    QObject::connect(w.LaunchClose, &QPushButton::clicked, w.LaunchClose, [&w] { w.app().unload<LaunchiconForm>(); });
}

void showLaunchicon(platform::App& app) {
    // Whether the window was open is read before form<>() is asked for it. A window opened now
    // only gets the current kind's caption, while one that was already open is retargeted.
    const bool open = app.loaded<LaunchiconForm>();
    LaunchiconForm& w = app.form<LaunchiconForm>();
    if (open)
        retargetLaunchicon(app);
    else
        showFrameCaption(w, launcherWork(app).NewLaunchKind);
    w.Show();
}

void retargetLaunchicon(platform::App& app) {
    // Does nothing when the window is not loaded, so the bar may call it on any button click or
    // page turn.
    if (!app.loaded<LaunchiconForm>()) return;
    LaunchiconForm& w = app.form<LaunchiconForm>();
    showFrameCaption(w, launcherWork(app).NewLaunchKind);
}

void unloadLaunchicon(platform::App& app) {
    if (app.loaded<LaunchiconForm>()) app.unload<LaunchiconForm>();
}

} // namespace launcher

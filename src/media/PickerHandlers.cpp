/*
 * Gives the hub's three pickers their behaviour; each wire function, run as its window is made,
 * fills the load hook and connects the buttons. A click in the file list, or on a test button,
 * hears or shows the label's file at once. OK checks, in this order, that a file is chosen, that
 * the hub has an entry of the group selected, and that the file plays or loads. It then stores the
 * file under that selection, shows it in the hub's box, saves the list and unloads the picker.
 */
#include "media/PickerHandlers.h"

#include "core/KoeData.h"
#include "core/Settings.h"
#include "forms/KoeForm.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"
#include "media/MediaTexts.h"
#include "media/PickerForms.h"
#include "media/Registration.h"
#include "platform/App.h"
#include "platform/Pictures.h"
#include "platform/ProgramPaths.h"

namespace media {
namespace {

using Hub = KoeSentakuForm;

void moveToHub(forms::ToolForm& picker) {
    platform::App& app = picker.app();
    const Hub& hub = app.form<Hub>();
    // The hub's position is in twips; e.g. Left 1500 at 15 twips a pixel puts the picker at x 100.
    picker.widget()->move(hub.Left() / app.screen().twipsPerPixelX, hub.Top() / app.screen().twipsPerPixelY);
}

// The picker's label as the file chosen; empty when none is, the label then saying so.
QString chosenFile(QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || text == texts::NoFileChosen) {
        label->setText(texts::NoFileChosen);
        return {};
    }
    return text;
}

// The hub's selection of a group, 0 when the hub is gone; asking never makes the hub.
template <class F> int selection(platform::App& app, F count) { return app.loaded<Hub>() ? count(app.form<Hub>()) : 0; }

// ---- the voice picker ----

void auditionLabel(forms::KoeForm& w) {
    w.NowKoeWav = w.Label1->text();
    platform::SoundPlayer& player = *w.MMControl2[0];
    // Closing first stops a sound still playing instead of overlapping it.
    sendCommand(player, "close");
    if (w.NowKoeWav.isEmpty())
        w.Label1->setText(texts::NoFileChosen);
    else
        audition(w.app(), player, w.NowKoeWav);
}

void KoeOk_Click(forms::KoeForm& w) {
    platform::App& app = w.app();
    w.NowKoeWav = w.Label1->text();
    const QString file = chosenFile(w.Label1);
    if (file.isEmpty()) return;
    // 1..24 are the voice numbers of VoiceButtons; 0, which a hub that is gone also gives, brings
    // the notice.
    const int k = selection(app, [](Hub& hub) { return int(hub.KoeCount); });
    if (k < 1 || k > 24) {
        sayNotice(app, texts::PickVoiceFirst);
        return;
    }
    // The file is tested by its resolved path but stored as the label shows it, so a relative path
    // stays relative in the list.
    if (!platform::isPlayableSound(platform::resolvePath(app.programFolder(), file))) {
        sayNotice(app, texts::CannotPlay);
        return;
    }
    core::koeData(app).setPath(k, file);
    Hub& hub = app.form<Hub>();
    hub.Text2->setText(texts::FileNamePrefix + file);
    // saveInto replaces the path just shown only when writing failed; the picker unloads either
    // way.
    saveInto(hub.Text2, saveVoices(app));
    app.unload<forms::KoeForm>();
}

// ---- the picture picker ----

void previewLabel(GazouForm& w) {
    w.NowYobidasiBmp = w.Label1->text();
    if (w.NowYobidasiBmp.isEmpty()) {
        w.Label1->setText(texts::NoFileChosen);
        return;
    }
    const QPixmap shown = platform::loadPicture(platform::resolvePath(w.app().programFolder(), w.NowYobidasiBmp));
    // A picture that cannot be loaded leaves the previous preview in place.
    if (!shown.isNull()) w.showPreview(shown);
}

void GazouOK_Click(GazouForm& w) {
    platform::App& app = w.app();
    w.NowYobidasiBmp = w.Label1->text();
    const QString file = chosenFile(w.Label1);
    if (file.isEmpty()) return;
    const int n = selection(app, [](Hub& hub) { return int(hub.gazouCount); });
    if (n < 1 || n > MediaLists::PictureSlots) {
        sayNotice(app, texts::PickBandFirst);
        return;
    }
    if (platform::loadPicture(platform::resolvePath(app.programFolder(), file)).isNull()) {
        sayNotice(app, texts::CannotShow);
        return;
    }
    pictureFile(app, n) = file;
    Hub& hub = app.form<Hub>();
    hub.Text3->setText(texts::FileNamePrefix + file);
    saveInto(hub.Text3, savePictures(app));
    app.unload<GazouForm>();
}

// ---- the music picker ----

void musicClick(MusicForm& w) {
    platform::App& app = w.app();
    QString& now = app.state<MusicPicking>().NowMusicFile;
    now = w.Label1->text();
    // Unlike selection, this reaches the hub through form, which builds it when it is gone; the
    // audition plays on the start-up theme's player.
    Hub& hub = app.form<Hub>();
    sendCommand(*hub.MMControl1, "close");
    if (now.isEmpty())
        w.Label1->setText(texts::NoFileChosen);
    else
        audition(app, *hub.MMControl1, now);
}

void MusicOk_Click(MusicForm& w) {
    platform::App& app = w.app();
    app.state<MusicPicking>().NowMusicFile = w.Label1->text();
    const QString file = chosenFile(w.Label1);
    if (file.isEmpty()) return;
    const int m = selection(app, [](Hub& hub) { return int(hub.MusicCount); });
    if (m < 1 || m > MediaLists::Themes) {
        sayNotice(app, texts::PickThemeFirst);
        return;
    }
    if (!platform::isPlayableSound(platform::resolvePath(app.programFolder(), file))) {
        sayNotice(app, texts::CannotPlay);
        return;
    }
    themeFile(app, m) = file;
    Hub& hub = app.form<Hub>();
    hub.Text4->setText(texts::FileNamePrefix + file);
    saveInto(hub.Text4, saveMusic(app));
    // Stopping and closing all three players ends the audition on MMControl1 with the picker.
    sendThemes(hub, "stop");
    sendThemes(hub, "close");
    app.unload<MusicForm>();
}

} // namespace

void wireKoe(forms::KoeForm& w) {
    // Clearing the label means a picker made again starts with no file chosen.
    w.Form_Load = [&w] {
        moveToHub(w);
        w.Label1->clear();
        w.Picker->setPattern(texts::VoicePattern);
    };
    // Only the voice picker unloads itself when it loses focus.
    w.Form_LostFocus = [&w] { w.app().unload<forms::KoeForm>(); };
    w.Picker->File1_Click = [&w] { auditionLabel(w); };
    connectClick(w.KoeTest, w, auditionLabel);
    connectClick(w.KoeOk, w, KoeOk_Click);
    // Unloading from a handler of the same window is allowed: App keeps the object until control
    // is back in the event loop, so the captured w stays valid while the handler returns.
    QObject::connect(w.KoeCancel, &QPushButton::clicked, w.KoeCancel, [&w] { w.app().unload<forms::KoeForm>(); });
}

void wireGazou(GazouForm& w) {
    w.Form_Load = [&w] {
        moveToHub(w);
        w.Label1->clear();
        w.Picker->setPattern(texts::PicturePattern);
    };
    w.Picker->File1_Click = [&w] { previewLabel(w); };
    connectClick(w.GazouTest, w, previewLabel);
    connectClick(w.GazouOK, w, GazouOK_Click);
    QObject::connect(w.GazouCancel, &QPushButton::clicked, w.GazouCancel, [&w] { w.app().unload<GazouForm>(); });
}

void wireMusic(MusicForm& w) {
    w.Form_Load = [&w] {
        moveToHub(w);
        w.Label1->clear();
        w.Picker->setPattern(texts::MusicPattern);
    };
    // Every unload, by OK, close or otherwise, closes the three theme players.
    w.Form_Unload = [&w] { sendThemes(w.app().form<Hub>(), "close"); };
    w.Picker->File1_Click = [&w] { musicClick(w); };
    connectClick(w.MusicOk, w, MusicOk_Click);
    QObject::connect(w.MusicCancel, &QPushButton::clicked, w.MusicCancel, [&w] { w.app().unload<MusicForm>(); });
}

} // namespace media

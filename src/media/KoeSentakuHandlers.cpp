/*
 * Attaches the registration hub's handlers. A voice, band or theme button stores its number in
 * KoeCount, gazouCount or MusicCount and shows the registered file. For a voice or theme it also
 * plays that file. Browse and unregister act on that stored number and only print a prompt while
 * it is 0. Unregistering clears the stored path and saves the list. Voices play on the KoeForm's
 * MMControl2 players, indexed 1 to 24. Themes play on the hub's own three players, which are
 * stopped or closed before any switch.
 */
#include "media/KoeSentakuHandlers.h"

#include "core/KoeData.h"
#include "core/Settings.h"
#include "forms/KoeForm.h"
#include "forms/Windows.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"
#include "media/MediaTexts.h"
#include "media/PickerForms.h"
#include "media/Registration.h"
#include "platform/App.h"

namespace media {
namespace {

using Hub = KoeSentakuForm;

platform::SoundPlayer& voicePlayer(platform::App& app, int k) {
    return *app.form<forms::KoeForm>().MMControl2.at(static_cast<size_t>(k));
}

// Both voice actions end here, so no voice player keeps its file across a browse or an unregister.
void closeVoicePlayers(platform::App& app) {
    for (int k = 1; k <= 24; ++k)
        sendCommand(voicePlayer(app, k), "close");
}

void Form_Load(Hub& w) {
    w.KoeCount = 0;
    w.gazouCount = 0;
    w.MusicCount = 0;
    // Only the picture box is reset on load.
    w.Text3->setText(texts::FileNameHeading);
    w.centreOnScreen();
}

void Form_Unload(Hub& w) {
    w.gazouCount = 0;
    w.KoeCount = 0;
    w.MusicCount = 0;
}

void voiceClick(Hub& w, int k) {
    platform::App& app = w.app();
    w.KoeCount = static_cast<qint16>(k);
    w.Text1->setText(QString::fromUtf16(texts::VoiceButtons[static_cast<size_t>(k)].description));
    // With nothing registered, nothing is re-read or played. Otherwise the voice data is read
    // again through the main window and the path is looked up afresh, so the shown file matches
    // what was just read.
    if (core::koeData(app).path(k).isEmpty()) {
        w.Text2->setText(texts::NotRegistered);
        return;
    }
    forms::Velmorine(app).ReadKoeData();
    const QString file = core::koeData(app).path(k);
    w.Text2->setText(texts::FileNamePrefix + file);
    audition(app, voicePlayer(app, k), file);
}

void Command25_Click(Hub& w) {
    platform::App& app = w.app();
    if (w.KoeCount == 0)
        w.Text1->setText(texts::ChooseVoiceToRegister);
    else
        app.form<forms::KoeForm>().Show();
    closeVoicePlayers(app);
}

void KoeKaizyo_Click(Hub& w) {
    platform::App& app = w.app();
    if (w.KoeCount == 0) {
        w.Text1->setText(texts::ChooseVoiceToRelease);
    } else {
        core::koeData(app).setPath(w.KoeCount, {});
        w.Text1->setText(texts::VoiceUnregistered);
        w.Text2->setText(texts::FileNamePrefix);
        saveInto(w.Text2, saveVoices(app));
    }
    closeVoicePlayers(app);
}

void bandClick(Hub& w, int n) {
    platform::App& app = w.app();
    w.gazouCount = static_cast<qint16>(n);
    // Picture bands are only shown, never played. An empty slot shows the default-picture text.
    if (pictureFile(app, n).isEmpty()) {
        w.Text3->setText(texts::DefaultPicture);
        return;
    }
    ReadGazouData(app);
    w.Text3->setText(texts::FileNamePrefix + pictureFile(app, n));
}

void Command34_Click(Hub& w) {
    if (w.gazouCount == 0)
        w.Text3->setText(texts::ChooseBandToRegister);
    else
        w.app().form<GazouForm>().Show();
}

void Command35_Click(Hub& w) {
    platform::App& app = w.app();
    if (w.gazouCount == 0) {
        w.Text3->setText(texts::ChooseBandToRelease);
        return;
    }
    pictureFile(app, w.gazouCount).clear();
    w.Text3->setText(texts::Unregistered);
    saveInto(w.Text3, savePictures(app));
}

void themeClick(Hub& w, int m) {
    platform::App& app = w.app();
    w.MusicCount = static_cast<qint16>(m);
    // Every theme stops first, so only the newly chosen one can be heard.
    sendThemes(w, "stop");
    if (themeFile(app, m).isEmpty()) {
        w.Text4->setText(texts::NotRegistered);
        return;
    }
    ReadMusicData(app);
    w.Text4->setText(texts::FileNamePrefix + themeFile(app, m));
    // Entry 0 is null and never reached, because the wiring only passes 1 to 3. Theme 1 plays on
    // MMControl1, 2 on MMControl2 and 3 on MMControl3.
    platform::SoundPlayer* players[] = {nullptr, w.MMControl1.get(), w.MMControl2.get(), w.MMControl3.get()};
    audition(app, *players[m], themeFile(app, m));
}

void Command36_Click(Hub& w) {
    // The theme players are closed before the picker opens, even when only the prompt is shown.
    sendThemes(w, "close");
    if (w.MusicCount == 0)
        w.Text4->setText(texts::ChooseThemeToRegister);
    else
        w.app().form<MusicForm>().Show();
}

void Command37_Click(Hub& w) {
    platform::App& app = w.app();
    sendThemes(w, "stop");
    if (w.MusicCount == 0) {
        w.Text4->setText(texts::ChooseThemeToRelease);
        return;
    }
    themeFile(app, w.MusicCount).clear();
    w.Text4->setText(texts::Unregistered);
    saveInto(w.Text4, saveMusic(app));
}

void KoeCancel_Click(Hub& w) {
    w.KoeCount = 0;
    w.gazouCount = 0;
    sayNotice(w.app(), texts::HubClosed);
    // The notice is given before the hub is unloaded.
    w.app().unload<Hub>();
}

} // namespace

// Each button's number is captured by value, so every lambda keeps its own k, n or m. The
// connections use the hub's widget as context, so they end with it.
void wireKoeSentaku(KoeSentakuForm& w) {
    w.Form_Load = [&w] { Form_Load(w); };
    w.Form_Unload = [&w] { Form_Unload(w); };
    for (int k = 1; k <= 24; ++k)
        QObject::connect(w.VoiceButton[static_cast<size_t>(k)], &QPushButton::clicked, w.widget(),
                         [&w, k] { voiceClick(w, k); });
    for (int n = 1; n <= 8; ++n)
        QObject::connect(w.BandButton[static_cast<size_t>(n)], &QPushButton::clicked, w.widget(),
                         [&w, n] { bandClick(w, n); });
    for (int m = 1; m <= 3; ++m)
        QObject::connect(w.ThemeButton[static_cast<size_t>(m)], &QPushButton::clicked, w.widget(),
                         [&w, m] { themeClick(w, m); });
    connectClick(w.Command25, w, Command25_Click);
    connectClick(w.KoeKaizyo, w, KoeKaizyo_Click);
    connectClick(w.Command34, w, Command34_Click);
    connectClick(w.Command35, w, Command35_Click);
    connectClick(w.Command36, w, Command36_Click);
    connectClick(w.Command37, w, Command37_Click);
    connectClick(w.KoeCancel, w, KoeCancel_Click);
}

} // namespace media

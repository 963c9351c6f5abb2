#include "media/Registration.h"

#include "core/KoeData.h"
#include "core/Settings.h"
#include "forms/KoeForm.h"
#include "forms/Windows.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"
#include "media/MediaTexts.h"
#include "media/PickerForms.h"
#include "platform/App.h"
#include "platform/Pictures.h"
#include "platform/ProgramPaths.h"
#include "stage/Say.h"

namespace media {
namespace {

using Hub = KoeSentakuForm;

void say(platform::App& app, const stage::ReplyRow& notice) { stage::sayRow(app, notice, stage::Logged::her()); }

void send(platform::SoundPlayer& player, const char* command) { player.command(QString::fromLatin1(command)); }

void sendThemes(Hub& hub, const char* command) {
    for (auto* player : {hub.MMControl1.get(), hub.MMControl2.get(), hub.MMControl3.get()})
        send(*player, command);
}

// The hub's players sound a file whatever the sound switch and the tray say: the user asked.
void audition(platform::App& app, platform::SoundPlayer& player, const QString& file) {
    platform::playFromStart(player, app.programFolder(), file);
}

platform::SoundPlayer& voicePlayer(platform::App& app, int k) {
    return *app.form<forms::KoeForm>().MMControl2.at(static_cast<size_t>(k));
}

void closeVoicePlayers(platform::App& app) {
    for (int k = 1; k <= 24; ++k)
        send(voicePlayer(app, k), "close");
}

// Each save is read back at once, so what the lists hold is what their files hold; a save that
// fails keeps the new value in memory, unread over, and the box tells why.
bool saveVoices(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    if (!v.WriteKoeData()) return false;
    v.ReadKoeData();
    return true;
}

bool savePictures(platform::App& app) {
    if (!WriteGazouData(app)) return false;
    ReadGazouData(app);
    return true;
}

bool saveMusic(platform::App& app) {
    if (!WriteMusicData(app)) return false;
    ReadMusicData(app);
    return true;
}

void saveInto(QLineEdit* box, bool saved) {
    if (!saved) box->setText(texts::NotSaved);
}

QString& picture(platform::App& app, int n) { return mediaLists(app).YobidasiGazou[static_cast<size_t>(n)]; }
QString& theme(platform::App& app, int m) { return mediaLists(app).MusicFile[static_cast<size_t>(m)]; }

void moveToHub(forms::ToolForm& picker) {
    platform::App& app = picker.app();
    const Hub& hub = app.form<Hub>();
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

// ---- the hub ----

void Form_Load(Hub& w) {
    w.KoeCount = 0;
    w.gazouCount = 0;
    w.MusicCount = 0;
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
    if (picture(app, n).isEmpty()) {
        w.Text3->setText(texts::DefaultPicture);
        return;
    }
    ReadGazouData(app);
    w.Text3->setText(texts::FileNamePrefix + picture(app, n));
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
    picture(app, w.gazouCount).clear();
    w.Text3->setText(texts::Unregistered);
    saveInto(w.Text3, savePictures(app));
}

void themeClick(Hub& w, int m) {
    platform::App& app = w.app();
    w.MusicCount = static_cast<qint16>(m);
    sendThemes(w, "stop");
    if (theme(app, m).isEmpty()) {
        w.Text4->setText(texts::NotRegistered);
        return;
    }
    ReadMusicData(app);
    w.Text4->setText(texts::FileNamePrefix + theme(app, m));
    platform::SoundPlayer* players[] = {nullptr, w.MMControl1.get(), w.MMControl2.get(), w.MMControl3.get()};
    audition(app, *players[m], theme(app, m));
}

void Command36_Click(Hub& w) {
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
    theme(app, w.MusicCount).clear();
    w.Text4->setText(texts::Unregistered);
    saveInto(w.Text4, saveMusic(app));
}

void KoeCancel_Click(Hub& w) {
    w.KoeCount = 0;
    w.gazouCount = 0;
    say(w.app(), texts::HubClosed);
    w.app().unload<Hub>();
}

// ---- the voice picker ----

void auditionLabel(forms::KoeForm& w) {
    w.NowKoeWav = w.Label1->text();
    platform::SoundPlayer& player = *w.MMControl2[0];
    send(player, "close");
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
    const int k = selection(app, [](Hub& hub) { return int(hub.KoeCount); });
    if (k < 1 || k > 24) {
        say(app, texts::PickVoiceFirst);
        return;
    }
    if (!platform::isPlayableSound(platform::resolvePath(app.programFolder(), file))) {
        say(app, texts::CannotPlay);
        return;
    }
    core::koeData(app).setPath(k, file);
    Hub& hub = app.form<Hub>();
    hub.Text2->setText(texts::FileNamePrefix + file);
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
    if (!shown.isNull()) w.showPreview(shown);
}

void GazouOK_Click(GazouForm& w) {
    platform::App& app = w.app();
    w.NowYobidasiBmp = w.Label1->text();
    const QString file = chosenFile(w.Label1);
    if (file.isEmpty()) return;
    const int n = selection(app, [](Hub& hub) { return int(hub.gazouCount); });
    if (n < 1 || n > MediaLists::PictureSlots) {
        say(app, texts::PickBandFirst);
        return;
    }
    if (platform::loadPicture(platform::resolvePath(app.programFolder(), file)).isNull()) {
        say(app, texts::CannotShow);
        return;
    }
    picture(app, n) = file;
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
    Hub& hub = app.form<Hub>();
    send(*hub.MMControl1, "close");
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
        say(app, texts::PickThemeFirst);
        return;
    }
    if (!platform::isPlayableSound(platform::resolvePath(app.programFolder(), file))) {
        say(app, texts::CannotPlay);
        return;
    }
    theme(app, m) = file;
    Hub& hub = app.form<Hub>();
    hub.Text4->setText(texts::FileNamePrefix + file);
    saveInto(hub.Text4, saveMusic(app));
    sendThemes(hub, "stop");
    sendThemes(hub, "close");
    app.unload<MusicForm>();
}

template <class Form> void connectClick(QPushButton* button, Form& w, void (*handler)(Form&)) {
    QObject::connect(button, &QPushButton::clicked, button, [&w, handler] { handler(w); });
}

} // namespace

void wireKoeSentaku(Hub& w) {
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

void wireKoe(forms::KoeForm& w) {
    w.Form_Load = [&w] {
        moveToHub(w);
        w.Label1->clear();
        w.Picker->setPattern(texts::VoicePattern);
    };
    w.Form_LostFocus = [&w] { w.app().unload<forms::KoeForm>(); };
    w.Picker->File1_Click = [&w] { auditionLabel(w); };
    connectClick(w.KoeTest, w, auditionLabel);
    connectClick(w.KoeOk, w, KoeOk_Click);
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
    w.Form_Unload = [&w] { sendThemes(w.app().form<Hub>(), "close"); };
    w.Picker->File1_Click = [&w] { musicClick(w); };
    connectClick(w.MusicOk, w, MusicOk_Click);
    QObject::connect(w.MusicCancel, &QPushButton::clicked, w.MusicCancel, [&w] { w.app().unload<MusicForm>(); });
}

} // namespace media

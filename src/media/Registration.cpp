/*
 * Helpers that the hub's and the pickers' handlers share: notices, player commands, auditions,
 * saving a list with read-back, and the registered files.
 */
#include "media/Registration.h"

#include "forms/Windows.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"
#include "media/MediaTexts.h"
#include "platform/App.h"
#include "platform/ProgramPaths.h"
#include "stage/Say.h"

#include <QLineEdit>

namespace media {

void sayNotice(platform::App& app, const stage::ReplyRow& notice) { stage::sayRow(app, notice, stage::Logged::her()); }

void sendCommand(platform::SoundPlayer& player, const char* command) { player.command(QString::fromLatin1(command)); }

void sendThemes(KoeSentakuForm& hub, const char* command) {
    for (auto* player : {hub.MMControl1.get(), hub.MMControl2.get(), hub.MMControl3.get()})
        sendCommand(*player, command);
}

void audition(platform::App& app, platform::SoundPlayer& player, const QString& file) {
    platform::playFromStart(player, app.programFolder(), file);
}

bool saveVoices(platform::App& app) {
    forms::VelmorineForm& v = forms::Velmorine(app);
    // The list is read back only after a successful write; on failure the memory keeps the new
    // value.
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
    // After a successful save the box stays as the caller set it.
    if (!saved) box->setText(texts::NotSaved);
}

// There is no range check: callers keep n within 1..8 and m within 1..3.
QString& pictureFile(platform::App& app, int n) { return mediaLists(app).YobidasiGazou[static_cast<size_t>(n)]; }

QString& themeFile(platform::App& app, int m) { return mediaLists(app).MusicFile[static_cast<size_t>(m)]; }

} // namespace media

/*
 * Plays the theme tunes through a pointer to one of the hub's three player members, so one routine
 * serves all three. Each play reaches the hub through form, which builds it when it is absent.
 */
#include "media/ThemeMusic.h"

#include "core/Globals.h"
#include "forms/Windows.h"
#include "media/KoeSentakuForm.h"
#include "media/MediaLists.h"

#include <memory>

namespace media {
namespace {

using Player = std::unique_ptr<platform::SoundPlayer> KoeSentakuForm::*;

void play(platform::App& app, const QString& file, Player player) {
    // Nothing plays for an unregistered theme or while SoundFrag is not 1.
    if (file.isEmpty() || core::globals(app).SoundFrag != 1) return;
    platform::playFromStart(*(app.form<KoeSentakuForm>().*player), app.programFolder(), file);
}

// Entry `theme` of the music list, read afresh, on its player.
void playRegistered(platform::App& app, int theme, Player player) {
    ReadMusicData(app);
    play(app, mediaLists(app).MusicFile[static_cast<size_t>(theme)], player);
}

} // namespace

void PlayYobidasiMusic(platform::App& app) { playRegistered(app, 2, &KoeSentakuForm::MMControl2); }

void PlaySyuuryouMusic(platform::App& app) { playRegistered(app, 3, &KoeSentakuForm::MMControl3); }

void MusicKidousuru_Timer(platform::App& app) {
    // The list is not reread here: the start-up theme comes from it as it stands in memory.
    play(app, mediaLists(app).MusicFile[1], &KoeSentakuForm::MMControl1);
    forms::Talk2(app).MusicKidousuru.setEnabled(false);
}

void MusicYobidasu_Timer(platform::App& app) {
    PlayYobidasiMusic(app);
    forms::Talk2(app).MusicYobidasu.setEnabled(false);
}

// Does the same as sendThemes(hub, "close"), calling the players directly.
void closeThemes(platform::App& app) {
    auto& hub = app.form<KoeSentakuForm>();
    for (auto* player : {hub.MMControl1.get(), hub.MMControl2.get(), hub.MMControl3.get()})
        player->command(QStringLiteral("close"));
}

} // namespace media

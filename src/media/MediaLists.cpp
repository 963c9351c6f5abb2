#include "media/MediaLists.h"

#include "core/AppFolder.h"
#include "core/DataFiles.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SaveNotices.h"
#include "core/TextFile.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "platform/Pictures.h"
#include "platform/ProgramPaths.h"
#include "timekeeping/MiruneYobidasiForm.h"

#include <span>

namespace media {
namespace {

QString listPath(platform::App& app, const char16_t* name) { return core::appFolderPath(app) + QString::fromUtf16(name); }

// Entries 1.. of `list` from the file, one field a line; whatever else a line holds is passed
// over, and kept with the file's bytes in its copy. True when every entry had its line.
bool readList(platform::App& app, const char16_t* name, std::span<QString> list) {
    for (QString& entry : list)
        entry.clear();
    const QString path = listPath(app, name);
    const auto text = core::readDataFile(core::dataFiles(app), path, core::PathListLimit);
    if (!text) return false;
    core::RecordReader reader(*text);
    for (QString& entry : list.subspan(1)) {
        const std::optional<QString> field = reader.text();
        if (!field) {
            // A list cut short: the entries it lost stay in its copy.
            if (!text->isEmpty()) core::dataFileDamaged(core::dataFiles(app), path);
            return false;
        }
        entry = *field;
        reader.skipRestOfLine();
    }
    // Lines past the list's, and fields past a line's first, would be dropped by its next save.
    if (!reader.atEnd() || reader.passedOver()) core::dataFileDamaged(core::dataFiles(app), path);
    return true;
}

bool writeList(platform::App& app, const char16_t* name, std::span<const QString> list) {
    core::RecordWriter writer;
    for (const QString& entry : list.subspan(1))
        writer.text(entry).endRecord();
    const QString path = listPath(app, name);
    return core::saveDataFiles(core::dataFiles(app), {path},
                               [&] { return core::writeTextFileAtomically(path, writer.data()); });
}

const char16_t* const GazouFile = u"Gazou07.vlm";
const char16_t* const MusicFileName = u"Music07.vlm";

// The registered picture, else the one that comes with the program; null when neither loads.
QPixmap bandPicture(platform::App& app, const QString& registered) {
    if (!registered.isEmpty()) {
        const QPixmap own = platform::loadPicture(platform::resolvePath(app.programFolder(), registered));
        if (!own.isNull()) return own;
    }
    return platform::loadPicture(core::appFolderPath(app) + QStringLiteral("epuron.bmp"));
}

} // namespace

MediaLists& mediaLists(platform::App& app) { return app.state<MediaLists>(); }

int pictureSlot(int hour) { return hour / 3 + 1; }

bool ReadGazouData(platform::App& app) { return readList(app, GazouFile, mediaLists(app).YobidasiGazou); }
bool WriteGazouData(platform::App& app) {
    return core::noteSave(app, core::SavedData::Pictures, writeList(app, GazouFile, mediaLists(app).YobidasiGazou));
}
bool ReadMusicData(platform::App& app) { return readList(app, MusicFileName, mediaLists(app).MusicFile); }
bool WriteMusicData(platform::App& app) {
    return core::noteSave(app, core::SavedData::Music, writeList(app, MusicFileName, mediaLists(app).MusicFile));
}

void LoadYobidasiGazou(platform::App& app) {
    ReadGazouData(app);
    const int slot = pictureSlot(app.now().time().hour());
    const QPixmap picture = bandPicture(app, mediaLists(app).YobidasiGazou[static_cast<size_t>(slot)]);
    auto& window = app.form<timekeeping::MiruneYobidasiForm>();
    window.setPicture(picture);
    window.Show();
}

void CheckKidouMusic(platform::App& app) {
    ReadMusicData(app);
    if (!mediaLists(app).MusicFile[1].isEmpty()) forms::Talk2(app).MusicKidousuru.setEnabled(true);
}

} // namespace media

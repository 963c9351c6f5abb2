#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>

class QLineEdit;

namespace platform {
class App;
class SoundPlayer;
} // namespace platform
namespace stage {
struct ReplyRow;
}

namespace media {

class KoeSentakuForm;

// What the handlers of the registration hub and of its pickers share. A picker stores its file
// under the hub's selection at the moment of its OK, saves the list and reads it back; a list
// that cannot be saved keeps the file until she ends, and the hub's file box says so.

// One of her notices about the registration, logged as hers.
void sayNotice(platform::App& app, const stage::ReplyRow& notice);

// A player command by its name; the hub's three theme players at once.
void sendCommand(platform::SoundPlayer& player, const char* command);
void sendThemes(KoeSentakuForm& hub, const char* command);
// The hub's players and the pickers' sound a file whatever the sound switch and the tray say:
// the user asked.
void audition(platform::App& app, platform::SoundPlayer& player, const QString& file);

// Each list saved and read back at once, so that what it holds is what its file holds; false,
// with the new value kept in memory, when the file could not be written. The box then says so.
bool saveVoices(platform::App& app);
bool savePictures(platform::App& app);
bool saveMusic(platform::App& app);
void saveInto(QLineEdit* box, bool saved);

// The registered file of a call-up band (1 .. 8) and of a theme (1 .. 3).
QString& pictureFile(platform::App& app, int n);
QString& themeFile(platform::App& app, int m);

// A button's click given to a handler that takes the window.
template <class Form> void connectClick(QPushButton* button, Form& w, void (*handler)(Form&)) {
    QObject::connect(button, &QPushButton::clicked, button, [&w, handler] { handler(w); });
}

} // namespace media

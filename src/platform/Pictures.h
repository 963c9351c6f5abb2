#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// A picture is a QPixmap: implicitly shared, so every control showing the same picture shares
// one copy, as the program's pictures always were shown by reference. Both need a
// QGuiApplication.

// BMP, GIF, JPEG or PNG, told apart by content rather than by name, so a picture saved under
// the wrong extension still loads. A null pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString& path);

// Written in the format the extension names, BMP when it names none Qt can write; through a
// temporary file, so a failed save leaves any earlier picture whole. False on failure.
bool savePicture(const QPixmap& picture, const QString& path);

} // namespace platform

#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// A picture is a QPixmap: implicitly shared, so every control showing the same picture shares
// one copy, as the program's pictures always were shown by reference. Both need a
// QGuiApplication.

// The most a picture file is read: a BMP of 8000 by 8000 pixels in 32 bits.
constexpr qint64 PictureLimit = qint64(256) << 20;

// BMP, GIF, JPEG or PNG, told apart by content rather than by name, so a picture saved under
// the wrong extension still loads. A null pixmap when the file is missing or unreadable, is not
// a regular file or is larger than PictureLimit.
QPixmap loadPicture(const QString& path);

// Written in the format the extension names, BMP when it names none Qt can write; through the
// one checked write (DataFile), so a failed save leaves any earlier picture whole. False on
// failure.
bool savePicture(const QPixmap& picture, const QString& path);

} // namespace platform

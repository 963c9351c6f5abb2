#pragma once

#include <QByteArray>

namespace assetgen {

// The time-signal chime: a soft three-note door chime, as a complete
// 16-bit mono PCM WAV file.
QByteArray chimeWav();

} // namespace assetgen

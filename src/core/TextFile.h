#pragma once

#include "core/FileLimits.h"
#include "platform/DataFile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace core {

// Files are written in UTF-8 so that no character a user types is ever lost. Older installations
// left their files in CP932 (the Japanese Windows code page), so every reader takes each line that
// is not valid UTF-8 as CP932; a file may even mix the two after a hand edit or an append.

// What a text file held that is no text: a file of ours never has either, so a file that does
// was damaged, or is not what its name says.
struct TextFlaws {
    bool nulBytes = false;    // a NUL byte where text belongs
    bool undecodable = false; // bytes that are neither UTF-8 nor CP932
    bool any() const { return nulBytes || undecodable; }
};

// The bytes of a file as text: a leading UTF-8 byte order mark is dropped, each line is decoded
// as UTF-8 when it is valid UTF-8 and as CP932 otherwise. Line ends are kept as they are. What
// is no text is told in `flaws`, when given: a NUL byte is left out (a text written back from
// this one then reads whole), an undefined byte decoded as U+FFFD.
QString decodeFileText(const QByteArray& bytes, TextFlaws* flaws = nullptr);

// Every reader goes through platform::FileReader: a regular file only, at most `limit` bytes
// (see FileLimits.h); `status`, when given, says why a file gave nothing.

// The whole file as text; nullopt when it cannot be read.
std::optional<QString> readTextFile(const QString& path, qint64 limit = DataFileLimit,
                                    platform::ReadStatus* status = nullptr, TextFlaws* flaws = nullptr);
// The whole file as text, handed on a piece at a time, each piece whole lines decoded as
// decodeFileText decodes them: for a large file that is read into a structure of its own, so
// that neither its bytes nor its text are ever held whole. false when it cannot be read (the
// pieces handed on so far are then all there is).
bool readTextFileInPieces(const QString& path, const std::function<void(QStringView)>& piece,
                          qsizetype pieceBytes = 1 << 20, qint64 limit = DataFileLimit,
                          platform::ReadStatus* status = nullptr, TextFlaws* flaws = nullptr);
// Replaces the file as a whole through the one checked write (platform::FileWriter), so that a
// crash or a full disk never leaves half a file; false when it could not be written (the old
// file stays, and so does anything that is not a regular file in its place).
bool writeTextFileAtomically(const QString& path, const QString& text);
// The same for a text given in pieces: `produce` hands each piece to the writer it is given, so
// that a text of megabytes need not be built whole before it is written.
using TextPieces = std::function<void(const std::function<void(QStringView)>& write)>;
bool writeTextFileAtomically(const QString& path, const TextPieces& produce);
// The same for bytes as they are.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// The first copy's name beside the file ("<path>.bad").
QString badCopyPath(const QString& path);
// Where a data file that could not be read whole is kept as it was before anything replaces
// it: the first of "<path>.bad", "<path>.bad.2", "<path>.bad.3" ... that nothing stands at, so
// an earlier copy is never written over. An earlier copy that `serves` takes is given instead.
QString freeBadCopyPath(const QString& path, const std::function<bool(const QString& copy)>& serves = {});
// The copy that keeps bytes of the file before anything replaces or cuts them: an earlier copy
// that `holds` takes serves again, else `make` makes the first free one. Empty when none could
// be made: nothing may then be replaced or cut.
QString keepInCopy(const QString& path, const std::function<bool(const QString& copy)>& holds,
                   const std::function<bool(const QString& copy)>& make);
// The same for bytes cut from the file: an earlier copy serves only when it holds exactly them.
QString keepBytesInCopy(const QString& path, QByteArrayView bytes);
// Appends to the file, creating it when needed; for the logs and dictionaries that grow. false
// when it could not: the file is cut back to what it held, and the caller keeps the text to
// append again next time.
bool appendText(const QString& path, const QString& text);
// A file that is only ever appended to, line by line, whose last line a kill cut inside its
// write: it is cut back to its last whole line, the torn tail kept first in a copy of its own
// (keepBytesInCopy), never added to an earlier one. A file whose one line has no end at all is
// all tail. The copy, or empty when nothing was cut.
QString cutTornTail(const QString& path, qint64 limit, platform::ReadStatus* status = nullptr);

} // namespace core

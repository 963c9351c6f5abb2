/*
 * Reads and writes the 24-voice list as one record. W1 to W23 are Values reached through a table
 * of member pointers, and W24 is plain text after them. path and setPath turn a voice number into
 * its field. The parse and format functions walk the table in file order. The read and write
 * functions add the folder path, the PathListLimit cap and an atomic replace.
 */
#include "core/KoeData.h"

#include "core/AppFolder.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"

#include <array>

namespace core {
namespace {

// W1 to W23, in file order; W24 follows them.
constexpr std::array<Value KoeData::*, 23> numberedVoices{
    &KoeData::W1,  &KoeData::W2,  &KoeData::W3,  &KoeData::W4,  &KoeData::W5,  &KoeData::W6,
    &KoeData::W7,  &KoeData::W8,  &KoeData::W9,  &KoeData::W10, &KoeData::W11, &KoeData::W12,
    &KoeData::W13, &KoeData::W14, &KoeData::W15, &KoeData::W16, &KoeData::W17, &KoeData::W18,
    &KoeData::W19, &KoeData::W20, &KoeData::W21, &KoeData::W22, &KoeData::W23};

} // namespace

QString KoeData::path(int voice) const {
    // Voice 24 is checked before the range because the table holds only 23 entries.
    if (voice == VoiceCount) return W24;
    if (voice < 1 || voice > VoiceCount) return {};
    // Voice 3 is numberedVoices[2], that is W3.
    return (this->*numberedVoices[voice - 1]).toString();
}

void KoeData::setPath(int voice, const QString& file) {
    if (voice == VoiceCount)
        W24 = file;
    else if (voice >= 1 && voice < VoiceCount)
        this->*numberedVoices[voice - 1] = Value(file);
}

bool parseKoeData(const QString& fileText, KoeData& data, bool* more) {
    RecordReader reader(fileText);
    for (auto voice : numberedVoices) {
        // A missing field returns false at once. The fields read before it keep their new values,
        // and the later ones keep what they held.
        if (!reader.read(data.*voice)) return false;
    }
    const bool whole = reader.read(data.W24);
    // more is set when text remains after W24.
    if (more) *more = !reader.atEnd();
    // A record counts as whole only if every field was read and nothing holding content was
    // skipped over.
    return whole && !reader.passedOver();
}

QString formatKoeData(const KoeData& data) {
    RecordWriter writer;
    for (auto voice : numberedVoices)
        writer.value(data.*voice);
    return writer.text(data.W24).endRecord().data();
}

QString koeDataPath(const QString& folder) { return withTrailingSeparator(folder) + QStringLiteral("Koe07.vlm"); }

bool readKoeData(const QString& folder, KoeData& data, DataFiles& files) {
    const QString path = koeDataPath(folder);
    const auto text = readDataFile(files, path, PathListLimit);
    if (!text) return false;
    bool more = false;
    const bool whole = parseKoeData(*text, data, &more);
    // A text that parsed badly or ran on is reported as damaged, but only when it is non-empty; an
    // empty file still returns false.
    if ((!whole || more) && !text->isEmpty()) dataFileDamaged(files, path);
    return whole;
}

bool readKoeData(const QString& folder, KoeData& data) {
    // A DataFiles of its own, dropped when this returns.
    DataFiles once;
    return readKoeData(folder, data, once);
}

bool writeKoeData(const QString& folder, const KoeData& data) {
    return writeTextFileAtomically(koeDataPath(folder), formatKoeData(data));
}

} // namespace core

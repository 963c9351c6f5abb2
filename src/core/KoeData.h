#pragma once

#include "core/DataFiles.h"

#include "core/Value.h"

#include <QString>

namespace core {

// The voice list of "Koe07.vlm": the path of the WAV file registered for each of the 24 voices.
// A voice without a file holds the empty value or an empty text.
struct KoeData {
    static constexpr int VoiceCount = 24;

    Value W1, W2, W3, W4, W5, W6, W7, W8, W9, W10, W11, W12;
    Value W13, W14, W15, W16, W17, W18, W19, W20, W21, W22, W23;
    QString W24;

    // The path of voice 1..24 as text; "" for a voice without a file or a number out of range.
    QString path(int voice) const;
    // Registers the file for voice 1..24; a number out of range changes nothing.
    void setPath(int voice, const QString& file);

    bool operator==(const KoeData&) const = default;
};

// Reads "Koe07.vlm" from the folder; the same rules as readUserData.
bool readKoeData(const QString& folder, KoeData& data, DataFiles& files);
bool readKoeData(const QString& folder, KoeData& data);
QString koeDataPath(const QString& folder);
// Replaces "Koe07.vlm" in the folder with the 24 fields as one record; false when it could not.
bool writeKoeData(const QString& folder, const KoeData& data);

// `more` as parseUserData has it.
bool parseKoeData(const QString& fileText, KoeData& data, bool* more = nullptr);
QString formatKoeData(const KoeData& data);

} // namespace core

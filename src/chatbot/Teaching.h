#pragma once

#include "chatbot/Dictionary.h"
#include "core/DataFiles.h"

#include <QString>

namespace chatbot {

// The dictionary files that teaching and conversation files add to, apart from any window.

// A box's text as one value of a record: a line break pasted into it would end the line and
// split the record, so each becomes a space.
QString recordValue(const QString& text);

// Appends one taught entry to "Dic.vlm" and then to "DicUser.vld" in the folder (with its
// trailing '/'), each in one write: both or neither, a kill included (core::appendToBoth; the
// next start finishes a pair a kill left). False when either could not take it, or either was
// left alone this run (`files`); the files then hold what they held.
bool appendTaughtEntry(const QString& folder, const DicEntry& entry, const core::DataFiles& files = {});

// The whole records of a conversation file's text: line 1 exactly "[Dic]", lines 2 to 18
// with their keys in order and a key that is not empty. Anything else is left out and counted.
struct WholeRecords {
    QString text; // the records as the dictionary holds them, CR LF after every line
    int count = 0;
    int skipped = 0; // broken records and stray lines, a run of them counted once
};
WholeRecords wholeRecords(QStringView fileText);

// Merges a conversation file into the dictionary file, whole records only, in UTF-8.
struct MergeResult {
    enum class Status { Merged, Unreadable, WriteFailed } status = Status::Merged;
    int appended = 0;
    int skipped = 0;
};
// A dictionary left alone this run (`files`) takes nothing: WriteFailed.
MergeResult mergeConversationFile(const QString& file, const QString& dicPath, const core::DataFiles& files = {});

} // namespace chatbot

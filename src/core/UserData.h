#pragma once

#include "core/DataFiles.h"

#include "core/Value.h"

#include <QString>

namespace core {

// The settings record of "User07.vlm": her counters, the user's choices and a few of the user's
// answers, in the order of the file's 30 fields. A fresh one holds what the program starts with
// (empty values, empty texts and zeros), which is also what a first start writes.
struct UserData {
    Value UserName;        // the user's name as typed; empty until one is entered
    QString UserAfterName; // the honorific after the name
    Value MemoOpenAtStart; // 1: open the memo pad at start-up
    qint16 MemoPageNo = 0; // the memo page last opened, 0 to 6
    qint16 SkdlAskAtStart = 0;
    qint16 MirunenoKigen = 0; // her mood, -1000 to 1000
    qint16 TunenitemaeFrag = 0;
    // The window's place in twips. Wider than the 16 bits it once had: on a wide or a second
    // screen a place beyond 32767 twips (about 2200 pixels) must not wrap around.
    qint32 GamenLeft = 0;   // the main window's left edge
    qint32 GamenHeight = 0; // the main window's top edge (named for the height)
    qint16 FSize = 0;       // balloon font size in points
    QString FColor;         // balloon text colour as decimal digits
    QString FStyleBold;     // "True" or "False"
    QString FStyleItalic;   // "True" or "False"
    QString FName;          // balloon font name
    Value WeekPlanAnswer;
    Value MoodAnswer;
    Value RoomAnswer;
    Value SnackAnswer;
    // Unused, but carried through every write unchanged.
    Value Reserved19;
    Value Reserved20;
    Value Reserved21;
    Value Reserved22;
    Value Reserved23;
    Value Reserved24;
    qint16 Reserved25 = 0;
    Value ShoutAnswer;
    QString HealthAnswer;
    qint16 ChimeFrag = 0; // 1: the hourly time signal is on
    qint32 TotalExperience = 0;
    qint16 KidouCount = 0; // the number of starts

    bool operator==(const UserData&) const = default;
};

// Reads "User07.vlm" from the folder, field by field in order, and gives true when every field
// was read. A field that does not fit its variable (a text in a number, a number out of range)
// takes its default and the reading goes on with the next; the fields a short record does not
// reach, and all of them when there is no file, keep what they held. The file is read by the
// rule of the data files (DataFiles.h): one that did not read whole is kept in a ".bad" copy
// first, one that cannot be read is left alone and recorded in `files` so that no save goes
// over it.
bool readUserData(const QString& folder, UserData& data, DataFiles& files);
// The same, with a record of its own (for a look at the file outside a run).
bool readUserData(const QString& folder, UserData& data);
// The settings file in the folder.
QString userDataPath(const QString& folder);
// Replaces "User07.vlm" in the folder with all 30 fields as one record; false when the file
// could not be written (the data stays as it is in memory).
bool writeUserData(const QString& folder, const UserData& data);

// The same on the file's text, as readUserData and writeUserData use it.
// A text moved in is taken apart in place: a name of megabytes is not copied.
// `more`, when given, tells whether the text held more than the record (fields past the 30th,
// other lines): a save would not keep it.
bool parseUserData(QString fileText, UserData& data, bool* more = nullptr);
QString formatUserData(const UserData& data);

} // namespace core

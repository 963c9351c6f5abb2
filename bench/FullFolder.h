#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace bench {

// The program folder of a user who has kept her for a year: a large taught dictionary, a
// full week, fifty launcher entries with their icons, seven long memo pages, registered
// voices, pictures and themes, a long study list and notebook, the chat window left open and
// today's long log. Every file is written in the format the program's own writers use. The
// benchmarks and bench/full-folder.sh both build their folder with this one generator.
struct FullFolder {
    QString userName;  // as the settings hold it
    QString dayLog;    // today's log file, full path
    QStringList media; // the registered voices, pictures and themes (in media/ beside the data)
    int dictionaryRecords = 0;
    int memoPageBytes = 0;
};

// Writes the folder's files into `folder` (made when missing). `now` is the moment the
// measurements start: no slot of the week lies within three hours of it on any day, so no
// alarm or reminder comes during a measured span.
FullFolder writeFullFolder(const QString& folder, const QDateTime& now);

} // namespace bench

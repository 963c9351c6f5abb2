/*
 * Maps each known data file name to the byte limit its reader applies, and lists those names, with
 * the table below as the single source for both functions.
 */
#include "core/FileLimits.h"

#include <utility>

namespace core {

namespace {

// The order of this table is the order dataFileNames returns.
const std::pair<const char16_t*, qint64> limits[] = {
    {u"User07.vlm", UserDataLimit},      {u"Koe07.vlm", PathListLimit},     {u"Gazou07.vlm", PathListLimit},
    {u"Music07.vlm", PathListLimit},     {u"Appre.vlm", AppreLimit},        {u"sch.vlm", ScheduleTextLimit},
    {u"schtime.vlm", ScheduleTimeLimit}, {u"temporary.vlm", NotebookLimit}, {u"DicTemp.vlm", StudyWordsLimit},
    {u"Dic.vlm", DictionaryLimit},
};

} // namespace

QStringList dataFileNames() {
    QStringList names;
    for (const auto& [name, limit] : limits)
        names << QString::fromUtf16(name);
    return names;
}

qint64 readLimit(const QString& fileName) {
    for (const auto& [name, limit] : limits)
        if (fileName.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0) return limit;
    // Any name not in the table, the day's log included, falls back to DataFileLimit.
    return DataFileLimit;
}

} // namespace core

#include "core/FileLimits.h"

#include <utility>

namespace core {

qint64 readLimit(const QString& fileName) {
    static const std::pair<const char16_t*, qint64> limits[] = {
        {u"User07.vlm", UserDataLimit},       {u"Koe07.vlm", PathListLimit},
        {u"Gazou07.vlm", PathListLimit},      {u"Music07.vlm", PathListLimit},
        {u"Appre.vlm", AppreLimit},           {u"sch.vlm", ScheduleTextLimit},
        {u"schtime.vlm", ScheduleTimeLimit},  {u"temporary.vlm", NotebookLimit},
        {u"DicTemp.vlm", StudyWordsLimit},    {u"Dic.vlm", DictionaryLimit},
    };
    for (const auto& [name, limit] : limits)
        if (fileName.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0) return limit;
    return DataFileLimit;
}

} // namespace core

#include "core/DailyLogName.h"

#include "core/ShownText.h"

namespace core {
namespace {

// Characters that some file system refuses in a name, or that would lead out of the folder.
bool unsafe(QChar c) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return refused.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

} // namespace

QString fileNameSafe(const QString& userName) {
    QString safe = cutText(userName, MaxTextInFileName);
    for (QChar& c : safe)
        if (unsafe(c)) c = u'_';
    safe.replace(QStringLiteral(".."), QStringLiteral("__"));
    return safe;
}

QString dailyLogFileName(const QString& folder, const QString& userName, const QDate& date) {
    return folder + fileNameSafe(userName) + date.toString(QStringLiteral("MMdd")) + QStringLiteral(".txt");
}

} // namespace core

/*
 * Builds the start-up report's rule, a line of 82 dashes, and its header, which joins a 12-hour
 * clock with the Japanese era date.
 */
#include "program/StartupReport.h"

#include "platform/JapaneseDate.h"

namespace program {

QString reportRule() { return QString(82, u'-'); }

QString reportHeader(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    // Noon and midnight give 12, not 0: hour 0 gives 12 and hour 15 gives 3, while AM or PM below
    // is chosen from the 24-hour value.
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString clock = QStringLiteral("%1/%2/%3 %4:%5:%6 %7")
                              .arg(d.year())
                              .arg(two(d.month()), two(d.day()), two(h12), two(t.minute()), two(t.second()))
                              .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    // The era date pads the month to two digits but leaves the day unpadded.
    const QString era = platform::eraYear(d) + two(d.month()) + QStringLiteral("月") + QString::number(d.day()) +
                        QStringLiteral("日(") + platform::weekdayName(d) + u')';
    return QStringLiteral("■Desktop Assistant version1.1  ") + clock + u' ' + era;
}

} // namespace program

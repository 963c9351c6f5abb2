/*
 * Turns her time and date lines' patterns into text. One pass over the pattern replaces each code
 * letter with the time's number or the weekday's name, and copies every other character as it is.
 */
#include "core/ClockPattern.h"

#include "platform/JapaneseDate.h"

namespace core {

// Qt counts Monday as 1 and Sunday as 7.
int clockWeekday(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

QString formatClockPattern(QStringView pattern, const QDateTime& at) {
    static constexpr QStringView Weekday = u"aaaa";
    QString out;
    out.reserve(pattern.size() + 8);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'h')
            out += QString::number(at.time().hour());
        else if (c == u'n')
            out += QString::number(at.time().minute());
        else if (c == u'm')
            out += QString::number(at.date().month());
        else if (c == u'd')
            out += QString::number(at.date().day());
        else if (pattern.mid(i).startsWith(Weekday)) {
            out += platform::weekdayName(at.date());
            // Together with the loop's own ++i, this skips all four letters of "aaaa". A shorter
            // run such as "aa" is not a match and stays as text.
            i += Weekday.size() - 1;
        } else
            out += c;
    }
    return out;
}

} // namespace core

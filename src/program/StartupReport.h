#pragma once

#include <QDateTime>
#include <QString>

namespace program {

// The header line of the start-up report: the date and time, then the Japanese era date,
// as in "■Desktop Assistant version1.1  2002/05/01 03:04:05 PM 平成14年05月1日(水曜日)".
QString reportHeader(const QDateTime& now);
// The rule that frames the report.
QString reportRule();

} // namespace program

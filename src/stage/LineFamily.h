#pragma once

#include "stage/ReplyTurn.h"

#include <QString>

#include <span>
#include <vector>

namespace stage {

// Every line of hers, as rows grouped by what says them, for the lines tool: the reply and timer
// tables item by item, then the rows her handlers pick and say by themselves, each family given
// by the file that holds its lines.
struct LineGroup {
    QString heading;          // the item or timer ("Velmorine.mYaa"), or what the rows answer
    Selector selector;        // how the row is picked
    Counters counters;        // the turn's balloon counters; none for rows said by a handler
    Face faceAfter = Face::None;
    qint16 kindAfter = Unchanged; // a popup kind for every row, after the log
    QString note;                 // what the handler adds to the selector
    std::span<const ReplyRow> rows;
};
struct LineFamily {
    QString title;
    std::vector<LineGroup> groups;
};

// The family whose rows the settings items of several features give: one title, so that the
// lines tool lists them together.
inline const QString SettingsFamilyTitle = QStringLiteral("settings items that speak outside the reply tables");

inline constexpr Selector OneRow{};
inline constexpr Selector StateValue{.pick = Pick::State};
constexpr Selector drawOf(int n) { return {.pick = Pick::Draw, .n = n}; }
constexpr Selector drawOf(std::span<const ReplyRow> rows) { return drawOf(static_cast<int>(rows.size())); }

LineGroup lineGroup(const QString& heading, Selector selector, std::span<const ReplyRow> rows,
                    const QString& note = {});
// Lines said as the chat-bot's replies are (chatBotPlan): shown with their line and kind, their
// face and voice named as the codes a dictionary record would give them, in the note. A "%1"
// in a line is the figure the handler puts in, shown as "n". With a note of its own, the group
// is picked by a state value; otherwise by its one row or a draw over its rows.
LineGroup codedGroup(const QString& heading, std::span<const ReplyRow> rows, const QString& note = {});
// Rows made for the listing alone, kept as long as the program runs.
std::span<const ReplyRow> keepRows(std::vector<ReplyRow> rows);

} // namespace stage

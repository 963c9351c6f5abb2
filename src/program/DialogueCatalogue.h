#pragma once

#include "stage/ReplyTurn.h"
#include "stage/TimerTurn.h"

#include <QString>

#include <span>
#include <vector>

namespace program {

// Every table of her reply turns and of her timer turns, whichever window its menus and
// timers live on; the stage's engine runs them, the program hands them over.
std::span<const stage::ReplyTable> replyTables();
std::span<const stage::TimerTable> timerTables();

// Every line of hers, as rows grouped by what says them, for the lines tool: the reply and timer
// tables item by item, then the rows her handlers pick and say by themselves. The start-up
// greetings and the chat phrases keep shapes of their own and are not here.
struct LineGroup {
    QString heading;          // the item or timer ("Velmorine.mYaa"), or what the rows answer
    stage::Selector selector; // how the row is picked
    stage::Counters counters; // the turn's balloon counters; none for rows said by a handler
    stage::Face faceAfter = stage::Face::None;
    qint16 kindAfter = stage::Unchanged; // a popup kind for every row, after the log
    QString note;                        // what the handler adds to the selector
    std::span<const stage::ReplyRow> rows;
};
struct LineFamily {
    QString title;
    std::vector<LineGroup> groups;
};
const std::vector<LineFamily>& lineFamilies();

} // namespace program

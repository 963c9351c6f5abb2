/*
 * Builds the line groups the lines tool lists. codedGroup rewrites each row's text and keeps both
 * the new strings and the new rows in function-static deques, so the spans and raw pointers it
 * hands out stay valid for the whole run.
 */
#include "stage/LineFamily.h"

#include "stage/ReplyPerforming.h"

#include <QStringList>

#include <deque>

namespace stage {

LineGroup lineGroup(const QString& heading, Selector selector, std::span<const ReplyRow> rows, const QString& note) {
    return {.heading = heading, .selector = selector, .note = note, .rows = rows};
}

std::span<const ReplyRow> keepRows(std::vector<ReplyRow> rows) {
    static std::deque<std::vector<ReplyRow>> kept;
    // A deque never moves its existing elements when one is appended, so spans returned by earlier
    // calls remain valid.
    return kept.emplace_back(std::move(rows));
}

LineGroup codedGroup(const QString& heading, std::span<const ReplyRow> lines, const QString& note) {
    static std::deque<QString> texts;
    std::vector<ReplyRow> shown;
    QStringList codes;
    for (size_t k = 0; k < lines.size(); ++k) {
        const QString& text = texts.emplace_back(QString::fromUtf16(lines[k].line).replace(QStringLiteral("%1"), QStringLiteral("n")));
        // Each row's key is its position, so a draw over n picks keys 0 to n-1. The line points
        // into the string just stored in `texts`, not into the caller's rows.
        shown.push_back({.key = static_cast<int>(k), .line = reinterpret_cast<const char16_t*>(text.utf16()), .kind = lines[k].kind});
        codes << actionCode(lines[k].face) + u' ' + voiceCode(lines[k].voice);
    }
    if (!note.isEmpty()) return lineGroup(heading, StateValue, keepRows(std::move(shown)), note);
    return lineGroup(heading, lines.size() == 1 ? OneRow : drawOf(static_cast<int>(lines.size())),
                     keepRows(std::move(shown)),
                     QStringLiteral("performed as the chat-bot's codes: ") + codes.join(QStringLiteral(", ")));
}

} // namespace stage

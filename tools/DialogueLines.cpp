// Prints every line of her dialogue tables, item by item, with the face, voice and next menu
// of each reply, so her lines can be proofread and compared without the window:
//
//     build/tools/dialogue-lines [NAME [HONORIFIC]] > lines.txt
//
// The user's name and honorific are spliced in as given (by default "たろう" and "君"; pass
// "" "" to read the lines as a first start shows them). A row whose line a hook writes or
// rewrites when the turn runs (the hour's question, today's weekday) is marked so. The time
// signal's lines follow, eleven for each hour.

#include "dialogue/ReplyTables.h"
#include "dialogue/VoicedLine.h"
#include "forms/Voices.h"
#include "mascot/Faces.h"
#include "mascot/PopupKinds.h"
#include "timekeeping/HourLines.h"

#include <QTextStream>

namespace {

const char* ownerName(forms::MenuOwner owner) {
    switch (owner) {
    case forms::MenuOwner::Talk:
        return "Talk";
    case forms::MenuOwner::Talk2:
        return "Talk2";
    case forms::MenuOwner::Velmorine:
        break;
    }
    return "Velmorine";
}

QString nextMenu(qint16 kind) {
    if (kind == dialogue::Unchanged) return QStringLiteral("(menu unchanged)");
    if (kind == mascot::kind::Nothing) return QStringLiteral("-> nothing");
    const mascot::PopupKind* k = mascot::popupKind(kind);
    if (!k) return QStringLiteral("-> kind %1 (no menu!)").arg(kind);
    return QStringLiteral("-> %1.%2").arg(QString::fromLatin1(ownerName(k->owner)), QString::fromUtf16(k->menu));
}

QString selectorText(const dialogue::Selector& s) {
    switch (s.pick) {
    case dialogue::Pick::One:
        return QStringLiteral("one row");
    case dialogue::Pick::Story:
        return QStringLiteral("the running story");
    case dialogue::Pick::State:
        return QStringLiteral("a state value");
    case dialogue::Pick::Draw:
        return QStringLiteral("a draw of %1").arg(s.n);
    case dialogue::Pick::TwoDraws:
        return QStringLiteral("draws of %1 then %2").arg(s.n).arg(s.m);
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("たろう");
    const QString honorific = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("君");
    QTextStream out(stdout);
    for (const dialogue::ReplyTable& table : dialogue::replyTables()) {
        out << "==== " << table.name << " ====\n";
        for (const dialogue::ReplyItem& item : table.items) {
            const dialogue::ReplyTurn& turn = item.turn;
            out << ownerName(item.form) << '.' << QString::fromUtf16(item.item) << "  (" << selectorText(turn.selector);
            if (turn.counters.count >= 0) out << ", " << turn.counters.count << '/' << turn.counters.off;
            if (turn.faceAfterFinish != mascot::Face::None) out << ", then " << mascot::faceName(turn.faceAfterFinish);
            if (turn.kindAfterFinish != dialogue::Unchanged) out << ", then " << nextMenu(turn.kindAfterFinish);
            out << ")\n";
            for (const dialogue::ReplyRow& row : turn.rows) {
                out << "  [";
                if (row.key == dialogue::Otherwise)
                    out << "otherwise";
                else
                    out << row.key;
                if (row.sub >= 0) out << '.' << row.sub;
                out << "] ";
                if (row.line == dialogue::Silent)
                    out << "(says nothing)";
                else
                    out << dialogue::spliceName(QString::fromUtf16(row.line), name + honorific);
                if (row.amend) out << "  (rewritten when said)";
                QStringList shown;
                if (row.face != mascot::Face::None) shown << QString::fromLatin1(mascot::faceName(row.face));
                if (row.voice != forms::Voice::None) shown << QString::fromLatin1(forms::voiceName(row.voice));
                // An item that sets the kind after the log shows it once, beside its name.
                if (row.kind != dialogue::Unchanged || turn.kindAfterFinish == dialogue::Unchanged)
                    shown << nextMenu(row.kind);
                if (row.story != dialogue::Unchanged) shown << QStringLiteral(" story %1").arg(row.story);
                out << "\n      " << (shown.isEmpty() ? QStringLiteral("-") : shown.join(u' ')) << '\n';
            }
        }
        out << '\n';
    }
    out << "==== the hourly time signal ====\n";
    for (int hour = 0; hour < 24; ++hour) {
        out << QString::fromUtf16(timekeeping::hourPhrase(hour)) << '\n';
        int draw = 0;
        for (const char16_t* line : timekeeping::hourLines()[static_cast<size_t>(hour)])
            out << "  [" << draw++ << "] " << QString::fromUtf16(line) << '\n';
    }
    return 0;
}

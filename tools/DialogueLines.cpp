// Prints every line of her dialogue tables (and the chat-bot's phrase groups), item by item, with the face, voice and
// next menu of each reply, so her lines can be proofread and compared without the window:
//
//     build/tools/dialogue-lines [NAME [HONORIFIC]] > lines.txt
//
// The user's name and honorific are spliced in as given (by default "たろう" and "君"; pass
// "" "" to read the lines as a first start shows them). A row whose line a hook writes or
// rewrites when the turn runs (the hour's question, today's weekday) is marked so.

#include "chatbot/ChatCommandLines.h"
#include "chatbot/PhraseTable.h"
#include "dialogue/ReplyTables.h"
#include "dialogue/VoicedLine.h"
#include "forms/Voices.h"
#include "mascot/Faces.h"
#include "mascot/PopupKinds.h"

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

const char* replyName(chatbot::PhraseReply r) {
    switch (r) {
    case chatbot::PhraseReply::Line:
        return "line";
    case chatbot::PhraseReply::Clock:
        return "clock";
    case chatbot::PhraseReply::Random:
        return "one of";
    case chatbot::PhraseReply::Command:
        return "command";
    case chatbot::PhraseReply::Tray:
        return "to the tray";
    case chatbot::PhraseReply::Goodbye:
        return "goodbye";
    }
    return "";
}

// The chat-bot's phrase groups: the sentences, then what she does and says.
void printPhraseGroups(QTextStream& out, const QString& name) {
    out << "==== chat phrases ====\n";
    for (const chatbot::PhraseGroup& g : chatbot::phraseGroups()) {
        QStringList phrases = chatbot::phrasesOf(g);
        for (QString& p : phrases)
            p = u'"' + p + u'"';
        out << phrases.join(QStringLiteral(", ")) << '\n';
        QStringList shown;
        if (g.lead != mascot::Face::None) shown << QString::fromLatin1(mascot::faceName(g.lead));
        shown << QString::fromLatin1(replyName(g.reply));
        if (g.voice != forms::Voice::None) shown << QString::fromLatin1(forms::voiceName(g.voice));
        if (g.yaaCaption) shown << QStringLiteral("mYaa: ") + QString::fromUtf16(g.yaaCaption);
        if (g.lowerMood) shown << QStringLiteral("mood down");
        if (g.faceAfter != mascot::Face::None)
            shown << QStringLiteral("then ") + QString::fromLatin1(mascot::faceName(g.faceAfter));
        out << "      " << shown.join(u' ') << '\n';
        if (*g.line) out << "  " << dialogue::spliceName(QString::fromUtf16(g.line), name) << '\n';
        for (const char16_t* l : g.lines)
            out << "  " << dialogue::spliceName(QString::fromUtf16(l), name) << '\n';
    }
}

// The typed commands' lines, six each, drawn uniformly.
void printChatCommands(QTextStream& out, const QString& name) {
    const std::pair<const char*, chatbot::CommandLines> commands[] = {
        {"ChatOpenMemo", chatbot::memoLines()},          {"ChatOpenSchedule", chatbot::scheduleLines()},
        {"ChatStartLauncher", chatbot::launcherLines()}, {"ChatOpenManual", chatbot::manualLines()},
        {"ChatMailAuthor", chatbot::mailLines()},
    };
    out << "==== chat commands ====\n";
    for (const auto& [command, lines] : commands) {
        out << command << "  (Int(Rnd * 6))\n";
        for (size_t r = 0; r < lines.size(); ++r) {
            out << "  [" << r << "] " << dialogue::spliceName(QString::fromUtf16(lines[r].text), name) << "\n      "
                << (lines[r].voice == forms::Voice::None ? "-" : forms::voiceName(lines[r].voice)) << '\n';
        }
    }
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
    printPhraseGroups(out, name + honorific);
    out << '\n';
    printChatCommands(out, name + honorific);
    return 0;
}

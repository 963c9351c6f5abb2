// Prints every line of hers, family by family, with the face, voice and next menu of each
// row, so her lines can be proofread and compared without the window:
//
//     build/tools/dialogue-lines [NAME [HONORIFIC]] > lines.txt
//
// The user's name and honorific are spliced in as given (by default "たろう" and "君"; pass
// "" "" to read the lines as a first start shows them). A row whose line a hook writes or
// rewrites when the turn runs (the hour's question, today's weekday) is marked so. Every family
// of the program's catalogue (program::lineFamilies: the reply and timer tables, then the rows
// her handlers say by themselves) goes through one loop; the start-up greetings by band and the
// chat phrases keep shapes of their own and follow.
//
// The whole output, with the default name and honorific, is kept in tests/dialogue/lines.txt
// and a test compares it; after a changed line of hers, regenerate it with
//
//     build/tools/dialogue-lines > tests/dialogue/lines.txt

#include "chatbot/PhraseTable.h"
#include "dialogue/main/Greeting.h"
#include "dialogue/main/GreetingTable.h"
#include "forms/Voices.h"
#include "program/DialogueCatalogue.h"
#include "stage/Faces.h"
#include "stage/PopupKinds.h"
#include "stage/ReplyTurn.h"
#include "stage/VoicedLine.h"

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
    if (kind == stage::Unchanged) return QStringLiteral("(menu unchanged)");
    if (kind == stage::kind::Nothing) return QStringLiteral("-> nothing");
    const stage::PopupKind* k = stage::popupKind(kind);
    if (!k) return QStringLiteral("-> kind %1 (no menu!)").arg(kind);
    return QStringLiteral("-> %1.%2").arg(QString::fromLatin1(ownerName(k->owner)), QString::fromUtf16(k->menu));
}

QString selectorText(const stage::Selector& s) {
    switch (s.pick) {
    case stage::Pick::One:
        return QStringLiteral("one row");
    case stage::Pick::Story:
        return QStringLiteral("the running story");
    case stage::Pick::State:
        return QStringLiteral("a state value");
    case stage::Pick::Draw:
        return QStringLiteral("a draw of %1").arg(s.n);
    case stage::Pick::TwoDraws:
        return QStringLiteral("draws of %1 then %2").arg(s.n).arg(s.m);
    }
    return {};
}

// One row: its key, its line, and what it shows with it.
void printRow(QTextStream& out, const stage::ReplyRow& row, qint16 kindAfterFinish, const QString& userName) {
    out << "  [";
    if (row.key == stage::Otherwise)
        out << "otherwise";
    else
        out << row.key;
    if (row.sub >= 0) out << '.' << row.sub;
    out << "] ";
    if (row.line == stage::Silent)
        out << "(says nothing)";
    else
        out << stage::spliceName(QString::fromUtf16(row.line), userName);
    if (row.amend) out << "  (rewritten when said)";
    QStringList shown;
    if (row.face != stage::Face::None) shown << QString::fromLatin1(stage::faceName(row.face));
    if (row.voice != forms::Voice::None) shown << QString::fromLatin1(forms::voiceName(row.voice));
    // An item that sets the kind after the log shows it once, beside its name.
    if (row.kind != stage::Unchanged || kindAfterFinish == stage::Unchanged) shown << nextMenu(row.kind);
    if (row.story != stage::Unchanged) shown << QStringLiteral(" story %1").arg(row.story);
    out << "\n      " << (shown.isEmpty() ? QStringLiteral("-") : shown.join(u' ')) << '\n';
}

// One group: what says it and how its row is picked, then every row it can show.
void printGroup(QTextStream& out, const program::LineGroup& g, const QString& name) {
    out << g.heading << "  (" << selectorText(g.selector);
    if (g.counters.count >= 0) out << ", " << g.counters.count << '/' << g.counters.off;
    if (g.faceAfter != stage::Face::None) out << ", then " << stage::faceName(g.faceAfter);
    if (g.kindAfter != stage::Unchanged) out << ", then " << nextMenu(g.kindAfter);
    if (!g.note.isEmpty()) out << "; " << g.note;
    out << ")\n";
    for (const stage::ReplyRow& row : g.rows)
        printRow(out, row, g.kindAfter, name);
}

// The one loop over every family of the catalogue.
void printFamilies(QTextStream& out, const QString& name) {
    for (const program::LineFamily& family : program::lineFamilies()) {
        out << "==== " << family.title << " ====\n";
        for (const program::LineGroup& g : family.groups)
            printGroup(out, g, name);
        out << '\n';
    }
}

// ---- the two shapes of their own ----

const char* greetingVoiceText(dialogue::GreetingVoice voice) {
    switch (voice) {
    case dialogue::GreetingVoice::Ohayou:
        return "Ohayou";
    case dialogue::GreetingVoice::Konnichiwa:
        return "Konnichiwa";
    case dialogue::GreetingVoice::KonbanwaOrOkaeri:
        return "Konbanwa or Okaeri (a draw of 2)";
    case dialogue::GreetingVoice::Otukare:
        break;
    }
    return "Otukare";
}

void printGreetings(QTextStream& out, const QString& name) {
    out << "==== start-up greetings (a draw of 16 in the band of the hour) ====\n";
    for (const dialogue::GreetingBand& band : dialogue::greetingBands()) {
        out << QStringLiteral("hours %1 to %2, then the voice %3")
                   .arg(band.firstHour)
                   .arg(band.lastHour)
                   .arg(QString::fromLatin1(greetingVoiceText(dialogue::greetingVoice(band.firstHour))))
            << '\n';
        for (size_t i = 0; i < band.lines.size(); ++i)
            out << "  [" << i << "] " << stage::spliceName(QString::fromUtf16(band.lines[i]), name) << "\n      -\n";
    }
    out << '\n';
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
        if (g.lead != stage::Face::None) shown << QString::fromLatin1(stage::faceName(g.lead));
        shown << QString::fromLatin1(replyName(g.reply));
        if (g.voice != forms::Voice::None) shown << QString::fromLatin1(forms::voiceName(g.voice));
        if (g.yaaCaption) shown << QStringLiteral("mYaa: ") + QString::fromUtf16(g.yaaCaption);
        if (g.lowerMood) shown << QStringLiteral("mood down");
        if (g.faceAfter != stage::Face::None)
            shown << QStringLiteral("then ") + QString::fromLatin1(stage::faceName(g.faceAfter));
        out << "      " << shown.join(u' ') << '\n';
        if (*g.line) out << "  " << stage::spliceName(QString::fromUtf16(g.line), name) << '\n';
        for (const char16_t* l : g.lines)
            out << "  " << stage::spliceName(QString::fromUtf16(l), name) << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("たろう");
    const QString honorific = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("君");
    QTextStream out(stdout);
    printFamilies(out, name + honorific);
    printGreetings(out, name + honorific);
    printPhraseGroups(out, name + honorific);
    return 0;
}

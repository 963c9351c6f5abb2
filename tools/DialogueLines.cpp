// Prints every line of her dialogue tables, item by item, with the face, voice and next menu
// of each reply, so her lines can be proofread and compared without the window:
//
//     build/tools/dialogue-lines [NAME [HONORIFIC]] > lines.txt
//
// The user's name and honorific are spliced in as given (by default "たろう" and "君"; pass
// "" "" to read the lines as a first start shows them). A row whose line a hook writes or
// rewrites when the turn runs (the hour's question, today's weekday) is marked so. After the
// reply tables come her other lines: the start-up greetings by band, the farewells, the name
// entry, the reading interruptions, her own offers, the chest poke, the tool bar and the
// settings items that speak outside the reply engine, and the time signal's lines, eleven for
// each hour.

#include "chatbot/ChatCommandLines.h"
#include "chatbot/PhraseTable.h"
#include "stage/ReadingInterruption.h"
#include "program/DialogueCatalogue.h"
#include "stage/TimerTurn.h"
#include "stage/VoicedLine.h"
#include "dialogue/main/ExitLines.h"
#include "dialogue/main/Greeting.h"
#include "dialogue/main/GreetingTable.h"
#include "dialogue/main/NameEntryLines.h"
#include "dialogue/main/SettingsLines.h"
#include "forms/Voices.h"
#include "mascot/ChestPokeLines.h"
#include "stage/Faces.h"
#include "mascot/IdleLines.h"
#include "stage/PopupKinds.h"
#include "mascot/ToolBarLines.h"
#include "mascot/TopMostLines.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/Countdown.h"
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

// One item's or timer's turn with every row it can show.
void printTurn(QTextStream& out, forms::MenuOwner form, const char16_t* name, const stage::ReplyTurn& turn,
               const QString& userName) {
    out << ownerName(form) << '.' << QString::fromUtf16(name) << "  (" << selectorText(turn.selector);
    if (turn.counters.count >= 0) out << ", " << turn.counters.count << '/' << turn.counters.off;
    if (turn.faceAfterFinish != stage::Face::None) out << ", then " << stage::faceName(turn.faceAfterFinish);
    if (turn.kindAfterFinish != stage::Unchanged) out << ", then " << nextMenu(turn.kindAfterFinish);
    out << ")\n";
    for (const stage::ReplyRow& row : turn.rows)
        printRow(out, row, turn.kindAfterFinish, userName);
}

// A table of rows said outside a menu's or a timer's turn.
void printRows(QTextStream& out, const char* title, std::span<const stage::ReplyRow> rows, const QString& userName) {
    out << "==== " << title << " ====\n";
    for (const stage::ReplyRow& row : rows)
        printRow(out, row, stage::Unchanged, userName);
    out << '\n';
}

void printReplyTables(QTextStream& out, const QString& name, const QString& honorific) {
    for (const stage::ReplyTable& table : program::replyTables()) {
        out << "==== " << table.name << " ====\n";
        for (const stage::ReplyItem& item : table.items)
            printTurn(out, item.form, item.item, item.turn, name + honorific);
        out << '\n';
    }
    // The lines she says unasked, by the timer that says them.
    for (const stage::TimerTable& table : program::timerTables()) {
        out << "==== " << table.name << " (timers) ====\n";
        for (const stage::TimerItem& item : table.items)
            printTurn(out, item.form, item.timer, item.turn, name + honorific);
        out << '\n';
    }
}

// ---- her lines outside the reply tables ----

struct Printer {
    QTextStream& out;
    QString name;     // name and honorific
    QString userName; // the name alone

    void title(const QString& what) { out << "==== " << what << " ====\n"; }
    void title(const char* what) { title(QString::fromUtf8(what)); }
    void heading(const QString& what) { out << what << '\n'; }
    void line(const QString& key, const char16_t* text, forms::Voice voice = forms::Voice::None,
              stage::Face face = stage::Face::None) {
        out << "  [" << key << "] " << stage::spliceName(QString::fromUtf16(text), name) << '\n';
        QStringList shown;
        if (face != stage::Face::None) shown << QString::fromLatin1(stage::faceName(face));
        if (voice != forms::Voice::None) shown << QString::fromLatin1(forms::voiceName(voice));
        out << "      " << (shown.isEmpty() ? QStringLiteral("-") : shown.join(u' ')) << '\n';
    }
    void line(int key, const char16_t* text, forms::Voice voice = forms::Voice::None,
              stage::Face face = stage::Face::None) {
        line(QString::number(key), text, voice, face);
    }
    void line(int key, const stage::VoicedLine& l, stage::Face face = stage::Face::None) {
        line(key, l.text, l.voice, face);
    }
    template <class Lines> void lines(const Lines& all) {
        int i = 0;
        for (const auto& l : all)
            line(i++, l);
    }
    void end() { out << '\n'; }
};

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

void printGreetings(Printer& p) {
    p.title("start-up greetings (a draw of 16 in the band of the hour)");
    for (const dialogue::GreetingBand& band : dialogue::greetingBands()) {
        p.heading(QStringLiteral("hours %1 to %2, then the voice %3")
                      .arg(band.firstHour)
                      .arg(band.lastHour)
                      .arg(QString::fromLatin1(greetingVoiceText(dialogue::greetingVoice(band.firstHour)))));
        for (size_t i = 0; i < band.lines.size(); ++i)
            p.line(static_cast<int>(i), band.lines[i]);
    }
    p.end();
}

void printFarewells(Printer& p) {
    printRows(p.out, "the automatic exit's good night while she reads (a draw of 6)", dialogue::BedtimeReadingRows,
              p.name);
    printRows(p.out, "the automatic exit's good night (a draw of 6, then of 2; set 0 unlogged)",
              dialogue::BedtimeRows, p.name);
}

void printNameEntry(Printer& p) {
    p.title(QStringLiteral("the honorific asked after the name (a draw of 6) %1").arg(nextMenu(58)));
    p.heading(QStringLiteral("while she was idle or blinking"));
    p.lines(dialogue::AskHonorificLines);
    p.heading(QStringLiteral("while she had her book open"));
    p.lines(dialogue::AskHonorificAfterReadingLines);
    p.heading(QStringLiteral("the honorific chosen, then her question %1").arg(nextMenu(59)));
    for (const dialogue::Honorific& h : dialogue::Honorifics) {
        const QString question =
            QString::fromUtf16(dialogue::HonorificQuestionOpening) + QString::fromUtf16(h.question);
        const QString shown = stage::spliceName(question, p.userName + QString::fromUtf16(h.value));
        p.out << "  [" << QString::fromUtf16(h.item) << "] " << shown << "\n      Syaberi1\n";
    }
    p.end();
}

void printInterruptions(Printer& p) {
    p.title("a call that finds her reading: she closes the book (a draw of 6; the voice is the caller's)");
    p.lines(stage::ReadingInterruptions);
    p.end();
}

void printIdle(Printer& p) {
    p.title("her own offers (a draw of 6)");
    p.heading(QStringLiteral("coffee"));
    p.lines(mascot::coffeeOfferLines());
    p.heading(QStringLiteral("a book to lend"));
    p.lines(mascot::bookOfferLines());
    p.heading(QStringLiteral("the book back"));
    p.lines(mascot::bookReturnLines());
    p.heading(QStringLiteral("her sulk at a low mood"));
    p.line(0, mascot::sulkLine());
    p.end();
}

void printChestPoke(Printer& p) {
    p.title("a poke at her chest, in a willing mood (a draw of 8; the lines by the rows' own pick)");
    int r = 0;
    for (const mascot::PokeReaction& row : mascot::willingPokeReactions()) {
        p.heading(QStringLiteral("draw %1").arg(r++));
        int i = 0;
        for (const stage::VoicedLine& l : row.lines)
            p.line(i++, l, row.face);
    }
    p.title("a poke at her chest, in a low mood (a draw of 6)");
    int i = 0;
    for (const mascot::AngryPoke& a : mascot::angryPokeLines())
        p.line(i++, a.line, a.face);
    p.end();
}

void printToolBar(Printer& p) {
    p.title("the tool bar's toggles (closed / opened)");
    const std::pair<const char*, const mascot::ToggleLines*> toggles[] = {{"memo pad", &mascot::MemoToggle},
                                                                          {"schedule book", &mascot::SkdlToggle},
                                                                          {"sound", &mascot::SoundToggle},
                                                                          {"launcher", &mascot::LauncherToggle}};
    for (const auto& [what, t] : toggles) {
        p.heading(QString::fromLatin1(what));
        p.line(QStringLiteral("closed"), t->closed);
        p.line(QStringLiteral("opened"), t->opened);
    }
    p.title("the countdown button (a draw of 6 for each answer)");
    p.heading(QStringLiteral("she puts the book away, willing"));
    p.lines(mascot::countdownInterruptedLines());
    p.heading(QStringLiteral("she agrees"));
    int i = 0;
    for (const mascot::FacedLine& l : mascot::countdownAgreeLines())
        p.line(i++, l.line, l.face);
    p.heading(QStringLiteral("she puts the book away, unwilling"));
    p.lines(mascot::countdownReluctantLines());
    p.heading(QStringLiteral("she refuses"));
    i = 0;
    for (const mascot::FacedLine& l : mascot::countdownRefusalLines())
        p.line(i++, l.line, l.face);
    p.heading(QStringLiteral("busy, and switched off"));
    p.line(QStringLiteral("busy"), mascot::CountdownBusyLine);
    p.line(QStringLiteral("off"), mascot::CountdownOffLine);
    p.end();
}

void printAlarms(Printer& p) {
    p.title("the alarms' announcements (a call voice drawn of 2: KoeWasurenai or KoeZikandesu; none when reading)");
    p.line(QStringLiteral("call: %1 the hour, %2 the minute"), timekeeping::CallAnnouncementLine);
    p.line(QStringLiteral("countdown: %1 the minutes"), timekeeping::CountdownAnnouncementLine);
    p.line(QStringLiteral("countdown, reading"), timekeeping::CountdownReadingAnnouncementLine);
    p.heading(QStringLiteral("the countdown's items when she is busy"));
    for (const timekeeping::CountdownLength& l : timekeeping::countdownLengths())
        p.line(QString::fromUtf16(l.item), l.busyLine);
    p.line(QStringLiteral("mNarasanaid"), timekeeping::CountdownOffNotice);
    p.end();
}

void printSettings(Printer& p) {
    p.title("settings items that speak outside the reply tables");
    for (const mascot::TopMostItem& t : mascot::topMostItems())
        p.line(QString::fromUtf16(t.menu), t.line, t.voice, stage::Face::Syaberi1);
    for (const dialogue::ChimeSwitch& c : dialogue::ChimeSwitches)
        p.line(QString::fromUtf16(c.item), c.line.text, c.line.voice);
    p.line(QStringLiteral("mMoziFont"), dialogue::FontQuestion, forms::Voice::None, stage::Face::Syaberi1);
    for (const dialogue::TalkMode& m : dialogue::TalkModes) {
        const QString item = QString::fromUtf16(m.item);
        p.line(item + QStringLiteral(" while busy"), m.notice);
        int i = 0;
        for (const dialogue::ModeReply& r : m.replies)
            p.out << "  [" << item << ' ' << i++ << "] " << stage::spliceName(QString::fromUtf16(r.text), p.name)
                  << "\n      " << QString::fromUtf16(r.anime) << ' ' << QString::fromUtf16(r.voice) << '\n';
    }
    p.end();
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

void printHourLines(QTextStream& out) {
    out << "==== the hourly time signal ====\n";
    for (int hour = 0; hour < 24; ++hour) {
        out << QString::fromUtf16(timekeeping::hourPhrase(hour)) << '\n';
        int draw = 0;
        for (const char16_t* line : timekeeping::hourLines()[static_cast<size_t>(hour)])
            out << "  [" << draw++ << "] " << QString::fromUtf16(line) << '\n';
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
        out << command << "  (a draw of 6)\n";
        for (size_t r = 0; r < lines.size(); ++r) {
            out << "  [" << r << "] " << stage::spliceName(QString::fromUtf16(lines[r].text), name) << "\n      "
                << (lines[r].voice == forms::Voice::None ? "-" : forms::voiceName(lines[r].voice)) << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("たろう");
    const QString honorific = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("君");
    QTextStream out(stdout);
    printReplyTables(out, name, honorific);
    Printer p{out, name + honorific, name};
    printGreetings(p);
    printFarewells(p);
    printNameEntry(p);
    printInterruptions(p);
    printIdle(p);
    printChestPoke(p);
    printToolBar(p);
    printAlarms(p);
    printSettings(p);
    printPhraseGroups(out, name + honorific);
    out << '\n';
    printChatCommands(out, name + honorific);
    printHourLines(out);
    return 0;
}

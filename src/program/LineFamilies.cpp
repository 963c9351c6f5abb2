#include "program/DialogueCatalogue.h"

#include "chatbot/ChatCommandLines.h"
#include "chatbot/KaiwaLogTexts.h"
#include "chatbot/TeachingTexts.h"
#include "chatbot/WebCollectionTexts.h"
#include "dialogue/main/ExitLines.h"
#include "dialogue/main/NameEntryLines.h"
#include "dialogue/main/SettingsLines.h"
#include "launcher/QuickLaunchLines.h"
#include "mascot/ChestPokeLines.h"
#include "mascot/IdleLines.h"
#include "mascot/ToolBarLines.h"
#include "mascot/TopMostLines.h"
#include "platform/Menu.h"
#include "schedule/MemoTexts.h"
#include "schedule/ScheduleLines.h"
#include "stage/ReadingInterruption.h"
#include "timekeeping/CallAtTime.h"
#include "timekeeping/CallUpLines.h"
#include "timekeeping/ClockPictureLines.h"
#include "timekeeping/Countdown.h"
#include "timekeeping/HourLines.h"

#include <deque>

namespace program {
namespace {

using stage::Pick;
using stage::ReplyRow;
using stage::Selector;

QString ownerName(forms::MenuOwner owner) {
    switch (owner) {
    case forms::MenuOwner::Talk:
        return QStringLiteral("Talk");
    case forms::MenuOwner::Talk2:
        return QStringLiteral("Talk2");
    case forms::MenuOwner::Velmorine:
        break;
    }
    return QStringLiteral("Velmorine");
}

LineGroup turnGroup(forms::MenuOwner form, const char16_t* name, const stage::ReplyTurn& turn) {
    return {.heading = ownerName(form) + u'.' + QString::fromUtf16(name),
            .selector = turn.selector,
            .counters = turn.counters,
            .faceAfter = turn.faceAfterFinish,
            .kindAfter = turn.kindAfterFinish,
            .rows = turn.rows};
}

constexpr Selector One{};
constexpr Selector State{.pick = Pick::State};
constexpr Selector drawOf(int n) { return {.pick = Pick::Draw, .n = n}; }

LineGroup rows(const QString& heading, Selector selector, std::span<const ReplyRow> rows, const QString& note = {}) {
    return {.heading = heading, .selector = selector, .note = note, .rows = rows};
}

// Lines still kept in shapes of their own (the chat commands' lines, which belong to the chat
// window's own tables, and the talk modes' replies in the chat-bot's codes), seen as rows for
// printing: the rows live as long as the catalogue.
std::span<const ReplyRow> keep(std::vector<ReplyRow> rows) {
    static std::deque<std::vector<ReplyRow>> kept;
    return kept.emplace_back(std::move(rows));
}

std::span<const ReplyRow> commandRows(chatbot::CommandLines lines) {
    std::vector<ReplyRow> rows;
    for (size_t k = 0; k < lines.size(); ++k)
        rows.push_back({.key = static_cast<int>(k), .line = lines[k].text, .voice = lines[k].voice});
    return keep(std::move(rows));
}

// The teaching lines in the chat-bot's codes, as rows with the kind each leaves.
LineGroup codedRows(const QString& heading, std::span<const chatbot::teach::CodedLine> lines, const QString& note = {}) {
    std::vector<ReplyRow> replies;
    QStringList codes;
    for (size_t k = 0; k < lines.size(); ++k) {
        replies.push_back({.key = static_cast<int>(k), .line = lines[k].line, .kind = lines[k].kind});
        codes << QString::fromUtf16(lines[k].anime) + u' ' + QString::fromUtf16(lines[k].voice);
    }
    if (!note.isEmpty()) return rows(heading, State, keep(std::move(replies)), note);
    return rows(heading, lines.size() == 1 ? One : drawOf(static_cast<int>(lines.size())), keep(std::move(replies)),
                QStringLiteral("performed as the chat-bot's codes: ") + codes.join(QStringLiteral(", ")));
}

std::vector<LineFamily> makeFamilies() {
    using namespace mascot;
    using namespace timekeeping;
    std::vector<LineFamily> all;
    for (const stage::ReplyTable& table : replyTables()) {
        LineFamily& f = all.emplace_back(LineFamily{QString::fromUtf8(table.name), {}});
        for (const stage::ReplyItem& item : table.items)
            f.groups.push_back(turnGroup(item.form, item.item, item.turn));
    }
    for (const stage::TimerTable& table : timerTables()) {
        LineFamily& f = all.emplace_back(LineFamily{QString::fromUtf8(table.name) + QStringLiteral(" (timers)"), {}});
        for (const stage::TimerItem& item : table.items)
            f.groups.push_back(turnGroup(item.form, item.timer, item.turn));
    }

    all.push_back(
        {QStringLiteral("the automatic exit's good night"),
         {rows("while she reads", drawOf(6), dialogue::BedtimeReadingRows),
          rows("otherwise", {.pick = Pick::TwoDraws, .n = 6, .m = 2}, dialogue::BedtimeRows, "set 0 unlogged")}});

    all.push_back({QStringLiteral("name entry"),
                   {rows("mUser", One, dialogue::nameQuestionRows()),
                    rows("the honorific asked after the name, while she was idle or blinking", drawOf(6),
                         dialogue::askHonorificRows(), "Syaberi1 first when she was idle"),
                    rows("the honorific asked after the name, while she had her book open", drawOf(6),
                         dialogue::askHonorificAfterReadingRows()),
                    rows("the honorific chosen", State, dialogue::honorificQuestionRows(),
                         "by the item: 0 mAfterName, 1 mAfterNameKun, 2 mAfterNameSenpai, 3 mAfterNameSama, "
                         "4 mAfterNameDono, 5 mAfterNameNasi; the name with the honorific chosen")}});

    all.push_back({QStringLiteral("a call that finds her reading: she closes the book"),
                   {rows("the voices most callers give", drawOf(6), stage::ReadingInterruptionRows,
                         "others give the same lines their own voices")}});

    all.push_back({QStringLiteral("her own offers"),
                   {rows("coffee", drawOf(6), coffeeOfferRows(), "the line drawn before what she does"),
                    rows("a book to lend", drawOf(6), bookOfferRows(), "the line drawn before what she does"),
                    rows("the book back", drawOf(6), bookReturnRows(), "the line drawn before what she does"),
                    rows("her sulk at a low mood", One, sulkRows())}});

    all.push_back({QStringLiteral("a poke at her chest"),
                   {rows("in a willing mood", {.pick = Pick::TwoDraws, .n = 6, .m = 8}, willingPokeRows(),
                         "the second draw names the rows: 0; 1 to 3 the rows of 1; 4 and 5 those of 4; 6; 7. "
                         "The line by the first draw (1 to 5), a draw of its own (0, 6) or the only one (7)"),
                    rows("in a low mood", drawOf(6), angryPokeRows())}});

    all.push_back(
        {QStringLiteral("the tool bar"),
         {rows("memo pad", State, MemoToggle, "0 closed, 1 opened"),
          rows("schedule book", State, SkdlToggle, "0 closed, 1 opened"),
          rows("sound", State, SoundToggle, "0 closed, 1 opened"),
          rows("launcher", State, LauncherToggle, "0 closed, also when the launcher closes; 1 opened"),
          rows("the countdown: she puts the book away, willing", drawOf(6), countdownInterruptedRows(), "unlogged"),
          rows("the countdown: she agrees", drawOf(6), countdownAgreeRows()),
          rows("the countdown: she puts the book away, unwilling", drawOf(6), countdownReluctantRows()),
          rows("the countdown: she refuses", drawOf(6), countdownRefusalRows()),
          rows("the countdown: busy, and switched off", State, countdownNoticeRows(), "0 busy, 1 off")}});

    all.push_back({QStringLiteral("the clock picture"),
                   {rows("she puts the book away, willing", drawOf(6), clockInterruptedRows()),
                    rows("she agrees", drawOf(6), clockAgreeRows(), "-> Velmorine.Talk50 after the line"),
                    rows("she puts the book away, unwilling", drawOf(6), clockReluctantRows()),
                    rows("she refuses", drawOf(6), clockRefusalRows(), "-> Velmorine.mOhanasi after the line")}});

    all.push_back({QStringLiteral("the call-up window closed"), {rows("", drawOf(6), callUpClosingRows())}});

    {
        LineFamily f{QStringLiteral("the alarms' announcements"), {}};
        const char* draws = "her face drawn, then the call voice";
        f.groups.push_back(rows("call: %1 the hour, %2 the minute", {.pick = Pick::TwoDraws, .n = 2, .m = 2},
                                callAnnouncementRows(), draws));
        f.groups.push_back(rows("call, reading", One, callReadingAnnouncementRows()));
        f.groups.push_back(rows("countdown: %1 the minutes", {.pick = Pick::TwoDraws, .n = 2, .m = 2},
                                countdownAnnouncementRows(), draws));
        f.groups.push_back(rows("countdown, reading", One, countdownReadingAnnouncementRows()));
        f.groups.push_back(rows("the countdown's items when she is busy", State, countdownBusyRows(),
                                "by the item's minutes; 0: mNarasanaid"));
        all.push_back(std::move(f));
    }

    {
        LineFamily f{QStringLiteral("settings items that speak outside the reply tables"), {}};
        f.groups.push_back(rows("mTunenitemae, mTunenitemaeKaizyo", State, topMostRows(), "the mode switched to"));
        f.groups.push_back(rows("mNarasu, mNarasanaia", State, dialogue::chimeRows(), "1 on, 0 off"));
        f.groups.push_back(rows("mMoziFont", One, dialogue::fontQuestionRows()));
        f.groups.push_back(rows("mSizuka, mTokidokihanasu while she is busy", State, dialogue::talkModeNoticeRows(),
                                "the mode set: 1 quiet, 0 talkative"));
        for (const dialogue::TalkMode& m : dialogue::TalkModes) {
            std::vector<ReplyRow> replies;
            QStringList codes;
            for (size_t k = 0; k < m.replies.size(); ++k) {
                replies.push_back({.key = static_cast<int>(k), .line = m.replies[k].text});
                codes << QString::fromUtf16(m.replies[k].anime) + u' ' + QString::fromUtf16(m.replies[k].voice);
            }
            f.groups.push_back(
                rows(QString::fromUtf16(m.item), drawOf(3), keep(std::move(replies)),
                     QStringLiteral("performed as the chat-bot's codes: ") + codes.join(QStringLiteral(", "))));
        }
        all.push_back(std::move(f));
    }

    {
        namespace q = launcher::lines;
        const auto n = [](std::span<const stage::ReplyRow> r) { return drawOf(static_cast<int>(r.size())); };
        all.push_back({QStringLiteral("the quick-launch applications"),
                       {rows("an empty slot chosen", n(q::registerFirstLines()), q::registerFirstLines()),
                        rows("a slot started (after its name)", n(q::startedEndings()), q::startedEndings()),
                        rows("a slot unregistered (after its name)", n(q::unregisteredEndings()), q::unregisteredEndings()),
                        rows("解除をやめる", n(q::keepRegisteredLines()), q::keepRegisteredLines()),
                        rows("registration: OK with nothing picked", n(q::pickFirstLines()), q::pickFirstLines()),
                        rows("registration: registered (after its name)", n(q::registeredEndings()), q::registeredEndings()),
                        rows("registration: closed unregistered", n(q::notRegisteredLines()), q::notRegisteredLines())}});
    }

    {
        namespace k = chatbot::kaiwalog;
        static constexpr ReplyRow said[] = {
            {.key = 0, .line = k::ReadingNoFile, .voice = stage::Voice::Omatase},
            {.key = 1, .line = k::ReadingFileChosen, .voice = stage::Voice::Omatase},
            {.key = 2, .line = k::ClosingBusy},
        };
        all.push_back({QStringLiteral("the log viewer"),
                       {rows("OK with no log chosen", drawOf(4), k::noFileRows()),
                        rows("OK, the log loaded", drawOf(4), k::loadedRows()),
                        rows("閉じる", drawOf(4), k::closeRows()),
                        rows("said as they stand", State, said,
                             "0 and 1: OK while she reads, no log or a log chosen (the book closes); 2: 閉じる while "
                             "she is busy")}});
    }

    all.push_back({QStringLiteral("the memo pad"),
                   {rows("メモを返す: she puts it away, willing", drawOf(6), schedule::memo::PutAwayRows),
                    rows("メモを返す: she refuses", drawOf(6), schedule::lines::PutAwayRefusalRows,
                         "every book handed back; reading, the interruption lines with 1 and 4 KoeOmatase"),
                    rows("MemoOsirase: she hands it over at start-up", drawOf(6), schedule::memo::ReminderRows,
                         "her line alone is logged")}});

    {
        namespace teach = chatbot::teach;
        const std::vector<teach::CodedLine> counts = [] {
            std::vector<teach::CodedLine> all;
            static std::deque<QString> texts;
            for (const teach::CountLine& c : teach::mergedLines()) {
                const QString& t = texts.emplace_back(QString::fromUtf16(c.before) + u'n' + QString::fromUtf16(c.after));
                all.push_back({c.anime, reinterpret_cast<const char16_t*>(t.utf16()), c.voice});
            }
            return all;
        }();
        const teach::CodedLine said[] = {
            {u"", teach::NotListening, u""},
            {u"", teach::LearnedBusy, u""},
            {u"", teach::RequestBefore, u""},
            {u"", teach::RequestAfter, u""},
            {u"", teach::StudyAnnounceBefore, u""},
            {u"", teach::StudyAnnounceAfter, u""},
            {u"", teach::StudyAskBefore, u""},
        };
        all.push_back({QStringLiteral("teaching"),
                       {codedRows(QStringLiteral("the teach button, nothing typed"), std::span(&teach::EmptyInputPrompt, 1)),
                        codedRows(QStringLiteral("the teach button, the files failing"), std::span(&teach::TeachFailed, 1)),
                        codedRows(QStringLiteral("said plainly: not heard while reading, learned while busy, the request "
                                                 "around its word"),
                                  said,
                                  QStringLiteral("said as they stand: 0 while she reads, 1 while she is busy; 2 and 3 "
                                                 "around the word to learn; 4 and 5 around the study word announced, "
                                                 "6 and 3 around the study word asked about")),
                        codedRows(QStringLiteral("closing, nothing taught"), teach::closeLines(false)),
                        codedRows(QStringLiteral("closing, something taught"), teach::closeLines(true)),
                        codedRows(QStringLiteral("conversation files: no file chosen"), std::span(&teach::ChooseFilePrompt, 1)),
                        codedRows(QStringLiteral("conversation files: merged, n records"), counts),
                        codedRows(QStringLiteral("conversation files: unreadable"), std::span(&teach::MergeUnreadable, 1)),
                        codedRows(QStringLiteral("conversation files: not written"), std::span(&teach::MergeFailed, 1)),
                        codedRows(QStringLiteral("conversation files: how to obtain"), teach::obtainLines()),
                        codedRows(QStringLiteral("Talk2.mOsieru"), teach::osieruLines()),
                        codedRows(QStringLiteral("Talk2.mDousiyoukana"), teach::dousiyoukanaLines()),
                        codedRows(QStringLiteral("Talk2.mEeto"), teach::eetoLines()),
                        codedRows(QStringLiteral("Talk2.mYameru"), teach::yameruLines()),
                        codedRows(QStringLiteral("Talk2.mZyaaOsieteageru"), teach::zyaaOsieteageruLines()),
                        codedRows(QStringLiteral("Talk2.mKottimoYokuwakaranai"), teach::kottimoYokuwakaranaiLines())}});
        namespace web = chatbot::web;
        const teach::CodedLine collecting[] = {
            {u"", web::AddressHint, u""},     {u"", web::Analysing, u""}, {u"", web::CollectedBefore, u""},
            {u"", web::CollectedAfter, u""}, {u"", web::Recording, u""}, {u"", web::Counted, u""},
        };
        all.push_back({QStringLiteral("web collection"),
                       {codedRows(QStringLiteral("the address hint, the three stages, the access counter"), collecting,
                                  QStringLiteral("2 and 3 around the number of words collected"))}});
    }

    all.push_back({QStringLiteral("chat commands"),
                   {rows("ChatOpenMemo", drawOf(6), commandRows(chatbot::memoLines())),
                    rows("ChatOpenSchedule", drawOf(6), commandRows(chatbot::scheduleLines())),
                    rows("ChatStartLauncher", drawOf(6), commandRows(chatbot::launcherLines())),
                    rows("ChatOpenManual", drawOf(6), commandRows(chatbot::manualLines())),
                    rows("ChatMailAuthor", drawOf(6), commandRows(chatbot::mailLines()))}});

    {
        LineFamily f{QStringLiteral("the hourly time signal"), {}};
        for (int hour = 0; hour < 24; ++hour) {
            f.groups.push_back(
                rows(QString::fromUtf16(hourPhrase(hour)), State, hourRows(hour), "the hour, then a draw of 11"));
        }
        all.push_back(std::move(f));
    }
    return all;
}

} // namespace

const std::vector<LineFamily>& lineFamilies() {
    static const std::vector<LineFamily> families = makeFamilies();
    return families;
}

} // namespace program

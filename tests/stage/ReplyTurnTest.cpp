/*
 * Drives runReplyTurn through ReplyTurn tables. A turn sets the balloon counters first and then
 * asks the talk gate. It picks a row by the story topic or by random draws, then writes its line,
 * popup kind, next topic, face, voice, log entry and mood. Scripted draws show how many draws each
 * selector spends and whether stage::RandomIndex records them; hook order and the rowWithKey and
 * drawRow lookups are checked separately.
 */
#include "Dialogue.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "stage/ReplyNames.h"
#include "stage/ReplyTurn.h"
#include "stage/Actions.h"

namespace {

using namespace stage;
using namespace stage::names;

// A story item of two rows: one moves the story on with a voice, one splices the user's
// name and leaves the popup kind and the story as they are.
constexpr ReplyRow StoryRows[] = {
    {.key = 3, .face = Warai, .line = u"それでね", .voice = KoeUn, .kind = kind::mHe, .story = 4},
    {.key = 4, .face = Syaberi1, .line = u"ねえ {name}　聞いてる？"},
};
// The pair sets KaiwaCount to 5 and KaiwaOffCount to 7, and Pick::Story takes the row whose key
// equals FollowUpTopic.
constexpr ReplyTurn StoryTurn{{5, 7}, {Pick::Story}, StoryRows};
// This is the same turn with Nikottosuru as its first face, which is switched on even when no row
// matches the topic.
constexpr ReplyTurn SmilingFirst{{5, 7}, {Pick::Story}, StoryRows, Nikottosuru};

class Turns : public DialogueTest {
protected:
    // Her last line still shows, with the quit menu offered for the next click.
    void quietMoment(int topic) {
        stopAnimations();
        // A free gate and no running animation make each case start as a granted turn, unless its
        // before step changes that.
        T().DousaFrag = 0;
        V().Message->setText(QStringLiteral("前の言葉"));
        V().Messageft->setText(QStringLiteral("前の言葉"));
        // These values differ from what a granted turn writes, so each case can see whether the
        // turn touched them, and a mood of 500 leaves room for the rise of 10.
        V().Popupnosyurui = 2;
        V().FollowUpTopic = static_cast<qint16>(topic);
        V().KaiwaCount = 1;
        V().KaiwaOffCount = 1;
        mood() = 500;
        sound->clear();
    }
    void pick(const ReplyTurn& turn) { runReplyTurn(app(), OnVelmorine, V().menu(QStringLiteral("mFuna")), turn); }
};

TEST_F(Turns, EachStepOfTheTurn) {
    struct Case {
        const char* what;
        const ReplyTurn* turn;
        int topic;
        std::function<void()> before;
        QString line; // in the balloon afterwards
        int kind, topicAfter;
        platform::Timer* face; // switched on; nullptr: none
        const char* voice;     // nullptr: none
        bool logged;
        int moodUp;
    };
    auto name = [this](const char16_t* n, const char16_t* after) {
        return [this, n, after] { setUserName(QString::fromUtf16(n), QString::fromUtf16(after)); };
    };
    const QString before = QStringLiteral("前の言葉");
    // In the first case, topic 3 finds row 3: its line goes to the balloon, kind::mHe gives popup
    // kind 61, story 4 becomes the next topic, Warai starts, KoeUn plays MMControl2(11) and the
    // mood goes from 500 to 510. With the gate already held, the same turn still runs but the mood
    // stays at 500, and logging the exchange frees the gate.
    const Case cases[] = {
        {"granted", &StoryTurn, 3, [] {}, QStringLiteral("それでね"), 61, 4, &V().Warai, "MMControl2(11)", true, 10},
        {"gate still held by an earlier caller", &StoryTurn, 3, [this] { T().DousaFrag = 1; },
         QStringLiteral("それでね"), 61, 4, &V().Warai, "MMControl2(11)", true, 0},
        {"refused while she moves", &StoryTurn, 3, [this] { V().Ureiwo.setEnabled(true); }, before, 2, 3, nullptr,
         nullptr, false, 0},
        {"no row for the story", &StoryTurn, 10, [] {}, before, 2, 10, nullptr, nullptr, true, 10},
        {"no row, the first face still shows", &SmilingFirst, 10, [] {}, before, 2, 10, &V().Nikottosuru, nullptr, true,
         10},
        {"name spliced, kind and story unchanged", &StoryTurn, 4, name(u"たろう", u"君"),
         QStringLiteral("ねえ たろう君　聞いてる？"), 2, 4, &V().Syaberi1, nullptr, true, 10},
        {"an empty name adds nothing", &StoryTurn, 4, name(u"", u""), QStringLiteral("ねえ 　聞いてる？"), 2, 4,
         &V().Syaberi1, nullptr, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quietMoment(c.topic);
        c.before();
        const int logBefore = chatLines().size();
        pick(*c.turn);
        // The counters come before the gate: a refused turn restarts the shown line's count.
        EXPECT_EQ(V().KaiwaCount, 5);
        EXPECT_EQ(V().KaiwaOffCount, 7);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Popupnosyurui, c.kind);
        EXPECT_EQ(V().FollowUpTopic, c.topicAfter);
        if (c.face) {
            EXPECT_TRUE(c.face->enabled());
        }
        EXPECT_EQ(voicesPlayed(), c.voice ? QStringList{QString::fromLatin1(c.voice)} : QStringList{});
        if (c.logged) {
            // The user's side of the exchange is logged before her line, and her line is copied to
            // Messageft.
            EXPECT_EQ(lastSaid(2), (QStringList{QStringLiteral("ふーん・・・"), c.line}));
            EXPECT_EQ(V().Messageft->text(), c.line);
            EXPECT_EQ(T().DousaFrag, 0);
        } else {
            EXPECT_EQ(chatLines().size(), logBefore);
        }
        EXPECT_EQ(mood(), 500 + c.moodUp);
        // Every case, refused ones included, ends with UserUtterance cleared.
        EXPECT_TRUE(core::globals(app()).UserUtterance.isEmpty());
    }
}

// Rows picked by draws: one draw, through RandomIndex or inline, or two in a fixed order.
constexpr ReplyRow DrawnRows[] = {
    {.key = 0, .line = u"零"},
    {.key = 1, .line = u"一"},
    {.key = 2, .line = u"二"},
};
constexpr ReplyRow TwiceDrawnRows[] = {
    {.key = 0, .sub = 0, .line = u"零零"},
    {.key = 0, .sub = 1, .line = u"零一"},
    {.key = 1, .sub = 0, .line = u"一零"},
    {.key = 1, .sub = 1, .line = u"一一"},
};
// Key 5 has a single row and needs no draw, while key 6 has three subs and costs one draw.
constexpr ReplyRow StoryDrawnRows[] = {
    {.key = 5, .line = u"固定"},
    {.key = 6, .sub = 0, .line = u"甲"},
    {.key = 6, .sub = 1, .line = u"乙"},
    {.key = 6, .sub = 2, .line = u"丙"},
};

TEST_F(Turns, SelectorsPickTheirRows) {
    struct Case {
        const char* what;
        ReplyTurn turn;
        int topic;
        std::initializer_list<int> draws;
        QString line;
        int drawsLeft;
        int lastRandomIndex; // -1: stage::RandomIndex not used
    };
    // In the inline case, a draw over 3 takes the scripted 2 and leaves 99 unused. With the fourth
    // field set, the draw goes through stage::RandomIndex, which then remembers 1. TwoDraws spends
    // both scripted values, key 1 and then sub 0.
    const Case cases[] = {
        {"inline draw", {{8, 9}, {Pick::Draw, 3}, DrawnRows}, 10, {2, 99}, QStringLiteral("二"), 1, -1},
        {"draw through stage::RandomIndex",
         {{8, 9}, {Pick::Draw, 3, 0, true}, DrawnRows},
         10,
         {1},
         QStringLiteral("一"),
         0,
         1},
        {"two draws, the row's first",
         {{8, 9}, {Pick::TwoDraws, 2, 2}, TwiceDrawnRows},
         10,
         {1, 0},
         QStringLiteral("一零"),
         0,
         -1},
        {"a story row without a draw", {{8, 9}, {Pick::Story}, StoryDrawnRows}, 5, {2}, QStringLiteral("固定"), 1, -1},
        {"a story that goes on at random",
         {{8, 9}, {Pick::Story}, StoryDrawnRows},
         6,
         {4},
         QStringLiteral("乙"),
         0,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quietMoment(c.topic);
        app().random().script({77});
        // Seeding the remembered index with 77 means a turn that bypasses stage::RandomIndex
        // leaves 77 behind.
        stage::RandomIndex(app(), 100); // what stage::RandomIndex remembers before the turn
        app().random().script(c.draws);
        pick(c.turn);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(app().random().scriptedLeft(), c.drawsLeft);
        EXPECT_EQ(stage::LastRandomIndex(app()), c.lastRandomIndex < 0 ? 77 : c.lastRandomIndex);
        // Spending any leftover scripted draws lets the next case see only its own script.
        while (app().random().scriptedLeft() > 0)
            app().random().index(1);
    }
}

TEST_F(Turns, ARefusedTurnDrawsNothing) {
    quietMoment(6);
    V().Syaberi1.setEnabled(true);
    app().random().script({1});
    // Topic 6 would cost a draw, but the running Syaberi1 refuses the turn before any row is
    // picked, so the scripted 1 stays.
    pick({{8, 9}, {Pick::Story}, StoryDrawnRows});
    EXPECT_EQ(app().random().scriptedLeft(), 1);
    app().random().index(1);
}

// Steps an item adds around its turn, in the order they run.
struct Trace {
    QStringList steps;
};
void note(Turn& t, const char* step) {
    // Each entry is the step name followed by + if the turn was accepted at that point and -
    // otherwise.
    t.app.state<Trace>().steps << QString::fromLatin1(step) + QChar(t.accepted ? u'+' : u'-');
}
constexpr ReplyTurn Hooked{{8, 9},
                           {Pick::One},
                           DrawnRows,
                           Face::None,
                           [](Turn& t) { note(t, "before"); },
                           [](Turn& t) { note(t, "row"); },
                           [](Turn& t) { note(t, "finish"); },
                           [](Turn& t) { note(t, "last"); }};

TEST_F(Turns, AddedStepsRunAroundTheTurnAndTwoOfThemAlsoWhenSheRefuses) {
    quietMoment(10);
    pick(Hooked);
    // The before hook runs ahead of the gate, so it sees a turn not yet accepted.
    EXPECT_EQ(app().state<Trace>().steps, (QStringList{"before-", "row+", "finish+", "last+"}));
    app().state<Trace>().steps.clear();
    V().Warai.setEnabled(true);
    pick(Hooked);
    // A refused turn skips the row and finish hooks, so only before and last run.
    EXPECT_EQ(app().state<Trace>().steps, (QStringList{"before-", "last-"}));
}

// A handler that draws by itself: the row of the key and sub drawn, the Otherwise row for a key
// the rows lack, and a fault in the data for a key neither covers.
TEST_F(Turns, AHandlersOwnPickFindsTheRowOfItsDraw) {
    constexpr ReplyRow Rows[] = {
        {.key = 0, .line = u"零"},
        {.key = 1, .sub = 0, .line = u"一の零"},
        {.key = 1, .sub = 1, .line = u"一の一"},
        {.key = Otherwise, .line = u"ほか"},
    };
    EXPECT_EQ(QString::fromUtf16(rowWithKey(Rows, 1, 1).line), QStringLiteral("一の一"));
    EXPECT_EQ(QString::fromUtf16(rowWithKey(Rows, 0).line), QStringLiteral("零"));
    EXPECT_EQ(QString::fromUtf16(rowWithKey(Rows, 7).line), QStringLiteral("ほか"));
    // Without the Otherwise row, a key that no row has throws std::out_of_range.
    EXPECT_THROW(rowWithKey(std::span<const ReplyRow>(Rows).first(3), 7), std::out_of_range);

    app().random().script({1, 0});
    // Each call spends one draw over two keys. Draw 1 does not reach key 1's rows, which are
    // chosen by their subs, so it falls to the Otherwise row.
    EXPECT_EQ(QString::fromUtf16(drawRow(app(), Rows, 2).line), QStringLiteral("ほか"))
        << "the rows of key 1 are picked by their subs";
    EXPECT_EQ(QString::fromUtf16(drawRow(app(), Rows, 2).line), QStringLiteral("零"));
    EXPECT_EQ(app().random().scriptedLeft(), 0);
}

} // namespace

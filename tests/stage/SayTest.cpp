// The say door and the one turn call: what a line writes into the balloon and the log, and how a
// turn meets her reading and her busy check, as tables.
#include "Mascot.h"

#include "core/Globals.h"
#include "stage/Perform.h"
#include "stage/ReplyTurn.h"
#include "stage/Say.h"

namespace {

using stage::Balloon;
using stage::Logged;

class Door : public MascotTest {
protected:
    QStringList logged() {
        QStringList said;
        for (const QString& entry : chatLines().mid(before_))
            said << entry.section(u'＞', 1, -1);
        return said;
    }
    void markLog() { before_ = static_cast<int>(chatLines().size()); }

private:
    int before_ = 0;
};

// Each label a line writes, and each way it is logged: the shadow follows the balloon when the
// turn is logged as an exchange, the user's line comes before hers, and only an exchange frees
// the talk gate.
TEST_F(Door, TheBalloonAndTheLogOfEveryLine) {
    struct Case {
        Balloon balloon;
        Logged::What log;
        const char* message;
        const char* shadow;
        QStringList logged;
    };
    const QString line = QStringLiteral("こんにちは"), old = QStringLiteral("前の言葉");
    const QString user = QStringLiteral("やあ！");
    const Case cases[] = {
        {Balloon::Keep, Logged::What::Nothing, "前の言葉", "前の影", {}},
        {Balloon::Message, Logged::What::Nothing, "こんにちは", "前の影", {}},
        {Balloon::MessageAndShadow, Logged::What::Nothing, "こんにちは", "こんにちは", {}},
        {Balloon::Shadow, Logged::What::Nothing, "前の言葉", "前の言葉", {}},
        {Balloon::Cleared, Logged::What::Nothing, "", "", {}},
        {Balloon::Message, Logged::What::Her, "こんにちは", "前の影", {line}},
        {Balloon::Message, Logged::What::User, "こんにちは", "前の影", {user}},
        {Balloon::Message, Logged::What::Exchange, "こんにちは", "こんにちは", {user, line}},
        {Balloon::Keep, Logged::What::Exchange, "前の言葉", "前の言葉", {user, old}},
        {Balloon::Cleared, Logged::What::Her, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.balloon) * 10 + static_cast<int>(c.log));
        V().Message->setText(old);
        V().Messageft->setText(QStringLiteral("前の影"));
        T().DousaFrag = 1;
        markLog();
        stage::say(app(), {.line = line, .balloon = c.balloon, .counters = {4, 6}}, Logged{c.log, user});
        EXPECT_EQ(V().Message->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(V().Messageft->text(), QString::fromUtf8(c.shadow));
        EXPECT_EQ(logged(), c.logged);
        EXPECT_EQ(T().DousaFrag, c.log == Logged::What::Exchange ? 0 : 1);
        EXPECT_EQ(V().KaiwaCount, 4);
        EXPECT_EQ(V().KaiwaOffCount, 6);
    }
}

// A row said by itself carries its own time in the balloon; one without leaves the counters.
TEST_F(Door, ARowCarriesItsBalloonTime) {
    V().KaiwaCount = 2;
    V().KaiwaOffCount = 3;
    stage::sayRow(app(), {.line = u"一"});
    EXPECT_EQ(V().KaiwaCount, 2);
    stage::sayRow(app(), stage::SaidAlone, QStringLiteral("二"));
    EXPECT_EQ(V().KaiwaCount, 8);
    EXPECT_EQ(V().KaiwaOffCount, 9);
    EXPECT_EQ(V().Messageft->text(), QStringLiteral("二"));
}

constexpr stage::ReplyRow WhileReading[] = {{.key = 0, .line = u"あ、本をしまいますね"}};
constexpr stage::ReplyRow Free{.line = u"はーい"};

// Every way a turn meets her reading, in every state she may be in: whether the reading line or
// the turn's line is said, whether the book closes, the outcome and the reading gate's flag.
TEST_F(Door, ATurnMeetsHerReadingAsItsPlanSays) {
    enum class State { Free, Reading, ReadingBookMoving, Busy };
    struct Case {
        const char* name;
        stage::TurnPlan plan;
        State state;
        stage::Outcome outcome;
        const char16_t* said; // the balloon afterwards
        bool bookCloses;
        qint16 flag;
    };
    using stage::Outcome;
    using stage::Reading;
    using stage::ReadingCheck;
    using stage::ReadingFlag;
    const stage::WhileReading reading{.rows = WhileReading};
    const Case cases[] = {
        {"ignores, reading", {.reading = Reading::Ignores}, State::Reading, Outcome::Refused, u"", false, 0},
        {"ignores, free", {.reading = Reading::Ignores}, State::Free, Outcome::Granted, u"はーい", false, 0},
        {"interrupts, reading", {.reading = Reading::Interrupts, .whileReading = reading}, State::Reading,
         Outcome::Reading, u"あ、本をしまいますね", true, 0},
        {"interrupts, free", {.reading = Reading::Interrupts, .whileReading = reading}, State::Free,
         Outcome::Granted, u"はーい", false, 1},
        {"interrupts, free, flag cleared",
         {.reading = Reading::Interrupts, .flag = ReadingFlag::ClearedIfNotReading, .whileReading = reading},
         State::Free, Outcome::Granted, u"はーい", false, 0},
        {"interrupts, the book moving", {.reading = Reading::Interrupts, .whileReading = reading},
         State::ReadingBookMoving, Outcome::Refused, u"", false, 1},
        {"interrupts whatever the book does, the book moving",
         {.reading = Reading::Interrupts, .check = ReadingCheck::AnyBook, .whileReading = reading},
         State::ReadingBookMoving, Outcome::Reading, u"あ、本をしまいますね", true, 0},
        {"interrupts, the book moving ends it",
         {.reading = Reading::Interrupts, .check = ReadingCheck::BookAtRestElseNothing, .whileReading = reading},
         State::ReadingBookMoving, Outcome::BookMoving, u"", false, 1},
        {"puts the book away, reading", {.reading = Reading::PutsBookAway, .whileReading = reading}, State::Reading,
         Outcome::Refused, u"あ、本をしまいますね", true, 0},
        {"puts the book away, free", {.reading = Reading::PutsBookAway, .whileReading = reading}, State::Free,
         Outcome::Granted, u"はーい", false, 1},
        {"cleared when said, free",
         {.reading = Reading::Interrupts, .flag = ReadingFlag::ClearedWhenSaid, .whileReading = reading},
         State::Free, Outcome::Granted, u"はーい", false, 0},
        {"cleared when said, busy",
         {.reading = Reading::Interrupts, .flag = ReadingFlag::ClearedWhenSaid, .whileReading = reading},
         State::Busy, Outcome::Refused, u"", false, 1},
        {"no gate, busy", {.gate = stage::Gate::None}, State::Busy, Outcome::Granted, u"はーい", false, 1},
        {"the chat-bot's check, busy", {.gate = stage::Gate::Ready}, State::Busy, Outcome::Refused, u"", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        calm();
        if (c.state == State::Reading || c.state == State::ReadingBookMoving) V().Khonwoyomu.setEnabled(true);
        // A page turns: the gate asked now refuses, and what its last call let through stands.
        if (c.state == State::ReadingBookMoving) {
            V().Mekuru.setEnabled(true);
            T().HonyomuDousaFrag = 1;
        }
        // A busy girl: an animation runs, and the reading gate's last answer was "through".
        if (c.state == State::Busy) {
            V().Syaberi1.setEnabled(true);
            T().HonyomuDousaFrag = 1;
        }
        EXPECT_EQ(stage::perform(app(), c.plan, Free), c.outcome);
        EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.said));
        EXPECT_EQ(V().Honwotoziru.enabled(), c.bookCloses);
        EXPECT_EQ(T().HonyomuDousaFrag, c.flag);
        EXPECT_EQ(T().DousaFrag, 0) << "a turn frees the talk gate it took";
    }
}

} // namespace

/*
 * Tests how her answer to the schedule book's hand-back button depends on her mood and what she is
 * doing. The fixture sets a user name and a fixed clock, and open() shows the book. Each case then
 * types its own name into the book, sets her activity, mood and one scripted random draw, and
 * clicks. It checks whether the book closed, whether the typed text reached sch.vlm, what she said
 * and which menu items end up enabled.
 */
#include "Mascot.h"

#include "core/Settings.h"
#include "core/TextFile.h"
#include "schedule/SkdlForm.h"

namespace {

using namespace Qt::StringLiterals;

// The state a case sets before the click: Reading enables Khonwoyomu, Busy enables Warai, and Free
// sets neither.
enum class Doing { Free, Reading, Busy };

class HandBack : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        setUserName(u"ゆう"_s, u"さん"_s);
        clock->setNow(QDateTime(QDate(2026, 12, 9), QTime(10, 0)));
    }
    schedule::SkdlForm& open() {
        auto& book = app().form<schedule::SkdlForm>();
        book.Show();
        advance(20);
        return book;
    }
    bool stored(const QString& text) {
        // A missing or unreadable sch.vlm reads as an empty string, so the check is then false.
        return core::readTextFile(file(u"sch.vlm"_s)).value_or(QString()).contains(text);
    }
};

// "返却する": willing and free she puts the book away; unwilling she refuses and the book stays
// open with what was typed; reading she first closes her own book, storing the entry only when
// willing; busy nothing happens but the balloon's counters.
TEST_F(HandBack, SheTakesTheBookByHerMoodAndWhatSheIsDoing) {
    const struct {
        const char* name;
        qint16 mood;
        Doing doing;
        int draw;
        const char16_t* line; // nullptr: nothing said
        bool taken, storedNow;
    } cases[] = {
        {"willing", 1000, Doing::Free, 4, u"えーーと、じゃあここにしまっておきますねゆうさん", true, true},
        {"willing at 80", 80, Doing::Free, 1, u"はい！分かりました　予定はちゃーんと書き込めました？", true, true},
        {"unwilling", 79, Doing::Free, 2, u"知らないもん・・・", false, false},
        {"reading, willing", 1000, Doing::Reading, 2, u"あ　ごめんなさい　呼びました？ゆうさん ", false, true},
        {"reading, unwilling", 79, Doing::Reading, 0, u"あらっ　なんですか？ ", false, false},
        {"busy", 1000, Doing::Busy, 0, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        schedule::SkdlForm& book = open();
        book.Text1->setText(QString::fromLatin1(c.name));
        calm();
        if (c.doing == Doing::Reading) V().Khonwoyomu.setEnabled(true);
        if (c.doing == Doing::Busy) V().Warai.setEnabled(true);
        // The mood is set after calm() so the click sees the case's value; the table puts the
        // willing edge between 79 and 80.
        mood() = c.mood;
        V().Message->clear();
        const QStringList before = chatLines();
        // The single draw picks which line she answers with.
        app().random().script({c.draw});
        book.Command16->click();

        EXPECT_EQ(app().loaded<schedule::SkdlForm>(), !c.taken);
        EXPECT_EQ(stored(QString::fromLatin1(c.name)), c.storedNow);
        if (!c.line) {
            EXPECT_EQ(chatLines(), before);
            EXPECT_EQ(V().KaiwaCount, 4);
            EXPECT_EQ(V().KaiwaOffCount, 7);
        } else {
            EXPECT_EQ(V().Message->text(), QString::fromUtf16(c.line));
            EXPECT_EQ(lastSaid(2), (QStringList{u"返却する"_s, QString::fromUtf16(c.line)}));
            EXPECT_EQ(V().Popupnosyurui, 0);
            EXPECT_EQ(T().DousaFrag, 0);
        }
        EXPECT_EQ(V().Honwomodosu.enabled(), c.taken);
        EXPECT_EQ(V().Honwotoziru.enabled(), c.doing == Doing::Reading);
        if (c.mood < 80 && c.doing == Doing::Free) {
            EXPECT_TRUE(T().Punpunsuru.enabled());
        }
        // All cases share one fixture, so the book is unloaded here and the next open() builds a
        // fresh one.
        app().unload<schedule::SkdlForm>();
    }
}

} // namespace

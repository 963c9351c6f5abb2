#include "Dialogue.h"

#include "program/DialogueCatalogue.h"
#include "stage/TimerTurn.h"
#include "dialogue/main/ReplyMenuTable.h"
#include "stage/PopupKinds.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using namespace dialogue;
using program::replyTables;
using program::timerTables;

class ReplyTables : public DialogueTest {
protected:
    bool menuExists(int kind) {
        if (kind == stage::kind::Nothing) return true;
        const stage::PopupKind* k = stage::popupKind(kind);
        return k && forms::menusOf(app(), k->owner).find(QString::fromUtf16(k->menu)) != nullptr;
    }
};

// The keys and subs that the selector can draw must each find exactly one row.
void expectDrawsCovered(const ReplyTurn& turn) {
    std::map<int, std::multiset<int>> subs;
    for (const ReplyRow& r : turn.rows)
        subs[r.key].insert(r.sub);
    const Selector& s = turn.selector;
    if (s.pick == Pick::One) {
        EXPECT_EQ(turn.rows.size(), 1u);
    }
    if (s.pick == Pick::Draw || s.pick == Pick::TwoDraws) {
        EXPECT_EQ(static_cast<int>(subs.size()), s.n);
        for (int r = 0; r < s.n; ++r)
            EXPECT_TRUE(subs.contains(r)) << "no row for draw " << r;
    }
    for (const auto& [key, drawn] : subs) {
        if (*drawn.begin() < 0) {
            EXPECT_EQ(drawn.size(), 1u) << "key " << key << " has more than one row";
            continue;
        }
        const int over = s.pick == Pick::TwoDraws ? s.m : static_cast<int>(drawn.size());
        EXPECT_EQ(static_cast<int>(drawn.size()), over) << "key " << key;
        for (int sub = 0; sub < over; ++sub)
            EXPECT_EQ(drawn.count(sub), 1u) << "key " << key << " sub " << sub;
    }
}

TEST_F(ReplyTables, EveryItemMenuStoryAndDrawExists) {
    for (const ReplyTable& table : replyTables()) {
        for (const ReplyItem& item : table.items) {
            SCOPED_TRACE(testing::Message() << table.name << ": " << QString::fromUtf16(item.item).toStdString());
            EXPECT_NE(forms::menusOf(app(), item.form).find(QString::fromUtf16(item.item)), nullptr);
            expectDrawsCovered(item.turn);
            EXPECT_TRUE(item.turn.kindAfterFinish == Unchanged || menuExists(item.turn.kindAfterFinish));
            for (const ReplyRow& row : item.turn.rows) {
                // A row without a line of its own has a hook that writes it, or she says nothing.
                EXPECT_TRUE(!QString::fromUtf16(row.line).isEmpty() || row.amend || row.line == Silent);
                // A number put into the line is put in by the row's hook.
                EXPECT_TRUE(!QString::fromUtf16(row.line).contains(u"%1") || row.amend);
                // The name is spliced one way only.
                EXPECT_FALSE(QString::fromUtf16(row.line).contains(
                    QRegularExpression(QStringLiteral("\\{(?!name\\}|name、\\})"))));
                // "aaaa" is today's weekday and is never shown as it stands.
                EXPECT_TRUE(!QString::fromUtf16(row.line).contains(u"aaaa") || row.amend == &weekdayLine);
                EXPECT_TRUE(row.kind == Unchanged || menuExists(row.kind)) << "kind " << row.kind;
                if (item.form == MenuOwner::Velmorine) {
                    // The main window's stories are 1 to 9 and 11 to 18; 10 is none.
                    EXPECT_TRUE(row.story == Unchanged || (row.story >= 1 && row.story <= 18)) << row.story;
                    const bool storyRow = row.key >= 1 && row.key <= 18 && row.key != 10;
                    EXPECT_TRUE(item.turn.selector.pick != Pick::Story || storyRow) << "story " << row.key;
                }
                if (item.form == MenuOwner::Talk) {
                    // Talk's stories are 17, 18, 19, 22 and 24 to 31, each a step the listening
                    // items tell; 0 is none.
                    const auto isStory = [](int n) {
                        return n == 17 || n == 18 || n == 19 || n == 22 || (n >= 24 && n <= 31);
                    };
                    EXPECT_TRUE(row.story == Unchanged || row.story == 0 || isStory(row.story)) << row.story;
                    EXPECT_TRUE(item.turn.selector.pick != Pick::Story || isStory(row.key) || row.key == Otherwise)
                        << "story " << row.key;
                }
            }
        }
    }
}

// What a timer says unasked: the timer exists on its window, every draw finds its row, every
// face and menu a row names exists, and the name is spliced one way.
TEST_F(ReplyTables, EveryTimerTurnIsComplete) {
    for (const TimerTable& table : timerTables()) {
        for (const TimerItem& item : table.items) {
            const QString timer = QString::fromUtf16(item.timer);
            SCOPED_TRACE(testing::Message() << table.name << ": " << timer.toStdString());
            platform::Form& form = item.form == MenuOwner::Talk2  ? static_cast<platform::Form&>(T2())
                                   : item.form == MenuOwner::Talk ? static_cast<platform::Form&>(T())
                                                                  : static_cast<platform::Form&>(V());
            EXPECT_EQ(form.timerNamed(timer).name(), timer);
            expectDrawsCovered(item.turn);
            EXPECT_TRUE(item.turn.kindAfterFinish == Unchanged || menuExists(item.turn.kindAfterFinish));
            for (const ReplyRow& row : item.turn.rows) {
                EXPECT_FALSE(QString::fromUtf16(row.line).isEmpty());
                EXPECT_NE(row.face, stage::Face::None);
                EXPECT_FALSE(QString::fromUtf16(row.line).contains(
                    QRegularExpression(QStringLiteral("\\{(?!name\\}|name、\\})"))));
                EXPECT_TRUE(row.kind == Unchanged || menuExists(row.kind)) << "kind " << row.kind;
            }
        }
    }
}

// Every story a Talk reply starts or goes on with is a step the listening items tell.
TEST_F(ReplyTables, EveryTalkStoryHasItsStep) {
    std::set<int> left, told;
    for (const ReplyTable& table : replyTables())
        for (const ReplyItem& item : table.items)
            if (item.form == MenuOwner::Talk)
                for (const ReplyRow& row : item.turn.rows) {
                    if (row.story != Unchanged && row.story != 0) left.insert(row.story);
                    if (item.turn.selector.pick == Pick::Story) told.insert(row.key);
                }
    for (int story : left)
        EXPECT_TRUE(told.contains(story)) << "story " << story;
}

// Every item of a Talk menu she can offer answers when picked.
TEST_F(ReplyTables, EveryItemOfAnOfferedTalkMenuAnswers) {
    for (const char* menu :
         {"Talk1", "Talk4", "Talk5", "Talk6", "Talk7", "Talk8", "Talk9", "Talk10", "Talk11", "Talk12", "Talk13",
          "Talk14", "Talk16", "Talk17", "Talk18", "Talk19", "Talk20", "Talk21", "omHenzi"}) {
        const platform::Menu& m = T().menus[QString::fromLatin1(menu)];
        ASSERT_GT(m.count(), 0) << menu;
        for (const auto& item : m.items())
            EXPECT_TRUE(item->onClick) << menu << " " << item->name().toStdString();
    }
}

// Items are named by their window and their name: the same name on two windows is two items.
TEST_F(ReplyTables, NoItemIsAnsweredTwice) {
    std::set<std::pair<MenuOwner, QString>> seen;
    for (const ReplyTable& table : replyTables())
        for (const ReplyItem& item : table.items)
            EXPECT_TRUE(seen.insert({item.form, QString::fromUtf16(item.item)}).second) << table.name;
}

} // namespace

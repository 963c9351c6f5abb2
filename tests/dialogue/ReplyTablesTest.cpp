#include "Dialogue.h"

#include "dialogue/main/CommandTable.h"
#include "dialogue/main/GreetingItemTable.h"
#include "dialogue/main/HelpTable.h"
#include "dialogue/main/ReplyMenuTable.h"
#include "dialogue/main/ShortReplyTable.h"
#include "mascot/PopupKinds.h"

#include <map>
#include <set>

namespace {

using namespace dialogue;

// Every table of the main window's replies; each new group of items adds its own here.
const std::pair<const char*, std::span<const ReplyItem>> Tables[] = {
    {"short replies", shortReplyItems()},
    {"help", helpItems()},
    {"commands", commandItems()},
    {"requests", requestItems()},
    {"greetings", greetingReplies()},
    {"praise and weather", praiseWeatherItems()},
    {"condition and events", conditionEventItems()},
    {"television", televisionItems()},
};

class ReplyTables : public DialogueTest {
protected:
    bool menuExists(int kind) {
        const mascot::PopupKind* k = mascot::popupKind(kind);
        if (!k) return false;
        const QString name = QString::fromUtf16(k->menu);
        switch (k->owner) {
        case mascot::MenuOwner::Velmorine:
            return V().menus.find(name) != nullptr;
        case mascot::MenuOwner::Talk:
            return T().menus.find(name) != nullptr;
        case mascot::MenuOwner::Talk2:
            return T2().menus.find(name) != nullptr;
        }
        return false;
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
    for (const auto& [table, items] : Tables) {
        for (const ReplyItem& item : items) {
            SCOPED_TRACE(testing::Message() << table << ": " << QString::fromUtf16(item.item).toStdString());
            EXPECT_NE(V().menus.find(QString::fromUtf16(item.item)), nullptr);
            expectDrawsCovered(item.turn);
            for (const ReplyRow& row : item.turn.rows) {
                // A row without a line of its own has a hook that writes it, or begins with the
                // user's name.
                EXPECT_TRUE(!QString::fromUtf16(row.line).isEmpty() || row.amend || row.afterName);
                // "aaaa" is today's weekday and is never shown as it stands.
                EXPECT_TRUE(!QString::fromUtf16(row.line).contains(u"aaaa") || row.amend == &WeekdayLine);
                EXPECT_TRUE(row.kind == Unchanged || menuExists(row.kind)) << "kind " << row.kind;
                // The stories are 1 to 9 and 11 to 18; 10 is none.
                EXPECT_TRUE(row.topic == Unchanged || (row.topic >= 1 && row.topic <= 18)) << row.topic;
                const bool storyRow = row.key >= 1 && row.key <= 18 && row.key != 10;
                EXPECT_TRUE(item.turn.selector.pick != Pick::Story || storyRow) << "story " << row.key;
            }
        }
    }
}

TEST_F(ReplyTables, NoItemIsAnsweredTwice) {
    std::set<QString> seen;
    for (const auto& [table, items] : Tables)
        for (const ReplyItem& item : items)
            EXPECT_TRUE(seen.insert(QString::fromUtf16(item.item)).second) << table;
}

} // namespace

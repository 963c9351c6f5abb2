// The schedule menus' answers, as reply turns.
#include "schedule/ScheduleLines.h"
#include "schedule/ScheduleQuestions.h"

namespace schedule {
namespace {

// clang-format off
using stage::Pick;
using stage::ReplyItem;
using stage::ReplyRow;
using forms::MenuOwner;
namespace kind = stage::kind;

// Every turn of this table shares this one pair of counters, whichever menu asked.
constexpr stage::Counters Answer{8, 9};
// Each draw size matches the length of the row table it is used with: three for ListRows, six for
// DeclineRows and BringRows.
constexpr stage::Selector Three{.pick = Pick::Draw, .n = 3};
constexpr stage::Selector Six{.pick = Pick::Draw, .n = 6};

// The draw picks only the opener; nextSlotLine appends the slot findNext stored, so all three rows
// end alike.
const ReplyRow NextRows[] = {
    {.key = 0, .face = stage::Face::RandomReaction, .line = lines::NextOpeners[0], .amend = nextSlotLine},
    {.key = 1, .face = stage::Face::RandomReaction, .line = lines::NextOpeners[1], .amend = nextSlotLine},
    {.key = 2, .face = stage::Face::RandomReaction, .line = lines::NextOpeners[2], .amend = nextSlotLine},
};

// The same turn as the mKorekarano item but without rememberNextSlot, so "mKyounoYotei" answers
// without touching the call-up slot.
const stage::ReplyTurn Next = {.counters = Answer, .selector = {.pick = Pick::Draw, .n = 3, .viaRandomIndex = true},
                               .rows = NextRows, .before = findNext};
const stage::ReplyTurn Decline = {.counters = Answer, .selector = Six, .rows = lines::DeclineRows};
// After the last row bringBook starts handing the book over, and the turn's kind becomes mOhanasi.
const stage::ReplyTurn Bring = {.counters = Answer, .selector = Six, .rows = lines::BringRows,
                                .afterFinish = bringBook, .kindAfterFinish = kind::mOhanasi};

// Two menu names each share Decline and Bring; mKorekarano alone also passes the slot it found on
// to the call-up.
const ReplyItem Items[] = {
    {MenuOwner::Talk2, u"mKorekarano",
     {.counters = Answer, .selector = {.pick = Pick::Draw, .n = 3, .viaRandomIndex = true}, .rows = NextRows,
      .before = findNext, .afterRow = rememberNextSlot}},
    {MenuOwner::Talk2, u"mKyounoYotei", Next},
    {MenuOwner::Talk2, u"mKyouAsunoYotei", {.counters = Answer, .selector = Three, .rows = lines::ListRows, .afterFinish = listBothDays}},
    {MenuOwner::Talk2, u"mBetuniiiyo", Decline},
    {MenuOwner::Talk2, u"mYameteoku1", Decline},
    {MenuOwner::Talk2, u"mSkdltottemorau", Bring},
    {MenuOwner::Talk2, u"mMitai", Bring},
};

// clang-format on

} // namespace

// The span views the file's static array, so it stays valid for the whole run.
std::span<const ReplyItem> scheduleQuestionItems() { return Items; }

} // namespace schedule

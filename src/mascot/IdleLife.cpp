#include "mascot/IdleLife.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "forms/Windows.h"
#include "mascot/Animations.h"
#include "mascot/IdleLines.h"
#include "stage/Actions.h"
#include "stage/Perform.h"
#include "stage/PopupKinds.h"
#include "stage/Say.h"
#include "stage/TurnGate.h"
#include "stage/VoicedLine.h"

#include <span>

namespace mascot {
namespace {

// A band of draws, from the end of the band before it up to `to`.
template <class Action> struct Band {
    qint16 to;
    Action action;
};

template <class Action> Action bandAt(std::span<const Band<Action>> bands, int draw) {
    for (const Band<Action>& b : bands)
        if (draw <= b.to) return b.action;
    return bands.back().action;
}

enum class Idle { Chest, Blink, Hair, Coffee, LendBook, TakeBook, Read, Sulk };

// Of 100 draws: a willing mood offers coffee and books now and then; a low one sulks instead.
constexpr Band<Idle> WillingBands[] = {{26, Idle::Blink},    {30, Idle::Chest}, {34, Idle::Hair},     {40, Idle::Chest},
                                       {43, Idle::Coffee},   {58, Idle::Chest}, {61, Idle::LendBook}, {66, Idle::Chest},
                                       {69, Idle::TakeBook}, {97, Idle::Chest}, {99, Idle::Read}};
constexpr Band<Idle> LowMoodBands[] = {{26, Idle::Blink}, {30, Idle::Chest}, {34, Idle::Hair}, {35, Idle::Chest},
                                       {49, Idle::Sulk},  {95, Idle::Chest}, {99, Idle::Read}};

enum class Reading { Nothing, Page, Blink, Study, Close };

// Of 200 draws, every two seconds: a page in ten, a blink now and then, and the book closed
// about once in a couple of minutes.
constexpr Band<Reading> ReadingBands[] = {{19, Reading::Page},    {30, Reading::Nothing}, {44, Reading::Blink},
                                          {46, Reading::Nothing}, {48, Reading::Study},   {96, Reading::Nothing},
                                          {99, Reading::Close},   {199, Reading::Nothing}};

bool quiet(platform::App& app) { return core::globals(app).SizukaFrag == 1; }

void gesture(platform::App& app, platform::Timer& animation) {
    stage::perform(app, {}, [&](stage::TurnHold&) { animation.setEnabled(true); });
}

void blink(platform::App& app) {
    stage::perform(app, {}, [&](stage::TurnHold&) {
        stage::showFace(app, stage::Face::Mabatakisuru);
        forms::Velmorine(app).Mune1->setEnabled(true);
    });
}

// One of her idle rows, said and logged as her line, with the balloon counters it keeps.
void sayIdleRow(platform::App& app, const stage::ReplyRow& row, stage::Counters counters) {
    stage::setCounters(app, counters);
    stage::sayRow(app, row, stage::Logged::her());
}

void sulk(platform::App& app) {
    stage::perform(app, {}, [&](stage::TurnHold&) { sayIdleRow(app, sulkRows().front(), {2, 5}); });
}

// Coffee only three times in ten; the draw comes after the gate, which lets her go again when
// she lets the offer be. She draws busy or not, so the draws after it stay as they were.
void offerCoffee(platform::App& app, int c) {
    const auto coffeeDrawn = [&app] {
        stage::RandomIndex(app, 10);
        const qint16 chance = stage::LastRandomIndex(app);
        return chance >= 1 && chance <= 3;
    };
    const stage::Outcome o = stage::perform(app, {}, [&](stage::TurnHold&) {
        // The next click offers her coffee replies.
        if (coffeeDrawn()) sayIdleRow(app, stage::rowWithKey(coffeeOfferRows(), c), {8, 9});
    });
    if (o == stage::Outcome::Refused) coffeeDrawn();
}

// A book handed over or taken back: the line, then the animation.
bool bookTurn(platform::App& app, const stage::ReplyRow& row, platform::Timer& animation) {
    return stage::perform(app, {}, [&](stage::TurnHold&) {
               sayIdleRow(app, row, {2, 5});
               animation.setEnabled(true);
           }) == stage::Outcome::Granted;
}

void lendBook(platform::App& app, int c) {
    bookTurn(app, stage::rowWithKey(bookOfferRows(), c), forms::Velmorine(app).Honwodasu);
}

void takeBook(platform::App& app, int c) {
    if (!bookTurn(app, stage::rowWithKey(bookReturnRows(), c), forms::Velmorine(app).Honwomodosu)) return;
    forms::Velmorine(app).Mune1->setEnabled(false);
}

void act(platform::App& app, Idle action, int c) {
    switch (action) {
    case Idle::Chest:
        forms::Velmorine(app).Mune1->setEnabled(true);
        return;
    case Idle::Blink:
        blink(app);
        return;
    case Idle::Hair:
        gesture(app, forms::Velmorine(app).Kamiwokakiageru);
        return;
    case Idle::Read:
        gesture(app, forms::Velmorine(app).Honwotoru);
        return;
    case Idle::Sulk:
        sulk(app);
        return;
    case Idle::Coffee:
        if (!quiet(app)) offerCoffee(app, c);
        return;
    case Idle::LendBook:
        if (!quiet(app)) lendBook(app, c);
        return;
    case Idle::TakeBook:
        if (!quiet(app)) takeBook(app, c);
        return;
    }
}

platform::Timer* readingTimer(platform::App& app, Reading r) {
    switch (r) {
    case Reading::Page:
        return &forms::Velmorine(app).Mekuru;
    case Reading::Blink:
        return &forms::Velmorine(app).Honmabataki;
    case Reading::Study:
        return &forms::Talk2(app).Yosyuu;
    case Reading::Close:
        return &forms::Velmorine(app).Honwotoziru;
    case Reading::Nothing:
        return nullptr;
    }
    return nullptr;
}

} // namespace

void Kmabatakisuru_Timer(platform::App& app) {
    const int c = app.random().index(6); // the line of an offer
    const int d = app.random().index(100);
    const bool willing = core::userData(app).MirunenoKigen >= 80;
    using Bands = std::span<const Band<Idle>>;
    act(app, bandAt(willing ? Bands(WillingBands) : Bands(LowMoodBands), d), c);
    if (!willing) stage::say(app, {.balloon = stage::Balloon::Shadow});
}

void Khonwoyomu_Timer(platform::App& app) {
    // A running animation switched on again just goes on.
    if (platform::Timer* t =
            readingTimer(app, bandAt(std::span<const Band<Reading>>(ReadingBands), app.random().index(200))))
        t->setEnabled(true);
}

void bookIsUp(platform::App& app) {
    forms::Velmorine(app).Kmabatakisuru.setEnabled(false);
    forms::Velmorine(app).Khonwoyomu.setEnabled(true);
}

void bookIsClosed(platform::App& app) {
    auto& v = forms::Velmorine(app);
    for (platform::Timer* t : {&v.Khonwoyomu, &v.Honmabataki, &v.Mekuru})
        t->setEnabled(false);
    v.Modosu.setEnabled(true);
}

void bookIsDown(platform::App& app) {
    auto& v = forms::Velmorine(app);
    for (platform::Timer* t : {&v.Honwotoziru, &v.Khonwoyomu, &v.Honmabataki, &v.Mekuru})
        t->setEnabled(false);
    v.Kmabatakisuru.setEnabled(true);
}

void handOverSecondHalf(platform::App& app) { forms::Velmorine(app).Honwodasua.setEnabled(true); }

void takeBackSecondHalf(platform::App& app) { forms::Velmorine(app).Honwomodosua.setEnabled(true); }

void wireIdleLife(forms::VelmorineForm& v) {
    platform::App& app = v.app();
    playAll(app, bookAnimationTable(),
            {&v.Honwotoru, &v.Mekuru, &v.Honmabataki, &v.Honwotoziru, &v.Modosu, &v.Honwodasu, &v.Honwodasua,
             &v.Honwomodosu, &v.Honwomodosua});
}

} // namespace mascot

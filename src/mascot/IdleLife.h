#pragma once

namespace forms {
class VelmorineForm;
}
namespace platform {
class App;
}

namespace mascot {

// Her idle behaviour and the reading cycle.
void wireIdleLife(forms::VelmorineForm& v);

// Every two seconds while idle: a blink, her hair, an offer, a sulk or a book.
void Kmabatakisuru_Timer(platform::App& app);
// Every two seconds while she reads: a page, a blink, a word to study, or the book closed.
void Khonwoyomu_Timer(platform::App& app);

// What the book animations hand on to when their run ends.
void bookIsUp(platform::App& app);
void bookIsClosed(platform::App& app);
void bookIsDown(platform::App& app);
void handOverSecondHalf(platform::App& app);
void takeBackSecondHalf(platform::App& app);

} // namespace mascot

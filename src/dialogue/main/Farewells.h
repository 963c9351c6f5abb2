#pragma once

#include "stage/ReplyTurn.h"

#include <span>

namespace platform {
class App;
}

namespace dialogue {

// "さようなら" and "やっぱり終了しない" of the talk menu.
std::span<const stage::ReplyItem> farewellItems();
// One good-night of the automatic exit: while she reads she closes the book first.
void SayounaraTalk(platform::App& app);
// The automatic exit stops and forgets how far it had counted.
void stopAutomaticExit(platform::App& app);

} // namespace dialogue

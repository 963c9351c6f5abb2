#pragma once

#include "forms/Talk2Form.h"
#include "forms/TalkForm.h"
#include "forms/VelmorineForm.h"

namespace forms {

// The program's one way to name its shared windows, as it always has: Velmorine(app).KaiwaCount,
// Talk(app).Dousa(). Touching a window makes it (and runs its load handler) the first time.
inline VelmorineForm& Velmorine(platform::App& app) { return app.form<VelmorineForm>(); }
inline TalkForm& Talk(platform::App& app) { return app.form<TalkForm>(); }
inline Talk2Form& Talk2(platform::App& app) { return app.form<Talk2Form>(); }

// Where a span of `length` starting at `start` stands whole between `low` and `high` (both
// inside), moved as little as it can; one longer than the room starts at `low`.
int clampInto(int start, int length, int low, int high);

// Places a window of the given outer width (twips) beside her, on the side that faces the middle
// of the screen, level with her top edge. While she is not shown the window stays where it is.
void placeBesideHer(platform::App& app, QWidget& window, int widthTwips);

// Places a window whose place is not kept anywhere (nothing remembers where the user had it)
// beside her: on the side that faces the middle of her own screen, level with her top, else on
// her other side, else below or above her; in each case whole on her screen and clear of her
// window, and, where the screen has room, clear of her other open windows too (moved along her
// side past them). Only when the screen has no room clear of her does it stand on the screen as
// near that first place as it can. While she is not shown the window stays where it is.
void placeClearOfHer(platform::App& app, QWidget& window);

// A window made without a place of its own: when it is first shown it is placed clear of her
// (placeClearOfHer). keepPlaceAsGiven undoes this for a window given its kept place; until then
// awaitsFirstPlace tells that where the window stands is no place of the user's to keep.
void placeClearOfHerWhenShown(platform::App& app, QWidget& window);
void keepPlaceAsGiven(QWidget& window);
bool awaitsFirstPlace(QWidget& window);

// The windows that carry popup menus.
enum class MenuOwner { Velmorine, Talk, Talk2 };

// A window's menus; touching them makes the window.
platform::MenuSet& menusOf(platform::App& app, MenuOwner owner);
// A top-level menu or any item below one, by its name.
inline platform::Menu& menuOf(platform::App& app, MenuOwner owner, const QString& name) {
    return menusOf(app, owner)[name];
}

} // namespace forms

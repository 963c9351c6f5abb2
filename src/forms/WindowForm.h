#pragma once

#include "platform/Form.h"

#include <functional>

namespace forms {

// How a length drawn for a screen of 15 twips per pixel is taken to a screen of any other:
// by that screen's twips per pixel over 15, in double precision, and what a window adds to it
// (a margin) counted in before the whole-number part is taken. The windows were written with
// the rule in two orders, which part ways on a few screens (on 21 twips per pixel 21 / 15 × 5550
// comes out a hair under 7770, and its whole-number part is 7769): each length keeps its order.
enum class Scaling : quint8 {
    RatioFirst,  // twips per pixel / 15 × length
    LengthFirst, // length × twips per pixel / 15
};
int rescaled(int twips, int twipsPerPixel, Scaling order = Scaling::RatioFirst, double added = 0);

// A size in twips.
struct TwipsSize {
    int width = 0;
    int height = 0;
};

// The base of the program's windows: what each window had copied for itself. The load and
// unload handlers the program attaches, and the size by the screen: as drawn on a screen of 15
// twips per pixel, rescaled on any other.
class WindowForm : public platform::Form {
public:
    // The outer size as the window was drawn, until something sizes it.
    explicit WindowForm(platform::App& app, TwipsSize drawn = {}) : platform::Form(app), outer_(drawn) {}

    // The frame the desktop draws around a window, in pixels: its outer size in twips, less
    // this, is its inner size.
    static constexpr int FramePixelsX = 6;
    static constexpr int FramePixelsY = 23;

    // Run the attached load and unload handlers; a window with steps of its own runs them too.
    void onLoad() override;
    void onUnload() override;

    // ---- attached handlers ----
    std::function<void()> Form_Load;
    std::function<void()> Form_Unload;

    // The outer size in twips the window was last given.
    int Width() const { return outer_.width; }
    int Height() const { return outer_.height; }

protected:
    // Whether the screen is the one the windows were drawn for: 15 twips per pixel across.
    bool onDrawnScreen() const;
    // A length drawn across or down the window, on this screen.
    int acrossScreen(int twips, Scaling order = Scaling::RatioFirst, double added = 0) const;
    int downScreen(int twips, Scaling order = Scaling::RatioFirst, double added = 0) const;
    // What a window adds to its rescaled height: an inner height it was drawn with, counted in
    // pixels of this screen, and 12 more; the whole-number part.
    double heightMargin(double innerHeight) const;
    // Fixes the window's size: an outer size, the frame taken off, in pixels of this screen (or
    // of the twips per pixel given), or its inner size.
    void setOuterSize(TwipsSize outer);
    void setOuterSize(TwipsSize outer, int twipsPerPixelX, int twipsPerPixelY);
    void setInnerSize(TwipsSize inner);

private:
    TwipsSize outer_;
};

} // namespace forms

/*
 * Sizes the program's windows from lengths drawn at 15 twips per pixel, rescaled by the current
 * screen's ratio, and forwards load and unload to attached handlers.
 */
#include "forms/WindowForm.h"

#include "platform/App.h"

#include <QWidget>

#include <cmath>

namespace forms {

int rescaled(int twips, int twipsPerPixel, Scaling order, double added) {
    const double length =
        order == Scaling::LengthFirst ? double(twips) * twipsPerPixel / 15 : twipsPerPixel / 15.0 * twips;
    // The margin is added before flooring, so a fraction from scaling can combine with it to cross
    // a whole number.
    return static_cast<int>(std::floor(length + added));
}

void WindowForm::onLoad() {
    if (Form_Load) Form_Load();
}

void WindowForm::onUnload() {
    if (Form_Unload) Form_Unload();
}

bool WindowForm::onDrawnScreen() const { return app().screen().twipsPerPixelX == 15; }

int WindowForm::acrossScreen(int twips, Scaling order, double added) const {
    return rescaled(twips, app().screen().twipsPerPixelX, order, added);
}

int WindowForm::downScreen(int twips, Scaling order, double added) const {
    return rescaled(twips, app().screen().twipsPerPixelY, order, added);
}

double WindowForm::heightMargin(double innerHeight) const {
    return std::floor(innerHeight / app().screen().twipsPerPixelY + 12);
}

void WindowForm::setOuterSize(TwipsSize outer) {
    setOuterSize(outer, app().screen().twipsPerPixelX, app().screen().twipsPerPixelY);
}

void WindowForm::setOuterSize(TwipsSize outer, int twipsPerPixelX, int twipsPerPixelY) {
    outer_ = outer;
    // Integer division truncates each pixel count before the fixed frame is subtracted.
    widget()->setFixedSize(outer.width / twipsPerPixelX - FramePixelsX, outer.height / twipsPerPixelY - FramePixelsY);
}

void WindowForm::setInnerSize(TwipsSize inner) {
    widget()->setFixedSize(inner.width / app().screen().twipsPerPixelX, inner.height / app().screen().twipsPerPixelY);
}

} // namespace forms

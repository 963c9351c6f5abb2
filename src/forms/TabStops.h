#pragma once

class QFont;
class QListWidget;

namespace forms {

// The horizontal dialog base unit of a font in pixels: its average character width, as dialog
// units count four to a character.
int dialogBaseUnitX(const QFont& font);

// Dialog units of a font in pixels, four to an average character.
int dialogUnitsToPixels(const QFont& font, int dialogUnits);

// Tab stops on a list box, every `pixels`: a tab in a line moves the text after it to the next
// stop, so the parts of the lines form columns.
void setTabStops(QListWidget* list, int pixels);
// The distance between the list's stops in pixels; 0 when it has none.
int tabStopPixels(const QListWidget* list);

} // namespace forms

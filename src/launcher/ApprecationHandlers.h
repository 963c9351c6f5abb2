#pragma once

namespace launcher {

class ApprecationForm;

// The quick-launch registration window's handlers, attached when it is made: the program picked
// goes into the slot chosen in her menu under the name typed, unless she is reading or busy.
void wireApprecation(ApprecationForm& w);

} // namespace launcher

#pragma once

namespace forms {
class VelmorineForm;
}

namespace program {

// The main window's load handler: the program's start-up, step by step in its order.
void startUp(forms::VelmorineForm& v);

} // namespace program

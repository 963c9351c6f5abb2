#pragma once

namespace core {
class VelmorineForm;
}

namespace mascot {

// The tool-bar buttons down the left edge of the main window.
void wireToolBar(core::VelmorineForm& v);

} // namespace mascot

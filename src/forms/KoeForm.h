#pragma once

#include "platform/App.h"
#include "platform/Sound.h"

#include <array>
#include <memory>

namespace forms {

// The voice picker. Until it is shown from the registration hub it is only the holder of
// the 24 voice players (element 0 is unused), made afresh whenever the form is.
class KoeForm : public platform::Form {
public:
    explicit KoeForm(platform::App& app);
    void onUnload() override;

    std::array<std::unique_ptr<platform::SoundPlayer>, 25> MMControl2;
};

} // namespace forms

#pragma once

#include "forms/ToolWindow.h"
#include "platform/Sound.h"

#include <memory>

namespace media {

// The registration hub for voices, call-up pictures and theme music. Touching it makes it
// hidden; its three players sound the start-up theme (and auditions), the call-up theme
// and the exit theme. Show opens it modeless, owned by no other window; its close box
// unloads it.
class KoeSentakuForm : public forms::ToolForm {
public:
    explicit KoeSentakuForm(platform::App& app);

    std::unique_ptr<platform::SoundPlayer> MMControl1;
    std::unique_ptr<platform::SoundPlayer> MMControl2;
    std::unique_ptr<platform::SoundPlayer> MMControl3;
};

} // namespace media

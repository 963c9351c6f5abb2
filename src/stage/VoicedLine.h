#pragma once

#include "forms/Voices.h"

#include <QString>

namespace platform {
class App;
}

namespace stage {

// The user's name in her lines: "{name}" stands for the user's name followed by the honorific,
// exactly as typed, nothing added; "{name、}" is the same followed by "、", and nothing at all
// when both are empty, so a line that opens with the name never opens with a bare "、".

// The user's name as she shows it, alone.
QString userName(platform::App& app);
// The user's name followed by the honorific: what "{name}" stands for.
QString nameWithHonorific(platform::App& app);
// The table text with `name` (the user's name followed by the honorific) put in.
QString spliceName(const QString& text, const QString& name);
// The table text with the user's name and honorific put in.
QString withName(platform::App& app, const QString& text);
QString withName(platform::App& app, const char16_t* text);

} // namespace stage

#pragma once

#include "stage/Faces.h"
#include "stage/VoicedLine.h"

#include <QString>

#include <span>

namespace launcher::lines {

// Her lines about the five quick-launch applications and their registration window. Data only.

// A line with the face she makes and the voice she plays.
struct FacedLine {
    const char16_t* text;
    stage::Face face;
    forms::Voice voice = forms::Voice::None;
};

// An empty slot chosen: she asks for a registration (four, drawn).
std::span<const FacedLine> registerFirstLines();
// A slot started: the endings after its name (six, drawn).
std::span<const FacedLine> startedEndings();
// A slot unregistered: the faces of the one ending (four, drawn).
std::span<const FacedLine> unregisteredEndings();
// "解除をやめる" (six, drawn).
std::span<const FacedLine> keepRegisteredLines();
// The registration window: OK with no file picked, a program registered (endings after the
// name), closed without registering (four each, drawn).
std::span<const FacedLine> pickFirstLines();
std::span<const FacedLine> registeredEndings();
std::span<const FacedLine> notRegisteredLines();

extern const QString NotRegistered;      // "＜登録されていません＞"
extern const QString ReadingInterrupted; // her book closed for the registration

// The registration window.
extern const QString AppreCaption;    // "　アプリケーションの登録"
extern const QString AppreNameFrame;  // "アプリケーションのお名前"
extern const QString AppreNamePrompt; // the name box's design text
extern const QString AppreWhere;      // "所在"
extern const QString OkCaption;
extern const QString CloseCaption;

} // namespace launcher::lines

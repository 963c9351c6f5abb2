#pragma once

#include "stage/LineFamily.h"
#include "stage/ReplyTurn.h"

#include <QString>

#include <span>

namespace launcher::lines {

// Her lines about the five quick-launch applications and their registration window. Data only.

// An empty slot chosen: she asks for a registration (four, drawn).
std::span<const stage::ReplyRow> registerFirstLines();
// A slot started: the endings after its name (six, drawn).
std::span<const stage::ReplyRow> startedEndings();
// A slot unregistered: the faces of the one ending (four, drawn).
std::span<const stage::ReplyRow> unregisteredEndings();
// "解除をやめる" (six, drawn).
std::span<const stage::ReplyRow> keepRegisteredLines();
// The registration window: OK with no file picked, a program registered (endings after the
// name), closed without registering (four each, drawn).
std::span<const stage::ReplyRow> pickFirstLines();
std::span<const stage::ReplyRow> registeredEndings();
std::span<const stage::ReplyRow> notRegisteredLines();

extern const QString NotRegistered; // "＜登録されていません＞"
// Her book closed for the registration.
inline constexpr stage::ReplyRow ReadingInterrupted{
    .line = u"何か御用ですか？", .voice = stage::Voice::Omatase, .kind = stage::kind::mOhanasi};

// The registration window.
extern const QString AppreCaption;    // "　アプリケーションの登録"
extern const QString AppreNameFrame;  // "アプリケーションのお名前"
extern const QString AppreNamePrompt; // the name box's design text
extern const QString AppreWhere;      // "所在"
extern const QString OkCaption;
extern const QString CloseCaption;

// The quick-launch applications' lines, for the lines tool.
stage::LineFamily quickLaunchFamily();

} // namespace launcher::lines

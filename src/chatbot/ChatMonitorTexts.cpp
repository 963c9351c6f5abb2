/*
 * Holds her six confirmations for opening the chat window, and the interruption rows with the chat
 * window's voices, as static tables. The stage code draws from them through spans: the opening
 * turn draws among six rows, keys 0 to 5.
 */
#include "chatbot/ChatMonitorTexts.h"

#include "stage/ReadingInterruption.h"

#include <array>

namespace chatbot {
namespace {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;

// Every confirmation leaves the main talk menu for her next click.
constexpr ReplyRow Opening[] = {
    {.key = 0,
     .face = Face::Nikottosuru,
     .line = u"ＯＫ！　人工無能＜Ｐｏｃｏｔｏｎａ＞を起動します～",
     .voice = Voice::Un,
     .kind = 0},
    {.key = 1,
     .face = Face::Nikottosuru,
     .line = u"はーい！　了解　人工無能＜Ｐｏｃｏｔｏｎａ＞を起動しますね",
     .voice = Voice::Hai,
     .kind = 0},
    {.key = 2,
     .face = Face::Kamiwokakiageru,
     .line = u"分かったわ　人工無能＜Ｐｏｃｏｔｏｎａ＞を起動いたします☆",
     .voice = Voice::Wakattawa,
     .kind = 0},
    {.key = 3,
     .face = Face::Nikottosuru2,
     .line = u"じゃあ、人工無能＜Ｐｏｃｏｔｏｎａ＞を起動しますね・・・・",
     .kind = 0},
    {.key = 4, .face = Face::Syaberi1, .line = u"それでは人工無能＜Ｐｏｃｏｔｏｎａ＞を起動しますね", .kind = 0},
    {.key = 5,
     .face = Face::Syaberi1,
     .line = u"はい・・了解～☆　人工無能＜Ｐｏｃｏｔｏｎａ＞を起動しまーす",
     .voice = Voice::Hai,
     .kind = 0},
};

// Builds the shared interruption lines with these voices, one per row in order, at compile time.
constexpr auto Reading =
    stage::readingRows({Voice::None, Voice::Omatase, Voice::None, Voice::None, Voice::Omatase, Voice::None});

} // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const ReplyRow> chatOpeningRows() { return Opening; }
std::span<const ReplyRow> chatReadingRows() { return Reading; }

} // namespace chatbot

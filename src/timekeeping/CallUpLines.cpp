/*
 * Holds the call-up window's two captions and the six voiced lines she may say when the user
 * acknowledges a call-up; the lines are built once, on the first call, and returned by reference.
 */
#include "timekeeping/CallUpLines.h"

namespace timekeeping {

using forms::Voice;

const char16_t* const CallUpCaption = u"時間でーーーす！！";
const char16_t* const FarewellCaption = u"そろそろソフトを終了します　おつかれさま・・・";

const std::array<stage::VoicedLine, 6>& callUpClosingLines() {
    static const std::array<stage::VoicedLine, 6> lines{{
        {u"お役に立てたかしら？"},
        {u"くすくす　用事・・・忘れずに！", Voice::Wasurenai},
        {u"まったくーー　人使い荒いんだから・・・（笑）"},
        {u"用事を忘れちゃだめですよ", Voice::Wasurenai},
        {u"ふーーっ　何とか忘れずにお知らせできました"},
        {u"・・・という事ですのでよろしくね！", Voice::Aha},
    }};
    return lines;
}

} // namespace timekeeping

/*
 * Holds the call-up window's captions and, as reply rows keyed 0 to 5, the six lines she may say
 * when a call-up is acknowledged; callUpFamily hands the same rows to the lines tool under a draw
 * of six, so a key drawn there always names a row.
 */
#include "timekeeping/CallUpTexts.h"

#include <array>

namespace timekeeping {

using forms::Voice;
using stage::Face;
using stage::ReplyRow;
namespace kind = stage::kind;

const char16_t* const CallUpCaption = u"時間でーーーす！！";
const char16_t* const FarewellCaption = u"そろそろソフトを終了します　おつかれさま・・・";

std::span<const ReplyRow> callUpClosingRows() {
    // Every row has the smiling face and kind mOhanasi; only the voice differs, keys 1 and 3
    // sharing Wasurenai and key 5 using Aha.
    static const std::array<ReplyRow, 6> rows{{
        {0, -1, Face::Nikottosuru, u"お役に立てたかしら？", Voice::None, kind::mOhanasi},
        {1, -1, Face::Nikottosuru, u"くすくす　用事・・・忘れずに！", Voice::Wasurenai, kind::mOhanasi},
        {2, -1, Face::Nikottosuru, u"まったくーー　人使い荒いんだから・・・（笑）", Voice::None, kind::mOhanasi},
        {3, -1, Face::Nikottosuru, u"用事を忘れちゃだめですよ", Voice::Wasurenai, kind::mOhanasi},
        {4, -1, Face::Nikottosuru, u"ふーーっ　何とか忘れずにお知らせできました", Voice::None, kind::mOhanasi},
        {5, -1, Face::Nikottosuru, u"・・・という事ですのでよろしくね！", Voice::Aha, kind::mOhanasi},
    }};
    return rows;
}

stage::LineFamily callUpFamily() {
    // The group has no label of its own, since the family's caption already names the moment.
    return {QStringLiteral("the call-up window closed"), {stage::lineGroup({}, stage::drawOf(6), callUpClosingRows())}};
}

} // namespace timekeeping

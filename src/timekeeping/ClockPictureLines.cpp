#include "timekeeping/ClockPictureLines.h"

namespace timekeeping {

using forms::Voice;
using stage::Face;

const std::array<stage::VoicedLine, 6>& clockInterruptedLines() {
    static const std::array<stage::VoicedLine, 6> lines{{
        {u"あらっ　なんですか？ みるねちゃんコールの設定ですか？"},
        {u"・・・ちょっと待って下さいね　みるねちゃんコールの設定をするんですか？", Voice::Omatase},
        {mascot::DidYouCallLine},
        {u"はーーい　本しまいますのでちょっと待って下さいね　みるねちゃんコールの設定をするんですか？", Voice::Omatase},
        {u"あ　すいません　おまたせしましたっ！　みるねちゃんコールの設定をするんですか？", Voice::Wakattawa},
        {u"何か御用ですか？{name}みるねちゃんコールの設定をするんですか？", Voice::Aha},
    }};
    return lines;
}

const std::array<mascot::FacedLine, 6>& clockAgreeLines() {
    static const std::array<mascot::FacedLine, 6> lines{{
        {{u"えーーと、それじゃあ何時にお呼びしましょうか？"}, Face::Syaberi1},
        {{u"みるねちゃんコールを使うのですね　何時に呼べばいいのですか？"}, Face::Nikottosuru2},
        {{u"はーい　みるねちゃんコールですね　何時に呼びましょうか　{name}", Voice::Hai}, Face::Nikottosuru},
        {{u"しょうがないなー（笑）　それじゃ何時に呼べばいいんです？", Voice::Ahaha}, Face::Nikottosuru2},
        {{u"ＯＫ！{name}何時に呼びましょうか？", Voice::Un}, Face::Syaberi1},
        {{u"くすくす　今日は機嫌がいいから言う事聞いちゃいます　{name}・・・で何時に呼びますか？", Voice::Wakattawa},
         Face::Nikottosuru2},
    }};
    return lines;
}

const std::array<stage::VoicedLine, 6>& clockReluctantLines() {
    static const std::array<stage::VoicedLine, 6> lines{{
        {mascot::WasReadingLine},
        {u"・・・えーーーみるねちゃんコールの設定をするの？"},
        {mascot::NotKeenLine},
        {u"あれ　みるねちゃんコールの設定をするんですか？"},
        {u"みるねちゃんコールの設定をするんですか？　・・・・"},
        {u"何か御用ですか？{name}みるねちゃんコールの設定をするんですか？"},
    }};
    return lines;
}

const std::array<mascot::FacedLine, 6>& clockRefusalLines() {
    static const std::array<mascot::FacedLine, 6> lines{{
        {{mascot::NotInTheMoodLine}, Face::Metenninaru},
        {{mascot::SulkingLine}, Face::Punpunsuru},
        {{u"みるねちゃんコールですね　今は使用できませーーん　{name}"}, Face::Punpunsuru},
        {{mascot::CallLaterLine}, Face::Punpunsuru},
        {{u"みるねちゃんコールは現在使用不可です　{name}"}, Face::Syaberi1},
        {{mascot::ButLine}, Face::Punpunsuru},
    }};
    return lines;
}

QString callTip(bool armed, int hour, int minute) {
    if (!armed) return QStringLiteral("みるねちゃんコール設定　なし");
    return QStringLiteral("みるねちゃんコール設定 ") + QString::number(hour) + QStringLiteral("時") +
           QString::number(minute) + QStringLiteral("分");
}

} // namespace timekeeping

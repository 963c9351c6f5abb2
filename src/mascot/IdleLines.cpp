#include "mascot/IdleLines.h"

#include "forms/VelmorineForm.h"
#include "forms/Voices.h"

namespace mascot {

using forms::Voice;

const OfferLines& coffeeOfferLines() {
    static const OfferLines lines{{
        {u"どーも　お疲れ様です　たまには一休みしませんか？"},
        {u"はい　・・・コーヒーはいかがですか？　気分転換になりますよ", Voice::Hai},
        {u"どうですか進み具合は？順調ですか？"},
        {u"コーヒーでも飲んで気分転換しません？　おいしいですよ"},
        {u"あ・・・コーヒーです　そろそろ飲みたいんじゃないかなーと思って", Voice::Nee},
        {u"はい　みるねちゃん特製コーヒーです  {name}！", Voice::Hai},
    }};
    return lines;
}

const OfferLines& bookOfferLines() {
    static const OfferLines lines{{
        {u"あ・・そうそう　この本読んでみませんか？　なかなか面白いんですよ　{name}", Voice::Nee},
        {u"そういえば、この本読みたいって言ってませんでした？　今度感想聞きたいなーー"},
        {u"あ　これこれ　この本前に読みたいって言ってたでしょ　はいどうぞ！"},
        {u"ごめんなさい　これ前に借りてた本です　忘れてました"},
        {u"あ？この本ってあなたのですよね　この前掃除してたら出てきました", Voice::Nee},
        {u"ごそごそ・・・えーとえーと、前にこの本探してませんでした？"},
    }};
    return lines;
}

const OfferLines& bookReturnLines() {
    static const OfferLines lines{{
        {u"あ・・・はい　この本をしまっておけばいいんですね　じゃあここに戻しておきます", Voice::Wakattawa},
        {u"うれしいな　この本を貸してくれるんですか　{name}？　じゃあ後で読もうかしら　ここにおいて・・・と"},
        {u"あ・・・はいはい、この本を元に戻せばいいんですね　また必要な時は言って下さいね", Voice::Un},
        {u"えーと　どうしようかな　この本貸してくれるのはいいんだけど・・・とりあえずここにおいときましょ"},
        {u"えっと、戻すんですねこの本　分かりました"},
        {u"みるねにこの本を貸してくれるんですか？　うれしいなー　でも難しかったりして", Voice::Aha},
    }};
    return lines;
}

const stage::VoicedLine& sulkLine() {
    static const stage::VoicedLine line{u"・・・・・・・・・"};
    return line;
}

} // namespace mascot

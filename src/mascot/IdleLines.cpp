#include "mascot/IdleLines.h"

#include "forms/VelmorineForm.h"

namespace mascot {

using V = forms::VelmorineForm;

const OfferLines& coffeeOfferLines() {
    static const OfferLines lines{{
        {u"どーも　お疲れ様です　たまには一休みしませんか？"},
        {u"はい　・・・コーヒーはいかがですか？　気分転換になりますよ", &V::KoeHai},
        {u"どうですか進み具合は？順調ですか？"},
        {u"コーヒーでも飲んで気分転換しません？　おいしいですよ"},
        {u"あ・・・コーヒーです　そろそろ飲みたいんじゃないかなーと思って", &V::KoeNee},
        {u"はい　みるねちゃん特製コーヒーです  {name}！", &V::KoeHai},
    }};
    return lines;
}

const OfferLines& bookOfferLines() {
    static const OfferLines lines{{
        {u"あ・・そうそう　この本読んでみませんか？　なかなか面白いんですよ　{name}", &V::KoeNee},
        {u"そういえば、この本読みたいって言ってませんでした？　今度感想聞きたいなーー"},
        {u"あ　これこれ　この本前に読みたいって言ってたでしょ　はいどうぞ！"},
        {u"ごめんなさい　これ前に借りてた本です　忘れてました"},
        {u"あ？この本ってあなたのですよね　この前掃除してたら出てきました", &V::KoeNee},
        {u"ごそごそ・・・えーとえーと、前にこの本探してませんでした？"},
    }};
    return lines;
}

const OfferLines& bookReturnLines() {
    static const OfferLines lines{{
        {u"あ・・・はい　この本をしまっておけばいいんですね　じゃあここに戻しておきます", &V::KoeWakattawa},
        {u"うれしいな　この本を貸してくれるんですか　{name}？　じゃあ後で読もうかしら　ここにおいて・・・と"},
        {u"あ・・・はいはい、この本を元に戻せばいいんですね　また必要な時は言って下さいね", &V::KoeUn},
        {u"えーと　どうしようかな　この本貸してくれるのはいいんだけど・・・とりあえずここにおいときましょ"},
        {u"えっと、戻すんですねこの本　分かりました"},
        {u"みるねにこの本を貸してくれるんですか？　うれしいなー　でも難しかったりして", &V::KoeAha},
    }};
    return lines;
}

const dialogue::VoicedLine& sulkLine() {
    static const dialogue::VoicedLine line{u"・・・・・・・・・"};
    return line;
}

} // namespace mascot

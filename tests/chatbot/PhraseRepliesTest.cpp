#include "TypedSentences.h"

#include "chatbot/ChatMonitorTexts.h"
#include "core/Settings.h"
#include "stage/Faces.h"

namespace {

using forms::Voice;
using stage::Face;

class PhraseReplies : public TypedSentences {
protected:
    platform::Timer* faceTimer(Face f) {
        switch (f) {
        case Face::Nikottosuru:
            return &V().Nikottosuru;
        case Face::Syaberi1:
            return &V().Syaberi1;
        case Face::Warai:
            return &V().Warai;
        case Face::Ureiwo:
            return &V().Ureiwo;
        case Face::Uruurusuru:
            return &V().Uruurusuru;
        case Face::Nikottosuru2:
            return &T().Nikottosuru2;
        case Face::Punpunsuru:
            return &T().Punpunsuru;
        case Face::Metenninaru:
            return &T().Metenninaru;
        default:
            return nullptr;
        }
    }
};

// A sentence finds its group (or none) and the group's reply shows: the line with the name and
// the clock put in, the lead face, the voice, the caption of her greeting item and the mood.
TEST_F(PhraseReplies, SentencesFindTheirGroupAndReply) {
    clock->setNow(QDateTime(QDate(2026, 12, 6), QTime(21, 4, 0))); // a Sunday
    const QString unknown = QString::fromUtf16(chatbot::ChatUnknownSentence);
    struct Case {
        QString sentence;
        std::vector<int> draws;
        QString line;
        Face face = Face::None; // the lead, when it is not drawn
        Voice voice = Voice::None;
        const char16_t* caption = nullptr;
        bool moodDown = false;
    };
    const Case cases[] = {
        // greetings and calls; the caption of her greeting item follows the greeting
        {u"おはよう"_qs,
         {},
         u"おはようございまーす！　調子はどうですか？"_qs,
         Face::Nikottosuru,
         Voice::Ohayou,
         u"朝だね～"},
        {u"こんばんわ！"_qs, {}, u"こんばんわっ！　お疲れさま☆"_qs, Face::Syaberi1, Voice::Konbanwa, u"こんばんわ～"},
        {u"ふう"_qs, {}, u"どうしました？　元気無さそうですね"_qs, Face::Ureiwo, Voice::None, u"ため息・・・"},
        {u"仕事"_qs,
         {},
         u"働く事ですね　あなたのお仕事は疲れます？"_qs,
         Face::Syaberi1,
         Voice::None,
         u"さあ仕事だ～！"},
        {u"ﾐﾙﾈﾁｬﾝ"_qs, {2}, u"はい、御用はなんですか？　アニメの話題ならまかせてね（笑）"_qs},
        {QString(), {2}, u"なにか入力して下さいね"_qs},
        // a word and its explanation are different groups
        {u"あいさつ"_qs, {2}, u"おはよう、とか、こんにちは、などの挨拶を入力して下さいね☆"_qs},
        {u"挨拶"_qs,
         {},
         u"人と人とが交わす、心のこもった言葉の事です　おはよう、の一言で一日が明るくなりますよね☆"_qs,
         Face::Nikottosuru},
        {u"ＯＫ"_qs, {}, u"ふふっ、良かったです～　その調子でいきましょうね☆"_qs, Face::Nikottosuru},
        // the name spliced in, trailing space and all
        {u"バージョン"_qs,
         {},
         u"本ソフトはべるもりね・みるねちゃんＶｅｒ1.0です　よろしくね  たろう君！"_qs,
         Face::Nikottosuru},
        {u"ユーザー"_qs, {}, u"あなたのことですよ！たろう君　"_qs, Face::Nikottosuru},
        // only the scolding costs mood; her words about her impression do not
        {u"エッチ"_qs,
         {},
         u"もうっ、エッチなのはいけません！　＜さわる＞とか＜つんつん＞とか＜ぷにぷに＞とか＜さわさわ＞とか、考えちゃだめですよ～"_qs,
         Face::Punpunsuru,
         Voice::Mou,
         nullptr,
         true},
        {u"まぬけ"_qs,
         {},
         u"もう、知りません～（あなたの印象がダウンしました）"_qs,
         Face::Metenninaru,
         Voice::Sirimasen},
        {u"美人"_qs, {}, u"え、私の事ですか～、照れちゃうな～　（あなたの印象がアップしました・・・）"_qs, Face::Warai},
        {u"かわいい"_qs, {}, u"えっ、私の事？　ありがとう～！"_qs, Face::Nikottosuru, Voice::Arigatou},
        // anime, the clock, the random sets, the shared line
        {u"ガンダム"_qs, {2}, u"ロボットアニメの金字塔ですよね　人間ドラマが深くて、何度見ても考えさせられます"_qs},
        {u"今日は何日"_qs, {2}, u"今日ですか？・・・・12月6日日曜日です"_qs},
        {u"今何時？"_qs, {2}, u"・・・ええと・・・・・21時4分です"_qs},
        {u"歌"_qs,
         {4},
         u"＜5/10.雨降りの歌＞　ぽつぽつ、ざあざあ、傘がない～、走って帰れば、くしゃみが出た♪"_qs,
         Face::Nikottosuru2},
        {u"タイマー"_qs, {}, u"ごめんなさい、・・・この機能は人工無能から起動できません～"_qs, Face::Uruurusuru},
        {u"コール"_qs, {}, u"ごめんなさい、・・・この機能は人工無能から起動できません～"_qs, Face::Uruurusuru},
        // whole sentences only: these go to the (empty) dictionary
        {u"OK"_qs, {9}, unknown, Face::Uruurusuru},
        {u"を"_qs, {9}, unknown, Face::Uruurusuru},
        {u"メモ帳を開いてね"_qs, {9}, unknown, Face::Uruurusuru},
    };
    const QString defaultCaption = V().menu(u"mYaa"_qs).caption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.toStdString());
        calm();
        V().menu(u"mYaa"_qs).caption = defaultCaption;
        sound->clear();
        send(c.sentence);
        const qint16 before = mood();
        for (int d : c.draws)
            app().random().script({d});
        advance(1400);
        EXPECT_EQ(app().random().scriptedLeft(), 0);
        EXPECT_EQ(V().Message->text(), c.line);
        EXPECT_EQ(V().Messageft->text(), c.line);
        if (platform::Timer* t = faceTimer(c.face)) {
            EXPECT_TRUE(t->enabled());
        }
        if (c.voice != Voice::None) {
            EXPECT_EQ(sound->events.back().player, voicePlayer(c.voice));
        }
        EXPECT_EQ(V().menu(u"mYaa"_qs).caption, c.caption ? QString::fromUtf16(c.caption) : defaultCaption);
        if (c.moodDown)
            EXPECT_LT(mood(), before);
        else
            EXPECT_EQ(mood(), before);
        EXPECT_TRUE(loggedLast(c.line));
        EXPECT_EQ(T().DousaFrag, 0);
    }
}

} // namespace

#include "TypedSentences.h"

#include "chatbot/ChatMonitorTexts.h"
#include "core/Settings.h"

#include <QRegularExpression>

#include <map>

namespace {

using forms::Voice;

// Her room and the world beyond her map, walked as a user walks them: typed sentences, the
// random lines drawn as the test says.
class WorldPhrases : public TypedSentences {
protected:
    // Her answer to the sentence, with the draws scripted; her mood is kept high enough to
    // answer however many hints came before.
    QString reply(const QString& sentence, std::initializer_list<int> draws = {}) {
        calm();
        mood() = 500;
        answer(sentence, draws);
        EXPECT_EQ(app().random().scriptedLeft(), 0) << sentence.toStdString();
        return V().Message->text();
    }
};

// Every room of both dungeons, and the characters of the keyword they hold, by place.
TEST_F(WorldPhrases, TheTwoDungeonsSpellTheKeyword) {
    const QRegularExpression character(QStringLiteral("＜(.)＞（キーワードの([０-９]+)文字目）$"));
    const QRegularExpression elsewhere(QStringLiteral("キーワードの([０-９]+)文字目は＜ガングーダ＞にあるようです$"));
    const auto number = [](const QString& digits) {
        int n = 0;
        for (QChar c : digits)
            n = n * 10 + c.digitValue();
        return n;
    };
    std::map<int, QString> found;
    std::vector<int> sentOn;
    int inFirst = 0;
    for (const QString& dungeon : {u"デスフェス"_qs, u"ガングーダ"_qs}) {
        EXPECT_EQ(reply(dungeon, {0}), dungeon + u"のダンジョンは４×４の大きさを持っています"_qs);
        const QString rows = u"ＡＢＣＤ"_qs;
        for (int cell = 1; cell <= 16; ++cell) {
            const QString line = reply(dungeon, {cell});
            const QString room = QString(rows[(cell - 1) / 4]) + QChar(u'１' + (cell - 1) % 4);
            SCOPED_TRACE(line.toStdString());
            EXPECT_TRUE(line.startsWith(room + u"の部屋"_qs)); // the rooms in the grid's order
            if (const auto m = character.match(line); m.hasMatch()) {
                const int at = number(m.captured(2));
                EXPECT_FALSE(found.contains(at));
                found[at] = m.captured(1);
                if (dungeon == u"デスフェス"_qs) ++inFirst;
            } else if (const auto m2 = elsewhere.match(line); m2.hasMatch()) {
                EXPECT_EQ(dungeon, u"デスフェス"_qs);
                sentOn.push_back(number(m2.captured(1)));
            }
        }
    }
    EXPECT_EQ(inFirst, 11);
    EXPECT_EQ(found.size(), 13u);
    QString keyword;
    for (const auto& [at, c] : found)
        keyword += c;
    EXPECT_EQ(keyword, u"ミルネノヒミツノタカラバコ"_qs);
    EXPECT_EQ(found.begin()->first, 1);
    EXPECT_EQ(found.rbegin()->first, 13);
    // what the first dungeon sends on to the second is what the second holds
    ASSERT_EQ(sentOn.size(), 2u);
    for (int at : sentOn) {
        EXPECT_TRUE(found.contains(at)) << at;
    }
}

// Each hint ends in "＜part n/6＞"; lines i and i + 6 carry the same part, and the six parts in
// their order spell the riddle's answer: romanized for the first three, the fourth with the kana
// mixed into it taken out.
TEST_F(WorldPhrases, TheHintsSpellEachRiddlesAnswer) {
    const QRegularExpression part(QStringLiteral("＜([^＜＞]+) (.)/6＞$"));
    struct Riddle {
        QString hint;
        std::array<int, 6> order; // the lines whose parts read in order; numbered parts say so themselves
        bool numbered;
        QString spelled;
    };
    const Riddle riddles[] = {
        {u"胸"_qs,
         {0, 1, 2, 3, 4, 5},
         true,
         u"ameagarinogogonimachinokouendenijiwomitsuketanodeisoideshashinwotoru"_qs},
        {u"つんつん"_qs,
         {2, 4, 0, 5, 3, 1},
         false,
         u"yuugataniekimaetoshokandekaritabuatsuiboukenmonogatarinohonwoshizukanamadobedeyomoutokokoronikimeta"_qs},
        {u"ぷにぷに"_qs, {3, 1, 5, 4, 0, 2}, false, u"jvocupkgavakfndcetjozzzweraejlnxwrjsl"_qs},
        {u"さわさわ"_qs, {0, 1, 2, 3, 4, 5}, true, u"axdvcjickcfhixgooiwkxoyppgpnmnzqilyggnyvd"_qs},
    };
    for (const Riddle& r : riddles) {
        SCOPED_TRACE(r.hint.toStdString());
        std::array<QString, 12> parts;
        for (int i = 0; i < 12; ++i) {
            const QString line = reply(r.hint, {i});
            const auto m = part.match(line);
            ASSERT_TRUE(m.hasMatch()) << line.toStdString();
            parts[static_cast<size_t>(i)] = m.captured(1);
            EXPECT_EQ(m.captured(2), r.numbered ? QString::number(i % 6 + 1) : u"?"_qs) << line.toStdString();
        }
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(parts[i], parts[i + 6]) << i;
        QString spelled;
        for (int i : r.order)
            spelled += parts[static_cast<size_t>(i)];
        spelled.remove(QRegularExpression(QStringLiteral("[^a-z]")));
        EXPECT_EQ(spelled, r.spelled);
    }
    // the fourth riddle's openings: lines 0 to 5 one, lines 6 to 11 the others
    EXPECT_TRUE(reply(u"さわさわ"_qs, {5}).startsWith(u"ノーヒントです・・・＜"_qs));
    EXPECT_TRUE(reply(u"さわさわ"_qs, {9}).startsWith(u"ヒント無し、つまり、ノーヒントです・・・＜"_qs));
}

// Riddle five has no hints: its chain hands out the answer's pieces one phrase after another.
TEST_F(WorldPhrases, TheChainOfTheFifthRiddleLeadsToItsAnswer) {
    const QRegularExpression piece(QStringLiteral("その[１-４]は＜([^＞]+)＞"));
    QString answer;
    QString next = u"むにゅ"_qs;
    for (int step = 0; step < 10 && next != u"最大の謎"_qs; ++step) {
        const QString line = reply(next, {2});
        if (const auto m = piece.match(line); m.hasMatch()) answer += m.captured(1);
        // the last phrase in ＜＞ of a line is the one that leads on
        const auto pointers = QRegularExpression(QStringLiteral("＜([^＞]+)＞")).globalMatch(line);
        QString last;
        for (const auto& p : pointers)
            last = p.captured(1);
        next = last;
    }
    EXPECT_EQ(next, u"最大の謎"_qs);
    EXPECT_TRUE(reply(next, {2}).contains(u"＜メール＞で作者に"_qs));
    EXPECT_EQ(answer, u"静かな湖のほとりで小鳥たちの声を聞きながら本を読む"_qs);
}

// Every spelling of every answer gets its riddle's success: the face, the line and the voice;
// one character off is no answer.
TEST_F(WorldPhrases, EachPassPhraseIsAnsweredWithItsSuccess) {
    struct Case {
        QString phrase;
        platform::Timer* face;
        Voice voice;
        QString ending; // the answer's last words, in ＜＞
    };
    const Case cases[] = {
        {u"雨上がりの午後に町の公園で虹を見つけたので急いで写真を撮る"_qs, &V().Kyattosuru, Voice::Iyan, u"＜急いで写真を撮る＞"_qs},
        {u"雨上がりの午後に町の公園で虹を見つけたので急いで写真をうつす"_qs, &V().Kyattosuru, Voice::Iyan, u"＜急いで写真を撮る＞"_qs},
        {u"夕方に駅前図書館で借りた分厚い冒険物語の本を静かな窓辺でよもうと心に決めた"_qs, &V().Kyattosuru, Voice::Kya, u"＜心に決めた＞"_qs},
        {u"夕方に駅前図書館で借りた分厚い冒険物語の本を静かな窓辺で読もうと心に決めた"_qs, &V().Kyattosuru, Voice::Kya, u"＜心に決めた＞"_qs},
        {u"jvocupkgavakfndcetjozzzweraejlnxwrjsl"_qs, &T().Gaantosuru, Voice::Gaan, u"＜xwrjsl＞"_qs},
        {u"tcdqqagffthupornstppbnyonzwjginfqhkqdej"_qs, &T().Gaantosuru, Voice::Gaan, u"＜xwrjsl＞"_qs},
        {u"axdvcjickcfhixgooiwkxoyppgpnmnzqilyggnyvd"_qs, &V().Kyattosurua, Voice::Dame, u"＜ggnyvd＞"_qs},
        {u"静かな湖のほとりで小鳥たちの声を聞きながら本を読む"_qs, &V().Kyattosuru, Voice::Kya, u"＜本を読む＞"_qs},
        {u"静かな湖のほとりで小鳥たちの声を聞きつつ本を読む"_qs, &V().Kyattosuru, Voice::Kya, u"＜本を読む＞"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase.toStdString());
        sound->clear();
        const QString line = reply(c.phrase);
        EXPECT_TRUE(line.contains(c.ending)) << line.toStdString();
        EXPECT_TRUE(c.face->enabled());
        ASSERT_FALSE(sound->events.empty());
        EXPECT_EQ(sound->events.back().player, voicePlayer(c.voice));
        EXPECT_TRUE(loggedLast(line));
    }
    const QString unknown = QString::fromUtf16(chatbot::ChatUnknownSentence);
    EXPECT_EQ(reply(u"静かな湖のほとりで小鳥たちの声を聞きながら本を読む "_qs, {9}), unknown);
    EXPECT_EQ(reply(u"axdvcjickcfhixgooiwkxoyppgpnmnzqilyggnyvD"_qs, {9}), unknown);
}

// Every hint costs a step of her mood and pouts; hints enough and she will not talk.
TEST_F(WorldPhrases, AHintLowersHerMood) {
    calm();
    mood() = 500;
    send(u"胸"_qs);
    const qint16 before = mood();
    app().random().script({0});
    advance(1400);
    EXPECT_EQ(mood(), before - V().MirunenoKigenMainasu);
    EXPECT_TRUE(T().Punpunsuru.enabled());
    EXPECT_TRUE(V().Message->text().endsWith(u"＜ameagarino 1/6＞"_qs));
    for (int i = 0; i < 5 && mood() >= 80; ++i) {
        calm();
        answer(u"つんつん"_qs, {i});
    }
    ASSERT_LT(mood(), 80);
    calm();
    answer(u"見る"_qs, {});
    EXPECT_EQ(V().Message->text(), u"・・・今は話しかけないで下さい・・・　たろう君"_qs);
}

// The chat list's four sentences that invite into her room are answered from the table, and
// what they name leads on.
TEST_F(WorldPhrases, TheStockSentencesLeadIntoHerRoom) {
    sound->clear();
    EXPECT_EQ(reply(u"見る"_qs, {2}), u"どんな物を見たいか入力して下さいね　地図とか本棚とか・・・"_qs);
    EXPECT_EQ(sound->events.back().player, voicePlayer(Voice::Hai));
    EXPECT_EQ(reply(u"本棚"_qs), u"＜本棚を見る、と何度か入力すると色々な本を見る事が出来ます＞"_qs);
    EXPECT_EQ(reply(u"本棚を見る"_qs, {0}), u"＜本棚には、しりーちゃんの休日というタイトルの本があります＞"_qs);
    EXPECT_TRUE(reply(u"しりーちゃんの休日"_qs).startsWith(u"＜・・・"_qs));

    calm();
    mood() = 500;
    send(u"触る"_qs);
    const qint16 before = mood();
    advance(1400);
    EXPECT_TRUE(V().Message->text().contains(u"＜胸＞、＜つんつん＞、＜ぷにぷに＞、＜さわさわ＞、＜むにゅ＞"_qs));
    EXPECT_EQ(mood(), before - V().MirunenoKigenMainasu);

    EXPECT_TRUE(reply(u"調べる"_qs, {2}).contains(u"＜調査＞"_qs));
    EXPECT_EQ(reply(u"地図を調べる"_qs, {7}), u"＜・・・地図の裏に、みるねちゃんのへそくり５０００円を発見した！・・・＞"_qs);
    EXPECT_EQ(reply(u"探検する"_qs, {2}),
              u"＜ベヌガ＞の町と＜レイドル＞の町から出発します　何度か入力しないと全部探検出来ません"_qs);
    EXPECT_EQ(reply(u"レイドル"_qs, {0}), u"レイドルには＜デスフェス＞というダンジョンがあります"_qs);
    EXPECT_EQ(reply(u"１００ゴールド"_qs, {2}), u"正解は、だいたい１万円です！　＜５０ゴールド＞なら５０００円ですね　分かりましたか？"_qs);
    EXPECT_EQ(reply(u"100ゴールド"_qs, {9}), QString::fromUtf16(chatbot::ChatUnknownSentence));
}

} // namespace

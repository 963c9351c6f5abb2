/*
 * Builds, as static tables, the design of the popup menus for the two hidden dialogue forms Talk
 * and Talk2. Each entry is a MenuDesign: a name, a caption and a list of child designs, so a menu
 * is a tree that can nest submenus. Two local helpers make the entries: m takes an explicit
 * caption and optional children, while menu gives a top-level dialogue menu its own name as its
 * caption. talkMenuTable holds Talk1 to Talk21, the yes/no reply menu and the memo pad's menu.
 * talk2MenuTable holds the menus numbered from Talk32 to Talk56. Each table is built once and
 * handed out by reference.
 */
#include "forms/TalkMenus.h"

namespace forms {
namespace {

using platform::MenuDesign;

// The name is what a lookup such as menus[name] finds the item by, and the caption is the text
// shown. Both come from char16_t literals, which the language stores as UTF-16, so the Japanese
// captions reach QString without any source-encoding step. Leaving items out gives an empty child
// list, which makes the entry a plain item rather than a submenu.
MenuDesign m(const char16_t* name, const char16_t* caption, std::vector<MenuDesign> items = {}) {
    return {QString::fromUtf16(name), QString::fromUtf16(caption), std::move(items)};
}

// Each dialogue menu is captioned with its own name; only its items are ever shown.
MenuDesign menu(const char16_t* name, std::vector<MenuDesign> items) {
    // The same as m with the caption taken from the name, so Talk7's caption is "Talk7". Children
    // are required here, since every dialogue menu exists only to show its items.
    return {QString::fromUtf16(name), QString::fromUtf16(name), std::move(items)};
}

} // namespace

// Each call returns the same object, which is built on the first call only.
const std::vector<MenuDesign>& talkMenuTable() {
    // A function-local static, so it is built on first use, with initialisation that C++11 makes
    // once-only even across threads. It then lives until the program ends. Top-level entries come
    // in order: Talk1 to Talk21, omHenzi with its two items, then mMemoMenue, three levels deep.
    // Its memHiraku submenu has seven entries and memSettei has two. Captions that repeat within
    // the table get distinct numbered names, such as mFuun and mFuun1, mOkasi and mOkasi1, or
    // mSonota1 and mSonota2.
    static const std::vector<MenuDesign> table{
        menu(u"Talk1", {m(u"mKawaiikami", u"かわいい髪型だね"), m(u"mHennakami", u"みるねちゃんって　アホ？"),
                        m(u"mImanotyousi", u"今の調子はどう？")}),
        menu(u"Talk2", {m(u"mYokkattane", u"良かったね"), m(u"mFuun", u"ふーん・・・")}),
        menu(u"Talk3", {m(u"mGenkidase", u"元気出しなよ！"), m(u"mAhodana", u"アホだなー！")}),
        menu(u"Talk4", {m(u"mKyounodekigoto", u"今日はどんな事があった？"), m(u"mKorekara", u"これから何をするの？")}),
        menu(u"Talk5", {m(u"mHee", u"へえ・・・"), m(u"mFuun1", u"ふーん・・・")}),
        menu(u"Talk6", {m(u"mDonnakoto", u"どんな事？"), m(u"mKyouminai", u"興味ないなあ")}),
        menu(u"Talk7", {m(u"mBenkyoutyuu", u"勉強中だから"), m(u"mZangyoutyuu", u"残業中だから"),
                        m(u"mFuminsyou", u"不眠症だから"), m(u"mNetakunai", u"寝たくないから"),
                        m(u"mMazyan", u"麻雀してるから"), m(u"mDokusyo", u"読書中だから")}),
        menu(u"Talk8", {m(u"mGakkou", u"学校に行く"), m(u"mKaisya", u"会社に行く"), m(u"mRyokou", u"旅行に行く"),
                        m(u"mKaimono", u"買い物に行く"), m(u"mDeto", u"デートに行く"), m(u"mIe", u"家にいる"),
                        m(u"mNannimo", u"何にも無し"), m(u"mKorekaraneru", u"これから寝る")}),
        menu(u"Talk9", {m(u"mPantoGyuunyuu", u"パンと牛乳"), m(u"mGohan", u"御飯とみそ汁"), m(u"mMizu", u"水だけ"),
                        m(u"mTyousyokunuki", u"朝食抜き"), m(u"mOkasi", u"おかし"), m(u"mSonota1", u"その他")}),
        menu(u"Talk10", {m(u"mBizin", u"とっても美人"), m(u"mKawaii", u"とっても可愛い"),
                         m(u"mFutuukana", u"普通かな？"), m(u"mOtonasii", u"おとなしい"), m(u"mHen", u"変"),
                         m(u"mDonkusai", u"どんくさい"), m(u"mYokuwakaranai", u"良く分からない")}),
        menu(u"Talk11", {m(u"mWahahaha", u"わははは"), m(u"mGomen", u"ごめん・・嘘だよ（＾＾；")}),
        menu(u"Talk12", {m(u"mZekkoutyou", u"絶好調"), m(u"mMazumazu", u"まずまず"), m(u"mFutuukana1", u"普通かな"),
                         m(u"mFutyou", u"不調"), m(u"mZetufutyou", u"絶不調"), m(u"mZasetutyuu", u"挫折中"),
                         m(u"mNemuiyo", u"眠いよー")}),
        menu(u"Talk13", {m(u"mTeisyoku", u"定食"), m(u"mObentou", u"お弁当"), m(u"mKonbini", u"ｺﾝﾋﾞﾆでｹﾞｯﾄ"),
                         m(u"mKare", u"カレー"), m(u"mRamen", u"ラーメン"), m(u"mNomazu", u"飲まず食わず"),
                         m(u"mSonota2", u"その他")}),
        menu(u"Talk14", {m(u"mGenkidayo", u"元気だよ"), m(u"mMaamaa", u"まあまあ"), m(u"mAtamaga", u"頭が痛い"),
                         m(u"mOnakaga", u"お腹が痛い"), m(u"mKazekana", u"風邪かな"), m(u"mTukareteru", u"疲れてる"),
                         m(u"mSinisou", u"死にそう"), m(u"mIzyounasi", u"異常なし")}),
        menu(u"Talk15", {m(u"mOkasi1", u"おかし"), m(u"mKeki", u"ケーキ"), m(u"mZyusu", u"ジュース"),
                         m(u"mOtya", u"お茶"), m(u"mKudamono", u"果物"), m(u"mTabetenai", u"食べてない")}),
        menu(u"Talk16", {m(u"mHomerareta", u"誉められた"), m(u"mOkorareta", u"怒られた"),
                         m(u"mGyagu", u"ｷﾞｬｸﾞが受けた"), m(u"mIroiro", u"色々あった"), m(u"mTokuninasi", u"特になし")}),
        menu(u"Talk17", {m(u"mIppatugyagu", u"一発ｷﾞｬｸﾞ"), m(u"mHissatu", u"必殺ｷﾞｬｸﾞ"), m(u"mBeta", u"ベタおち"),
                         m(u"mMania", u"ﾏﾆｱ向けｷﾞｬｸﾞ"), m(u"mDazyare", u"ﾀﾞｼﾞｬﾚ")}),
        menu(u"Talk18", {m(u"mYousyoku", u"洋食系"), m(u"mWasyoku", u"和食系"), m(u"mTyuuka", u"中華系"),
                         m(u"mZisui", u"自炊"), m(u"mDanziki", u"断食中")}),
        menu(u"Talk19", {m(u"mTenten2", u"・・・"), m(u"mZZZ", u"ＺＺＺ")}),
        menu(u"Talk20", {m(u"mGomenne", u"ごめんね"), m(u"mNandeokoruno", u"何で怒るの？")}),
        menu(u"Talk21", {m(u"mOyasumi", u"おやすみ！！"), m(u"mMadanenaide", u"まだ寝ないでよー（＾＾；")}),
        m(u"omHenzi", u"返事", {m(u"omYes", u"Ｙｅｓ"), m(u"omNo", u"Ｎｏ")}),
        // The memo pad's menu, popped up by a double-click in its text.
        m(u"mMemoMenue", u"メモのメニュー",
          {m(u"memHiraku", u"メモを開く",
             {m(u"memHiraku1", u"１．ここが見出しです"), m(u"memHiraku2", u"２．"), m(u"memHiraku3", u"３．"),
              m(u"memHiraku4", u"４．"), m(u"memHiraku5", u"５．"), m(u"memHiraku6", u"６．"),
              m(u"memHiraku7", u"７．")}),
           m(u"memUwagaki", u"上書き保存"), m(u"memMidasiHenkou", u"見出しの変更"),
           m(u"memSettei", u"設定",
             {m(u"memOsirasesuru", u"起動時にメモを開きます"), m(u"memOsirasesimasen", u"起動時にメモを開きません")}),
           m(u"memKaesu", u"メモを返す"), m(u"memMemosyuuryou", u"終了")}),
    };
    // The reference stays valid for the whole run because the table is static.
    return table;
}

// A second static table, kept apart from talkMenuTable. Item names that appear in both, such as
// mTokuninasi, mOkasi or mIzyounasi, are therefore never in the same table.
const std::vector<MenuDesign>& talk2MenuTable() {
    // The top-level numbers skip 44, 48, 49, 51 and 52. Talk40 and Talk41 have five matching
    // application slots each and differ only in their last entry and in the mdel prefix. Talk43
    // nests the cmOhanasi submenu of eleven items, and its four mYosyuu entries share one caption
    // and differ only by the parenthesised number in their names. Talk46 and Talk54 each hold a
    // single item.
    static const std::vector<MenuDesign> table{
        menu(u"Talk32",
             {m(u"mTanosii", u"楽しい週にする"), m(u"mGanbaru", u"がんばる！"), m(u"mSetuyakusuru", u"節約する☆"),
              m(u"mFutuu", u"普通に過ごす"), m(u"mNetesugosu", u"寝て過ごす"), m(u"mE", u"え？"),
              m(u"mKyuuyou", u"休養する"), m(u"mTokuninasi", u"特になし")}),
        menu(u"Talk33", {m(u"mIeei", u"いえ～いっ！"), m(u"mNotteru", u"のってるよー！"), m(u"mGuuguu", u"ぐーぐー"),
                         m(u"mSayounara", u"さようなら～"), m(u"mHoe", u"ほえ？")}),
        menu(u"Talk34",
             {m(u"mPikkapika", u"ピッカピカ"), m(u"mMaakirei", u"まあまあ奇麗"), m(u"mArehoudai", u"荒れ放題"),
              m(u"mAhaha", u"あははは（＾＾；"), m(u"mKorekara", u"これから"), m(u"mUttu1", u"うっ・・・")}),
        menu(u"Talk35",
             {m(u"mYahoo", u"やっほーー！"), m(u"mKyaa", u"きゃーーー！"), m(u"mKnekaese", u"金返せーー！"),
              m(u"mKusoo", u"くっそーー！"), m(u"mSukida", u"好きだーっ"), m(u"mBosoboso", u"ぼそぼそ・・・")}),
        menu(u"Talk36", {m(u"mOnigiri", u"おにぎり"), m(u"mRaamen", u"ラーメン"), m(u"mSandoitti", u"サンドイッチ"),
                         m(u"mOtyaduke", u"お茶漬け"), m(u"mOkasi", u"お菓子"), m(u"mYameteoku", u"やめておく")}),
        menu(u"Talk37", {m(u"mTanosiisyuu", u"楽しい週"), m(u"mMaamaa", u"まあ、こんなものかな"),
                         m(u"mTukareta", u"つ、疲れた・・・"), m(u"mWasureta", u"忘れた"), m(u"mHa", u"は？？？")}),
        menu(u"Talk38", {m(u"mMenotukare", u"目の疲れ"), m(u"mKatanokori", u"肩のコリ"), m(u"mNebusoku", u"寝不足"),
                         m(u"mInomotare", u"胃のもたれ"), m(u"mAtamagawarui", u"頭が悪い"),
                         m(u"mSutoresu", u"ストレス"), m(u"mIzyounasi", u"異常無し")}),
        menu(u"Talk39", {m(u"mArigatou", u"ありがとう"), m(u"mOisii", u"おいしい～"), m(u"mUu", u"ううっ・・・")}),
        menu(u"Talk40", {m(u"mAppre1", u"アプリケーション１"), m(u"mAppre2", u"アプリケーション２"),
                         m(u"mAppre3", u"アプリケーション３"), m(u"mAppre4", u"アプリケーション４"),
                         m(u"mAppre5", u"アプリケーション５"), m(u"mTourokukaizyo", u"登録を解除する")}),
        menu(u"Talk41", {m(u"mdelAppre1", u"アプリケーション１"), m(u"mdelAppre2", u"アプリケーション２"),
                         m(u"mdelAppre3", u"アプリケーション３"), m(u"mdelAppre4", u"アプリケーション４"),
                         m(u"mdelAppre5", u"アプリケーション５"), m(u"mKaizyoyameru", u"解除をやめる")}),
        menu(u"Talk42", {m(u"mKyounoYotei", u"これからの予定はどうなっている？"),
                         m(u"mSkdltottemorau", u"スケジュール帳をとって"), m(u"mBetuniiiyo", u"今はいいよ")}),
        // The chat log's menu: topic words, stock sentences for the input box, the log viewer.
        menu(u"Talk43", {m(u"cmKaiwanyuuryoku", u"会話入力"), m(u"mYosyuu(1)", u"予習"), m(u"mYosyuu(2)", u"予習"),
                         m(u"mYosyuu(3)", u"予習"), m(u"mYosyuu(4)", u"予習"),
                         m(u"cmOhanasi", u"入力支援",
                           {m(u"cmAisatu", u"あいさつ"), m(u"cmNamaewoyobu", u"呼ぶ"), m(u"cmKiku", u"聞く"),
                            m(u"cmTanomu", u"頼む"), m(u"cmAnatanokoudou", u"行動"), m(u"cmMiru", u"見る"),
                            m(u"cmIku", u"行く"), m(u"cmPunipunisuru", u"触る"), m(u"cmSiraberu", u"調べる"),
                            m(u"cmTankensuru", u"探検する"), m(u"cmApuriKidou", u"起動する")}),
                         m(u"cmKaiwakuria", u"入力削除"), m(u"cmKaiwaroguitiran", u"会話ログ一覧"),
                         m(u"cmMenyutoziru", u"メニューを閉じる")}),
        menu(u"Talk45",
             {m(u"mNayamiHen", u"悩みについて"), m(u"mDoryokuHen", u"努力について"), m(u"mSippaiHen", u"失敗について"),
              m(u"mKodokuHen", u"孤独について"), m(u"mZikokenoHen", u"自己嫌悪について")}),
        menu(u"Talk46", {m(u"mTenTen", u"・・・一生懸命お話し中（＾＾；・・・")}),
        menu(u"Talk47", {m(u"mKorekarano", u"これからの予定はどうなっている？"),
                         m(u"mKyouAsunoYotei", u"今日、明日の予定を一覧で見たいんだけど・・・"),
                         m(u"mKyounohiduke", u"今日の日付は？"), m(u"mImahananzi", u"今は何時？"),
                         m(u"mAdobaisu", u"アドバイス")}),
        menu(u"Talk50", {m(u"mGozen", u"午前（ＡＭ）"), m(u"mGogo", u"午後（ＰＭ）")}),
        menu(u"Talk53", {m(u"mMitai", u"見たい"), m(u"mYameteoku1", u"やめておく")}),
        menu(u"Talk54", {m(u"mList1", u"リスト１")}),
        menu(u"Talk55", {m(u"mOsieru", u"教える"), m(u"mDousiyoukana", u"どうしようかな"),
                         m(u"mEeto", u"えーーと・・・"), m(u"mYameru", u"やめよっと")}),
        menu(u"Talk56", {m(u"mZyaaOsieteageru", u"じゃあ、教えてあげる（＾＾"),
                         m(u"mKottimoYokuwakaranai", u"こっちも意味が良く分かりません（笑）")}),
    };
    // The same static object on every call, built on the first.
    return table;
}

} // namespace forms

/*
 * Holds the main window's popup menus as one fixed table of named menus, each with a caption and
 * items. Two small helpers build it. m turns wide-character literals into a MenuDesign. reply
 * builds a menu whose single item has the same caption. hourItems generates the two call menus'
 * hour items from a stem and three caption parts. velmorineMenuTable builds the table once and
 * hands out the same instance on every call, so callers may keep the reference.
 */
#include "forms/VelmorineMenus.h"

#include <QStringList>

namespace forms {
namespace {

using platform::MenuDesign;

// Leaves default to an empty item list, so a call with two arguments makes a plain item and a call
// with a list makes a menu. The literals must be null-terminated, because fromUtf16 without a
// length reads up to the terminator.
MenuDesign m(const char16_t* name, const char16_t* caption, std::vector<MenuDesign> items = {}) {
    return {QString::fromUtf16(name), QString::fromUtf16(caption), std::move(items)};
}

// The hour items of the call menus: marks change at six, digits are full-width.
std::vector<MenuDesign> hourItems(const QString& stem, const QString& early, const QString& late, const QString& half,
                                  const char16_t* offName) {
    // Full-width digits indexed by hour, 0 to 11. Being static, the list is built on the first
    // call and shared by both call menus. The loop below reads exactly these twelve entries.
    static const QStringList digits{QStringLiteral("０"), QStringLiteral("１"),   QStringLiteral("２"),
                                    QStringLiteral("３"), QStringLiteral("４"),   QStringLiteral("５"),
                                    QStringLiteral("６"), QStringLiteral("７"),   QStringLiteral("８"),
                                    QStringLiteral("９"), QStringLiteral("１０"), QStringLiteral("１１")};
    std::vector<MenuDesign> items;
    // Each hour gets the name stem plus its plain number and a caption of mark, half-day word,
    // full-width digit and the hour sign. For example, with stem mAM, marks ★ and ○ and half 午前,
    // hour 7 becomes item mAM7 with caption ○午前７時, while hour 3 uses ★. That makes twelve hour
    // items, mAM0 to mAM11.
    for (int h = 0; h < 12; ++h)
        items.push_back(
            MenuDesign{stem + QString::number(h), (h < 6 ? early : late) + half + digits[h] + QStringLiteral("時")});
    // The off item comes last, after the twelve hours, making thirteen items. Its name is supplied
    // separately for each call menu because the two names differ.
    items.push_back(m(offName, u"鳴らさない"));
    return items;
}

// A short-reply menu: one item of the same wording.
MenuDesign reply(const char16_t* menu, const char16_t* item, const char16_t* caption) {
    // Only fits menus whose item caption equals the menu caption. mNaruhodo and mUnb in the table
    // are written out with m instead, because their item captions differ from the menu's.
    return m(menu, caption, {m(item, caption)});
}

} // namespace

const std::vector<MenuDesign>& velmorineMenuTable() {
    // The function-local static is initialised once, on first use; C++ guarantees that
    // initialisation runs once even with concurrent callers. The two call menus are written as
    // braced MenuDesign values rather than with m, because their names and captions are already
    // QStrings.
    static const std::vector<MenuDesign> table{
        m(u"mOhanasi", u"お話",
          {m(u"mYaa", u"やあ！"), m(u"mAnosaa", u"あのさあ・・・"), m(u"mMirune", u"みるねちゃーん！"),
           m(u"mInetSyuusyuu", u"インターネットから会話データを自動収集する"),
           m(u"mMunekyun", u"■学習■（予習中データ）"), m(u"mAppli", u"アプリケーション"), m(u"mTanomub", u"頼む"),
           m(u"mToiawaseru", u"聞く"), m(u"mSystem", u"■システムメニュー■　（人工無能起動等）"),
           m(u"mSayounara", u"さようなら"), m(u"mToziru", u"閉じる")}),
        m(u"Talk47", u"Talk47",
          {m(u"mTasukuTrei", u"■■■タスクトレイ化する■■■"),
           m(u"mZinkouMunou", u"人工無能＜Ｐｏｃｏｔｏｎａ00＞を起動する"),
           m(u"mDataTouroku", u"データの登録（音声、画像、テーマ曲）"),
           m(u"mSetteia", u"ユーザー設定（ユーザー名、フォント等）"),
           m(u"mSoftSetumei", u"説明書を表示して（Ｒｅａｄｍｅ１１０．ｈｔｍ）"), m(u"mHelp", u"みるねちゃんヘルプ"),
           m(u"mKyuuzitu", u"作者ホームページ"), m(u"mSakusyaniMail", u"作者へメールする"),
           m(u"mVersion", u"バージョン情報"), m(u"mMenutoziru", u"■■■メニューを閉じる■■■")}),
        m(u"mHelpAll", u"ヘルプ",
          {m(u"mHisyokinou", u"秘書機能"), m(u"mTourokukinou", u"登録機能"), m(u"mTokei", u"時計機能"),
           m(u"mmCalla", u"コール機能"), m(u"mMTimer", u"タイマー機能"), m(u"mKaiwa", u"会話機能"),
           m(u"mSewa", u"世話機能"), m(u"mHidari", u"左クリック"), m(u"mMigi", u"右クリック"),
           m(u"mDaburukurikku", u"ﾀﾞﾌﾞﾙｸﾘｯｸ"), m(u"mTozirue", u"ヘルプの終了")}),
        m(u"mSettei", u"設定",
          {m(u"mNarasu", u"時報あり"), m(u"mNarasanaia", u"時報なし"), m(u"mTunenitemae", u"画面は常に手前にする"),
           m(u"mTunenitemaeKaizyo", u"画面は常に手前を解除"), m(u"mUser", u"ユーザー名を登録する"),
           m(u"mMoziFont", u"文字フォントを登録する"), m(u"mSetteisinai", u"設定を終了する")}),
        m(u"mUserAfterName", u"後の呼び名",
          {m(u"mAfterName", u"さん"), m(u"mAfterNameKun", u"君"), m(u"mAfterNameSenpai", u"先輩"),
           m(u"mAfterNameSama", u"様"), m(u"mAfterNameDono", u"殿"), m(u"mAfterNameNasi", u"なし")}),
        m(u"mSyuuryou", u"終了", {m(u"mSyuuryousuru", u"終了する"), m(u"mYappari", u"やっぱり終了しない")}),
        m(u"mTanomu", u"頼む",
          {m(u"mRantya", u"ランチャーを起動して"), m(u"mCall", u"みるねちゃんコール"),
           m(u"mTimerb", u"みるねちゃんタイマー"), m(u"mHonwokasite", u"メモを貸して"),
           m(u"mHonmodosu", u"ｽｹｼﾞｭｰﾙ帳を貸して"), m(u"mCoff", u"コーヒー入れて"), m(u"mUta", u"歌を歌ってくれる？"),
           m(u"mSizuka", u"普段は静かにしてくれる？"), m(u"mTokidokihanasu", u"時々話しかけてくれる？"),
           m(u"mNanimo", u"何も頼まない")}),
        m(u"mTenki", u"天気", {m(u"mIitenki", u"いい天気！"), m(u"mkumori", u"曇りかな"), m(u"mAme", u"雨だよ")}),
        m(u"mTyousi", u"調子",
          {m(u"mSaikou", u"最高！"), m(u"mMaamaa", u"まあまあ"), m(u"mImaiti", u"いまいち"),
           m(u"mZenzen", u"全然・・・")}),
        m(u"mDekigoto", u"出来事",
          {m(u"mTottemoyoi", u"とっても良い事があったよ"), m(u"mTokuninai", u"特にこれといってないな"),
           m(u"mTyottoiya", u"ちょっといやな事がねー")}),
        m(u"mHomeru", u"誉める",
          {m(u"mKawaii", u"今日も可愛いね"), m(u"mKireinakami", u"きれいな髪だね"),
           m(u"mItumocoff", u"いつもコーヒー有り難う")}),
        m(u"mMiru", u"観る",
          {m(u"mNews", u"ＴＶでニュースを見た"), m(u"mSuports", u"ＢＳでスポーツを見た"),
           m(u"mAnime", u"リアルタイムでアニメを見た"), m(u"mMovie", u"ＴＶで映画を見た"),
           m(u"mEtc", u"ＴＶで何か色々見た"), m(u"mmAnime", u"録画でアニメを見た"),
           m(u"mmMovie", u"ＤＶＤで映画を見た"), m(u"mAdult", u"アダルトなのを見た"),
           m(u"mmEtc", u"ビデオで何か色々見た")}),
        m(u"mkiku", u"聞く",
          {m(u"mGenki", u"元気？"), m(u"mIkutu", u"いくつ？"), m(u"mHimitu", u"秘密"), m(u"mSyumi", u"趣味は？")}),
        {QStringLiteral("mmCall"), QStringLiteral("コール１"),
         hourItems(QStringLiteral("mAM"), QStringLiteral("★"), QStringLiteral("○"), QStringLiteral("午前"),
                   u"mNarasanaie")},
        {QStringLiteral("mmCall2"), QStringLiteral("コール２"),
         hourItems(QStringLiteral("mPM"), QStringLiteral("☆"), QStringLiteral("●"), QStringLiteral("午後"),
                   u"mNarasanaic")},
        m(u"mKomakaizikan", u"細かい時間",
          {m(u"m0funB", u"０分"), m(u"m10punB", u"１０分"), m(u"m20punB", u"２０分"), m(u"m30punB", u"３０分"),
           m(u"m40punB", u"４０分"), m(u"m50punB", u"５０分")}),
        m(u"mTimer", u"タイマー",
          {m(u"m1pun", u"１分"), m(u"m3pun", u"３分"), m(u"m5fun", u"５分"), m(u"m10pun", u"１０分"),
           m(u"m15fun", u"１５分"), m(u"m20pun", u"２０分"), m(u"m25fun", u"２５分"), m(u"m30pun", u"３０分"),
           m(u"mNarasanaid", u"呼ばない")}),
        m(u"mHenzi1", u"返事１", {m(u"mUn", u"うん・・・"), m(u"mIyanaiyo", u"いや・・・ないよ")}),
        reply(u"mFun", u"mFuna", u"ふーん・・・"),
        reply(u"mHe", u"mHea", u"へえ・・・"),
        m(u"mNaruhodo", u"なるほど・・・", {m(u"mNaruhodoa", u"なるほど")}),
        m(u"mUnb", u"うん", {m(u"mUnc", u"うん・・・")}),
        reply(u"mSorede", u"mSoredea", u"それで？"),
        reply(u"mSoudane", u"mSoudanea", u"そうだね"),
        reply(u"mSonnakotonaiyo", u"mSonnakotonaiyoa", u"そんなことないよ"),
        reply(u"mYokattane", u"mYokattanea", u"良かったね"),
        reply(u"mHaha", u"mHahaa", u"あははっ"),
        reply(u"mTenten", u"mTentena", u"・・・・"),
        reply(u"mArigatou", u"mArigatoua", u"ありがとう"),
        reply(u"mEttu", u"mEttua", u"えーーっ！"),
        reply(u"mAnone", u"mAnoneea", u"あのねー（笑）"),
        m(u"mSonnakoto", u"そんなことないよ", {m(u"mSonnakotoa", u"そんなことないよ"), m(u"mUnd", u"うん")}),
    };
    // The reference stays valid for the rest of the program, since the table is never rebuilt or
    // changed.
    return table;
}

} // namespace forms

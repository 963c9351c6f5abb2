/*
 * Defines the collection window's captions, its address list and her stage lines as constants, and
 * gathers her six spoken lines into one line family for the lines tool. The window texts are
 * ready-made QStrings, while the lines she says stay as UTF-16 pointers, which callers wrap with
 * QString::fromUtf16 when they speak them.
 */
#include "chatbot/WebCollectionTexts.h"

namespace chatbot::web {

const QString Caption = QStringLiteral("Internet document Collection");
const QString FrameCaption = QStringLiteral("会話データの収集");
const QString Intro = QStringLiteral(
    "お好みのホームページの記事（ドキュメントデータ）をダウンロードし情報を収集します。会話データを抽出し、人工無能の辞書ファイルを"
    "自動作成します。この＜予習機能＞によってみるねちゃんは常に最新の話題について勉強することが出来ます。今すぐ指定サイトへアクセス"
    "しますか？");
const QString UrlLabel = QStringLiteral("探索するURL （初期設定：みるねちゃんの休日）");
const QString CountPrefix = QStringLiteral("現在予習中の会話データ数　");
const QString AccessCaption = QStringLiteral("アクセスする☆");
const QString CloseCaption = QStringLiteral("閉じる");

// The size of four must stay the same as in the header's declaration, where the array is declared
// with that bound.
const char16_t* const Addresses[4] = {
    u"https://www.example.org/mirune/",
    u"https://news.example.com/",
    u"https://tv.example.net/",
    u"https://sports.example.com/",
};
const char16_t* const CounterAddress = u"https://www.example.org/mirune/cgi-bin/count.cgi?keta=6+";

const char16_t* const AddressHint = u"＜http://を先頭に記入してください・・＞";
const char16_t* const Analysing = u"ＷＷＷサーバーからダウンロードしたドキュメントを解析します・・・・";
const char16_t* const CollectedBefore = u"インターネットから";
const char16_t* const CollectedAfter = u"の会話データを自動収集しました・・・";
const char16_t* const Recording = u"さきほど収集したデータを忘れずに辞書ファイルに記入しておきますね・・・";
const char16_t* const Counted = u"＜みるねちゃんはご機嫌です・・・（＾＾＞";

stage::LineFamily webCollectionFamily() {
    std::vector<stage::ReplyRow> said;
    // Each row's key is the vector's size before the push, so keys follow the list order:
    // AddressHint 0, Analysing 1, CollectedBefore 2, CollectedAfter 3, Recording 4, Counted 5.
    for (const char16_t* line : {AddressHint, Analysing, CollectedBefore, CollectedAfter, Recording, Counted})
        said.push_back({.key = static_cast<int>(said.size()), .line = line});
    // A single coded group holds all six rows, and its note names keys 2 and 3 as the halves said
    // around the collected count; reordering the list above would make that note wrong.
    return {QStringLiteral("web collection"),
            {stage::codedGroup(QStringLiteral("the address hint, the three stages, the access counter"),
                               stage::keepRows(std::move(said)), QStringLiteral("2 and 3 around the number of words collected"))}};
}

} // namespace chatbot::web

/*
 * Maps a start count to the title the start-up report shows. A table of plain bands is searched
 * first, and the counts it leaves out are then tried one by one after it.
 */
#include "program/RankTitle.h"

#include <array>

namespace program {
namespace {

struct Band {
    int from, to;
    const char16_t* title;
};

const QString FirstPassword = QStringLiteral("ふわふわもちもちぴよ");
const QString SecondPassword = QStringLiteral("にこにこぽんぽん");
const QString ThirdPassword = QStringLiteral("ころころりんりんた");

QString passwordTitle(const char16_t* grade, const QString& password) {
    return QStringLiteral("パスワード書いて作者へメールすると") + QString::fromUtf16(grade) +
           QStringLiteral("ユーザーに認定します（＾＾；　Password:") + password;
}

} // namespace

QString RankTitle(int count) {
    static const std::array<Band, 17> plain{{
        {0, 0, u"初対面"},
        {1, 9, u"お名前は覚えたようです"},
        {20, 29, u"よく分からないけど初心者ユーザー"},
        {30, 39, u"ちょっと慣れてきたかな～"},
        {40, 49, u"ついにお知り合い！！（＾＾"},
        {60, 69, u"ついにお友達＆中級者ユーザー（＾＾"},
        {70, 79, u"気になる存在かも・・・"},
        {90, 99, u"上級者ユーザー"},
        {101, 199, u"みるねちゃんとツーカーの仲になる"},
        {200, 299, u"みるねちゃんとテレパシー交信が出来る"},
        {300, 399, u"人工無能編集してほしい人"},
        {400, 499, u"みるねちゃんヘビーユーザー"},
        {500, 599, u"みるねちゃんスーパーユーザー"},
        {600, 699, u"一目置く存在"},
        {700, 799, u"みるねちゃん　らぶらぶ状態"},
        {800, 899, u"模範ユーザー（＾＾"},
        {900, 999, u"みるねちゃん名誉スタッフの一員"},
    }};
    // The bands do not overlap, so the first match is the only one.
    for (const Band& b : plain)
        if (count >= b.from && count <= b.to) return QString::fromUtf16(b.title);
    // For a count of 15 no plain band matches (1–9 and 20–29 skip it), so this band builds its
    // title from the grade and a password.
    if (count >= 10 && count <= 19) return passwordTitle(u"初心者", FirstPassword);
    if (count >= 50 && count <= 59) return passwordTitle(u"中級者", SecondPassword);
    if (count >= 80 && count <= 89) return passwordTitle(u"上級者", ThirdPassword);
    if (count == 100)
        return QStringLiteral("起動１００回記念イベント　パスワード書いて作者へメール　Password:") + ThirdPassword;
    if (count >= 1000) return QStringLiteral("みるねちゃん萌え萌え状態");
    // Negative counts fall through every test and get an empty title.
    return {};
}

} // namespace program

/*
 * Defines the schedule book's fixed words declared in SkdlTexts.h: the window's captions, the
 * pieces each slot line is built from, and her notices with the counters each one sets.
 */
#include "schedule/SkdlTexts.h"

namespace schedule::skdl {

const QString Caption = QStringLiteral("週間スケジュール");
const QString PlusCaption = QStringLiteral("+");
const QString MinusCaption = QStringLiteral("-");
const QString ClearCaption = QStringLiteral("CL");
const QString SaveCaption = QStringLiteral("設定保存");
const QString HandBackCaption = QStringLiteral("返却する");
const QString CloseCaption = QStringLiteral("閉じる");
const QString AskCaption = QStringLiteral("起動時に開くか確認します");
const QString TextHeading = QStringLiteral("- 予定記入欄 -");
const QString TextTip = QStringLiteral("予定を記入し　リターンキーを押します");
const QString EndSlotLabel = QStringLiteral("終了");
// Shown for an unset hour or minute; the spin press also compares the minute label with this text
// to tell a slot without a time.
const QString NoTime = QStringLiteral("__");
const QString HourUnit = QStringLiteral("時");
const QString MinuteUnit = QStringLiteral("分");
const QString LabelFont = QStringLiteral("ＭＳ Ｐゴシック");
// yoteiLine puts EndTag before the end slot's text and PlanTag before the text of every other
// slot.
const QString PlanTag = QStringLiteral("予定：");
const QString EndTag = QStringLiteral("終了：");

const stage::ReplyRow ClearedNotice{.line = u"＜予定をクリアしました＞", .counters = {7, 8}};
const stage::ReplyRow SavedNotice{.line = u"＜設定を保存しました＞", .counters = {5, 8}};
const stage::ReplyRow ClosedNotice{.line = u"＜週間ｽｹｼﾞｭｰﾙ帳を閉じました＞", .counters = {5, 8}};
const stage::ReplyRow SaveFailedNotice{.line = u"＜ｽｹｼﾞｭｰﾙ帳を保存できませんでした＞", .counters = {5, 8}};
const stage::Counters ClosingCounters = {5, 8};

} // namespace schedule::skdl

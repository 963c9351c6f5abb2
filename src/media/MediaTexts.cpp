/*
 * Defines every caption, box text, prompt, file pattern, button table and notice that
 * media/MediaTexts.h declares, as constants made once. The three button tables are indexed by the
 * number the handlers work with: a voice (1..24), a picture slot (1..8) or a theme (1..3). Their
 * element 0 is therefore an empty placeholder that no button uses.
 */
#include "media/MediaTexts.h"

namespace media::texts {

const QString HubCaption = QStringLiteral("データの登録");
const QString PickerCaption = QStringLiteral("ファイルを選んで下さい");
const QString VoiceFrame = QStringLiteral("声の登録（ＷＡＶファイル）");
const QString PictureFrame = QStringLiteral("呼出ウインドウの画像登録（ＢＭＰ、ＪＰＧ、ＧＩＦファイル）");
const QString MusicFrame = QStringLiteral("曲の登録（ＭＩＤ，ＷＡＶファイル）");
const QString BrowseCaption = QStringLiteral("参照する");
const QString UnregisterCaption = QStringLiteral("登録を解除する");
const QString CloseCaption = QStringLiteral("閉じる");
const QString OkCaption = QStringLiteral("OK");
const QString PictureTestCaption = QStringLiteral("画像の確認");

const QString FileNameHeading = QStringLiteral("ファイル名：");
// The handlers set a hub box to this prefix followed by the stored path; the ready-made box texts
// below already begin with it.
const QString FileNamePrefix = QStringLiteral("ファイル名：　");
const QString DescriptionHeading = QStringLiteral("説明：");
const QString NotRegistered = QStringLiteral("ファイル名：　登録されていません");
const QString DefaultPicture = QStringLiteral("ファイル名：　epuron.bmp　エプロン姿（初期設定）");
const QString VoiceUnregistered = QStringLiteral("説明：　登録を解除しました　");
const QString Unregistered = QStringLiteral("ファイル名：　登録を解除しました　");

const QString ChooseVoiceToRegister = QStringLiteral("説明：　登録したい声を選択して下さい");
const QString ChooseVoiceToRelease = QStringLiteral("説明：　解除したい声を選択して下さい");
const QString ChooseBandToRegister = QStringLiteral("ファイル名：　登録したい時間帯を選択して下さい");
const QString ChooseBandToRelease = QStringLiteral("ファイル名：　解除したい時間帯を選択して下さい");
const QString ChooseThemeToRegister = QStringLiteral("ファイル名：　登録したいテーマ曲を選択して下さい");
const QString ChooseThemeToRelease = QStringLiteral("ファイル名：　解除したいテーマ曲を選択して下さい");

// saveInto puts this in the hub's file box in place of the new path when a list file cannot be
// written.
const QString NotSaved = QStringLiteral("ファイル名：　保存できませんでした（終了するまでは登録されています）");

// chosenFile compares a picker label to this exact text and treats a match as no file, so a label
// already showing it is never taken for a path.
const QString NoFileChosen = QStringLiteral("ﾌｧｲﾙが選択されていません");

const QString VoicePattern = QStringLiteral("*.wav");
// Several patterns are joined by ';'. They only narrow the list, since OK still loads or plays the
// file before storing it.
const QString PicturePattern = QStringLiteral("*.bmp;*.gif;*.jpg");
const QString MusicPattern = QStringLiteral("*.mid;*.wav");

// Rows are by voice number, not in grid order. The row and column pairs cover each cell of a
// 4-row, 6-column grid exactly once: voice 7 sits at row 2, column 6, while voice 5 sits at row 1,
// column 2. Moving a voice means swapping its cell with another's.
const std::array<VoiceButton, 25> VoiceButtons{{
    {u"", 0, 0, u""},
    {u"おはよう", 1, 1, u"説明：　＜おはよう＞・・・朝の挨拶の時に使います"},
    {u"こんにちは", 2, 1, u"説明：　＜こんにちは＞・・・昼の挨拶の時に使います"},
    {u"こんばんは", 3, 1, u"説明：　＜こんばんは＞・・・夜の挨拶の時に使います"},
    {u"おかえり", 4, 1, u"説明：　＜おかえりなさい＞・・・夜遅くの挨拶の時に使います"},
    {u"おやすみ", 1, 2, u"説明：　＜おやすみなさい＞・・・べるもりね・終了時に使います"},
    {u"おつかれ", 2, 2, u"説明：　＜おつかれさま＞・・・べるもりね・終了時に使います"},
    {u"知りません", 2, 6, u"説明：　＜知りません＞・・・機嫌が悪い時に使います"},
    {u"さようなら", 1, 4, u"説明：　＜さようなら＞・・・べるもりね・終了時に使います"},
    {u"お待たせ", 2, 4, u"説明：　＜お待たせしました＞・・・コーヒーを出す時などに使います"},
    {u"はい", 3, 2, u"説明：　＜はい＞・・・ＯＫ・了解の時に使います"},
    {u"うん", 4, 2, u"説明：　＜うん＞・・・ＯＫ・了解の時に使います"},
    {u"分かったわ", 1, 3, u"説明：　＜分かったわ＞・・・ＯＫ・了解の時に使います"},
    {u"ありがとう", 3, 3, u"説明：　＜ありがとう＞・・・感謝した時に使います"},
    {u"いやーん", 4, 3, u"説明：　＜いやーん＞・・・Ｈな事をされた時に使います"},
    {u"だめ", 3, 4, u"説明：　＜だめ＞・・・Ｈな事をされた時に使います"},
    {u"きゃーっ", 4, 4, u"説明：　＜きゃーっ＞・・・Ｈな事をされた時に使います"},
    {u"もーーっ", 1, 6, u"説明：　＜もーーっ＞・・・おこった時に使います"},
    {u"時間です", 4, 6, u"説明：　＜時間です＞・・・ｺｰﾙ･ﾀｲﾏｰ呼び出し時に使います"},
    {u"忘れないで", 3, 6, u"説明：　＜忘れないでね＞・・・ｺｰﾙ･ﾀｲﾏｰ呼び出し時に使います"},
    {u"ねえ", 2, 3, u"説明：　＜ねえ＞・・・話かける時に使います"},
    {u"あはっ", 3, 5, u"説明：　＜あはっ＞・・・ちょっと笑った時に使います"},
    {u"くすくす", 2, 5, u"説明：　＜くすくす＞・・・笑った時に使います"},
    {u"あははは", 4, 5, u"説明：　＜あははは＞・・・おもいっきり笑った時に使います"},
    {u"がーーん", 1, 5, u"説明：　＜がーーん＞・・・ｼｮｯｸを受けた時に使います"},
}};

// Captions run in slot order, slot n covering hours 3(n-1) to 3n as pictureSlot counts them, but
// the button names do not: slot 1 is Command30 and slot 4 is Command26. Go by the index, never by
// the name's number.
const std::array<BandButton, 9> BandButtons{{
    {u"", u""},
    {u"Command30", u"０～３時"},
    {u"Command31", u"３～６時"},
    {u"Command32", u"６～９時"},
    {u"Command26", u"９～１２時"},
    {u"Command27", u"１２～１５時"},
    {u"Command28", u"１５～１８時"},
    {u"Command29", u"１８～２１時"},
    {u"Command33", u"２１～２４時"},
}};

// Also by number: theme 1 is Command39, theme 2 Command38, theme 3 Command40.
const std::array<BandButton, 4> ThemeButtons{{
    {u"", u""},
    {u"Command39", u"起動時のテーマ曲"},
    {u"Command38", u"呼出時のテーマ曲"},
    {u"Command40", u"終了時のテーマ曲"},
}};

// The closing notice has the counters {3, 7}; every refusal below shares {6, 8}.
const stage::ReplyRow HubClosed{.line = u"＜データの登録を閉じます＞", .counters = {3, 7}};
const stage::ReplyRow PickVoiceFirst{.line = u"あれ？　どの声に登録するのか、「データの登録」で先に選んで下さいね（＾＾；", .counters = {6, 8}};
const stage::ReplyRow PickBandFirst{.line = u"あれ？　どの時間帯の画像にするのか、「データの登録」で先に選んで下さいね（＾＾；", .counters = {6, 8}};
const stage::ReplyRow PickThemeFirst{.line = u"あれ？　どのテーマ曲にするのか、「データの登録」で先に選んで下さいね（＾＾；", .counters = {6, 8}};
const stage::ReplyRow CannotPlay{.line = u"う～ん・・・そのファイルは私には再生できないみたいです。別のファイルにして下さいね（＾＾；", .counters = {6, 8}};
const stage::ReplyRow CannotShow{.line = u"う～ん・・・その画像は私には表示できないみたいです。別のファイルにして下さいね（＾＾；", .counters = {6, 8}};

} // namespace media::texts

/*
 * Defines the voice picker's window caption and its three button captions.
 */
#include "forms/KoeTexts.h"

namespace forms::koe {

const QString Caption = QStringLiteral("　ファイルを選んで下さい");
const QString TestCaption = QStringLiteral("声の試聴");
const QString OkCaption = QStringLiteral("OK");
const QString CloseCaption = QStringLiteral("閉じる");

} // namespace forms::koe

#pragma once

#include "stage/ReplyTurn.h"

#include <QString>

#include <array>

namespace media::texts {

// Every word of the registration hub `KoeSentaku` and its pickers `Gazou` and `Music` (the
// voice picker's own are forms/KoeTexts), and her lines about them all. Data only.

extern const QString HubCaption;    // "データの登録"
extern const QString PickerCaption; // "ファイルを選んで下さい"
extern const QString VoiceFrame, PictureFrame, MusicFrame;
extern const QString BrowseCaption, UnregisterCaption, CloseCaption, OkCaption;
extern const QString PictureTestCaption;

// The hub's boxes: their headings, and what they say.
extern const QString FileNameHeading;    // "ファイル名："
extern const QString FileNamePrefix;     // "ファイル名：　", before a path
extern const QString DescriptionHeading; // "説明："
extern const QString NotRegistered;      // for a voice or a theme without a file
extern const QString DefaultPicture;     // for a band without a picture
extern const QString VoiceUnregistered;  // the description box after unregistering a voice
extern const QString Unregistered;       // the file box after unregistering a picture or theme

// A group's prompts when nothing of it is chosen.
extern const QString ChooseVoiceToRegister, ChooseVoiceToRelease;
extern const QString ChooseBandToRegister, ChooseBandToRelease;
extern const QString ChooseThemeToRegister, ChooseThemeToRelease;

// Ours: a list could not be saved; the registration holds until she ends.
extern const QString NotSaved;

// The pickers' label when no file is chosen.
extern const QString NoFileChosen; // "ﾌｧｲﾙが選択されていません"

// The file patterns of the three pickers.
extern const QString VoicePattern, PicturePattern, MusicPattern;

// The 24 voices by number (index 0 unused): the button's caption, its place in the grid (row and
// column from 1) and the description that tells where she uses it.
struct VoiceButton {
    const char16_t* caption;
    int row, column;
    const char16_t* description;
};
extern const std::array<VoiceButton, 25> VoiceButtons;

// The eight bands' buttons by slot (index 0 unused): the button's name and caption.
struct BandButton {
    const char16_t* name;
    const char16_t* caption;
};
extern const std::array<BandButton, 9> BandButtons;

// The three themes by number (index 0 unused): the button's name and caption.
extern const std::array<BandButton, 4> ThemeButtons;

// Her notices about the registration: the line and how long it stays in the balloon and keeps
// her in conversation mode.
extern const stage::ReplyRow HubClosed; // "＜データの登録を閉じます＞"
// Ours: OK in a picker while the hub has nothing of its group chosen.
extern const stage::ReplyRow PickVoiceFirst, PickBandFirst, PickThemeFirst;
// Ours: OK on a file she could not play or show.
extern const stage::ReplyRow CannotPlay, CannotShow;

} // namespace media::texts

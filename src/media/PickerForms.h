#pragma once

#include "forms/FilePicker.h"
#include "forms/ToolWindow.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace media {

// The picture picker `Gazou`: a picture for the band chosen in the hub, previewed stretched to
// its box. Controls only; the feature attaches its handlers (wireGazou).
class GazouForm : public forms::ToolForm {
public:
    explicit GazouForm(platform::App& app);

    forms::FilePicker* Picker = nullptr; // Drive1, Dir1, File1, Label1, GazouOK, GazouCancel
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr; // the preview
    QPushButton* GazouTest = nullptr;
    QPushButton* GazouOK = nullptr;
    QPushButton* GazouCancel = nullptr;

    QString NowYobidasiBmp; // the label's text at the last click, test or OK

    // Shows the picture stretched to the preview box.
    void showPreview(const QPixmap& picture);
    // The picture the preview shows; null before the first.
    QPixmap preview() const { return preview_; }

private:
    QPixmap preview_;
};

// The music picker `Music`: a MIDI or WAV file for the theme chosen in the hub, heard at each
// click on the start-up theme's player. Controls only; the feature attaches its handlers
// (wireMusic).
class MusicForm : public forms::ToolForm {
public:
    explicit MusicForm(platform::App& app);

    forms::FilePicker* Picker = nullptr; // Drive1, Dir1, File1, Label1, MusicOk, MusicCancel
    QLabel* Label1 = nullptr;
    QPushButton* MusicOk = nullptr;
    QPushButton* MusicCancel = nullptr;
};

// The file the music picker took from its label last; it outlives the window.
struct MusicPicking {
    QString NowMusicFile;
};

} // namespace media

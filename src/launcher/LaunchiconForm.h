#pragma once

#include "forms/FilePicker.h"
#include "forms/ToolWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace launcher {

// The launcher entry registration window `Launchicon`: the kind, the title, the address, the
// icon preview, the file picker and the start-with-the-program box. Its controls and layout
// only; the launcher attaches its handlers (wireLaunchicon). Modeless; it registers into the
// entry of the bar's button clicked last.
class LaunchiconForm : public forms::ToolForm {
public:
    explicit LaunchiconForm(platform::App& app);

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr; // folder or file
    QRadioButton* Option3 = nullptr; // URL
    QRadioButton* Option2 = nullptr; // mail address
    QLabel* Label1 = nullptr;        // the title prompt
    QLineEdit* Text1 = nullptr;      // the title
    QLabel* Label3 = nullptr;        // the address prompt
    QLineEdit* Text2 = nullptr;      // the mail address or URL
    QLabel* Picture1 = nullptr;      // the icon preview, 36 x 36
    forms::FilePicker* Picker = nullptr;
    QLabel* Label2 = nullptr; // the folder, or the file clicked
    QCheckBox* Check1 = nullptr;
    QPushButton* LaunchOk = nullptr;
    QPushButton* LaunchClose = nullptr;

    // ---- state ----
    QImage Picture1Image; // what the preview shows, saved as the entry's icon

    // Shows the image in the preview, or an empty preview for a null image.
    void showPicture(const QImage& icon);
};

} // namespace launcher

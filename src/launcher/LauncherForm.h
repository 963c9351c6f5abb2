#pragma once

#include "forms/ToolWindow.h"

#include <QPixmap>
#include <QPushButton>

#include <array>
#include <functional>

namespace launcher {

// The launcher bar: a page button, ten entry buttons and the delete-mode bin in one row, its
// caption the message line. Its controls are laid out from the table in LauncherForm.cpp; it does
// nothing by itself: the launcher attaches every handler when it is made (wireLauncher, in
// LauncherHandlers). Touching it makes it hidden; Show shows it; unloading it closes it for good.
class LauncherForm : public forms::ToolForm {
public:
    explicit LauncherForm(platform::App& app);

    // ---- controls ----
    QPushButton* Command2 = nullptr;         // the page button
    std::array<QPushButton*, 10> Command1{}; // the entry buttons
    QPushButton* Command3 = nullptr;         // the delete-mode bin
    QPixmap Image1;                          // the plain face of an empty entry
    QPixmap Image2;                          // the grey bin
    QPixmap Image3;                          // the blue bin, in delete mode
    bool Command3ShowsImage3 = false;        // which bin the button shows

    // ---- timers: their design-time intervals here, their ticks in LauncherHandlers' table ----
    platform::Timer& StartKidou;     // the start-up launch
    platform::Timer& LaunchHyouzi;   // puts the default caption back
    platform::Timer& GomibakoHyouzi; // ends delete mode

    QString Caption() const;
    void setCaption(const QString& caption);
    // The bin the delete-mode button shows: the blue one in delete mode.
    void showBin(bool blue);
    // Sized for the screen: the designed size at 15 twips per pixel, a smaller one otherwise.
    void sizeByScreen();
    // Its place, kept while it stands in its normal state.
    void keepPosition();
};

} // namespace launcher

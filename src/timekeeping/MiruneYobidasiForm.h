#pragma once

#include "forms/WindowForm.h"
#include "platform/App.h"

#include <QPixmap>

#include <memory>

namespace timekeeping {

class CallUpWindow;

// The call-up window: when an alarm comes due it appears in the middle of the screen with the
// picture of the hour, and about two seconds later the call-up theme starts. A click on it
// stops every alarm, brings her closing line and closes it; closing it stops the themes.
// Made on first touch (its load sizes, centres and captions it); a call-up while it is open
// only shows it again with the new picture.
class MiruneYobidasiForm : public forms::WindowForm {
public:
    explicit MiruneYobidasiForm(platform::App& app);
    ~MiruneYobidasiForm() override;
    QWidget* widget() const override;

    void onLoad() override;   // Form_Load
    void onUnload() override; // Form_Unload
    void Form_Click();

    // The background picture (a null picture leaves the window plain).
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const;
    // Modeless, owned by no other window.
    void Show();
    QString Caption() const;

    // The design height of the client area, which the size on other screens still counts in.
    static constexpr int DesignClientHeight = 2325;

private:
    void sizeAndCentre();

    std::unique_ptr<CallUpWindow> window_;
};

// Talk.MiruneCall: the call announcements open the window through it, 100 ms after their line.
void MiruneCall_Timer(platform::App& app);

// Closes the call-up window when it is open.
void unloadMiruneYobidasi(platform::App& app);

} // namespace timekeeping

#pragma once

#include "forms/WindowForm.h"
#include "platform/App.h"

#include <QPixmap>

#include <functional>
#include <memory>

namespace timekeeping {

class CallUpWindow;

// The call-up window: when an alarm comes due it appears in the middle of the screen with the
// picture of the hour. Its widget and what it shows only; the timekeeping feature attaches its
// handlers when it is made (wireMiruneYobidasi, in MiruneYobidasiHandlers). Made on first touch;
// a call-up while it is open only shows it again with the new picture. Its close box unloads it.
class MiruneYobidasiForm : public forms::WindowForm {
public:
    explicit MiruneYobidasiForm(platform::App& app);
    ~MiruneYobidasiForm() override;
    QWidget* widget() const override;

    // ---- attached handlers ----
    // A click on it: press and release on the window, left button.
    std::function<void()> Form_Click;

    // The background picture (a null picture leaves the window plain).
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const;
    // Modeless, owned by no other window.
    void Show();
    QString Caption() const;
    void setCaption(const QString& caption);
    // The designed size on a screen of 15 twips per pixel; on any other screen the size the
    // window has always computed for it, about 355 pixels wide. Centred on the screen.
    void sizeAndCentre();

    // The design height of the client area, which the size on other screens still counts in.
    static constexpr int DesignClientHeight = 2325;

private:
    std::unique_ptr<CallUpWindow> window_;
};

// Closes the call-up window when it is open.
void unloadMiruneYobidasi(platform::App& app);

} // namespace timekeeping

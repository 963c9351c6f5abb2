#pragma once

#include "forms/WindowForm.h"
#include "platform/App.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace dialogue {

// The small window that takes the user's name: a text box and an OK button, shown modeless
// beside her. Its controls only; the name entry attaches its handlers when it is made
// (wireInputUserData, in NameEntryHandlers). Only OK stores the name; closing it any other way
// stores nothing.
class InputUserDataForm : public forms::WindowForm {
public:
    explicit InputUserDataForm(platform::App& app);
    ~InputUserDataForm() override;
    QWidget* widget() const override { return window_.get(); }

    // Shows it, in front, with whatever the text box holds.
    void Show();

    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;

    // Place in twips.
    int Left() const;
    int Top() const;

    // The designed size held a name of a few characters in the font it was drawn for. With the
    // desktop's font, whatever its size, the box holds a name of 20 full-width characters and
    // the title bar its whole title; the window is never smaller than designed.
    void sizeByScreen();

private:
    int nameBoxWidth() const;
    int titleBarWidth() const;

    std::unique_ptr<QWidget> window_;
};

} // namespace dialogue

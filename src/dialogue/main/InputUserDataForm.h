#pragma once

#include "forms/WindowForm.h"
#include "platform/App.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace dialogue {

// The small window that takes the user's name: a text box and an OK button, shown modeless
// beside her. Only OK stores the name; closing it any other way stores nothing.
class InputUserDataForm : public forms::WindowForm {
public:
    explicit InputUserDataForm(platform::App& app);
    ~InputUserDataForm() override;
    QWidget* widget() const override { return window_.get(); }
    void onLoad() override;

    // Shows it, in front, with whatever the text box holds.
    void Show();

    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;

    // Place in twips.
    int Left() const;
    int Top() const;

private:
    void sizeByScreen();
    int nameBoxWidth() const;
    int titleBarWidth() const;

    std::unique_ptr<QWidget> window_;
};

} // namespace dialogue

#pragma once

#include "platform/App.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace dialogue {

// The small window that takes the user's name: a text box and an OK button, shown modeless
// beside her. Only OK stores the name; closing it any other way stores nothing.
class InputUserDataForm : public platform::Form {
public:
    explicit InputUserDataForm(platform::App& app);
    ~InputUserDataForm() override;
    QWidget* widget() const override { return window_.get(); }
    void onLoad() override;

    // Shows it, in front, with whatever the text box holds.
    void Show();

    QLineEdit* Text1 = nullptr;
    QPushButton* Ok = nullptr;

    // Place and size in twips.
    int Left() const;
    int Top() const;
    int Width() const { return widthTwips_; }
    int Height() const { return heightTwips_; }

private:
    void sizeByScreen();
    int nameBoxWidth() const;
    int titleBarWidth() const;

    std::unique_ptr<QWidget> window_;
    int widthTwips_ = 2220;
    int heightTwips_ = 690;
};

} // namespace dialogue

#include "dialogue/main/InputUserDataForm.h"

#include "dialogue/main/NameEntry.h"
#include "forms/Windows.h"

#include <QCloseEvent>
#include <QHBoxLayout>

#include <functional>

namespace dialogue {
namespace {

// Its close box closes the form, so the next opening starts with an empty box.
class EntryWindow final : public QWidget {
public:
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (onClose) onClose();
    }
};

} // namespace

InputUserDataForm::InputUserDataForm(platform::App& app) : Form(app) {
    auto window = std::make_unique<EntryWindow>();
    window->onClose = [this] { this->app().unload<InputUserDataForm>(); };
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(window.get());
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    Text1 = new QLineEdit(window.get());
    Ok = new QPushButton(QStringLiteral("OK"), window.get());
    layout->addWidget(Text1, 1);
    layout->addWidget(Ok);
    QObject::connect(Ok, &QPushButton::clicked, Ok, [this] { InputUserData_OkClick(this->app()); });
    window_ = std::move(window);
}

InputUserDataForm::~InputUserDataForm() = default;

void InputUserDataForm::onLoad() {
    Text1->setText(QString());
    window_->setWindowTitle(QStringLiteral("あなたのお名前"));
    sizeByScreen();
    forms::placeBesideHer(app(), *window_, Width());
}

void InputUserDataForm::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

int InputUserDataForm::Left() const { return window_->x() * app().screen().twipsPerPixelX; }

int InputUserDataForm::Top() const { return window_->y() * app().screen().twipsPerPixelY; }

void InputUserDataForm::sizeByScreen() {
    const auto& s = app().screen();
    if (s.twipsPerPixelX != 15) {
        widthTwips_ = 2750 * s.twipsPerPixelX / 15;
        heightTwips_ = 825 * s.twipsPerPixelY / 15;
    }
    window_->setFixedSize(widthTwips_ / s.twipsPerPixelX - forms::VelmorineForm::FramePixelsX,
                          heightTwips_ / s.twipsPerPixelY - forms::VelmorineForm::FramePixelsY);
}

} // namespace dialogue

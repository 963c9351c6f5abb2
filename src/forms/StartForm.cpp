/*
 * Runs the splash: a frameless label showing start.bmp, sized and centred on load and unloaded by
 * any click. The StartCrose timer polls the main form until its Messageft label has text, then
 * shows the main window and unloads the splash.
 */
#include "forms/StartForm.h"

#include "forms/VelmorineForm.h"
#include "platform/Pictures.h"

#include <QMouseEvent>

namespace forms {
namespace {

// Any click on the splash closes it.
class SplashLabel final : public QLabel {
public:
    explicit SplashLabel(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { onClick_(); }

private:
    std::function<void()> onClick_;
};

} // namespace

StartForm::StartForm(platform::App& app)
    : Form(app), StartCrose(timer(QStringLiteral("StartCrose"), 20, true, [this] { StartCrose_Timer(); })),
      window_(std::make_unique<SplashLabel>([this] { this->app().unload<StartForm>(); })) {
    window_->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window_->setWindowTitle(QStringLiteral(" Velmorine"));
    window_->setPixmap(platform::loadPicture(app.programFolder() + QStringLiteral("start.bmp")));
    window_->setScaledContents(true);
}

StartForm::~StartForm() = default;

void StartForm::onLoad() {
    // A second copy ends here, before it has touched anything.
    if (app().instanceLock().anotherInstanceRunning()) app().end();
    const auto& s = app().screen();
    // At 15 twips per pixel the splash is 4500 by 2700 twips, which is 300 by 200 pixels; any
    // other scale uses 3600 by 2160.
    const int widthTwips = s.twipsPerPixelX == 15 ? 4500 : 3600;
    const int heightTwips = s.twipsPerPixelX == 15 ? 2700 : 2160;
    window_->setFixedSize(widthTwips / s.twipsPerPixelX, heightTwips / s.twipsPerPixelY);
    // With no screens listed, the window stays where the window system put it.
    if (!s.screens.empty()) window_->move(s.screens.front().center() - window_->rect().center());
}

void StartForm::show() { window_->show(); }

void StartForm::StartCrose_Timer() {
    auto& v = app().form<VelmorineForm>();
    // Until the greeting has text, the timer keeps firing and the splash stays up.
    if (v.Messageft->text().isEmpty()) return;
    v.widget()->show();
    StartCrose.setEnabled(false);
    app().unload<StartForm>();
}

} // namespace forms

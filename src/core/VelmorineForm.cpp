/*
 * Builds the main window and ties it to the form: loading shows it, closing it unloads the form,
 * and the unload ends the program.
 */
#include "core/VelmorineForm.h"

#include <QCloseEvent>

namespace core {
namespace {

// Closing the window is the program's orderly exit.
class MainWindow final : public QWidget {
public:
    explicit MainWindow(platform::App& app) : app_(app) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // Unlike ToolWindow, the close is accepted, then the form is unloaded.
        e->accept();
        app_.unload<VelmorineForm>();
    }

private:
    platform::App& app_;
};

} // namespace

VelmorineForm::VelmorineForm(platform::App& app) : Form(app), window_(std::make_unique<MainWindow>(app)) {
    window_->setWindowTitle(QStringLiteral(" Velmorine"));
    const auto& s = app.screen();
    // The size is in twips, turned into pixels by the screen's twips per pixel: at 15 it is 190 by
    // 208 pixels.
    window_->resize(2850 / s.twipsPerPixelX, 3120 / s.twipsPerPixelY);
}

VelmorineForm::~VelmorineForm() = default;

void VelmorineForm::onLoad() { window_->show(); }

void VelmorineForm::onUnload() { app().end(); }

} // namespace core

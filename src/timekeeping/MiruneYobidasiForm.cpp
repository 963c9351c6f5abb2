/*
 * Wraps a call-up window widget as a form: a click forwards to the attached Form_Click handler,
 * closing unloads the form, and picture, caption and showing pass straight to the widget.
 * sizeAndCentre sets the outer size in twips, then centres the window in pixels.
 */
#include "timekeeping/MiruneYobidasiForm.h"

#include "timekeeping/CallUpWindow.h"

namespace timekeeping {

MiruneYobidasiForm::MiruneYobidasiForm(platform::App& app)
    : WindowForm(app), window_(std::make_unique<CallUpWindow>()) {
    window_->onClick = [this] {
        // Handlers are attached after construction, so an unset one is skipped.
        if (Form_Click) Form_Click();
    };
    window_->onClose = [this] { this->app().unload<MiruneYobidasiForm>(); };
}

MiruneYobidasiForm::~MiruneYobidasiForm() = default;

QWidget* MiruneYobidasiForm::widget() const { return window_.get(); }

void MiruneYobidasiForm::setPicture(const QPixmap& picture) { window_->setPicture(picture); }

const QPixmap& MiruneYobidasiForm::Picture() const { return window_->picture(); }

void MiruneYobidasiForm::Show() { window_->show(); }

QString MiruneYobidasiForm::Caption() const { return window_->windowTitle(); }

void MiruneYobidasiForm::setCaption(const QString& caption) { window_->setWindowTitle(caption); }

void MiruneYobidasiForm::sizeAndCentre() {
    const platform::ScreenMetrics& s = app().screen();
    const int tx = s.twipsPerPixelX;
    const int ty = s.twipsPerPixelY;
    constexpr auto Order = forms::Scaling::LengthFirst;
    setOuterSize(onDrawnScreen() ? forms::TwipsSize{5325, 5615}
                                 : forms::TwipsSize{acrossScreen(5325, Order),
                                                    downScreen(5615, Order, heightMargin(DesignClientHeight))});
    const QPoint origin = s.screens.empty() ? QPoint() : s.screens.front().topLeft();
    // Twips become pixels by integer division: a 15360-twip-wide screen at 15 twips per pixel puts
    // a 5325-twip window 334 pixels in from the first screen's left.
    window_->move(origin + QPoint((s.widthTwips - Width()) / 2 / tx, (s.heightTwips - Height()) / 2 / ty));
}

void unloadMiruneYobidasi(platform::App& app) { app.unload<MiruneYobidasiForm>(); }

} // namespace timekeeping

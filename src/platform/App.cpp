#include "platform/App.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

App::App(Devices devices) : d_(std::move(devices)) {}

App::~App() {
    // Windows first: their timers and players belong to the devices below. Nothing ticks while
    // they go.
    const TimerService::Hold hold(*d_.timers);
    ending_ = true;
    formBySlot_.clear();
    forms_.clear();
    ahead_.clear();
    graveyard_.clear();
    stateBySlot_.clear();
    states_.clear();
}

void App::unload(std::type_index key, std::size_t slot) {
    auto it = forms_.find(key);
    if (it == forms_.end() || it->second->unloading_) return;
    Form& f = *it->second;
    f.unloading_ = true;
    f.onUnload();
    it = forms_.find(key);
    if (it == forms_.end()) return;
    std::unique_ptr<Form> gone = std::move(it->second);
    forms_.erase(it);
    if (slot < formBySlot_.size()) formBySlot_[slot] = nullptr;
    gone->killTimers();
    if (QWidget* w = gone->widget()) w->hide();
    // The unload may have been asked from one of its own handlers, which is still on the
    // stack: the object lives until control is back in the event loop.
    graveyard_.push_back(std::move(gone));
    scheduleCollect();
}

void App::scheduleCollect() {
    if (collectPosted_ || !QCoreApplication::instance()) return;
    collectPosted_ = true;
    QTimer::singleShot(0, &context_, [this] { collect(); });
}

void App::collect() {
    collectPosted_ = false;
    graveyard_.clear();
}

} // namespace platform

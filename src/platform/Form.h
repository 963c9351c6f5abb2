#pragma once

#include "platform/Timer.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class App;

// A window of the program (or a hidden form: a window that is never shown and only owns
// timers, menus and pictures). One instance per class per App, made on first touch by the
// App; its constructor is the design-time state, onLoad and onUnload its load and unload
// handlers.
class Form {
public:
    explicit Form(App& app) : app_(app) {}
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    App& app() const { return app_; }
    // The real window; nullptr for a hidden form.
    virtual QWidget* widget() const { return nullptr; }

    virtual void onLoad() {}
    virtual void onUnload() {}

    // One of the window's timers by its name; a name the window does not have is a fault of
    // the caller's table and throws std::out_of_range.
    Timer& timerNamed(const QString& name) const;
    // Its unload handler is running: the window is on its way out.
    bool unloading() const { return unloading_; }

protected:
    // Timers die with their window: an unloaded window's timers never tick again.
    Timer& timer(const QString& name, int intervalMs, bool enabled, std::function<void()> onTick);

private:
    friend class App;
    void killTimers();
    // A window made ahead starts the timers that run from the start only when it is touched.
    void startDesignTimers();

    App& app_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Timer*> designRunning_;
    bool unloading_ = false;
};

// The program's way to name a window: `Talk->Dousa()` touches (and so creates) Talk.
template <class T> class FormRef {
public:
    explicit FormRef(App& app) : app_(&app) {}
    T* operator->() const;
    T& operator*() const { return *operator->(); }
    bool loaded() const;
    void unload() const;

private:
    App* app_;
};

} // namespace platform

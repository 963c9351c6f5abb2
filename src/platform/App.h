#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Http.h"
#include "platform/Popups.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

// Everything the program owns from the platform. The running program gets the real
// devices, a test gets doubles; the program code cannot tell them apart.
struct Devices {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<TimerService> timers;
    std::unique_ptr<Popups> popups;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<Http> http;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<TrayIcon> tray;
    std::unique_ptr<TopMost> topMost;
    std::unique_ptr<InstanceLock> instanceLock;
    std::unique_ptr<ProgramEnd> programEnd;
    ScreenMetrics screen;
    QString programFolder; // with a trailing '/'
};

// The whole program's state: a fresh App is a fresh program.
class App {
public:
    explicit App(Devices devices);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const Clock& clock() const { return *d_.clock; }
    QDateTime now() const { return d_.clock->now(); }
    TimerService& timers() { return *d_.timers; }
    Random& random() { return random_; }
    Popups& popups() { return *d_.popups; }
    Dialogs& dialogs() { return *d_.dialogs; }
    SoundSystem& sound() { return *d_.sound; }
    Http& http() { return *d_.http; }
    Shell& shell() { return *d_.shell; }
    TrayIcon& tray() { return *d_.tray; }
    TopMost& topMost() { return *d_.topMost; }
    const ScreenMetrics& screen() const { return d_.screen; }
    // Tests set up other screens before the first window is made.
    ScreenMetrics& screen() { return d_.screen; }
    const InstanceLock& instanceLock() const { return *d_.instanceLock; }
    const QString& programFolder() const { return d_.programFolder; }

    // Ends the program at once; see ProgramEnd.
    [[noreturn]] void end() {
        d_.programEnd->end();
        __builtin_unreachable();
    }

    // The window of class T, created and loaded on first touch. A touch during its own
    // load handler gets the instance being loaded.
    template <class T> T& form();
    // Builds the window of class T ahead, while the loop would otherwise wait, so that its
    // first touch costs only its load. Nothing of it shows yet: its design-time timers wait,
    // and the hooks and the load handler run at the first touch, as if it were made then.
    // Does nothing when T is already made.
    template <class T> void makeAhead();
    template <class T> bool loaded() const {
        if (ending_) return forms_.count(std::type_index(typeid(T))) > 0;
        return inSlot(formBySlot_, typeSlot<T>()) != nullptr;
    }
    // Runs the unload handler, then the window and its timers are gone; the next touch
    // builds it anew from its design-time state.
    template <class T> void unload() { unload(std::type_index(typeid(T)), typeSlot<T>()); }

    // True while a window is being made ahead (see makeAhead).
    bool makingAhead() const { return makingAhead_; }

    // Runs `hook` on every new window of class T, after its construction and before its load
    // handler: the program attaches its handlers this way, so no window includes the program.
    template <class T> void onMade(std::function<void(T&)> hook) {
        made_[std::type_index(typeid(T))] = [hook = std::move(hook)](Form& f) { hook(static_cast<T&>(f)); };
    }

    // Program-wide variables, grouped in plain structs, made on first use.
    template <class T> T& state();

    // Frees windows unloaded from inside their own handlers, once those have returned.
    void collect();

private:
    void unload(std::type_index key, std::size_t slot);
    void scheduleCollect();

    Devices d_;
    Random random_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    // The states and the windows also by a number of their type's own: the timers' idle tests
    // ask for them between any two events, and a type_index compares the types' names letter
    // by letter. A window is there from its making until it is unloaded, except while the App
    // ends.
    static std::size_t nextTypeSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T> static std::size_t typeSlot() {
        static const std::size_t slot = nextTypeSlot();
        return slot;
    }
    template <class P> static P* inSlot(const std::vector<P*>& table, std::size_t slot) {
        return slot < table.size() ? table[slot] : nullptr;
    }
    template <class P> static void putInSlot(std::vector<P*>& table, std::size_t slot, P* p) {
        if (slot >= table.size()) table.resize(slot + 1, nullptr);
        table[slot] = p;
    }
    std::vector<void*> stateBySlot_;
    std::vector<Form*> formBySlot_;
    bool ending_ = false; // the windows are going: none is put in its slot again
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::map<std::type_index, std::unique_ptr<Form>> ahead_;
    bool makingAhead_ = false;
    std::map<std::type_index, std::function<void(Form&)>> made_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    bool collectPosted_ = false;
    QObject context_; // dies with the App, and with it any collect still queued
};

template <class T> T& App::form() {
    const std::size_t slot = typeSlot<T>();
    if (Form* f = inSlot(formBySlot_, slot)) return static_cast<T&>(*f);
    const auto key = std::type_index(typeid(T));
    if (auto it = forms_.find(key); it != forms_.end()) return static_cast<T&>(*it->second);
    std::unique_ptr<Form> made;
    if (auto it = ahead_.find(key); it != ahead_.end()) {
        made = std::move(it->second);
        ahead_.erase(it);
        made->startDesignTimers();
    } else {
        // A window touched from inside one being made ahead is made as usual.
        const QScopedValueRollback scope(makingAhead_, false);
        made = std::make_unique<T>(*this);
    }
    T& ref = static_cast<T&>(*made);
    forms_.emplace(key, std::move(made));
    if (!ending_) putInSlot<Form>(formBySlot_, slot, &ref);
    if (auto hook = made_.find(key); hook != made_.end()) hook->second(ref);
    ref.onLoad();
    return ref;
}

template <class T> void App::makeAhead() {
    const auto key = std::type_index(typeid(T));
    if (forms_.count(key) || ahead_.count(key)) return;
    std::unique_ptr<Form> made;
    {
        const QScopedValueRollback scope(makingAhead_, true);
        made = std::make_unique<T>(*this);
    }
    ahead_.emplace(key, std::move(made));
}

template <class T> T& App::state() {
    const std::size_t slot = typeSlot<T>();
    if (void* p = inSlot(stateBySlot_, slot)) return *static_cast<T*>(p);
    const auto key = std::type_index(typeid(T));
    auto it = states_.find(key);
    if (it == states_.end()) {
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, App&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        it = states_.emplace(key, std::move(made)).first;
    }
    putInSlot<void>(stateBySlot_, slot, it->second.get());
    return *static_cast<T*>(it->second.get());
}

template <class T> T* FormRef<T>::operator->() const { return &app_->form<T>(); }

template <class T> bool FormRef<T>::loaded() const { return app_->loaded<T>(); }

template <class T> void FormRef<T>::unload() const { app_->unload<T>(); }

} // namespace platform

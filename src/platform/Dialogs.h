#pragma once

#include <QString>

#include <deque>
#include <optional>
#include <variant>
#include <vector>

class QWidget;

namespace platform {

class TimerService;
class VirtualTimers;

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    // Colour number as the settings keep it: red + 256 * green + 65536 * blue.
    quint32 color = 0;
};

// Every modal dialog of the program. Like a popup, each call returns when the dialog has
// closed; her timers tick meanwhile, as they do while a popup menu is open.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(QWidget* parent, const QString& text, MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::None, const QString& title = {}) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title = {},
                                         const QString& preset = {}) = 0;
    virtual std::optional<FontChoice> font(QWidget* parent, const FontChoice& current) = 0;
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& folder = {}) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& folder = {}) = 0;
};

// The real dialogs. Qt's ready-made ones (font, colour, input, files) must keep their parent while
// they are open, ticks and all: the program gives them her main window, which goes only when the
// program ends, and the end takes the process at once.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(TimerService& timers) : timers_(timers) {}
    MsgResult message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& preset) override;
    std::optional<FontChoice> font(QWidget* parent, const FontChoice& current) override;
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& folder) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& folder) override;

private:
    TimerService& timers_;
};

// Tests queue the user's answers in the order the dialogs will open; an answer may come after
// the dialog was held open `heldMs`, her time going on meanwhile.
class ScriptedDialogs final : public Dialogs {
public:
    // `timers`: the clock that runs on while a scripted dialog is held open.
    explicit ScriptedDialogs(VirtualTimers* timers = nullptr) : timers_(timers) {}

    using Answer = std::variant<MsgResult, std::optional<QString>, std::optional<FontChoice>>;
    struct Record {
        QString kind; // "message", "input", "font", "open", "save"
        QString text; // the message or prompt or title shown
    };

    void answerMessage(MsgResult r, qint64 heldMs = 0) { answers_.push_back({r, heldMs}); }
    void answerInput(std::optional<QString> text, qint64 heldMs = 0) { answers_.push_back({std::move(text), heldMs}); }
    void answerFont(std::optional<FontChoice> f, qint64 heldMs = 0) { answers_.push_back({std::move(f), heldMs}); }
    void answerFile(std::optional<QString> path, qint64 heldMs = 0) { answers_.push_back({std::move(path), heldMs}); }

    MsgResult message(QWidget*, const QString& text, MsgButtons, MsgIcon, const QString&) override;
    std::optional<QString> input(QWidget*, const QString& prompt, const QString&, const QString&) override;
    std::optional<FontChoice> font(QWidget*, const FontChoice&) override;
    std::optional<QString> openFile(QWidget*, const QString& title, const QString&, const QString&) override;
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString&, const QString&) override;

    const std::vector<Record>& records() const { return records_; }
    const std::vector<QString>& problems() const { return problems_; }
    int pending() const { return static_cast<int>(answers_.size()); }

private:
    struct Step {
        Answer answer;
        qint64 heldMs = 0;
    };
    template <class T>
    T next(const QString& kind, const QString& text, T fallback);
    VirtualTimers* timers_;
    std::deque<Step> answers_;
    std::vector<Record> records_;
    std::vector<QString> problems_;
};

} // namespace platform

#include "chatbot/ChatSaves.h"

#include "chatbot/ChatBotServices.h"
#include "core/DataFiles.h"
#include "core/FileLimits.h"
#include "core/Globals.h"
#include "core/RecordReader.h"
#include "core/TextFile.h"
#include "core/TextLines.h"
#include "forms/ChatMonitorForm.h"
#include "forms/Windows.h"
#include "platform/App.h"
#include "stage/DayLog.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace chatbot {
namespace {

using forms::ChatMonitorForm;

const QString ChatFile = QStringLiteral("chat.vlm");

// The smallest client area that shows the input box with a line of the list under it, in
// twips: below this height the window leaves its controls unlaid.
constexpr int SmallestClientWidth = 3000;
constexpr int SmallestClientHeight = 600;

// A kept value to pixels: a hand-edited file's wild number must not overflow a window's place.
int pixels(const std::optional<double>& twips, int perPixel) {
    return static_cast<int>(std::lround(std::clamp(twips.value_or(0) / perPixel, -1.0e6, 1.0e6)));
}

QString field(const std::optional<double>& v) { return v ? QString::number(*v, 'g', 12) : QString(); }

// An empty field empties the value; anything that is not a number leaves it as it was, and is
// false.
bool readNumber(const QString& text, std::optional<double>& into) {
    if (text.isEmpty()) {
        into.reset();
        return true;
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v)) into = v;
    return ok && std::isfinite(v);
}

qint64 distance(const QRect& a, const QRect& b) {
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

QString chatFilePath(platform::App& app) { return app.programFolder() + ChatFile; }

void showInState(QWidget* w, double state) {
    if (state == 1) w->setWindowState(w->windowState() | Qt::WindowMinimized);
    if (state == 2) w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

} // namespace

QRect placeOnDesktop(const QRect& outer, const QSize& smallest, const std::vector<QRect>& screens) {
    QRect r(outer.topLeft(), outer.size().expandedTo(smallest));
    if (screens.empty() || std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return s.intersects(r); }))
        return r;
    const QRect& s = *std::min_element(screens.begin(), screens.end(),
                                       [&](const QRect& a, const QRect& b) { return distance(a, r) < distance(b, r); });
    // Inside it where it fits; a window larger than the screen shows its top-left corner.
    r.moveLeft(forms::clampInto(r.left(), r.width(), s.left(), s.right()));
    r.moveTop(forms::clampInto(r.top(), r.height(), s.top(), s.bottom()));
    return r;
}

bool SaveChatWindow(platform::App& app) {
    ChatBotState& bot = chatBotState(app);
    SavedChatWindow& g = bot.ChatWinGeometry;
    const QWidget* w = app.form<ChatMonitorForm>().widget();
    const platform::ScreenMetrics& s = app.screen();
    const int state = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
    g.ChatWinState = state;
    if (state != 0) {
        const ChatWindowGeometry& n = bot.ChatWinNormal;
        g.ChatWinTop = n.Top, g.ChatWinLeft = n.Left, g.ChatWinHeight = n.Height, g.ChatWinWidth = n.Width;
    } else if (w->isVisible()) {
        const QRect outer = w->frameGeometry();
        g.ChatWinTop = outer.y() * s.twipsPerPixelY, g.ChatWinLeft = outer.x() * s.twipsPerPixelX;
        g.ChatWinHeight = outer.height() * s.twipsPerPixelY, g.ChatWinWidth = outer.width() * s.twipsPerPixelX;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QString text = QString::number(state) + crlf + field(g.ChatWinTop) + u',' + field(g.ChatWinLeft) + crlf +
                         field(g.ChatWinHeight) + u',' + field(g.ChatWinWidth) + crlf +
                         QString::number(core::globals(app).ChatWindowOpen) + crlf;
    const QString path = chatFilePath(app);
    return core::saveDataFiles(core::dataFiles(app), {path}, [&] { return core::writeTextFileAtomically(path, text); });
}

void LoadChatWindow(platform::App& app) {
    const QString path = chatFilePath(app);
    const std::optional<QString> text = core::readDataFile(core::dataFiles(app), path, core::PathListLimit);
    if (!text) return;
    core::RecordReader r(*text);
    SavedChatWindow& g = chatBotState(app).ChatWinGeometry;
    bool whole = true;
    for (std::optional<double>* v :
         {&g.ChatWinState, &g.ChatWinTop, &g.ChatWinLeft, &g.ChatWinHeight, &g.ChatWinWidth}) {
        const std::optional<QString> f = r.text();
        if (!f) break;
        whole = readNumber(*f, *v) && whole;
    }
    if (!r.atEnd() && !r.read(core::globals(app).ChatWindowOpen)) whole = false;
    if (!whole || !r.atEnd() || r.passedOver()) core::dataFileDamaged(core::dataFiles(app), path);
}

void RestoreChatWindow(platform::App& app) {
    if (core::globals(app).ChatWindowOpen != 1) return;
    const SavedChatWindow& g = chatBotState(app).ChatWinGeometry;
    const double state = g.ChatWinState.value_or(0);
    if (state != 0 && state != 1 && state != 2) return;
    auto& c = app.form<ChatMonitorForm>();
    QWidget* w = c.widget();
    // No place kept yet ("chat.vlm" missing or empty): the window keeps the size it is made at,
    // which shows the input box and the list, and opens beside her. A place of zeros at the
    // smallest size would stand over her tool bar and show the input box alone.
    if (!g.ChatWinLeft && !g.ChatWinTop) {
        showInState(w, state);
        c.Show();
        return;
    }
    forms::keepPlaceAsGiven(*w);
    const platform::ScreenMetrics& s = app.screen();
    const QSize frame = w->frameGeometry().size() - w->size();
    const QSize smallest =
        QSize(SmallestClientWidth / s.twipsPerPixelX, SmallestClientHeight / s.twipsPerPixelY) + frame;
    const QRect outer =
        placeOnDesktop(QRect(pixels(g.ChatWinLeft, s.twipsPerPixelX), pixels(g.ChatWinTop, s.twipsPerPixelY),
                             pixels(g.ChatWinWidth, s.twipsPerPixelX), pixels(g.ChatWinHeight, s.twipsPerPixelY)),
                       smallest, s.screens);
    // The normal-state place first: restoring from minimised or maximised comes back to it.
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    w->resize(outer.size() - frame);
    w->move(outer.topLeft());
    // Before its first showing a window's frame is not known: its size is fitted once it is.
    chatBotState(app).outerToFit = frame.isNull() ? outer.size() : QSize();
    // A window shown minimised or maximised never reports its normal place: it is this one.
    chatBotState(app).ChatWinNormal = {.Top = static_cast<float>(outer.y() * s.twipsPerPixelY),
                                       .Left = static_cast<qint16>(outer.x() * s.twipsPerPixelX),
                                       .Height = static_cast<float>(outer.height() * s.twipsPerPixelY),
                                       .Width = static_cast<qint16>(outer.width() * s.twipsPerPixelX)};
    showInState(w, state);
    c.Show();
}

SavedLog ReadSavedLog(const QString& path) {
    const std::optional<QString> text = core::readTextFile(path, core::DayLogLimit);
    return {path, text ? std::optional<QStringList>(core::splitLinesCopy(*text)) : std::nullopt};
}

int LoadLogIntoChat(platform::App& app, const SavedLog& log) {
    if (!log.lines) return 0;
    const QStringList& lines = *log.lines;
    auto& c = app.form<ChatMonitorForm>();
    c.AddItems(lines);
    // Today's own log holds them already: written again, each would stand there twice.
    const QFileInfo chosen(log.path), today(stage::dayLogPath(app));
    const bool own = today.exists() && chosen.canonicalFilePath() == today.canonicalFilePath();
    if (!own && !lines.isEmpty()) stage::appendToDayLog(app, lines);
    return static_cast<int>(lines.size());
}

} // namespace chatbot

#include "launcher/LauncherBar.h"

#include "launcher/LauncherData.h"
#include "launcher/LauncherEntries.h"
#include "launcher/LauncherForm.h"
#include "launcher/Openers.h"
#include "launcher/ShellOpening.h"
#include "launcher/WebFetch.h"
#include "platform/App.h"
#include "stage/Say.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace launcher {
namespace {

using platform::ShellVerb;

// The face's one colour, as the empty buttons show it.
void showEmptyButton(QPushButton* b, const LauncherForm& bar, const QString& text) {
    const QColor face = bar.Image1.isNull() ? QColor(0xCC, 0xAA, 0x99) : bar.Image1.toImage().pixelColor(0, 0);
    b->setIcon({});
    b->setText(text);
    b->setStyleSheet(QStringLiteral("padding: 0px; background-color: %1;").arg(face.name()));
}

// The registration saves a 36-pixel picture for a 20-pixel button: shown whole, made smaller,
// rather than as its middle.
QPixmap fitted(const QImage& icon) {
    const QPixmap p = QPixmap::fromImage(icon);
    return icon.width() > 20 || icon.height() > 20 ? p.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                   : p;
}

void showIcon(QPushButton* b, const QPixmap& icon) {
    b->setText({});
    b->setStyleSheet(QStringLiteral("padding: 0px;"));
    b->setIcon(icon);
    b->setIconSize(icon.size());
}

// Every turn of the page shows ten icons: each file is decoded once and kept at its button's
// size, and decoded again only when the file on disk is another (a new registration, or the
// user's own hand), as its size and time tell.
struct LauncherIcons {
    struct Kept {
        qint64 size = -1;
        QDateTime modified;
        QPixmap icon; // null: the file holds no picture
    };
    QHash<QString, Kept> byPath;
};

QPixmap entryIcon(platform::App& app, int n) {
    const QString path = launchIconPath(app, n);
    const QFileInfo file(path);
    auto& kept = app.state<LauncherIcons>().byPath;
    if (!file.isFile()) {
        kept.remove(path);
        return {};
    }
    auto it = kept.constFind(path);
    if (it != kept.constEnd() && it->size == file.size() && it->modified == file.lastModified()) return it->icon;
    QImageReader reader(path);
    const QImage image = reader.read();
    const LauncherIcons::Kept fresh{file.size(), file.lastModified(), image.isNull() ? QPixmap() : fitted(image)};
    kept.insert(path, fresh);
    return fresh.icon;
}

void sayPlain(platform::App& app, const QString& line) {
    stage::say(app, {.line = line, .balloon = stage::Balloon::MessageAndShadow, .counters = {8, 9}},
               stage::Logged::her());
}

// A click's opening: its result in the caption, the caption's time started afresh either way.
void clickOpen(platform::App& app, const platform::ShellCall& call) {
    const QString failure = openThroughShell(app, call, ResultForm::Plain, LateTo::BarCaption);
    showBarMessage(app, failure.isEmpty() ? app.form<LauncherForm>().Caption() : failure);
}

} // namespace

void showBarMessage(platform::App& app, const QString& text) {
    LauncherForm& bar = app.form<LauncherForm>();
    bar.setCaption(text);
    launcherWork(app).LaunchCaptionCount = 0;
    bar.LaunchHyouzi.setEnabled(true);
}

void forgetEntryIcon(platform::App& app, int n) { app.state<LauncherIcons>().byPath.remove(launchIconPath(app, n)); }

void paintPage(LauncherForm& bar) {
    platform::App& app = bar.app();
    const LauncherEntries& e = launcherEntries(app);
    const int page = launcherWork(app).LauncherPage;
    for (int i = 0; i < 10; ++i) {
        const int n = entryNumber(page, i);
        QPushButton* b = bar.Command1[static_cast<size_t>(i)];
        const QString& title = e.LaunchTitle[static_cast<size_t>(n)];
        if (e.LaunchTarget[static_cast<size_t>(n)].isEmpty()) {
            showEmptyButton(b, bar, QString::number(n));
            continue;
        }
        const QPixmap icon = entryIcon(app, n);
        if (icon.isNull())
            showEmptyButton(b, bar, title.left(1));
        else
            showIcon(b, icon);
    }
}

void ExploreLaunchEntry(platform::App& app, int n) {
    const LauncherEntries& e = launcherEntries(app);
    clickOpen(app, {ShellVerb::Explore, e.LaunchFolder[static_cast<size_t>(n)], {}, {}});
}

void OpenLaunchEntry(platform::App& app, int n) {
    const LauncherEntries& e = launcherEntries(app);
    const auto i = static_cast<size_t>(n);
    clickOpen(app, {ShellVerb::Open, e.LaunchTarget[i], {}, e.LaunchFolder[i]});
}

void StartLaunchEntry(platform::App& app, int n) {
    const LauncherEntries& e = launcherEntries(app);
    const auto i = static_cast<size_t>(n);
    const QString cannotOpen = shellResultLine(platform::ShellResult::Failed, ResultForm::Plain);
    QString failure;
    switch (e.LaunchKind[i]) {
    case 1:
        failure = openThroughShell(app, {ShellVerb::Explore, e.LaunchFolder[i], {}, {}}, ResultForm::Plain);
        break;
    case 2:
        failure = openThroughShell(app, {ShellVerb::Open, e.LaunchTarget[i], {}, e.LaunchFolder[i]}, ResultForm::Plain);
        break;
    case 3: {
        const std::optional<QString> link = mailLink(e.LaunchTarget[i]);
        failure = link ? openThroughShell(app, {ShellVerb::Open, *link, {}, app.programFolder()}, ResultForm::Plain)
                       : cannotOpen;
        break;
    }
    case 4: {
        const std::optional<QString> address = webAddress(e.LaunchTarget[i]);
        if (!address) {
            failure = cannotOpen;
            break;
        }
        // Opened whether or not its page arrives; the fetch reports beside her.
        fetchPage(app, QUrl(*address));
        failure = openThroughShell(app, {ShellVerb::Open, *address, {}, app.programFolder()}, ResultForm::Plain);
        break;
    }
    default:
        return;
    }
    if (!failure.isEmpty()) sayPlain(app, failure);
}

} // namespace launcher

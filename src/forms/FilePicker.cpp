#include "forms/FilePicker.h"

#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

namespace forms {
namespace {

// Kernel, memory and image file systems: nothing of the user's lies there to pick.
const QStringList PseudoTypes = {
    QStringLiteral("proc"),        QStringLiteral("sysfs"),         QStringLiteral("tmpfs"),
    QStringLiteral("devtmpfs"),    QStringLiteral("devpts"),        QStringLiteral("squashfs"),
    QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),       QStringLiteral("securityfs"),
    QStringLiteral("pstore"),      QStringLiteral("debugfs"),       QStringLiteral("tracefs"),
    QStringLiteral("bpf"),         QStringLiteral("mqueue"),        QStringLiteral("hugetlbfs"),
    QStringLiteral("configfs"),    QStringLiteral("fusectl"),       QStringLiteral("binfmt_misc"),
    QStringLiteral("autofs"),      QStringLiteral("nsfs"),          QStringLiteral("ramfs"),
    QStringLiteral("efivarfs"),    QStringLiteral("rpc_pipefs"),    QStringLiteral("selinuxfs"),
    QStringLiteral("overlay"),     QStringLiteral("fuse.snapfuse"), QStringLiteral("fuse.gvfsd-fuse"),
    QStringLiteral("fuse.portal"),
};

QString withoutTrailingSlash(QString p) {
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

bool isUnder(const QString& path, const QString& root) {
    if (root == u"/") return path.startsWith(u'/');
    return path == root || path.startsWith(root + u'/');
}

// Each ";"-separated pattern, as the file list matches it.
QStringList patternsOf(const QString& pattern) {
    QStringList out;
    for (const QString& p : pattern.split(u';', Qt::SkipEmptyParts))
        out << p.trimmed();
    return out.isEmpty() ? QStringList{QStringLiteral("*")} : out;
}

} // namespace

bool isRealVolume(const MountedVolume& v) {
    if (!v.ready || v.root.isEmpty()) return false;
    if (PseudoTypes.contains(v.type, Qt::CaseInsensitive)) return false;
    for (const char16_t* hidden : {u"/snap", u"/proc", u"/sys", u"/dev"})
        if (isUnder(v.root, QString::fromUtf16(hidden))) return false;
    return true;
}

QStringList driveList(const QString& home, const std::vector<MountedVolume>& volumes) {
    QStringList out;
    const auto add = [&out](const QString& p) {
        const QString clean = withoutTrailingSlash(p);
        if (!clean.isEmpty() && !out.contains(clean)) out << clean;
    };
    add(home);
    add(QStringLiteral("/"));
    for (const MountedVolume& v : volumes)
        if (isRealVolume(v)) add(v.root);
    return out;
}

QStringList systemDrives() {
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        volumes.push_back({s.rootPath(), QString::fromUtf8(s.fileSystemType()), s.isValid() && s.isReady()});
    return driveList(QDir::homePath(), volumes);
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

FilePicker::FilePicker(QWidget* parent, const Names& names, const QString& startFolder, const QStringList& drives)
    : QWidget(parent) {
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->addItems(drives);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    PathLabel = new QLabel(this);
    PathLabel->setObjectName(names.label);
    PathLabel->setWordWrap(true);
    Ok = new QPushButton(names.okCaption, this);
    Ok->setObjectName(names.ok);
    Close = new QPushButton(names.closeCaption, this);
    Close->setObjectName(names.close);

    // The lists are read when they are first looked at or shown: a picking window may be made
    // long before it is opened (the voice picker is made at her start), and it reads them again
    // when it comes up in any case.
    if (!moveTo(startFolder)) moveTo(QDir::rootPath());
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int i) { driveChanged(i); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { openFolder(it->text()); });
    // The file chosen is the one the list has made current, by a click, the arrow keys or the
    // first letters of its name typed: each is a click of the list, and the label and OK follow
    // it. A click that chose a new file was told as the choice; one on the file already chosen
    // is told as a click of its own.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        choiceSincePress_ = true;
        const QListWidgetItem* it = File1->currentItem();
        if (it && it->isSelected()) fileClicked();
    });
    File1->viewport()->installEventFilter(this);
    connect(File1, &QListWidget::itemClicked, this, [this] {
        if (!choiceSincePress_) fileClicked();
        choiceSincePress_ = false;
    });
    // The press before it clicked the file already; the release after it clicks nothing more.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        choiceSincePress_ = true;
        if (File1_DblClick) File1_DblClick();
    });
}

bool FilePicker::setPath(const QString& folder) {
    if (!moveTo(folder)) return false;
    fill();
    return true;
}

bool FilePicker::moveTo(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const QDir dir(info.absoluteFilePath());
    // A folder that refuses its listing is refused as a whole, as one that is not there.
    if (!dir.exists() || !dir.isReadable()) return false;
    path_ = withoutTrailingSlash(QDir::cleanPath(dir.absolutePath()));
    selectDriveOf(path_);
    unread_ = true;
    return true;
}

void FilePicker::selectDriveOf(const QString& folder) {
    int best = -1, bestLength = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemText(i);
        if (isUnder(folder, root) && root.size() > bestLength) best = i, bestLength = int(root.size());
    }
    const QSignalBlocker quiet(Drive1);
    if (best >= 0) Drive1->setCurrentIndex(best);
}

void FilePicker::setPattern(const QString& pattern) {
    pattern_ = pattern.isEmpty() ? QStringLiteral("*") : pattern;
    unread_ = true;
}

void FilePicker::readIfUnread() const {
    if (unread_) const_cast<FilePicker*>(this)->fill();
}

void FilePicker::fill() {
    unread_ = false;
    const QDir dir(path_);
    Dir1->clear();
    if (path_ != u"/") Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));

    File1->clear();
    const bool programs = pattern_.compare(QString::fromUtf16(ProgramPattern), Qt::CaseInsensitive) == 0;
    QDir files(path_);
    files.setFilter(QDir::Files);
    files.setSorting(QDir::Name | QDir::IgnoreCase);
    if (!programs) files.setNameFilters(patternsOf(pattern_));
    for (const QString& name : files.entryList())
        if (!programs || platform::isProgram(joinPath(path_, name))) File1->addItem(name);
}

QString FilePicker::fileName() const {
    readIfUnread();
    const QListWidgetItem* it = File1->currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

void FilePicker::chooseDrive(int index) { Drive1->setCurrentIndex(index); }

void FilePicker::driveChanged(int index) {
    if (index < 0) return;
    // A drive that cannot be read: the list goes back to the folder's drive, which the user
    // sees as that drive chosen again, and the folder stays.
    if (!setPath(Drive1->itemText(index)))
        selectDriveOf(path_);
    else if (Dir1_Change)
        Dir1_Change();
    if (Drive1_Change) Drive1_Change();
}

bool FilePicker::openFolder(const QString& name) {
    const QString target = name == u".." ? QFileInfo(path_).path() : joinPath(path_, name);
    if (!setPath(target)) return false;
    if (Dir1_Change) Dir1_Change();
    return true;
}

void FilePicker::fileClicked() {
    PathLabel->setText(filePath());
    if (File1_Click) File1_Click();
}

bool FilePicker::eventFilter(QObject* watched, QEvent* e) {
    if (watched == File1->viewport() && e->type() == QEvent::MouseButtonPress) choiceSincePress_ = false;
    return QWidget::eventFilter(watched, e);
}

bool FilePicker::clickFile(const QString& name, bool twice) {
    readIfUnread();
    const QList<QListWidgetItem*> found = File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    // As the mouse does it: the press makes the file current, the release clicks it.
    choiceSincePress_ = false;
    File1->setCurrentItem(found.front());
    emit File1->itemClicked(found.front());
    if (twice) {
        choiceSincePress_ = false;
        emit File1->itemDoubleClicked(found.front());
    }
    return true;
}

QStringList FilePicker::files() const {
    readIfUnread();
    QStringList out;
    for (int i = 0; i < File1->count(); ++i)
        out << File1->item(i)->text();
    return out;
}

QStringList FilePicker::folders() const {
    readIfUnread();
    QStringList out;
    for (int i = 0; i < Dir1->count(); ++i)
        out << Dir1->item(i)->text();
    return out;
}

void FilePicker::setListsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, File1})
        w->setEnabled(on);
    if (!on) File1->clearSelection();
}

// The label across the top, the drive over the folders on the left, the files on the right, the
// buttons under them.
void FilePicker::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) fill();
}

void FilePicker::resizeEvent(QResizeEvent*) {
    const int w = width(), h = height(), gap = 4;
    const int labelH = PathLabel->sizeHint().height() * 2, buttonH = Ok->sizeHint().height();
    const int listTop = labelH + gap, listBottom = h - buttonH - gap;
    const int half = (w - gap) / 2, comboH = Drive1->sizeHint().height();
    PathLabel->setGeometry(0, 0, w, labelH);
    Drive1->setGeometry(0, listTop, half, comboH);
    Dir1->setGeometry(0, listTop + comboH + gap, half, std::max(0, listBottom - listTop - comboH - 2 * gap));
    File1->setGeometry(half + gap, listTop, w - half - gap, std::max(0, listBottom - listTop - gap));
    Ok->setGeometry(0, h - buttonH, half, buttonH);
    Close->setGeometry(half + gap, h - buttonH, w - half - gap, buttonH);
}

} // namespace forms

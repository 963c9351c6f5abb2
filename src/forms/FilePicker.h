#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace forms {

// A mounted file system as the drive list weighs it.
struct MountedVolume {
    QString root; // where it is mounted
    QString type; // its file system type, as the kernel names it
    bool ready = true;
};

// Whether a mount is a real place for the user's files: not a kernel or memory file system, not a
// read-only image of a snap, and ready.
bool isRealVolume(const MountedVolume& v);

// The drives of the picker: the home folder, "/" and the real mounts, each once, in that order.
QStringList driveList(const QString& home, const std::vector<MountedVolume>& volumes);

// This machine's drives.
QStringList systemDrives();

// The pattern that means programs, whatever their names: the files the shell would start
// (platform::isProgram), so the picker never offers what the launcher could not run.
inline constexpr char16_t ProgramPattern[] = u"*.exe";

// A folder and a file name joined by exactly one "/".
QString joinPath(const QString& folder, const QString& name);

// The file picker every picking window holds: the drive list `Drive1`, the folder list `Dir1`,
// the file list `File1` with the window's pattern, the label showing the path of the file last
// chosen, and the OK and close buttons, named as the window names them. The lists start in the
// folder given (the program folder). It does the shared part of each event itself (the folder
// list follows the drive, the file list the folder, the label the file chosen) and then runs the
// window's own hook of the same name. A file is chosen by a click, by the arrow keys or by typing
// the start of its name: each runs File1_Click, as a click of the list always has.
class FilePicker : public QWidget {
public:
    struct Names {
        QString label, ok, close;
        QString okCaption, closeCaption;
    };
    FilePicker(QWidget* parent, const Names& names, const QString& startFolder,
               const QStringList& drives = systemDrives());

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* PathLabel = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Close = nullptr;

    // The folder both lists show, "/"-separated, ending in "/" only at the root.
    QString path() const { return path_; }
    // Moves both lists to the folder; false, with nothing changed, when it cannot be read.
    bool setPath(const QString& folder);
    // The file list's pattern: "*.exe" for programs, else name patterns separated by ";",
    // matched without regard to case.
    void setPattern(const QString& pattern);
    // The file name chosen in the file list, or empty.
    QString fileName() const;
    // The folder and the file chosen, joined.
    QString filePath() const { return joinPath(path_, fileName()); }
    // Chooses drive i of the drive list, as a user does.
    void chooseDrive(int index);
    // Clicks or double-clicks a file of the list by its name, as a user does; false when not listed.
    bool clickFile(const QString& name, bool twice = false);
    // Opens a folder of the folder list by its name ("..": the parent), as a user does.
    bool openFolder(const QString& name);
    // The names the file list shows.
    QStringList files() const;
    QStringList folders() const;
    // Makes the three lists usable or grey.
    void setListsEnabled(bool on);

    std::function<void()> Drive1_Change;
    std::function<void()> Dir1_Change;
    std::function<void()> File1_Click;
    std::function<void()> File1_DblClick;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // A press on the file list, so that its click is not told twice.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The lists are read again whenever the picker comes up: a window kept made between uses
    // would otherwise offer the folder as it was at its first showing.
    void showEvent(QShowEvent* e) override;

private:
    // Moves to the folder without reading it; false, with nothing changed, when it cannot be read.
    bool moveTo(const QString& folder);
    void fill();
    void readIfUnread() const;
    void driveChanged(int index);
    void fileClicked();
    void selectDriveOf(const QString& folder);

    QString path_;
    QString pattern_ = QStringLiteral("*");
    bool settingDrive_ = false;
    // The file list chose a file since the mouse was last pressed on it.
    bool choiceSincePress_ = false;
    mutable bool unread_ = true; // the lists do not show path_ and pattern_ yet
};

} // namespace forms

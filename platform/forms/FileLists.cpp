/*
 * Fills three list widgets for choosing a drive, a folder and a file. Drives() supplies the combo
 * box, whose index changes are passed on as Change. DirListBox and FileListBox each keep a cleaned
 * absolute folder in path_, set only through setPath. setPath resolves letter case with
 * ResolvePath and raises 76 when no folder results. DirListBox rebuilds its rows on each setPath
 * and stores every row's full path under kPathRole, so a double-click can move to that row.
 * FileListBox re-lists its files whenever its folder or its pattern changes.
 */
#include "platform/forms/FileLists.h"

#include "platform/forms/Application.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Files.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

namespace forms {

namespace {

// Each folder row carries its absolute path here, so the indented display text never has to be
// parsed back into a path.
constexpr int kPathRole = Qt::UserRole;

QStringList SortedEntries(const QString& folder, QDir::Filters filters)
{
    QDir dir(folder);
    // Leaving out "." and ".." keeps the parent chain built by fill() as the only way upward.
    // Sorting ignores case: "beta", "Alpha", "gamma" list as Alpha, beta, gamma.
    dir.setFilter(filters | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

} // namespace

QStringList Drives()
{
    // "/" is always first; a volume whose root is "/" or is already listed is skipped by the two
    // contains checks.
    QStringList drives{QStringLiteral("/")};
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !drives.contains(root) && !volumes.contains(root)
            && QFileInfo(root).isReadable())
            volumes << root;
    }
    // Only the volumes are sorted, so "/" stays in front: "/mnt/b" and "/media/A" come out as
    // "/media/A", "/mnt/b".
    volumes.sort(Qt::CaseInsensitive);
    return drives + volumes;
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    // The list is filled before the connection exists, so building it never emits Change.
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

QString DriveListBox::Drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& drive)
{
    // The match is case-sensitive, so "/Media" does not select "/media".
    const int index = findText(drive, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        vb::Raise(68);
    setCurrentIndex(index);
}

void DriveListBox::refresh()
{
    const QString current = currentText();
    // clear() and addItems() move the current index, and the blocker keeps them from emitting
    // Change. The previous drive stays selected when it is still listed, else the list falls back
    // to row 0, "/", also without a Change.
    QSignalBlocker block(this);
    clear();
    addItems(Drives());
    const int index = findText(current);
    setCurrentIndex(index >= 0 ? index : 0);
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)   // a folder removed meanwhile is reported, never thrown out of the slot
            Guard(objectName() + QStringLiteral("_DblClick"), [&] { openRow(row(item)); });
    });
}

void DirListBox::setPath(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        vb::Raise(76);
    // The cleaned absolute form makes "/a/b/../c/" and "/a/c" compare equal, so changed is true
    // only for a different folder.
    const QString folder = QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
    const bool changed = folder != path_;
    path_ = folder;

    // The rows are rebuilt even when the folder is unchanged, so setting the same path again
    // rescans its sub-folders without firing Change.
    fill();
    if (changed)
        emit Change();
}

void DirListBox::fill()
{
    // The folder's parents as open folders, the folder itself, then its sub-folders indented.
    const QString folder = path_;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList chain;
    // cdUp fails only at the root, which ends the loop. Prepending puts the root first: "/home/u"
    // gives "/", "/home", "/home/u".
    for (QDir d(folder);; ) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        // Two spaces of indent per level. The root is shown as "/" because its fileName() is
        // empty. At depth 2, "/home/u" is shown as "    u".
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + (p == QLatin1String("/") ? p : QFileInfo(p).fileName()), this);
        item->setData(kPathRole, p);
        ++depth;
    }
    // The folder itself, the last chain row, becomes current before its sub-folders are appended
    // below it.
    setCurrentRow(count() - 1);
    // depth now equals the chain length, so sub-folders sit one level deeper than their folder.
    for (const QString& sub : SortedEntries(folder, QDir::Dirs)) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(kPathRole, JoinPath(folder, sub));
    }
}

void DirListBox::openRow(int row)
{
    QListWidgetItem* it = item(row);
    if (!it)
        return;
    const QString folder = it->data(kPathRole).toString();   // read before the rows are rebuilt
    setPath(folder);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void FileListBox::setPath(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        vb::Raise(76);
    // Unlike DirListBox, no Change is emitted, and the files are re-listed on every call.
    path_ = QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
    refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

// The item text is the file's real name, not the case typed into setFileName.
QString FileListBox::FileName() const { return currentItem() ? currentItem()->text() : QString(); }

void FileListBox::setFileName(const QString& name)
{
    const auto items = findItems(name, Qt::MatchFixedString);   // without regard to case
    // When nothing matches, the current selection is left as it was.
    if (!items.isEmpty())
        setCurrentItem(items.first());
}

void FileListBox::refresh()
{
    clear();
    // Before the first setPath, path_ is empty and the list stays empty whatever the pattern.
    if (path_.isEmpty())
        return;
    for (const QString& name : SortedEntries(path_, QDir::Files))
        if (MatchesPattern(name, pattern_))
            addItem(name);   // names keep their real letter case
}

} // namespace forms

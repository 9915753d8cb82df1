#pragma once
// The drive, folder and file lists of the pointer-file dialog and the folder picker. Drives
// are the file-system root and the mounted volumes the user can read; folders and files keep
// their real letter case; patterns ("*.TOV", "*.*", "*.TOV;*.PEV") match without regard to case.
//
// Usage:
//   auto* Drive1 = new forms::DriveListBox(top);  Drive1->setObjectName("Drive1");
//   auto* Dir1 = new forms::DirListBox(top);      Dir1->setObjectName("Dir1");
//   auto* File1 = new forms::FileListBox(top);    File1->setObjectName("File1");
//   QObject::connect(Drive1, &forms::DriveListBox::Change, top, [=] { Dir1->setPath(Drive1->Drive()); });
//   QObject::connect(Dir1, &forms::DirListBox::Change, top, [=] { File1->setPath(Dir1->Path()); });
//   File1->setPattern("*.TOV");
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace forms {

// The drives: "/" first, then the mounted volumes the user can read.
QStringList Drives();

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    QString Drive() const;
    void setDrive(const QString& drive);      // an unknown drive raises error 68
    void refresh();
signals:
    void Change();
};

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // Shows the folder: its parents, itself, then its sub-folders; fires Change when the folder
    // changed. A missing folder raises 76. A double-click on a row moves to that folder.
    void setPath(const QString& path);
signals:
    void Change();
private:
    void fill();
    void openRow(int row);
    QString path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void setPath(const QString& path);        // a missing folder raises 76
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    QString FileName() const;                 // the selected file's name; "" when none
    void setFileName(const QString& name);
    void refresh();
signals:
    void Click();
    void DblClick();
private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace forms

#include "platform/forms/FileLists.h"

namespace forms {

QStringList Drives() { return {QStringLiteral("/")}; }

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {}
QString DriveListBox::Drive() const { return currentText(); }
void DriveListBox::setDrive(const QString&) {}
void DriveListBox::refresh() {}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {}
void DirListBox::setPath(const QString& path) { path_ = path; }
void DirListBox::openRow(int) {}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}
void FileListBox::setPath(const QString& path) { path_ = path; }
void FileListBox::setPattern(const QString& pattern) { pattern_ = pattern; }
QString FileListBox::FileName() const { return QString(); }
void FileListBox::setFileName(const QString&) {}
void FileListBox::refresh() {}

} // namespace forms

#pragma once
// Common dialogs: open file, save file and folder choice, behind one replaceable presenter so
// that tests give scripted results. Filters are written as the design writes them
// ("(*.MDB)|*.MDB", several pairs joined with "|"); patterns match without regard to case.
//
// Usage:
//   forms::CommonDialog dlgFile;
//   dlgFile.Filter = "(*.MDB)|*.MDB";
//   dlgFile.DialogTitle = "Select File ";
//   dlgFile.CancelError = true;
//   dlgFile.ShowOpen();          // cancel raises error 32755 "Cancel was selected."
//   QString path = dlgFile.FileName;
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace forms {

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;          // design form "description|pattern|..."
    QString fileName;        // preset name or path
    QString initDir;
};
// Returns the chosen path, or nothing when the user cancelled.
using FileDialogPresenter = std::function<std::optional<QString>(const FileDialogRequest&)>;
FileDialogPresenter setFileDialogPresenter(FileDialogPresenter presenter);

class CommonDialog {
public:
    QString FileName;
    QString Filter;
    QString DialogTitle;
    QString InitDir;
    bool CancelError = false;

    // Shows the dialog; the chosen path lands in FileName. On cancel FileName is kept and, with
    // CancelError, error 32755 is raised. Save accepts a name that does not exist.
    void ShowOpen();
    void ShowSave();

private:
    void Show(FileDialogKind kind);
};

// Asks for a folder; "" when cancelled.
QString BrowseForFolder(const QString& title, const QString& startDir = QString());

// The design's filter as Qt name filters: "(*.MDB)|*.MDB" -> "(*.MDB) (*.[mM][dD][bB])".
QStringList QtNameFilters(const QString& designFilter);
// A glob pattern ("*.TOV", "*.*", several joined with ";") matching without regard to case;
// "*.*" matches every name, with or without a dot.
bool MatchesPattern(const QString& fileName, const QString& pattern);

} // namespace forms

/*
 * Turns a CommonDialog's properties into a FileDialogRequest and hands it to Present, which uses
 * the installed presenter when there is one and a QFileDialog otherwise. setFileDialogPresenter
 * swaps that shared presenter and returns the previous one, so a caller can put it back
 * afterwards. Design filters ("description|pattern|...") become Qt name filters whose globs ignore
 * case, and MatchesPattern tests a name against the same kind of pattern list.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/forms/StandOver.h"
#include "platform/runtime/Error.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace forms {

namespace {

// Empty until setFileDialogPresenter installs one; Present checks it on every call.
FileDialogPresenter gPresenter;

// A glob pattern that matches without regard to case: "*.MDB" -> "*.[mM][dD][bB]".
QString CaseFreeGlob(const QString& pattern)
{
    QString glob;
    for (QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // Characters without case, such as '*' or '.', pass unchanged; a letter becomes a class of
        // both cases, e.g. 'b' -> "[bB]".
        glob += lower != upper ? QStringLiteral("[%1%2]").arg(lower, upper) : QString(c);
    }
    return glob;
}

std::optional<QString> ShowQFileDialog(const FileDialogRequest& request)
{
    // Owned by no window, as the message boxes (StandOver.h).
    QFileDialog dialog(nullptr, request.title);
    if (request.kind == FileDialogKind::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        const bool save = request.kind == FileDialogKind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);   // the callers ask themselves
        const QStringList filters = QtNameFilters(request.filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
    }
    if (!request.initDir.isEmpty())
        dialog.setDirectory(request.initDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog with no selected file is treated as a cancel.
    if (ExecOver(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> Present(const FileDialogRequest& request)
{
    return gPresenter ? gPresenter(request) : ShowQFileDialog(request);
}

} // namespace

FileDialogPresenter setFileDialogPresenter(FileDialogPresenter presenter)
{
    // After the swap, `presenter` holds the old one; passing the returned value in again restores
    // it.
    std::swap(gPresenter, presenter);
    return presenter;
}

void CommonDialog::ShowOpen() { Show(FileDialogKind::Open); }

void CommonDialog::ShowSave() { Show(FileDialogKind::Save); }

void CommonDialog::Show(FileDialogKind kind)
{
    const auto chosen = Present({kind, DialogTitle, Filter, FileName, InitDir});
    // A cancel raises 32755 only with CancelError; otherwise Show returns quietly and leaves
    // FileName as it was.
    if (chosen)
        FileName = *chosen;
    else if (CancelError)
        vb::Raise(32755);
}

QString BrowseForFolder(const QString& title, const QString& startDir)
{
    return Present({FileDialogKind::Folder, title, QString(), QString(), startDir}).value_or(QString());
}

QStringList QtNameFilters(const QString& designFilter)
{
    QStringList filters;
    const QStringList parts = designFilter.split(QLatin1Char('|'));
    // Reads description/pattern pairs; a trailing description without a pattern is dropped, so
    // "A|*.x|B" gives one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList globs;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            globs << CaseFreeGlob(pattern.trimmed());
        filters << QStringLiteral("%1 (%2)").arg(parts[i], globs.join(QLatin1Char(' ')));
    }
    return filters;
}

bool MatchesPattern(const QString& fileName, const QString& pattern)
{
    for (const QString& one : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString glob = one.trimmed();
        if (glob == QLatin1String("*.*"))   // the original's "every file", dot or not
            return true;
        // The whole name must match the glob, ignoring case.
        const auto re = QRegularExpression::fromWildcard(glob, Qt::CaseInsensitive);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace forms

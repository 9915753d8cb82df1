#include "platform/forms/CommonDialog.h"

#include "platform/runtime/Error.h"

#include <QRegularExpression>

namespace forms {
namespace {
FileDialogPresenter gPresenter;
}

FileDialogPresenter setFileDialogPresenter(FileDialogPresenter presenter)
{
    std::swap(gPresenter, presenter);
    return presenter;
}

void CommonDialog::ShowOpen() {}
void CommonDialog::ShowSave() {}
QString BrowseForFolder(const QString&, const QString&) { return QString(); }
QStringList QtNameFilters(const QString&) { return {}; }
bool MatchesPattern(const QString& fileName, const QString& pattern)
{
    auto re = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    return re.match(fileName).hasMatch();
}

} // namespace forms

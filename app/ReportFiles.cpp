#include "app/ReportFiles.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Files.h"
#include "platform/forms/Os.h"
#include "platform/report/PrintFile.h"
#include "platform/report/Report.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace ReportFiles {

namespace {

// The scenario reports by layout, named as the report chooser lists them.
const std::pair<const char*, const char*> kReportNames[] = {
    {"yk_Scenario", "Wildlife Scenario"}, {"yk_Species", "Wildlife Species"},
    {"yk_Weight", "Wildlife Weight"},     {"yk_Diet", "Wildlife Diet"},
    {"yk_intake", "Wildlife Intake"},     {"yk_calc", "Wildlife Calculations"},
};
const QString kProjectSummary = QStringLiteral("ProjectSummary");

QString ReportName(const report::ReportRun& run)
{
    for (const auto& [layout, name] : kReportNames)
        if (run.name == QLatin1String(layout))
            return QString::fromLatin1(name);
    return run.title.isEmpty() ? run.name : run.title;
}

// A pointer-file name without its type ("Mink.TOV" gives "Mink").
QString BaseName(const QString& fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

QString Subject(const report::ReportRun& run)
{
    if (run.name == kProjectSummary) {
        if (!gProject)
            return QString();
        return !gProject->Name.trimmed().isEmpty() ? gProject->Name : BaseName(gProject->FileName);
    }
    if (!gScenario)
        return QString();
    if (!gScenario->FileName.isEmpty())
        return BaseName(gScenario->FileName);
    return gScenario->ScenarioID > 0 ? QStringLiteral("Scenario %1").arg(gScenario->ScenarioID) : QString();
}

// The user's stored report folder when it is a folder that exists; else the Report folder in the
// user's own folder; else the home folder.
QString ReportFolder()
{
    QString stored;
    if (gDB && gUserID > 0) {
        try {
            auto rs = gDB->OpenRecordset(QStringLiteral("SELECT PathReport FROM tblUser WHERE UserID = ?"),
                                         {vb::Variant(gUserID)}, dao::RecordsetType::Snapshot);
            if (!rs->EOF_())
                stored = rs->Fields(QStringLiteral("PathReport")).Value().text().trimmed();
            rs->Close();
        } catch (const vb::Error&) {
            stored.clear();   // an unreadable setting: the default folder serves
        }
    }
    for (const QString& folder :
         {stored, forms::JoinPath(QStringList{forms::AppPath(), gUserName, QStringLiteral("Report")})}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

QString SafeFileName(const QString& name)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString safe = name;
    safe = safe.replace(blanks, QStringLiteral(" ")).trimmed();
    safe.replace(refused, QStringLiteral("-"));
    // A name of dots alone would be the folder itself or its parent.
    if (safe.isEmpty() || safe.count(QLatin1Char('.')) == safe.size())
        return QStringLiteral("Report");
    return safe;
}

QString ProposedFile(const report::ReportRun& run)
{
    const QString subject = Subject(run).trimmed();
    const QString name = subject.isEmpty() ? ReportName(run) : ReportName(run) + QStringLiteral(" - ") + subject;
    return forms::JoinPath(ReportFolder(), SafeFileName(name) + QStringLiteral(".pdf"));
}

void Install()
{
    report::setPrintFileNamer([](const report::ReportRun& run) { return ProposedFile(run); });
}

} // namespace ReportFiles

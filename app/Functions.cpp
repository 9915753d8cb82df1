#include "app/Functions.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"

#include <QLabel>

namespace Functions {

namespace {

// tblDataSource row of a code; null when the code has no row.
std::unique_ptr<dao::Recordset> DataSourceRow(int32_t id)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * From tblDataSource Where DataSourceID = ")
                                     + QString::number(id),
                                 dao::RecordsetType::Snapshot);
    if (rs->BOF() && rs->EOF_())
        return nullptr;
    return rs;
}

} // namespace

void SetDataQuality(QLabel* Target, int32_t DataSourceID)
{
    try {
        auto row = DataSourceRow(DataSourceID);
        if (!row || !Target)
            return;
        forms::setForeColor(Target, vb::CLng(row->Fields(QStringLiteral("ForeColor")).Value()));
        Target->setText(QStringLiteral("Data Source: ") + row->Fields(QStringLiteral("Description")).Value().text()
                        + QStringLiteral("  "));
    } catch (const vb::Error& e) {
        Utilities::ShowDeveloperMessage(QString::number(e.Number()) + QStringLiteral("\t") + e.Description()
                                            + QStringLiteral("Error in code routine SetDataQuality"),
                                        gMsgTitle);
    }
}

QString GetDataSourceText(int32_t DataSourceID)
{
    try {
        return Utilities::Lookup(QStringLiteral("tblDataSource"), QStringLiteral("Description"),
                                 QStringLiteral("DataSourceID = ") + QString::number(DataSourceID))
            .text();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("GetDataSourceText"));
        return QString();
    }
}

QString GetDataSourceDescription(int32_t DataSourceID)
{
    try {
        auto row = DataSourceRow(DataSourceID);
        if (!row) {
            forms::MsgBox(QStringLiteral("Error Data Flag: ") + QString::number(DataSourceID)
                                   + QStringLiteral(" could not be found in the database."),
                               forms::vbExclamation, QString());
            return QStringLiteral("unknown");
        }
        return row->Fields(QStringLiteral("Description")).Value().text() + QStringLiteral("  ");
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("GetDataSourceDescription"));
        return QString();
    }
}

} // namespace Functions

/*
 * Shows and returns the description and colour of a DataSourceID from tblDataSource. There are two
 * paths. DataSourceRow queries the table for one code on each call. DataSources::Read loads every
 * row once into a hash keyed by DataSourceID, so Find and the Lookup methods answer without
 * touching the database. SetDataQuality catches data-layer errors and reports them through a
 * developer message, while the two text getters report theirs through Utilities::ShowError and
 * return empty text.
 */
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
    // BOF and EOF are both true only when the statement returned no rows; the empty recordset is
    // dropped so callers test a single pointer.
    if (rs->BOF() && rs->EOF_())
        return nullptr;
    return rs;
}

// Colours and captions the label from a code's row.
void ShowDataQuality(QLabel* Target, const vb::Variant& ForeColor, const vb::Variant& Description)
{
    forms::setForeColor(Target, vb::CLng(ForeColor));
    // For a Description of "Field survey" the caption reads "Data Source: Field survey  ", with
    // two trailing blanks.
    Target->setText(QStringLiteral("Data Source: ") + Description.text() + QStringLiteral("  "));
}

void ReportDataQualityError(const vb::Error& e)
{
    // Both SetDataQuality overloads report through here, under the title gMsgTitle.
    Utilities::ShowDeveloperMessage(QString::number(e.Number()) + QStringLiteral("\t") + e.Description()
                                        + QStringLiteral("Error in code routine SetDataQuality"),
                                    gMsgTitle);
}

} // namespace

DataSources DataSources::Read()
{
    DataSources sources;
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT DataSourceID, ForeColor, IsLocked, Description FROM tblDataSource"),
                                 dao::RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const vb::Variant key = rs->Fields(0).Value();
        // A row with a null or empty key cannot become a hash key, so it is skipped.
        if (key.isNull() || key.isEmpty())
            continue;
        // The fields are read by position in the SELECT's order (1 ForeColor, 2 IsLocked, 3
        // Description). QHash::insert replaces an existing key, so when DataSourceIDs repeat, the
        // last row read wins.
        sources.rows_.insert(vb::CLng(key), Row{rs->Fields(1).Value(), rs->Fields(2).Value(), rs->Fields(3).Value()});
    }
    rs->Close();
    return sources;
}

const DataSources::Row* DataSources::Find(int32_t DataSourceID) const
{
    const auto it = rows_.constFind(DataSourceID);
    // The pointer points into rows_ and stays valid only while this DataSources lives unchanged.
    return it == rows_.constEnd() ? nullptr : &*it;
}

namespace {

// A pointer-to-member lets one helper serve every column.
vb::Variant AsLookedUp(const DataSources::Row* row, vb::Variant DataSources::Row::*column)
{
    // A code whose row holds a null IsLocked gives "not found", exactly like a code with no row.
    if (!row || (row->*column).isNull() || (row->*column).isEmpty())
        return vb::Variant(QStringLiteral("not found"));
    return row->*column;
}

} // namespace

vb::Variant DataSources::LookupForeColor(int32_t DataSourceID) const
{
    return AsLookedUp(Find(DataSourceID), &Row::ForeColor);
}

vb::Variant DataSources::LookupIsLocked(int32_t DataSourceID) const
{
    return AsLookedUp(Find(DataSourceID), &Row::IsLocked);
}

void SetDataQuality(QLabel* Target, int32_t DataSourceID)
{
    try {
        auto row = DataSourceRow(DataSourceID);
        // The table is read before Target is checked, so a null Target still costs a query; a
        // missing row and a null Target both leave the label as it was.
        if (!row || !Target)
            return;
        ShowDataQuality(Target, row->Fields(QStringLiteral("ForeColor")).Value(),
                        row->Fields(QStringLiteral("Description")).Value());
    } catch (const vb::Error& e) {
        ReportDataQualityError(e);
    }
}

void SetDataQuality(QLabel* Target, int32_t DataSourceID, const DataSources& Sources)
{
    try {
        const DataSources::Row* row = Sources.Find(DataSourceID);
        if (!row || !Target)
            return;
        // No database is read here, but the try still covers ShowDataQuality, so its errors are
        // reported as in the other overload.
        ShowDataQuality(Target, row->ForeColor, row->Description);
    } catch (const vb::Error& e) {
        ReportDataQualityError(e);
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
        // Empty text after an error, so the caller cannot mistake it for a description.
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
            // "unknown" separates a missing row from the empty text returned after an error.
            return QStringLiteral("unknown");
        }
        // The two trailing blanks match the label caption written by SetDataQuality.
        return row->Fields(QStringLiteral("Description")).Value().text() + QStringLiteral("  ");
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("GetDataSourceDescription"));
        return QString();
    }
}

} // namespace Functions

/*
 * Opens the one row a picker writes its choice into and tells the diet-item editor about such a
 * write. OpenCallerRow checks the table and key names against a plain-name pattern, inlines them
 * into the statement, binds the key value as a parameter, and adds a scenario filter for the
 * scenario diet-item table. CallerRowWritten and RefreshDietItemEditor reach the editor only when
 * it is already loaded; neither one ever loads it.
 */
#include "refdata/CallerRow.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Error.h"

#include <QRegularExpression>

namespace refdata {

namespace {

// Compared with Table without regard to case, so "TBLWILDLIFEDIETITEMS" also gets the scenario
// filter.
const QString kScenarioItems = QStringLiteral("tblWildlifeDietItems");

void RequirePlainName(const QString& name)
{
    // The name must start with a letter or "_" and continue with letters, digits or "_". A name
    // such as "tbl Items" or "a;b" raises 3078.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        vb::Raise(3078, QStringLiteral("The table or column name '%1' is not valid.").arg(name));
}

// With no scenario loaded, the filter asks for ScenarioID = 0.
int32_t CurrentScenarioID()
{
    return gScenario ? gScenario->ScenarioID : 0;
}

} // namespace

std::unique_ptr<dao::Recordset> OpenCallerRow(const QString& Table, const QString& KeyField, int32_t RecordID)
{
    RequirePlainName(Table);
    RequirePlainName(KeyField);
    // Only the checked names are written into the text. For Table "tblX" and KeyField "XID" the
    // statement is "Select * From tblX WHERE tblX.XID = ?".
    QString sql = QStringLiteral("Select * From ") + Table + QStringLiteral(" WHERE ") + Table + QStringLiteral(".")
                  + KeyField + QStringLiteral(" = ?");
    std::vector<vb::Variant> params{vb::Variant(RecordID)};
    if (Table.compare(kScenarioItems, Qt::CaseInsensitive) == 0) {
        sql += QStringLiteral(" AND ") + Table + QStringLiteral(".ScenarioID = ?");
        params.emplace_back(CurrentScenarioID());
    }
    // A dynaset, so the caller can Edit and Update the row it gets.
    auto rs = gDB->OpenRecordset(sql, params, dao::RecordsetType::Dynaset);
    // Both an empty result and one with more than one row are closed and give null.
    if (rs->RecordCount() != 1) {
        rs->Close();
        return nullptr;
    }
    return rs;
}

bool HasColumn(const dao::Recordset& rs, const QString& column)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.FieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// The diet-item editor when it is loaded; never loads it.
frmDE_DietItem* OpenDietItemEditor()
{
    // A form found under that name but of another type gives null through the dynamic_cast.
    forms::Form* editor = forms::FindForm(QStringLiteral("frmDE_DietItem"));
    return editor && editor->isLoaded() ? dynamic_cast<frmDE_DietItem*>(editor) : nullptr;
}

} // namespace

// The editor acts only when it shows this very item; the scenario's diet is marked only for an
// item of the current scenario.
void CallerRowWritten(const QString& Table, int32_t RecordID)
{
    if (frmDE_DietItem* editor = OpenDietItemEditor())
        editor->ValueWritten(Table, RecordID);
}

void RefreshDietItemEditor()
{
    frmDE_DietItem* editor = OpenDietItemEditor();
    // The editor's data control may be gone even while the form is loaded, so it is tested before
    // Refresh.
    if (editor && editor->dcDietItems)
        editor->dcDietItems->Refresh();
}

} // namespace refdata

#include "model/clsDietItem.h"

#include "app/Globals.h"
#include "model/ModelSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

namespace {

bool IsScenarioItemTable(const QString& table)
{
    return table.compare(QLatin1String("tblWildlifeDietItems"), Qt::CaseInsensitive) == 0;
}

} // namespace

int32_t clsDietItem::AddNew(const QString& table, int32_t DietID)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1 = 0"),
                                 dao::RecordsetType::Dynaset);
    rs->AddNew();
    rs->Fields(QStringLiteral("DietID")) = vb::Variant(DietID);
    // A new item has no proportion until one is typed: empty, not the column's 0, so that its
    // lists and its editor show nothing where nothing was given.
    rs->Fields(QStringLiteral("Wet_Proportion")) = vb::Variant(vb::Null);
    rs->Fields(QStringLiteral("Dry_Proportion")) = vb::Variant(vb::Null);
    int32_t key = 0;
    if (IsScenarioItemTable(table)) {
        // Copied items keep their reference keys, so an item added here takes the negative of
        // its own row key: unique within the scenario and never equal to a reference key.
        key = -vb::CLng(rs->Fields(QStringLiteral("WildlifeDietItemID")).Value());
        rs->Fields(QStringLiteral("DietItemID")) = vb::Variant(key);
        const int32_t scenario = ModelSupport::CurrentScenarioID();
        if (scenario > 0)
            rs->Fields(QStringLiteral("ScenarioID")) = vb::Variant(scenario);
    } else {
        key = vb::CLng(rs->Fields(QStringLiteral("DietItemID")).Value());
    }
    rs->Update();
    rs->Close();
    return key;
}

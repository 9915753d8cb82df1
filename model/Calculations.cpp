#include "model/Calculations.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"

namespace Calculations {

namespace {

const QString WetColumn = QStringLiteral("Wet_Proportion");
const QString DryColumn = QStringLiteral("Dry_Proportion");

// The key and one proportion of each of the scenario's items, in the order of their keys.
std::unique_ptr<dao::Recordset> ScenarioItems(const QString& column)
{
    gSQL = QStringLiteral("Select WildlifeDietItemID, ") + column
           + QStringLiteral(" from tblWildlifeDietItems Where ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID()) + QStringLiteral(" Order By WildlifeDietItemID");
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

// Sum of one basis' proportions over the scenario's items; Null when no item has one.
vb::Variant ProportionTotal(int16_t flag)
{
    gSQL = QStringLiteral("Select sum(WET_Proportion) As Wet_Total, sum(Dry_Proportion) As Dry_Total"
                          " from tblWildlifeDietItems Where ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID());
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
    return rs->Fields(flag != 0 ? QStringLiteral("Wet_Total") : QStringLiteral("Dry_Total")).Value();
}

QString ProportionUpdate(const QString& column)
{
    return QStringLiteral("UPDATE tblWildlifeDietItems SET ") + column + QStringLiteral(" = ? WHERE WildlifeDietItemID = ?");
}

// Writes one item's new proportion with a bound UPDATE of its row by key (prepared once and kept
// by the connection), the value a recordset edit would write; a row deleted since it was read is
// the deleted-record error, as an edit reports it.
void StoreProportion(const QString& update, const vb::Variant& key, const vb::Variant& value)
{
    if (gDB->Execute(update, {value, key}, dao::dbFailOnError) == 0)
        dao::RaiseDao(dao::errRecordDeleted);
}

void RescaleProportions(const QString& column, double k)
{
    const QString update = ProportionUpdate(column);
    const QString key = QStringLiteral("WildlifeDietItemID");
    ModelSupport::StoreRowByRow([&] {
        auto rs = ScenarioItems(column);
        for (; !rs->EOF_(); rs->MoveNext()) {
            const vb::Variant p = rs->Fields(column).Value();
            // Stored as the number the three-decimal text shows.
            StoreProportion(update, rs->Fields(key).Value(),
                            p.isNull() ? vb::Variant(0.0)
                                       : vb::Variant(ModelSupport::DoubleThrough(vb::Variant(vb::CDbl(p) * k),
                                                                                 QStringLiteral("#.000"))));
        }
        rs->Close();
    });
}

// The scenario's items (key, one proportion and the water content) with the mean of each one's
// listed moisture row, read afresh by the pass, in the order of their keys.
std::unique_ptr<dao::Recordset> ItemsWithListedWater(const QString& column)
{
    gSQL = QStringLiteral("Select tblWildlifeDietItems.WildlifeDietItemID, tblWildlifeDietItems.") + column
           + QStringLiteral(", tblWildlifeDietItems.WaterConversionID, tblWildlifeDietItems.WaterPercent,"
                            " tblWaterConversion.WaterConversionID AS ListedWaterID,"
                            " tblWaterConversion.Mean AS ListedWater from tblWildlifeDietItems"
                            " LEFT JOIN tblWaterConversion"
                            " ON tblWaterConversion.WaterConversionID = tblWildlifeDietItems.WaterConversionID"
                            " Where tblWildlifeDietItems.ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID())
           + QStringLiteral(" Order By tblWildlifeDietItems.WildlifeDietItemID");
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

// Water percent for converting an item's proportion: the mean of its listed moisture row. An
// item whose water content was typed (key 0 or empty) or whose listed row is gone uses its own
// copy. A listed row without a mean cannot be used as a number (type mismatch).
float WaterForConversion(dao::Recordset& item)
{
    const vb::Variant id = item.Fields(QStringLiteral("WaterConversionID")).Value();
    const bool listed = !id.isNull() && vb::CLng(id) != 0
                        && !item.Fields(QStringLiteral("ListedWaterID")).Value().isNull();
    if (!listed)
        return vb::CSng(item.Fields(QStringLiteral("WaterPercent")).Value());
    const vb::Variant mean = item.Fields(QStringLiteral("ListedWater")).Value();
    if (mean.isNull())
        vb::Raise(13);
    return vb::CSng(mean);
}

QString AverageTrophicLevelSql(int32_t key, const QString& table)
{
    if (table == QLatin1String("tblDietItem"))
        return QStringLiteral("SELECT Avg(tblTrophicLevel.TROPHICLEVEL) AS ReturnValue FROM tblDietItem"
                              " INNER JOIN tblTrophicLevel ON tblDietItem.TrophicLevelID = tblTrophicLevel.TrophicLevelID"
                              " Where tblDietItem.DietID = ")
               + QString::number(key);
    return QStringLiteral("SELECT Avg(tblWildlifeDietItems.TROPHICLEVEL) AS ReturnValue FROM tblWildlifeDietItems"
                          " WHERE tblWildlifeDietItems.ScenarioID = ")
           + QString::number(key);
}

} // namespace

float ConvertWetDry(int16_t flag, float p, float w)
{
    // Single arithmetic, as the figures have always been computed.
    const float f = vb::ToSingle(1.0 - static_cast<double>(vb::ToSingle(static_cast<double>(w) / 100.0)));
    const vb::Variant r = flag != 0 ? vb::Div(vb::Variant(p), vb::Variant(f)) : vb::Mul(vb::Variant(f), vb::Variant(p));
    return ModelSupport::SingleThrough(vb::Variant(vb::ToSingle(vb::CDbl(r))), QStringLiteral("0.000"));
}

bool CalculateDietPorportion(int16_t flag)
{
    try {
        const double total = vb::CDbl(ProportionTotal(flag));
        if (total == 1.0)
            return true;
        const double k = vb::CDbl(vb::Div(vb::Variant(1.0), vb::Variant(total)));
        RescaleProportions(flag != 0 ? WetColumn : DryColumn, k);
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("CalculateDietPorportion"));
        return false;
    }
}

void ConvertDietProportion(int16_t flag, const QString& kind)
{
    // Only scenario items ("User") are ever converted.
    (void)kind;
    const QString& source = flag != 0 ? WetColumn : DryColumn;
    const QString& target = flag != 0 ? DryColumn : WetColumn;
    try {
        const QString update = ProportionUpdate(target);
        const QString key = QStringLiteral("WildlifeDietItemID");
        ModelSupport::StoreRowByRow([&] {
            auto rs = ItemsWithListedWater(source);
            for (; !rs->EOF_(); rs->MoveNext()) {
                const vb::Variant p = rs->Fields(source).Value();
                StoreProportion(update, rs->Fields(key).Value(),
                                p.isNull() ? vb::Variant(0.0)
                                           : ModelSupport::StoredSingle(ConvertWetDry(
                                                 flag != 0 ? 0 : 1, vb::CSng(p), WaterForConversion(*rs))));
            }
            rs->Close();
        });
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("ConvertDietProportion"));
    }
    forms::ResetPointer();
}

vb::Variant GetAvgTrophicLevel(int32_t key, const QString& table)
{
    try {
        gSQL = AverageTrophicLevelSql(key, table);
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        const vb::Variant average = rs->Fields(QStringLiteral("ReturnValue")).Value();
        rs->Close();
        if (average.isNull())
            return vb::Variant(QStringLiteral("0"));
        return vb::Format(average, QStringLiteral("0.00"));
    } catch (const vb::Error& e) {
        Utilities::ShowDeveloperMessage(QString::number(e.Number()) + QStringLiteral(" ") + e.Description()
                                        + QStringLiteral("Error in code routine GetAvgTrophicLevel"));
        return vb::Variant();
    }
}

} // namespace Calculations

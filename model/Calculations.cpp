#include "model/Calculations.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <optional>

namespace Calculations {

namespace {

const QString WetColumn = QStringLiteral("Wet_Proportion");
const QString DryColumn = QStringLiteral("Dry_Proportion");

// Sum of one basis' proportions over the scenario's items; Null when no item has one.
vb::Variant ProportionTotal(int16_t flag)
{
    gSQL = QStringLiteral("Select sum(WET_Proportion) As Wet_Total, sum(Dry_Proportion) As Dry_Total"
                          " from tblWildlifeDietItems Where ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID());
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
    return rs->Fields(flag != 0 ? QStringLiteral("Wet_Total") : QStringLiteral("Dry_Total")).Value();
}

// The proportion a rescale stores: the product as the three-decimal text shows it; an empty
// proportion becomes 0.
vb::Variant RescaledProportion(const vb::Variant& p, double k)
{
    return p.isNull() ? vb::Variant(0.0)
                      : vb::Variant(ModelSupport::DoubleThrough(vb::Variant(vb::CDbl(p) * k), QStringLiteral("#.000")));
}

// Water percent for converting an item's proportion: the mean of its listed moisture row. An
// item whose water content was typed (key 0 or empty) or whose listed row is gone uses its own
// copy. A listed row without a mean cannot be used as a number (type mismatch).
float WaterForConversion(const vb::Variant& id, const vb::Variant& ownPercent, const vb::Variant& listedID,
                         const vb::Variant& listedMean)
{
    const bool listed = !id.isNull() && vb::CLng(id) != 0 && !listedID.isNull();
    if (!listed)
        return vb::CSng(ownPercent);
    if (listedMean.isNull())
        vb::Raise(13);
    return vb::CSng(listedMean);
}

// The proportion a conversion stores on the other basis (`flag` names the basis converted
// from); an empty proportion becomes 0. `water` is asked for only when there is a proportion.
template <typename Water>
vb::Variant ConvertedProportion(int16_t flag, const vb::Variant& p, Water&& water)
{
    return p.isNull() ? vb::Variant(0.0)
                      : ModelSupport::StoredSingle(ConvertWetDry(flag != 0 ? 0 : 1, vb::CSng(p), water()));
}

// ---------------------------------------------------------------------------------------------
// One UPDATE per pass. The statements call the passes' own arithmetic (below), so every item
// gets the value the item-by-item pass gives it, to the last bit.

// Set when an item's own figure could not be computed, as opposed to the file refusing a write.
bool gItemFigureFailed = false;

template <typename F>
vb::Variant ItemFigure(F&& compute)
{
    try {
        return compute();
    } catch (const vb::Error&) {
        gItemFigureFailed = true;
        throw;
    }
}

void DefineProportionFunctions()
{
    gDB->DefineFunction(QStringLiteral("RescaledProportion"), 2, [](const std::vector<vb::Variant>& a) {
        return ItemFigure([&] { return RescaledProportion(a[0], vb::CDbl(a[1])); });
    });
    // (from flag, proportion, WaterConversionID, WaterPercent, listed row's key, listed row's mean)
    gDB->DefineFunction(QStringLiteral("ConvertedProportion"), 6, [](const std::vector<vb::Variant>& a) {
        return ItemFigure([&] {
            return ConvertedProportion(int16_t(vb::CLng(a[0])), a[1],
                                       [&] { return WaterForConversion(a[2], a[3], a[4], a[5]); });
        });
    });
}

// Runs one pass as a single statement. A statement fails whole, so when an item's figure fails
// (a proportion that is no number, a division by zero) the pass runs again item by item, which
// stores the items before the failing one and raises its error, as the pass always has.
void StorePass(const QString& update, const std::vector<vb::Variant>& params, const std::function<void()>& itemByItem)
{
    DefineProportionFunctions();
    gItemFigureFailed = false;
    try {
        gDB->Execute(update, params, dao::dbFailOnError);
    } catch (const vb::Error&) {
        if (!gItemFigureFailed)
            throw;
        ModelSupport::StoreRowByRow(itemByItem);
    }
}

// ---------------------------------------------------------------------------------------------
// The item-by-item passes, for the items up to a failing one.

QString ProportionUpdate(const QString& column)
{
    return QStringLiteral("UPDATE tblWildlifeDietItems SET ") + column + QStringLiteral(" = ? WHERE WildlifeDietItemID = ?");
}

// Writes one item's new proportion with a bound UPDATE of its row by key.
void StoreProportion(const QString& update, const vb::Variant& key, const vb::Variant& value)
{
    if (gDB->Execute(update, {value, key}, dao::dbFailOnError) == 0)
        dao::RaiseDao(dao::errRecordDeleted);
}

// The key and one proportion of each of the scenario's items, in the order of their keys.
std::unique_ptr<dao::Recordset> ScenarioItems(const QString& column)
{
    gSQL = QStringLiteral("Select WildlifeDietItemID, ") + column
           + QStringLiteral(" from tblWildlifeDietItems Where ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID()) + QStringLiteral(" Order By WildlifeDietItemID");
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

void RescaleItemByItem(const QString& column, double k)
{
    const QString update = ProportionUpdate(column);
    auto rs = ScenarioItems(column);
    for (; !rs->EOF_(); rs->MoveNext())
        StoreProportion(update, rs->Fields(QStringLiteral("WildlifeDietItemID")).Value(),
                        RescaledProportion(rs->Fields(column).Value(), k));
    rs->Close();
}

const QString ListedWaterJoin = QStringLiteral(
    " from tblWildlifeDietItems LEFT JOIN tblWaterConversion"
    " ON tblWaterConversion.WaterConversionID = tblWildlifeDietItems.WaterConversionID");

void ConvertItemByItem(int16_t flag, const QString& source, const QString& target)
{
    const QString update = ProportionUpdate(target);
    gSQL = QStringLiteral("Select tblWildlifeDietItems.WildlifeDietItemID, tblWildlifeDietItems.") + source
           + QStringLiteral(", tblWildlifeDietItems.WaterConversionID, tblWildlifeDietItems.WaterPercent,"
                            " tblWaterConversion.WaterConversionID AS ListedWaterID,"
                            " tblWaterConversion.Mean AS ListedWater")
           + ListedWaterJoin + QStringLiteral(" Where tblWildlifeDietItems.ScenarioID = ")
           + QString::number(ModelSupport::CurrentScenarioID())
           + QStringLiteral(" Order By tblWildlifeDietItems.WildlifeDietItemID");
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const auto field = [&](const char* name) { return rs->Fields(QString::fromLatin1(name)).Value(); };
        StoreProportion(update, field("WildlifeDietItemID"), ConvertedProportion(flag, rs->Fields(source).Value(), [&] {
                            return WaterForConversion(field("WaterConversionID"), field("WaterPercent"),
                                                      field("ListedWaterID"), field("ListedWater"));
                        }));
    }
    rs->Close();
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

namespace {

// The rescale pass; raises what fails.
void RescalePass(int16_t flag)
{
    const double total = vb::CDbl(ProportionTotal(flag));
    if (total == 1.0)
        return;
    const double k = vb::CDbl(vb::Div(vb::Variant(1.0), vb::Variant(total)));
    const QString& column = flag != 0 ? WetColumn : DryColumn;
    StorePass(QStringLiteral("UPDATE tblWildlifeDietItems SET ") + column + QStringLiteral(" = RescaledProportion(")
                  + column + QStringLiteral(", ?) WHERE ScenarioID = ?"),
              {vb::Variant(k), vb::Variant(ModelSupport::CurrentScenarioID())},
              [&] { RescaleItemByItem(column, k); });
}

// The conversion pass; raises what fails.
void ConvertPass(int16_t flag)
{
    const QString& source = flag != 0 ? WetColumn : DryColumn;
    const QString& target = flag != 0 ? DryColumn : WetColumn;
    // The listed row's key and mean, read beside the item as the item-by-item pass joins them.
    const QString listed = QStringLiteral("(SELECT w.%1 FROM tblWaterConversion AS w"
                                          " WHERE w.WaterConversionID = tblWildlifeDietItems.WaterConversionID)");
    StorePass(QStringLiteral("UPDATE tblWildlifeDietItems SET ") + target + QStringLiteral(" = ConvertedProportion(?, ")
                  + source + QStringLiteral(", WaterConversionID, WaterPercent, ") + listed.arg(QStringLiteral("WaterConversionID"))
                  + QStringLiteral(", ") + listed.arg(QStringLiteral("Mean")) + QStringLiteral(") WHERE ScenarioID = ?"),
              {vb::Variant(int32_t(flag)), vb::Variant(ModelSupport::CurrentScenarioID())},
              [&] { ConvertItemByItem(flag, source, target); });
}

// The name of the first item (by name) whose water content is unknown: no listed moisture row
// and no percent of its own. Converting it is impossible; counting it as 0 % water would convert
// a wet item as if it were dry. None when every item has one.
std::optional<QString> ItemWithoutWater()
{
    auto rs = gDB->OpenRecordset(
        QStringLiteral("SELECT tblWildlifeDietItems.Name") + ListedWaterJoin
            + QStringLiteral(" WHERE tblWildlifeDietItems.ScenarioID = ? AND tblWildlifeDietItems.WaterPercent IS NULL"
                             " AND (tblWildlifeDietItems.WaterConversionID IS NULL OR tblWildlifeDietItems.WaterConversionID = 0"
                             " OR tblWaterConversion.WaterConversionID IS NULL)"
                             " ORDER BY tblWildlifeDietItems.Name"),
        {vb::Variant(ModelSupport::CurrentScenarioID())}, dao::RecordsetType::Snapshot);
    if (rs->EOF_())
        return std::nullopt;
    return rs->Fields(QStringLiteral("Name")).Value().text();
}

const QString RescaleRoutine = QStringLiteral("CalculateDietPorportion");
const QString ConvertRoutine = QStringLiteral("ConvertDietProportion");

} // namespace

bool CalculateDietPorportion(int16_t flag)
{
    try {
        RescalePass(flag);
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, RescaleRoutine);
        return false;
    }
}

void ConvertDietProportion(int16_t flag, const QString& kind)
{
    // Only scenario items ("User") are ever converted.
    (void)kind;
    try {
        ConvertPass(flag);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, ConvertRoutine);
    }
    forms::ResetPointer();
}

bool SumProportions(int16_t flag)
{
    const int16_t other = flag != 0 ? 0 : 1;
    const QString* routine = &RescaleRoutine;
    bool summed = false;
    try {
        if (const auto item = ItemWithoutWater()) {
            forms::ResetPointer();
            forms::MsgBox(QStringLiteral("The diet item \"") + *item
                              + QStringLiteral("\" has no water content. Give it one in the diet-item editor, then sum"
                                               " the proportions again."),
                          forms::vbExclamation);
            return false;
        }
        ModelSupport::Transaction transaction;
        RescalePass(flag);
        routine = &ConvertRoutine;
        ConvertPass(flag);
        routine = &RescaleRoutine;
        RescalePass(other);
        transaction.Commit();
        summed = true;
    } catch (const vb::Error& e) {
        // The transaction is gone: every proportion is as it was before the command.
        Utilities::ShowError(e, *routine);
    }
    forms::ResetPointer();
    return summed;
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

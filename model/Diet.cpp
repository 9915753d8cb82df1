/*
 * Copies a reference diet (tblDiet, tblDietItem) into the current scenario's tables
 * (tblWildlifeDiet, tblWildlifeDietItems), marks a scenario's diet as changed, builds the
 * diet-item grid queries and formats a diet item's trophic-level and water texts. CopyWildlifeDiet
 * drives the copy in a fixed order: ReplaceWildlifeDietItems clears the old diet, AddWildlifeDiet
 * and AddWildlifeDietItems insert the new rows, and then the wildlife row and gScenario take the
 * diet's key, basis and data source. Most queries read the scenario from
 * ModelSupport::CurrentScenarioID, and many are built in the shared gSQL, which each such call
 * overwrites. Every public function except GetDietItemsSQL catches vb::Error itself, reports it,
 * and returns False, an empty text or an Empty value instead of throwing.
 */
#include "model/Diet.h"

#include "app/Functions.h"
#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/ModelSupport.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <utility>

namespace Diet {

namespace {

// The scenario item table's name, used both as the grid's column prefix and for the
// case-insensitive test in IsCurrentScenarioItem.
const QString ScenarioItemTable = QStringLiteral("tblWildlifeDietItems");

// Columns of the grid query after the item's own, and the outer joins that give every item
// one row, with empty descriptions where it lacks a key.
QString GridColumns(const QString& items, bool withDataSource)
{
    // The column order is fixed: DietID, DietItemID, Name, Comments, Wet_Proportion,
    // Dry_Proportion, then DataSourceID only when withDataSource. The gross-energy columns
    // therefore start at the 7th position for scenario items and at the 8th for reference items.
    return QStringLiteral("SELECT ") + items + QStringLiteral(".DietID, ") + items + QStringLiteral(".DietItemID, ")
           + items + QStringLiteral(".Name, ") + items + QStringLiteral(".Comments, ") + items
           + QStringLiteral(".Wet_Proportion, ") + items + QStringLiteral(".Dry_Proportion, ")
           + (withDataSource ? items + QStringLiteral(".DataSourceID, ") : QString())
           + QStringLiteral("tblGrossEnergy.WET_WT_KCALG, tblGrossEnergy.DRY_WT_KCALG,"
                            " tblFoodGroup_1.Description AS GEFoodGroup, tblAE.Mean, tblAE.FoodName AS PredatorType,"
                            " tblFoodGroup.Description AS AEFoodGroup, tblLifeStage.Description AS Lifestage,"
                            " tblComponent.Description AS CompDesc, qryReference_1.Reference AS AEReference,"
                            " qryReference.Reference AS GEReference, tblWaterConversion.Mean AS WaterPercent");
}

QString GridJoins(const QString& items)
{
    // tblFoodGroup and qryReference each appear twice under aliases. tblFoodGroup and
    // qryReference_1 follow the item's AEID through tblAE, while tblFoodGroup_1 and qryReference
    // follow its GrossEnergyID through tblGrossEnergy.
    return QStringLiteral(" FROM ") + items + QStringLiteral(" LEFT JOIN tblGrossEnergy ON tblGrossEnergy.GrossEnergyID = ")
           + items + QStringLiteral(".GrossEnergyID LEFT JOIN tblAE ON ") + items
           + QStringLiteral(".AEID = tblAE.AEID"
                            " LEFT JOIN tblFoodGroup ON tblAE.FoodGroupID = tblFoodGroup.FoodGroupID"
                            " LEFT JOIN tblFoodGroup AS tblFoodGroup_1 ON tblFoodGroup_1.FoodGroupID = tblGrossEnergy.FoodGroupID"
                            " LEFT JOIN tblWaterConversion ON tblWaterConversion.WaterConversionID = ")
           + items
           + QStringLiteral(".WaterConversionID"
                            " LEFT JOIN qryReference AS qryReference_1 ON qryReference_1.ReferenceID = tblAE.ReferenceID"
                            " LEFT JOIN qryReference ON qryReference.ReferenceID = tblGrossEnergy.ReferenceID"
                            " LEFT JOIN tblComponent ON tblComponent.ComponentID = ")
           + items + QStringLiteral(".ComponentID LEFT JOIN tblLifeStage ON tblLifeStage.LifeStageID = ") + items
           + QStringLiteral(".LifeStageID");
}

bool ScenarioHasItems(int32_t scenario)
{
    // Counts the items rather than opening them; the statement is left behind in gSQL.
    gSQL = QStringLiteral("Select Count(*) AS Items from tblWildlifeDietItems where ScenarioID = ")
           + QString::number(scenario);
    auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
    return vb::CLng(rs->Fields(QStringLiteral("Items")).Value()) > 0;
}

bool ScenarioHasDietRow(int32_t scenario)
{
    // Uses a bound parameter, so this query leaves gSQL untouched.
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT Count(*) AS DietRows FROM tblWildlifeDiet WHERE ScenarioID = ?"),
                                 {vb::Variant(scenario)}, dao::RecordsetType::Snapshot);
    return vb::CLng(rs->Fields(QStringLiteral("DietRows")).Value()) > 0;
}

void ClearScenarioDiet(int32_t scenario)
{
    const QString key = QString::number(scenario);
    // The three statements are committed together by Commit; an error from any of them leaves the
    // function before Commit is reached.
    ModelSupport::Transaction transaction;
    // DietID is set to 0 and the three text columns to '' rather than Null.
    gDB->Execute(QStringLiteral("Update tblWildlife Set DietID = 0, DietSeason='', DietSex='', DietHabitat=''"
                                " Where tblWildlife.ScenarioID = ")
                     + key,
                 dao::dbFailOnError);
    gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDiet WHERE tblWildlifeDiet.ScenarioID=") + key,
                 dao::dbFailOnError);
    gDB->Execute(QStringLiteral("DELETE FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.ScenarioID=") + key,
                 dao::dbFailOnError);
    transaction.Commit();
    // Written here, not by the editor's save: that save writes these columns again.
    if (gScenario)
        gScenario->LoadedWildlife.Forget({QStringLiteral("DietID"), QStringLiteral("DietSeason"), QStringLiteral("DietSex"),
                                          QStringLiteral("DietHabitat")});
}

// Columns of a reference diet copied into tblWildlifeDiet, in their order.
const QString DietColumns = QStringLiteral(
    "DietID, fldDiet_ID, SpeciesID, DataTypeID, ReferenceID, MeasureTermID, MaterialAnalyzedID, AnalysisNotes,"
    " CollectionNotes, GenderID, LifestageID, HabitatTypeID, BegMonthID, EndMonthID, Latitude, Longitude, Location,"
    " DataSourceID, DietTypeID, StateProvinceID, Region");

// Every reference item is copied: the water content and trophic level come from the item's
// moisture and trophic-level rows as they stand now, and stay empty where the item has none.
const QString ItemCopy = QStringLiteral(
    "INSERT INTO tblWildlifeDietItems (DietItemID, DietID, Name, WetValue, DryValue, Dry_Proportion,"
    " Wet_Proportion, Sample, WaterConversionID, WaterPercent, WaterPercentDS, TrophicLevelID, TrophicLevel,"
    " TrophiclevelDS, AEID, GrossEnergyID, KingdomID, SubkingdomID, PhylumID, ClassID, OrderID, FamilyID,"
    " DataSourceID, ComponentID, LifestageID, Genus, Species, N_Unit, Comments, Bio_Availability, ScenarioID)"
    " SELECT tblDietItem.DietItemID, tblDietItem.DietID, tblDietItem.Name, tblDietItem.WetValue,"
    " tblDietItem.DryValue, tblDietItem.Dry_Proportion, tblDietItem.Wet_Proportion, tblDietItem.Sample,"
    " tblDietItem.WaterConversionID, tblWaterConversion.Mean, tblWaterConversion.DataSourceID,"
    " tblDietItem.TrophicLevelID, tblTrophicLevel.TrophicLevel, tblTrophicLevel.DataSourceID, tblDietItem.AEID,"
    " tblDietItem.GrossEnergyID, tblDietItem.KingdomID, tblDietItem.SubkingdomID, tblDietItem.PhylumID,"
    " tblDietItem.ClassID, tblDietItem.OrderID, tblDietItem.FamilyID, tblDietItem.DataSourceID,"
    " tblDietItem.ComponentID, tblDietItem.LifestageID, tblDietItem.Genus, tblDietItem.Species,"
    " tblDietItem.N_Unit, tblDietItem.Comments, tblDietItem.Bio_Availability, ?"
    " FROM tblDietItem"
    " LEFT JOIN tblWaterConversion ON tblDietItem.WaterConversionID = tblWaterConversion.WaterConversionID"
    " LEFT JOIN tblTrophicLevel ON tblDietItem.TrophicLevelID = tblTrophicLevel.TrophicLevelID"
    " WHERE tblDietItem.DietID = ? ORDER BY tblDietItem.DietItemID");

// The diet item a text is about: a reference item, or an item of the current scenario (copies
// of one reference diet in several scenarios share their DietItemIDs).
std::unique_ptr<dao::Recordset> DietItemRow(int32_t key, const QString& table)
{
    // Any table name other than "tblDietItem" reads the scenario table, limited to the current
    // scenario.
    if (table == QLatin1String("tblDietItem")) {
        gSQL = QStringLiteral("SELECT tblDietItem.* FROM tblDietItem WHERE tblDietItem.DietItemID = ")
               + QString::number(key);
    } else {
        gSQL = QStringLiteral("SELECT tblWildlifeDietItems.* FROM tblWildlifeDietItems WHERE tblWildlifeDietItems.DietItemID = ")
               + QString::number(key) + QStringLiteral(" AND tblWildlifeDietItems.ScenarioID = ")
               + QString::number(ModelSupport::CurrentScenarioID());
    }
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

std::unique_ptr<dao::Recordset> WaterRow(int32_t key, const QString& table)
{
    // Unlike DietItemRow, an unknown table name raises error 5 before any query runs; the caller's
    // catch reports it.
    if (table == QLatin1String("tblDietItem"))
        gSQL = QStringLiteral("Select * from tblDietItem Where DietItemID = ") + QString::number(key);
    else if (table == QLatin1String("tblWildlifeDietItems"))
        gSQL = QStringLiteral("Select * from tblWildlifeDietItems Where DietItemID = ") + QString::number(key)
               + QStringLiteral(" AND ScenarioID = ") + QString::number(ModelSupport::CurrentScenarioID());
    else if (table == QLatin1String("tblGrossEnergy"))
        gSQL = QStringLiteral("Select * from tblGrossEnergy Where GrossEnergyID = ") + QString::number(key);
    else
        vb::Raise(5);
    return gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
}

// Data source of a water content: the reference item's own code, or the code copied with the
// water content (0 when there is none).
int32_t WaterSource(dao::Recordset& row, const QString& table)
{
    if (table == QLatin1String("tblDietItem"))
        return vb::CLng(row.Fields(QStringLiteral("DataSourceID")).Value());
    // This branch is read for every table except tblDietItem, tblGrossEnergy included; a Null code
    // becomes 0.
    const vb::Variant code = row.Fields(QStringLiteral("WaterPercentDS")).Value();
    return code.isNull() ? 0 : vb::CLng(code);
}

// The scenario's diet row is marked at most once; a scenario without one (a diet entered
// item by item) has nothing to mark.
bool DietRowNeedsMark(const QString& scenario)
{
    // Only the first diet row returned is examined.
    auto rs = gDB->OpenRecordset(QStringLiteral("Select DataSourceID From tblWildlifeDiet Where ScenarioID = ") + scenario,
                                 dao::RecordsetType::Snapshot);
    if (rs->EOF_())
        return false;
    const vb::Variant code = rs->Fields(QStringLiteral("DataSourceID")).Value();
    // Null counts as unmarked, so a diet row with no data source gets marked.
    return code.isNull() || vb::CLng(code) != 6;
}

bool IsCurrentScenarioItem(const QString& table, int32_t DietItemID, const QString& scenario)
{
    // The name test is case-insensitive and runs first, so rows of other tables never cost a
    // query.
    if (table.compare(ScenarioItemTable, Qt::CaseInsensitive) != 0)
        return false;
    auto rs = gDB->OpenRecordset(QStringLiteral("Select Count(*) AS Items From tblWildlifeDietItems Where ScenarioID = ")
                                     + scenario + QStringLiteral(" AND DietItemID = ") + QString::number(DietItemID),
                                 dao::RecordsetType::Snapshot);
    return vb::CLng(rs->Fields(QStringLiteral("Items")).Value()) > 0;
}

// The basis of a reference diet's figures (1 wet when its measure term says so; a diet without
// one counts as dry, 0) and its data source (0 when it has none).
std::pair<int16_t, int32_t> BasisOfDiet(int32_t DietID)
{
    // The LEFT JOIN keeps a diet that has no measure term; its WeightIsWet is then Null, and the
    // key lambda turns that into 0 (dry).
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT tblDiet.DataSourceID, tblMeasureTerm.WeightIsWet FROM tblDiet"
                                                " LEFT JOIN tblMeasureTerm ON tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID"
                                                " WHERE tblDiet.DietID = ?"),
                                 {vb::Variant(DietID)}, dao::RecordsetType::Snapshot);
    // With no tblDiet row, the result is the dry basis and data source 0.
    if (rs->EOF_())
        return {int16_t{0}, 0};
    const auto key = [&](const char* column) {
        const vb::Variant v = rs->Fields(QString::fromLatin1(column)).Value();
        // Null, Empty and non-numeric text all give 0, so CLng never sees them. For example,
        // WeightIsWet Null gives basis 0, and any nonzero value gives basis 1.
        return v.isNull() || v.isEmpty() || (v.isString() && !vb::IsNumeric(v)) ? 0 : vb::CLng(v);
    };
    return {int16_t(key("WeightIsWet") != 0 ? 1 : 0), key("DataSourceID")};
}

void MarkDietChanged(const QString& scenario)
{
    // Both tables get 6 in one transaction, so the wildlife row and the diet row carry the same
    // mark.
    ModelSupport::Transaction transaction;
    gDB->Execute(QStringLiteral("Update tblWildlife Set DietDataSourceID =6 Where ScenarioID = ") + scenario);
    gDB->Execute(QStringLiteral("Update tblWildlifeDiet Set DataSourceID = 6 Where ScenarioID = ") + scenario);
    transaction.Commit();
    // Runs only after Commit; gScenario may be null here, which is why it is checked.
    if (gScenario)
        gScenario->LoadedWildlife.Forget({QStringLiteral("DietDataSourceID")});
}

} // namespace

QString GetDietItemsSQL(const QString& kind, int32_t key)
{
    QString sql;
    // Kinds are compared case-sensitively. Any other kind leaves sql empty, and the pointer is
    // reset in every case.
    if (kind == QLatin1String("User"))
        sql = GridColumns(ScenarioItemTable, false) + GridJoins(ScenarioItemTable)
              + QStringLiteral(" WHERE tblWildlifeDietItems.ScenarioID = ") + QString::number(key)
              + QStringLiteral(" Order by tblWildlifeDietItems.Name");
    else if (kind == QLatin1String("Perm"))
        sql = GridColumns(QStringLiteral("tblDietItem"), true) + GridJoins(QStringLiteral("tblDietItem"))
              + QStringLiteral(" WHERE (tblDietItem.DietID= ") + QString::number(key)
              + QStringLiteral(") Order By tblDietItem.Name");
    forms::ResetPointer();
    return sql;
}

bool ReplaceWildlifeDietItems()
{
    bool result = false;
    try {
        // The hourglass set here is reset after the try block on every path, including after a
        // caught error.
        forms::SetHourglass();
        const int32_t scenario = ModelSupport::CurrentScenarioID();
        if (!ScenarioHasItems(scenario)) {
            // Nothing to ask about, but a diet whose items were all deleted still has its row:
            // it goes too, or the scenario would hold two diet rows once the next is copied, and
            // its notes and data source would stand for the new diet.
            if (ScenarioHasDietRow(scenario))
                ClearScenarioDiet(scenario);
            result = true;
        } else if (forms::MsgBox(QStringLiteral("Do you want to overwrite existing Diet ?"),
                                 forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, QString())
                   == forms::vbYes) {
            // Reached only on Yes. No, which is the default button, falls through with result
            // False and leaves the diet untouched.
            ClearScenarioDiet(scenario);
            result = true;
        }
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral(".ReplaceWildlifeDietItems"));
        result = false;
    }
    forms::ResetPointer();
    return result;
}

bool AddWildlifeDiet(int32_t DietID)
{
    try {
        // DietColumns serves as both the insert list and the select list, so the two always match
        // in order. ScenarioID is appended to the first list, and the first ? to the second.
        gSQL = QStringLiteral("INSERT INTO tblWildlifeDiet (") + DietColumns + QStringLiteral(", ScenarioID) SELECT ")
               + DietColumns + QStringLiteral(", ? FROM tblDiet Where DietID = ?");
        // Parameters bind in text order: the scenario goes to the ? in the select list, then
        // DietID to the WHERE. A zero count means the WHERE matched no tblDiet row.
        const int added = gDB->Execute(gSQL, {vb::Variant(ModelSupport::CurrentScenarioID()), vb::Variant(DietID)},
                                       dao::dbFailOnError);
        // A diet key without a reference row has nothing to copy: "No current record."
        if (added == 0)
            vb::Raise(3021);
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral(".AddWildlifeDiet"));
        return false;
    }
}

bool AddWildlifeDietItems(int32_t DietID)
{
    bool copied = false;
    try {
        gSQL = ItemCopy;
        // As in AddWildlifeDiet, the scenario binds the first ? (in the select list) and DietID
        // the second. A diet with no items inserts nothing and still counts as copied.
        gDB->Execute(gSQL, {vb::Variant(ModelSupport::CurrentScenarioID()), vb::Variant(DietID)}, dao::dbFailOnError);
        copied = true;
    } catch (const vb::Error& e) {
        // A failure goes to the developer message rather than ShowProcedureError, and copied stays
        // False.
        Utilities::ShowDeveloperMessage(QString::number(e.Number()) + QStringLiteral("\t") + e.Description()
                                        + QStringLiteral("\r\nError in code routine AddWildlifeDietItems"));
    }
    forms::ResetPointer();
    return copied;
}

bool CopyWildlifeDiet(int32_t DietID)
{
    try {
        // The steps run in order and stop at the first False, returning before Commit. Each step
        // shows its own error, so no box is shown here for a False.
        ModelSupport::Transaction transaction;
        if (!ReplaceWildlifeDietItems() || !AddWildlifeDiet(DietID) || !AddWildlifeDietItems(DietID))
            return false;
        // Read after the items are copied, inside the same transaction. A diet whose measure term
        // has a nonzero WeightIsWet gives DietType 1; one with no term gives 0.
        const auto [dietType, dataSource] = BasisOfDiet(DietID);
        // The scenario's row names the diet its items came from in the same unit: a crash
        // between the two must not leave copied items under another diet's key (or none).
        gDB->Execute(
            QStringLiteral("UPDATE tblWildlife SET DietID = ?, DietType = ?, DietDataSourceID = ? WHERE ScenarioID = ?"),
            {vb::Variant(DietID), vb::Variant(dietType), vb::Variant(dataSource),
             vb::Variant(ModelSupport::CurrentScenarioID())},
            dao::dbFailOnError);
        transaction.Commit();
        // gScenario is updated only after Commit, so the in-memory scenario takes the diet's
        // values only once the update has been committed.
        gScenario->DietID = DietID;
        gScenario->DietType = dietType;
        gScenario->DietDataSourceID = dataSource;
        dao::LoadedRow& loaded = gScenario->LoadedWildlife;
        // Remember records the three values just written, whereas ClearScenarioDiet Forgets its
        // columns.
        loaded.Remember(QStringLiteral("DietID"), vb::Variant(DietID));
        loaded.Remember(QStringLiteral("DietType"), vb::Variant(dietType));
        loaded.Remember(QStringLiteral("DietDataSourceID"), vb::Variant(dataSource));
        return true;
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("modDiet.CopyWildlifeDiet"));
        return false;
    }
}

bool UpdateDS(const vb::Variant& changed, const QString& table, int32_t DietItemID)
{
    bool marked = false;
    try {
        const QString scenario = QString::number(ModelSupport::CurrentScenarioID());
        // Short-circuit order matters: an unchanged flag runs no query, and the diet row is read
        // only for an item of the current scenario.
        if (vb::IsTrue(changed) && IsCurrentScenarioItem(table, DietItemID, scenario) && DietRowNeedsMark(scenario)) {
            MarkDietChanged(scenario);
            // Only the in-memory data source is set here; MarkDietChanged has already made the
            // loaded row forget DietDataSourceID.
            gScenario->DietDataSourceID = 6;
            marked = true;
        }
        // Logged as a success whether or not anything was marked; after an error, marked stays
        // False.
        Utilities::LogSuccess(QStringLiteral("modDiet.UpdateDS"));
    } catch (const vb::Error& e) {
        Utilities::LogError(QStringLiteral("modDiet.UpdateDS"), e.Number(), e.Description());
        Utilities::ShowProcedureError(e, QStringLiteral("modDiet.UpdateDS"));
    }
    return marked;
}

QString GetTrophicLevelText(int32_t key, const QString& table)
{
    // Key 0 returns "" before any query runs, so no error box can appear.
    if (key == 0)
        return QString();
    try {
        auto item = DietItemRow(key, table);
        // A missing item (for a scenario item, one missing from the current scenario) gives the
        // same text as a missing trophic level.
        if (item->EOF_())
            return QStringLiteral("No record selected");
        // An empty key cannot name a trophic-level row: reported as the error it is.
        const int32_t level = vb::CLng(item->Fields(QStringLiteral("TrophicLevelID")).Value());
        if (level == 0)
            return QStringLiteral("No record selected");
        gSQL = QStringLiteral("Select tblTrophicLevel.Item, tblTrophicLevel.TrophicLevel, tblTrophicLevel.DataSourceID"
                              " From tblTrophicLevel Where TrophicLevelID = ")
               + QString::number(level);
        auto rs = gDB->OpenRecordset(gSQL, dao::RecordsetType::Snapshot);
        // A Null DataSourceID is shown as data source 6.
        const vb::Variant source = rs->Fields(QStringLiteral("DataSourceID")).Value();
        // The trophic level is formatted with "#.##"; for example, 3.456 gives "3.46".
        return QStringLiteral("Item: ") + rs->Fields(QStringLiteral("Item")).Value().text()
               + QStringLiteral(" Trophic Level:  ")
               + vb::FormatText(rs->Fields(QStringLiteral("TrophicLevel")).Value(), QStringLiteral("#.##"))
               + QStringLiteral(" - Data Source: ")
               + Functions::GetDataSourceText(source.isNull() ? 6 : vb::CLng(source));
    } catch (const vb::Error& e) {
        // An error gives "", the same result as key 0.
        Utilities::ShowError(e, QStringLiteral("GetTrophicLevelText"));
        return QString();
    }
}

vb::Variant GetWaterConversionText(int32_t key, const QString& table)
{
    // Key 0 returns Empty, while an error below returns an empty string, so callers can tell the
    // two apart.
    if (key == 0)
        return vb::Variant();
    try {
        auto row = WaterRow(key, table);
        // A missing row yields this message text, trailing space included, rather than Empty.
        if (row->EOF_())
            return vb::Variant(QStringLiteral("Water content not found. "));
        const int32_t source = WaterSource(*row, table);
        // The item name is looked up by the row's own WaterConversionID, while the percent shown
        // is the row's WaterPercent column.
        const QString item = Utilities::Lookup(QStringLiteral("tblWaterConversion"), QStringLiteral("Item"),
                                               QStringLiteral("WaterConversionID = ")
                                                   + row->Fields(QStringLiteral("WaterConversionID")).Value().text())
                                 .text();
        // "##.##" formats the percent to two decimals; for example, 72.456 gives "72.46".
        return vb::Variant(QStringLiteral("Item:  ") + item + QStringLiteral(" Percent Water:  ")
                           + vb::FormatText(row->Fields(QStringLiteral("WaterPercent")).Value(), QStringLiteral("##.##"))
                           + QStringLiteral(" - Data Source: ") + Functions::GetDataSourceText(source));
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("GetWaterConversionText"));
        return vb::Variant(QString());
    }
}

} // namespace Diet

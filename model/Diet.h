#pragma once
// A scenario's own diet: copying a reference diet (tblDiet, tblDietItem) into the scenario
// (tblWildlifeDiet, tblWildlifeDietItems), marking it as changed by the user, the queries
// behind the diet-item grids, and the water and trophic-level texts of a diet item.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace Diet {

// The diet-item grid query: kind "User" lists the items of scenario `key`, "Perm" those of
// reference diet `key` (with their DataSourceID as 7th column); "" for any other kind.
QString GetDietItemsSQL(const QString& kind, int32_t key);

// Clears the current scenario's diet before another is copied in. With items present it asks
// "Do you want to overwrite existing Diet ?" (No: False, nothing changed); Yes empties the
// wildlife row's diet columns and deletes the scenario's diet and items in one transaction.
// Without items nothing is asked, and a diet row left by a diet whose items were deleted is
// cleared the same way. True when the caller may go on. A failure is reported and leaves the
// diet as it was.
bool ReplaceWildlifeDietItems();

// Copies reference diet DietID's row into the current scenario. False after a reported failure.
bool AddWildlifeDiet(int32_t DietID);

// Copies every item of reference diet DietID into the current scenario with the water content
// and trophic level its reference rows have now (empty where the item has no such row).
// False after a reported failure.
bool AddWildlifeDietItems(int32_t DietID);

// The whole copy as the diet picker runs it: replace, copy the diet row, copy the items and
// store the diet's key, basis (DietType 1 wet when its measure term says so, else 0) and data
// source in the scenario's wildlife row, in one transaction, so that the scenario row and its
// items always agree and a failure leaves the scenario's previous diet intact. True when
// copied; the current scenario's DietID, DietType and DietDataSourceID are then the diet's.
bool CopyWildlifeDiet(int32_t DietID);

// Marks the current scenario's diet as changed by the user (data source 6) after the diet-item
// editor or a picker changed the item `DietItemID` of `table`. Acts only for an item of the
// current scenario whose diet row is not marked yet; a scenario without a diet row is left
// alone. True when it marked the diet: the caller then clears the editor's changed flag.
bool UpdateDS(const vb::Variant& changed, const QString& table, int32_t DietItemID);

// "Item: <item> Trophic Level:  <#.##> - Data Source: <source>" for a diet item of "tblDietItem"
// or (any other table) of the current scenario; "No record selected" without a trophic level;
// "" for key 0.
QString GetTrophicLevelText(int32_t key, const QString& table);

// "Item:  <item> Percent Water:  <##.##> - Data Source: <source>" for a row of "tblDietItem",
// "tblWildlifeDietItems" (of the current scenario) or "tblGrossEnergy"; "Water content not
// found. " when there is no row; Empty for key 0.
vb::Variant GetWaterConversionText(int32_t key, const QString& table);

} // namespace Diet

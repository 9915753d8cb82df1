#pragma once
// The row a picker writes its choice into (the caller's row: the row of `Table` whose
// `KeyField` is `RecordID`), and what follows such a write for the diet-item editor.
//
// A scenario's diet items keep the key of the reference item they were copied from, so one
// `DietItemID` exists once per scenario: a row of "tblWildlifeDietItems" is always taken from
// the current scenario. Table and key column must be plain names (letters, digits, "_"); any
// other text raises 3078 before a statement is built.
//
// Usage (a picker's Select):
//   auto rs = refdata::OpenCallerRow(Table, KeyField, RecordID);   // null when there is no row
//   rs->Edit(); rs->Fields("AEID").setValue(chosen); rs->Update(); rs->Close();
//   refdata::CallerRowWritten(Table, RecordID);
#include <QString>
#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace refdata {

// The caller's row as an updatable record set; null when no such row exists (for a scenario
// item: no such item in the current scenario).
std::unique_ptr<dao::Recordset> OpenCallerRow(const QString& Table, const QString& KeyField, int32_t RecordID);

// True when the record set has a column of this name (compared without regard to case).
bool HasColumn(const dao::Recordset& rs, const QString& column);

// After a picker wrote the caller's row: when the diet-item editor is open on that very item,
// it is flagged changed and reads its row again, and an item of the current scenario marks
// that scenario's diet as changed by the user. Any other row (an exposure-factor or species
// row, an item the editor does not show) touches neither the editor nor a scenario, and a
// diet-item editor that is not open is not loaded.
void CallerRowWritten(const QString& Table, int32_t RecordID);

// The diet-item editor reads its row again when it is open (a picker's Close); nothing else.
void RefreshDietItemEditor();

} // namespace refdata

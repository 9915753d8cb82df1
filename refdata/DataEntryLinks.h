#pragma once
// The calls of the exposure-factor data-entry windows into the lists and pickers they return to
// or open: one place, so that each window states only which one it calls.
//
// Usage (a data-entry window's Close):
//   const int32_t shown = RecordID;
//   Unload();
//   DataEntryLinks::ReturnToAEList(shown);
#include <QString>
#include <cstdint>

namespace DataEntryLinks {

// Shows the list again over its own table with the shown row as its caller row and assigned
// key, in browse mode (a returning data-entry window hands back no caller to write into); modal
// when a modal window is still open below, modeless otherwise.
void ReturnToAEList(int32_t RecordID);
void ReturnToTrophicLevelList(int32_t RecordID);
void ReturnToIntakeModelList(int32_t AssignedID, int32_t RecordID);
// The moisture list gets back the caller context it handed over (its select mode unchanged).
void ReturnToWaterConversionList(int32_t AssignedID, const QString& Table, const QString& KeyField, int32_t RecordID);
// The soil-ingestion list: with its own record key handed back (AssignedID > 0) it keeps its
// select mode; without one it opens in browse mode.
void ReturnToSoilIngestionList(int32_t AssignedID, int32_t RecordID);

// The moisture list in select mode for a gross-energy row, modal; it writes the chosen moisture
// row (or a typed percent) into the row.
void SelectWaterConversionFor(int32_t GrossEnergyID);

// The classification picker over a row, modal; it writes the chosen keys into the row.
void ShowClassificationPicker(int32_t RecordID, const QString& Mode, const QString& Table, const QString& KeyField,
                              bool ShowCollection);

} // namespace DataEntryLinks

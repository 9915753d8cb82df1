#pragma once
// The current scenario's dietary figures (water and metabolizable-energy averages, FMR, TDI
// and the per-item calculation query) and the description texts of taxonomy, measurements
// and the user's default comments.
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>

namespace Wildlife {

// Water fraction of the diet: sum of WaterPercent * proportion / 100 over the items, on the
// scenario's basis (DietType nonzero = wet), rounded by "#,###.0#". 0 after a reported error.
float GetH2OAvg();

// Metabolizable energy of the diet (kcal/g): sum of AE% * 0.01 * GE * proportion over the items
// having both an AE and a GE row, rounded by "#,###.0#". Without such an item it says so and
// answers 1.0. 0 after a reported error.
float GetMEAvg();

// While one exists, GetMEAvg says "No Diet Items exist ..." at most once: a command that asks
// for several figures of one scenario (the calculations window) tells the user once.
class NoDietItemsSaidOnce {
public:
    NoDietItemsSaidOnce();
    ~NoDietItemsSaidOnce();
    NoDietItemsSaidOnce(const NoDietItemsSaidOnce&) = delete;
    NoDietItemsSaidOnce& operator=(const NoDietItemsSaidOnce&) = delete;

private:
    int outer_;   // the count of an enclosing one (nested ones share it)
};

// What "FMR": the food intake row's AdjustedRate rounded by "#,###.0#". Otherwise the TDI:
// FMR (unrounded) / MEavg (rounded) when both are positive, else 1.0, rounded the same way.
float GetFMR_TDI(const QString& What);

// The per-item calculation query of the current scenario (also left in gSQL): every tblScenario
// column, Name, LifeStage, Component, Mean, DietProportion, GE, ME, ME_Wt, Daily_Intake (the
// rounded TDI times the proportion) and DataSource, one row per item with an AE and a GE row.
QString CalculationSQL();

// "Kingdom:  <name>, Subkingdom:  <name>, Phylum:  <name>,  Class:  ...,  Order:  ...,  Family:  ..."
// for the row of `table` whose `keyColumn` is `key`.
vb::Variant GetClassificationText(int32_t key, const QString& table, const QString& keyColumn);

// "Mean:  v, Min:  v, Max:  v, Variance:  v,  Variance Type:  t, Data Source:  d" for the row;
// kind "WW"/"DW" reads the gross-energy wet/dry columns, "AE", "H2O" and "DE" Mean/Min/Max/VarValue.
vb::Variant GetMeasurementText(int32_t key, const QString& table, const QString& keyColumn,
                               const QString& kind);

// The user's default comment headings: "<Comment>: " and two line ends for each of the user's
// tblComments rows; "" for a user without any.
QString GetUserComments();

} // namespace Wildlife

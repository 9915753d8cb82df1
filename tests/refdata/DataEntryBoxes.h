/*
 * Lists, for each exposure data-entry window, the row to open and every box a user can type into,
 * with a value of its own and the column that should receive it. Tests reach each window through
 * its default instance and filter it on its own design table and key field. They address each box
 * by design name plus index, with -1 where the name alone picks the box. A value that parses as a
 * number is compared numerically against the stored column, and any other value as text.
 */
#pragma once
// Each exposure data-entry window with an editable row of the data-entry fixture and every box
// the user can type into: its design name and index, a value of its own, and the column it
// belongs to. The column tests type them all at once, or one at a time.
#include "refdata/DataEntryFrame.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "platform/forms/Form.h"

#include <functional>
#include <vector>

namespace detest {

// One typeable box: `name` and `index` locate the control as the form designs it, `typed` differs
// from every other box's value in the same window so a value landing in a neighbour's column is
// caught, and `column` is the table column read back for it.
struct Box {
    const char* name;
    int index;
    const char* typed;
    const char* column;
};

// `name` also becomes the parameterised test's name, so each entry needs a distinct name made only
// of letters, digits or underscores.
struct WindowColumns {
    const char* name;
    // Returns the form's default instance, not yet filtered or shown; the caller does both, taking
    // table and key field from the form's design.
    std::function<DataEntryFrame&()> window;
    int32_t row;   // an editable row of the fixture
    // Typed in this order, all before a single Save, then each read back separately.
    std::vector<Box> boxes;
};

// IntakeModel opens row 903 and the others 901. AE reuses the design names txtGenus and txtSpecies
// for consumer and food item, told apart only by index. Every numeric value here is an exact
// binary fraction or whole number, such as 0.125 or 2.75, so storing it as a double and reading it
// back loses nothing.
inline const std::vector<WindowColumns> kWindows = {
    {"AE", [] () -> DataEntryFrame& { return forms::Default<frmDE_AE>(); }, 901,
     {{"txtConsumerName", -1, "Heron", "ConsumerName"},
      {"txtGenus", frmDE_AE::Consumer, "Ardea", "ConsumerGenus"},
      {"txtSpecies", frmDE_AE::Consumer, "herodias", "ConsumerSpecies"},
      {"txtFoodName", -1, "Perch", "FoodName"},
      {"txtGenus", frmDE_AE::FoodItem, "Perca", "FoodGenus"},
      {"txtSpecies", frmDE_AE::FoodItem, "flavescens", "FoodSpecies"},
      {"txtAE", frmDE_AE::TxtNotes, "AE notes", "Comments"}}},
    {"GE", [] () -> DataEntryFrame& { return forms::Default<frmDE_GE>(); }, 901,
     {{"txtGE", frmDE_GE::TxtItem, "Pear", "Item"}, {"txtGE", frmDE_GE::TxtNotes, "GE notes", "Comments"}}},
    {"TrophicLevel", [] () -> DataEntryFrame& { return forms::Default<frmDE_TrophicLevel>(); }, 901,
     {{"txtTL", frmDE_TrophicLevel::TxtItem, "Caddisfly", "Item"},
      {"txtGenus", frmDE_TrophicLevel::Food, "Hydropsyche", "Genus"},
      {"txtSpecies", frmDE_TrophicLevel::Food, "morosa", "Species"},
      {"txtTL", frmDE_TrophicLevel::TxtTrophicLevel, "2.75", "TrophicLevel"},
      {"txtTL", frmDE_TrophicLevel::TxtMin, "2.25", "Min"},
      {"txtTL", frmDE_TrophicLevel::TxtMax, "3.5", "Max"},
      {"txtTL", frmDE_TrophicLevel::TxtVariance, "0.125", "VarValue"},
      {"txtTL", frmDE_TrophicLevel::TxtSample, "14", "Sample"},
      {"txtNotes", frmDE_TrophicLevel::TxtNotes, "TL notes", "Notes"}}},
    {"WaterConversion", [] () -> DataEntryFrame& { return forms::Default<frmDE_WaterConversion>(); }, 901,
     {{"txtH2O", frmDE_WaterConversion::TxtItem, "Clover", "Item"},
      {"txtH2O", frmDE_WaterConversion::TxtGenus, "Trifolium", "Genus"},
      {"txtH2O", frmDE_WaterConversion::TxtSpecies, "repens", "Species"},
      {"txtWaterRatio", frmDE_WaterConversion::TxtNotes, "Moisture notes", "Comments"}}},
    {"SoilIngestion", [] () -> DataEntryFrame& { return forms::Default<frmDE_SoilIngestion>(); }, 901,
     {{"txtSoil", frmDE_SoilIngestion::TxtSpecies, "Teal", "Species"},
      {"txtSoil", frmDE_SoilIngestion::TxtIntakeMean, "4.25", "IntakeMean"},
      {"txtSoil", frmDE_SoilIngestion::TxtSample, "21", "Sample"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshMean, "13.5", "Ash_Scat_Mean"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshVariance, "1.75", "Ash_Scat_VarValue"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshMin, "9.5", "Ash_Scat_Min"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshMax, "15.5", "Ash_Scat_Max"},
      {"txtSoil", frmDE_SoilIngestion::TxtDigest, "61.5", "a_Digest"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshFood, "3.25", "b_Ash_Food"},
      {"txtSoil", frmDE_SoilIngestion::TxtAshSoil, "87.5", "c_Ash_Soil"},
      {"txtSoil", frmDE_SoilIngestion::TxtNotes, "Soil notes", "Comments"}}},
    {"IntakeModel", [] () -> DataEntryFrame& { return forms::Default<frmDE_IntakeModel>(); }, 903,
     {{"txt_a", -1, "0.0625", "a"},
      {"txt_b", -1, "0.75", "b"},
      {"txtMMF", -1, "1.25", "MMF"},
      {"txtUCF", -1, "0.5", "UCF"},
      {"txtAllEq", -1, "0.875", "r2"},
      {"txtFields", -1, "33", "Sample"},
      {"txtMean", -1, "1.5", "Mean_log_X"},
      {"txtC", -1, "2.5", "c"},
      {"txtD", -1, "3.5", "d"},
      {"txtE", -1, "4.5", "e"}}},
};

} // namespace detest

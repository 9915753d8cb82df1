/*
 * Builds the diet-item grid from a fixed design table and shows a column's pop-up help. Make turns
 * each kColumns entry into a GridColumns spec, lets forms::MakeGrid build the grid, then names
 * each column in index order, so kColumns must follow the Column enum's order. ShowColumnHelp
 * looks up the clicked column's topic in the caller's HelpTopics array.
 */
#include "editor/DietItemGrid.h"

#include "platform/forms/Builders.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Help.h"
#include "shell/frmShowHelp.h"

namespace DietItemGrid {

namespace {

// One column: header caption, the column's object name, the row field it shows, an optional
// display format (nullptr for none) and its width.
struct ColumnDesign {
    const char* caption;
    const char* name;
    const char* field;
    const char* format;
    int width;
};

// The captions of the proportion columns have two blanks before "(0-1)".
const ColumnDesign kColumns[ColumnCount] = {
    {"Diet Item", "DietItem", "Name", nullptr, 2709},
    {"Prop of Diet  (0-1) wet", "Wet_Proportion", "WET_Proportion", "#.###", 1545},
    {"Gross Energy (Kcal / g wet wt)", "fldGE_Kcal", "WET_WT_KCALG", nullptr, 1969},
    {"Prop of Diet  (0-1) dry", "DRY_Proportion", "DRY_Proportion", "#.###", 1545},
    {"Gross Energy (Kcal / g dry wt)", "GE_Dry", "DRY_WT_KCALG", nullptr, 1884},
    {"H2O %", "WaterPercent", "WaterPercent", "00.#", 1228},
    {"Gross Energy Food Type", "fldGE_Group", "GEFoodGroup", nullptr, 1926},
    {"Assignment Category for GE", "fldGen_Type", "AEFoodGroup", nullptr, 1693},
    {"Assim. Eff. %", "fldAE_Proportion", "Mean", nullptr, 995},
    {"Predator-Prey Relationship for AE", "Predator_Prey", "PredatorType", nullptr, 3200},
    {"LifeStage", "LifeStage_Description", "Lifestage", nullptr, 1693},
    {"Component", "Component_Description", "CompDesc", nullptr, 1736},
    {"Notes", "Notes", "Comments", nullptr, 2519},
    {"AE Reference", "AE_Reference", "AEReference", nullptr, 4149},
    {"GE Reference", "GE_Reference", "GEReference", nullptr, 4022},
};

} // namespace

forms::Grid* Make(QWidget* parent, const QString& name, forms::DataControl* source)
{
    forms::GridColumns specs;
    for (const ColumnDesign& c : kColumns)
        specs.push_back({c.caption, c.field, c.width, c.format});
    forms::Grid* grid = forms::MakeGrid(parent, name, source, specs);
    // Names are set by position, so kColumns[i] must describe enum value i; for example,
    // Columns(8) gets "fldAE_Proportion" as ColAE.
    for (int i = 0; i < ColumnCount; ++i)
        grid->Columns(i).setName(QString::fromLatin1(kColumns[i].name));
    return grid;
}

void ShowColumnHelp(forms::Grid* grid, const HelpTopics& topics, int ColIndex)
{
    // An index outside 0 to 14 or a topic of 0 shows nothing.
    if (ColIndex < 0 || ColIndex >= ColumnCount || topics[ColIndex] == 0)
        return;
    forms::ShowHelpPopup(HelpFile(), topics[ColIndex], grid);
}

} // namespace DietItemGrid

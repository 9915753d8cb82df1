#pragma once
// What the tests of the diet windows share, on top of the editor fixture: the reference data of
// diets (months, genders, habitats, measure terms), exposure factors (assimilation efficiency,
// gross energy, moisture, trophic level) and three reference diets of species 12 Mink:
//   diet 31 (wet basis, March - June, Female, Marsh, "Stomach contents", source 3):
//     Earthworm (AE 80, GE .9/4.5, water 75 %, TL 2), Grasshopper (AE 70, GE 1.6/5, 50 %, TL 3),
//     Snail (no AE, 80 %, no TL)
//   diet 32 (dry basis, source 3): Beetle (TL 3), Fly (TL 4)
//   diet 33 (no basis of measurement, source 3): Worm
// and species 15 Otter has none. Each lookup table (habitats, materials, diet and data types,
// references) holds a second row no diet of Mink names.
#include "EditorFixture.h"

namespace forms {
class Grid;
}

namespace editortest {

class DietTest : public EditorTest {
protected:
    void SetUp() override;

    // A stored scenario of species 12 with its food intake row's AdjustedRate `fmr` and the
    // other four rows, and its pointer file (named `file`, else one of its own); no diet items.
    int FoodScenario(double fmr, const QString& file = QString());
    // Adds an item to a scenario's diet: name, DietItemID, wet and dry proportions, AE and GE keys
    // (0: none), water percent, trophic level.
    void AddItem(int scenario, const QString& name, int dietItemID, std::optional<double> wet,
                 std::optional<double> dry, int ae = 0, int ge = 0, std::optional<double> water = std::nullopt,
                 std::optional<double> level = std::nullopt, int waterConversionID = 0);
    // The worked example: FMR 250.456, Earthworm p .6 (AE 1, GE 1), Grasshopper p .3 (AE 2, GE 2),
    // Snail p .1 (no AE), wet and dry proportions alike.
    int WorkedExample(const QString& file = QString());
    // A scenario whose diet is a copy of diet 31 (source 3) holding Earthworm 101 alone, opened
    // in the editor with diet 31 as its diet.
    int OpenCopiedDiet();
    // The Diet tab's list of the scenario's diet items.
    forms::Grid* DietGrid();

    QString Item(int scenario, int dietItemID, const char* column) const;
    // Opens a stored scenario in the editor with its pointer file (the one stored with it when
    // `file` is empty).
    frmTOV& Open(int scenarioID, const QString& file = QString());
    // Closes the editor as the user does; the project dialog that follows is cancelled.
    void CloseEditor();
};

} // namespace editortest

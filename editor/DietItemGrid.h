#pragma once
// The diet-item grid the Diet tab and the diet picker share: fifteen columns (name, wet and dry
// proportions with their gross energies, water, food groups, assimilation efficiency, predator
// type, life stage, component, notes and the two references) over the rows of
// Diet::GetDietItemsSQL, and the pop-up help of a column header.
#include <QString>
#include <array>
#include <cstdint>

class QWidget;
namespace forms {
class DataControl;
class Grid;
}

namespace DietItemGrid {

// Column indexes.
enum Column {
    ColDietItem = 0, ColWetProportion = 1, ColGEWet = 2, ColDryProportion = 3, ColGEDry = 4, ColWaterPercent = 5,
    ColGEGroup = 6, ColAEGroup = 7, ColAE = 8, ColPredatorPrey = 9, ColLifeStage = 10, ColComponent = 11,
    ColNotes = 12, ColAEReference = 13, ColGEReference = 14,
};
constexpr int ColumnCount = 15;

// A column's pop-up help topic, by column index; 0 = none.
using HelpTopics = std::array<int32_t, ColumnCount>;

// The grid named `name` over `source`, read-only, with the fifteen columns.
forms::Grid* Make(QWidget* parent, const QString& name, forms::DataControl* source);

// A header click: shows the column's pop-up help topic, if it has one.
void ShowColumnHelp(forms::Grid* grid, const HelpTopics& topics, int ColIndex);

} // namespace DietItemGrid

#pragma once
// The two kinds of pages of the life-history browser, each built from a small design:
// - a narrative-text topic: an option group choosing the type of text, a navigation bar over the
//   species' texts of that type, the text and its two reference lists;
// - a measured-data tab: option groups narrowing the rows, a grid of the rows, and the
//   reference of the grid's current row.
// A page states only its names, options, columns and statement; the builders below make the
// controls, lay them out and connect the option clicks to the page's loader.
#include "platform/forms/Builders.h"
#include "platform/forms/Controls.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QRadioButton;
class QVBoxLayout;
namespace forms {
class DataControl;
class Grid;
class MultiLineTextBox;
} // namespace forms

namespace LifeHistory {

// One option button: its index in the option array and its caption.
struct Option {
    int index = 0;
    const char* caption = nullptr;
};
// An option array in its frame; `chosen` is selected when the window opens.
struct OptionGroup {
    const char* name = nullptr;    // the option array's design name
    const char* frame = nullptr;   // the frame's caption; null: no caption
    std::vector<Option> options;
    int chosen = 0;
};
using OptionArrays = std::vector<forms::ControlArray<QRadioButton>>;

// The index of the selected option of each array (-1 where none is selected).
std::vector<int> ChosenOptions(const OptionArrays& arrays);

// ---------------------------------------------------------------------------------------------
// Narrative-text topic

struct TextTopicDesign {
    const char* data = nullptr;          // navigation bar over the texts (dcMainGeneral ...)
    const char* boxes = nullptr;         // the three boxes (txtGeneralOrder ...)
    std::vector<OptionGroup> options;    // none or one group
    // The type criterion of each option (by its index), or the topic's fixed one.
    std::vector<const char*> criteria;
    const char* fixedCriterion = nullptr;
};

struct TextTopic {
    const TextTopicDesign* design = nullptr;
    QPointer<forms::DataControl> data;
    forms::ControlArray<forms::MultiLineTextBox> boxes;
    OptionArrays options;
};

// Fills `page` with the topic: options, navigation bar, the text, "References" and "General
// References". An option click runs `load` (guarded under "<options>_Click"); every move of the
// navigation bar runs `show` (guarded under "<data>_Reposition").
void BuildTextTopic(QWidget* page, const TextTopicDesign& design, TextTopic& topic, QObject* context,
                    std::function<void()> load, std::function<void()> show);

// ---------------------------------------------------------------------------------------------
// Measured-data tab

struct MeasuredTabDesign {
    const char* data = nullptr;        // the rows (dcBodySizeSpecificWeights ...)
    const char* grid = nullptr;        // their grid
    const char* reference = nullptr;   // the "Reference:" box of the current row; null: none
    std::vector<OptionGroup> options;
    forms::GridColumns columns;
    // The rows of a species for the selected option of each group (-1 where none).
    QString (*statement)(int32_t SpeciesID, const std::vector<int>& chosen) = nullptr;
};

struct MeasuredTab {
    const MeasuredTabDesign* design = nullptr;
    QPointer<forms::DataControl> data;
    QPointer<forms::Grid> grid;
    QPointer<QLineEdit> reference;
    OptionArrays options;
};

// Adds the tab's option row to `layout` (an option click runs `load`, guarded under
// "<options>_Click"), then its data control and grid. A page shows its reference box with
// BuildReferenceBox where it wants it.
void BuildMeasuredOptions(QWidget* page, QVBoxLayout* layout, const MeasuredTabDesign& design, MeasuredTab& tab,
                          QObject* context, std::function<void()> load);
void BuildMeasuredGrid(QWidget* page, QVBoxLayout* layout, const MeasuredTabDesign& design, MeasuredTab& tab);

// A read-only box bound to the Reference column of `source`, under the caption "Reference:".
QLineEdit* BuildReferenceBox(QWidget* page, QVBoxLayout* layout, const QString& name, forms::DataControl* source);

// Runs a loader under its own trap: an error shows the shared error box with an empty routine
// name and ends the loader; the window goes on.
void Trap(const std::function<void()>& body);

} // namespace LifeHistory

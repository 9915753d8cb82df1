/*
 * Builds the controls of the life-history pages from static designs. The builders create the
 * widgets, register them in the topic's or tab's control arrays, and connect option clicks and
 * navigation moves to the page's callbacks. ChosenOptions reads back one index per option group in
 * design order, the form a measured tab's statement takes. Trap runs a loader so that a raised
 * error ends only that loader.
 */
#include "species/LifeHistoryTabs.h"

#include "app/ErrorBoxes.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace LifeHistory {

namespace {

// The option frames of a page side by side; each option click runs `load`.
QWidget* BuildOptionRow(QWidget* page, const std::vector<OptionGroup>& groups, OptionArrays& arrays, QObject* context,
                        const std::function<void()>& load)
{
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Replacing the arrays keeps arrays[g] matched to groups[g], which ChosenOptions relies on; a
    // second build drops any earlier arrays.
    arrays.assign(groups.size(), {});
    for (size_t g = 0; g < groups.size(); ++g) {
        const OptionGroup& group = groups[g];
        const QString name = QString::fromLatin1(group.name);
        // The frame's name swaps the first three letters of the array name for "fra", so an array
        // "optType" gives "fraType". A null frame caption becomes an empty one.
        auto* frame = forms::Make<QGroupBox>(row, QStringLiteral("fra") + name.mid(3),
                                             group.frame ? group.frame : "");
        auto* buttons = new QHBoxLayout(frame);
        for (const Option& option : group.options) {
            auto* button = arrays[g].add(option.index, new QRadioButton(QString::fromLatin1(option.caption), frame), name);
            // Only the option whose index equals `chosen` starts checked; when none matches, the
            // group starts empty and reads as -1.
            button->setChecked(option.index == group.chosen);
            // The loader is copied into the handler, so it must stay callable after the build
            // returns.
            forms::Handle(button, &QRadioButton::clicked, context, name + QStringLiteral("_Click"), [load] { load(); });
            buttons->addWidget(button);
        }
        layout->addWidget(frame);
    }
    layout->addStretch(1);
    return row;
}

} // namespace

std::vector<int> ChosenOptions(const OptionArrays& arrays)
{
    std::vector<int> chosen;
    for (const auto& array : arrays) {
        // Radio buttons sharing a frame exclude each other, so at most one is checked. A deleted
        // button is skipped, and a group with none checked gives -1.
        int index = -1;
        for (const auto& [i, button] : array)
            if (button && button->isChecked()) {
                index = i;
                break;
            }
        chosen.push_back(index);
    }
    return chosen;
}

void Trap(const std::function<void()>& body)
{
    // Only vb::Error is caught; any other exception passes to the loader's caller.
    try {
        body();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QString());
    }
}

QLineEdit* BuildReferenceBox(QWidget* page, QVBoxLayout* layout, const QString& name, forms::DataControl* source)
{
    auto* row = new QHBoxLayout;
    auto* box = forms::Make<QLineEdit>(page, name);
    // The box is locked and bound read-only, so the reference changes only with the source's
    // current row.
    forms::setLocked(box, true);
    forms::Bind(box, source, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    row->addWidget(forms::Make<QLabel>(page, QStringLiteral("lbl") + name, "Reference:"));
    row->addWidget(box, 1);
    layout->addLayout(row);
    return box;
}

// ---------------------------------------------------------------------------------------------

void BuildTextTopic(QWidget* page, const TextTopicDesign& design, TextTopic& topic, QObject* context,
                    std::function<void()> load, std::function<void()> show)
{
    // Only the design's address is kept, so the design must outlive the topic.
    topic.design = &design;
    auto* layout = new QVBoxLayout(page);
    if (!design.options.empty())
        layout->addWidget(BuildOptionRow(page, design.options, topic.options, context, load));

    const QString data = QString::fromLatin1(design.data);
    topic.data = forms::Make<forms::DataControl>(page, data);
    forms::Handle(topic.data.data(), &forms::DataControl::Reposition, context, data + QStringLiteral("_Reposition"),
                  [show] { show(); });
    layout->addWidget(topic.data);

    const QString boxes = QString::fromLatin1(design.boxes);
    const char* captions[] = {nullptr, "References", "General References"};
    // Box 0 holds the text, with no caption, and takes three times the height of each reference
    // list.
    for (int index = 0; index < 3; ++index) {
        auto* box = topic.boxes.add(index, new forms::MultiLineTextBox(page), boxes);
        box->setReadOnly(true);
        if (captions[index])
            layout->addWidget(forms::Make<QLabel>(page, QStringLiteral("lbl") + boxes, captions[index]));
        layout->addWidget(box, index == 0 ? 3 : 1);
    }
}

void BuildMeasuredOptions(QWidget* page, QVBoxLayout* layout, const MeasuredTabDesign& design, MeasuredTab& tab,
                          QObject* context, std::function<void()> load)
{
    tab.design = &design;
    if (!design.options.empty())
        layout->addWidget(BuildOptionRow(page, design.options, tab.options, context, load));
}

void BuildMeasuredGrid(QWidget* page, QVBoxLayout* layout, const MeasuredTabDesign& design, MeasuredTab& tab)
{
    // The rows' data control is hidden; the grid bound to it is what shows them.
    tab.data = forms::MakeHiddenDataControl(page, QString::fromLatin1(design.data));
    tab.grid = forms::MakeGrid(page, QString::fromLatin1(design.grid), tab.data, design.columns);
    layout->addWidget(tab.grid, 1);
    layout->addWidget(tab.data);
    // A design without a reference name gets no box and leaves tab.reference null.
    if (design.reference)
        tab.reference = BuildReferenceBox(page, layout, QString::fromLatin1(design.reference), tab.data);
}

} // namespace LifeHistory

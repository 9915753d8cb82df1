/*
 * Builds a small dialog with two radio buttons in one exclusive group and an OK/Cancel pair held
 * in one control array. Form_Load recaptions the window for the caller's Mode and resets the
 * answer. cmdOK_Click turns the chosen option into the state of the caller's check box and unloads
 * the window.
 */
#include "editor/frmSelect_DryWetWeight.h"

#include "app/Utilities.h"
#include "platform/forms/Builders.h"
#include "platform/runtime/Error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The captions of each use: the summing of proportions (Mode 1) and the calculations.
struct Captions {
    const char* window;
    const char* frame;
    const char* dry;
    const char* wet;
};
constexpr Captions kSumCaptions{"Select Wet/Dry Weight", "Sum Proportions to 1.0", "Dry Proportions", "Wet Proportions"};
constexpr Captions kCalculationCaptions{"Perform calculations", "Select Wet/Dry Weight", "Dry weight", "Wet weight"};

} // namespace

frmSelect_DryWetWeight::frmSelect_DryWetWeight() : Form(QStringLiteral("frmSelect_DryWetWeight")) {}

void frmSelect_DryWetWeight::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Dry/Wet Weight"));
    fraDietType = forms::Make<QGroupBox>(top, QStringLiteral("fraDietType"), "Weight Type");
    auto* options = new QButtonGroup(top);
    auto* frameLayout = new QVBoxLayout(fraDietType);
    // Each option's array index is also its id in the button group, so checking one unchecks the
    // other.
    for (const auto& [index, caption] : {std::pair{OptDry, "Dry Weight"}, std::pair{OptWet, "Wet Weight"}}) {
        auto* option = optDryWeight.add(index, new QRadioButton(QString::fromLatin1(caption), fraDietType),
                                        QStringLiteral("optDryWeight"));
        options->addButton(option, index);
        frameLayout->addWidget(option);
    }
    cmdOK.add(CmdOK, new QPushButton(QStringLiteral("&OK"), top), QStringLiteral("cmdOK"));
    // Cancel joins the same "cmdOK" array at index CmdCancel, so one click handler serves both
    // buttons and tells them apart by Index.
    cmdOK.add(CmdCancel, new QPushButton(QStringLiteral("Cancel"), top), QStringLiteral("cmdOK"));
    forms::setDefaultButton(top, cmdOK(CmdOK));
    forms::setCancelButton(top, cmdOK(CmdCancel));
    forms::HandleArrayClicks(cmdOK, top, QStringLiteral("cmdOK_Click"), [this](int Index) { cmdOK_Click(Index); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK(CmdOK));
    buttons->addWidget(cmdOK(CmdCancel));
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(fraDietType);
    layout->addLayout(buttons);
    top->setMinimumWidth(300);
}

void frmSelect_DryWetWeight::Form_Load()
{
    // Reset at each load, so a Cancel or a closed window reports false even after an earlier OK.
    OK = false;
    try {
        // Only Mode 1 gets the summing captions; 0, 2 or any other value gets the calculation set.
        const Captions& c = Mode == ModeSumProportions ? kSumCaptions : kCalculationCaptions;
        setCaption(QString::fromLatin1(c.window));
        fraDietType->setTitle(QString::fromLatin1(c.frame));
        optDryWeight(OptDry)->setText(QString::fromLatin1(c.dry));
        optDryWeight(OptWet)->setText(QString::fromLatin1(c.wet));
        // Wet is checked anew at each load, so an earlier answer does not carry into this showing.
        optDryWeight(OptWet)->setChecked(true);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmSelect_DryWetWeight.Form_Load"));
    }
}

void frmSelect_DryWetWeight::cmdOK_Click(int Index)
{
    if (Index == CmdOK) {
        // With no target the error is thrown before OK is set and before Unload, so the dialog
        // stays open and OK stays false.
        if (!TargetCheckBox)
            throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
        // The selected index sets the check box: dry (0) leaves it unchecked, and wet (1) checks
        // it.
        TargetCheckBox->setChecked(Utilities::GetSelectedOption(optDryWeight) != OptDry);
        OK = true;
    }
    Unload();
}

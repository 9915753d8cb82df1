#pragma once
// The wet/dry basis question: a small modal dialog asking whether the diet's proportions (or the
// calculations) are on a dry-weight or a wet-weight basis. The answer goes into a check box of
// the caller: checked (1) wet, unchecked (0) dry. Only OK writes it; Cancel or closing the
// dialog leaves the check box as it was. The wet option is preselected at every opening.
//
// Usage (the Diet tab's Sum Proportions passes Mode 1, the calculations window 2):
//   auto& dialog = forms::Default<frmSelect_DryWetWeight>();
//   dialog.Mode = 1;
//   dialog.TargetCheckBox = chkIsWet;
//   dialog.Show(forms::vbModal);
//   const bool wet = chkIsWet->isChecked();      // dialog.OK: answered (not cancelled)
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmSelect_DryWetWeight : public forms::Form {
public:
    // optDryWeight indexes.
    enum WeightOption { OptDry = 0, OptWet = 1 };
    // cmdOK indexes.
    enum Button { CmdOK = 0, CmdCancel = 1 };
    // The Mode of the Diet tab's Sum Proportions; any other value asks for the calculations.
    static constexpr int16_t ModeSumProportions = 1;
    static constexpr int16_t ModeCalculations = 2;

    frmSelect_DryWetWeight();

    // Set by the caller before each showing; they do not load the window.
    int16_t Mode = 0;
    QPointer<QCheckBox> TargetCheckBox;
    // True when the last showing ended with OK (the caller may tell an answer from a Cancel).
    bool OK = false;

    // Button click: OK writes the chosen basis into TargetCheckBox; both buttons unload.
    void cmdOK_Click(int Index);

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;

private:
    QPointer<QGroupBox> fraDietType;
    forms::ControlArray<QRadioButton> optDryWeight;
    forms::ControlArray<QPushButton> cmdOK;
};

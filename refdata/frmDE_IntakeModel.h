#pragma once
// The allometric intake-model editor: one row of tblIntakeModel (intake type, taxon, species
// group, measure, a, b, measure and correction factors, units, regression statistics, data
// source, reference) with its equation shown as text. Opened by the intake-model list (its open
// command and New) and by its own New; Close shows the list again. Built on the exposure-factor
// data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_IntakeModel>();
//   w.Filter(IntakeModelID, "Write", "tblIntakeModel", "IntakeModelID", 0);
//   w.Show(forms::vbModeless);
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmDE_IntakeModel : public DataEntryFrame {
public:
    enum AllometricIndex { CboTaxon = 0, CboSpeciesGroup = 1, CboIntakeType = 2 };   // cboAllometricEqn

    frmDE_IntakeModel();

    // The unit text of an intake type's key (1 "m3/day" ... 5 "g/day"; "" otherwise).
    static QString IntakeTypeUnits(int32_t IntakeTypeID);

    // Writes the row from the boxes and shows it again. True when stored.
    bool SaveIntakeModel();
    // Shows the row again (with the weight unit's factor).
    void LoadData();
    // The measure list of an intake type.
    void LoadMeasureDescription(int32_t IntakeTypeID);

    // Handlers of the design.
    void cboIntake_Change();
    void cboWtUnits_Change();
    void txtNewSpeciesGroup_LostFocus();
    void cmdReference_Click();

    forms::ControlArray<forms::DataCombo> cboAllometricEqn;
    QPointer<forms::DataCombo> cboMeasure;
    QPointer<forms::DataCombo> cboEquationUnits;
    QPointer<forms::DataCombo> cboFinalUnits;
    QPointer<forms::DataCombo> cboWtUnits;
    QPointer<QLineEdit> txt_a, txt_b, txtMMF, txtUCF, txtAllEq, txtFields, txtMean, txtC, txtD, txtE;
    QPointer<QPlainTextEdit> txtReference;
    QPointer<QLineEdit> txtEquation;
    QPointer<QLineEdit> txtWtUnitsFactor;
    QPointer<QLineEdit> txtNewSpeciesGroup;
    QPointer<QLabel> lblNewSpeciesGroup;
    QPointer<QPushButton> cmdReference;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void ShowTexts() override;
    void LockForm(bool locked) override;
    bool CheckBeforeSave() override;
    void WriteColumns(forms::DataRecordset& rs) override;
    void AfterSave() override;
    void AfterLoad() override;
    void OnNew() override;
    void OnClose() override;

private:
    void ShowWeightFactor();
    QPointer<forms::DataControl> dcCategory, dcMeasureDescription;
};

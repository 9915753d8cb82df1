#pragma once
// Assimilation-efficiency data entry: one row of tblAE (consumer, food item, food group, notes),
// its statistics (kind "AE"), classification and reference. Opened by the AE list (double-click
// or New) with Filter and a modal show; Close shows the list again over tblAE with the shown row
// as its context. Built on the exposure-factor data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_AE>();
//   w.Filter(AEID, "Write", "tblAE", "AEID", AEID);
//   w.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

class QLineEdit;
class QPlainTextEdit;

class frmDE_AE : public DataEntryFrame {
public:
    // Control-array indexes of the design.
    enum GenusIndex { Consumer = 0, FoodItem = 1 };        // txtGenus, txtSpecies
    enum AEIndex { TxtStatistics = 1, TxtNotes = 3 };      // txtAE
    enum { CboTaxon = 0 };                                 // cboAE
    enum { SsFoodGroup = 1 };                              // ssFoodGroup
    enum { TxtReference = 1 };                             // txtReference

    frmDE_AE();

    // Handlers of the design.
    void cmdAE_Values_Click();
    void cmdReference_Click();
    void cmdClassification_Click();
    // Saves the shown row (Save; also before the reference picker). True when stored.
    bool SaveAE();

    QPointer<QLineEdit> txtConsumerName;
    QPointer<QLineEdit> txtFoodName;
    forms::ControlArray<QLineEdit> txtGenus;
    forms::ControlArray<QLineEdit> txtSpecies;
    forms::ControlArray<QPlainTextEdit> txtAE;
    forms::ControlArray<QPlainTextEdit> txtReference;
    QPointer<QPlainTextEdit> txtClassification;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void ShowTexts() override;
    void OnSelect() override;
    void OnClose() override;
};

#pragma once
// Trophic-level data entry: one row of tblTrophicLevel (item, genus, species, trophic level,
// minimum, maximum, variance, sample size, variance type, habitat, notes), its classification
// and reference. Opened by the trophic-level list with Filter and a modal show; Close shows the
// list again over tblTrophicLevel with the shown row as its context. Built on the exposure-factor
// data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_TrophicLevel>();
//   w.Filter(TrophicLevelID, "Write", "tblTrophicLevel", "TrophicLevelID", TrophicLevelID);
//   w.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

class QLineEdit;
class QPlainTextEdit;

class frmDE_TrophicLevel : public DataEntryFrame {
public:
    enum TLIndex { TxtItem = 0, TxtTrophicLevel = 1, TxtMin = 4, TxtMax = 5, TxtVariance = 6, TxtSample = 7 };  // txtTL
    enum { TxtNotes = 8 };                  // txtNotes
    enum { Food = 1 };                      // txtGenus, txtSpecies
    enum { CboVarianceType = 1 };           // cboVarianceType
    enum { SsHabitat = 0 };                 // ssHabitat
    enum { TxtReference = 4 };              // txtReference

    frmDE_TrophicLevel();

    // Saves the shown row (the toolbar passes RecordID; the current row is saved).
    bool SaveTrophicLevel(int32_t ID);

    void cmdReference_Click();
    void cmdClassification_Click();

    forms::ControlArray<QLineEdit> txtTL;
    forms::ControlArray<QPlainTextEdit> txtNotes;
    forms::ControlArray<QLineEdit> txtGenus;
    forms::ControlArray<QLineEdit> txtSpecies;
    forms::ControlArray<QPlainTextEdit> txtReference;
    QPointer<QPlainTextEdit> txtClassification;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void ShowTexts() override;
    bool SelectVisible() const override { return true; }
    void OnClose() override;
};

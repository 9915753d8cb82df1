#pragma once
// Moisture-content data entry: one row of tblWaterConversion (item, genus, species, food group,
// habitat, notes), its statistics (kind "H2O": the water percent), classification and reference.
// Opened by the moisture list with Filter (the list hands its own caller table, key column and
// caller row as Table, KeyField and AssignedID) and a modal show; Close gives the list that
// context back. Built on the exposure-factor data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_WaterConversion>();
//   w.Filter(WaterConversionID, "Write", callerTable, callerKeyField, callerRowKey);
//   w.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

class QLineEdit;
class QPlainTextEdit;

class frmDE_WaterConversion : public DataEntryFrame {
public:
    enum H2OIndex { TxtItem = 0, TxtGenus = 1, TxtSpecies = 2 };   // txtH2O
    enum { TxtNotes = 4 };                                          // txtWaterRatio
    enum { SsFoodGroup = 1 };                                       // ssFoodGroup
    enum { SsHabitat = 0 };                                         // ssHabitat
    enum { TxtClassification = 4 };                                 // txtClassification
    enum { TxtReference = 1 };                                      // txtReference

    frmDE_WaterConversion();

    // Saves the shown row (the toolbar passes RecordID; the current row is saved).
    bool SaveWaterConversion(int32_t ID);

    void cmdMeasurement_Click();
    void cmdReference_Click();
    void cmdClassification_Click();

    forms::ControlArray<QLineEdit> txtH2O;
    forms::ControlArray<QPlainTextEdit> txtWaterRatio;
    forms::ControlArray<QPlainTextEdit> txtClassification;
    forms::ControlArray<QPlainTextEdit> txtReference;
    QPointer<QPlainTextEdit> txtMeasurement;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void ShowTexts() override;
    bool SelectVisible() const override { return true; }
    void OnClose() override;
};

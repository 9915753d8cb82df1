#pragma once
// Gross-energy data entry: one row of tblGrossEnergy (item, notes), its wet and dry statistics
// (kinds "WW" and "DW", sharing the sample size and variance type), its moisture content picked
// from the moisture list, classification and reference. Opened by the gross-energy list with
// Filter and a modal show; Close only closes. Built on the exposure-factor data-entry frame.
//
// Usage:
//   auto& w = forms::Default<frmDE_GE>();
//   w.Filter(GrossEnergyID, "Write", "tblGrossEnergy", "GrossEnergyID", 0);
//   w.Show(forms::vbModal);
#include "platform/forms/Controls.h"
#include "refdata/DataEntryFrame.h"

class QLineEdit;
class QPlainTextEdit;

class frmDE_GE : public DataEntryFrame {
public:
    enum GEIndex { TxtItem = 0, TxtNotes = 4 };                 // txtGE
    enum MeasurementIndex { Wet = 0, Dry = 1 };                 // cmdMeasurement, txtGEValues
    enum { CmdMoisture = 0 };                                   // cmdMoistureContent
    enum { TxtReference = 0 };                                  // txtReference

    frmDE_GE();

    // Saves the shown row (the toolbar passes RecordID; the current row is saved).
    bool SaveGrossEnergy(int32_t ID);

    void cmdMeasurement_Click(int Index);
    void cmdMoistureContent_Click(int Index);
    void cmdReference_Click();
    void cmdClassification_Click();

    forms::ControlArray<QLineEdit> txtGE;
    forms::ControlArray<QPlainTextEdit> txtGEValues;
    forms::ControlArray<QPlainTextEdit> txtReference;
    QPointer<QPlainTextEdit> txtClassification;
    QPointer<QPlainTextEdit> txtWaterConversion;

protected:
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void ShowTexts() override;

private:
    void ShowWaterText();
};

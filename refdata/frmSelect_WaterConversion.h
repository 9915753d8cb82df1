#pragma once
// "Select Moisture Content": the list of tblWaterConversion. In select mode the frame "Assign
// Value" takes a typed water content in percent (showing the dry/wet ratio); Select writes the
// typed percent (key 0, data source 6) or the listed row's key, mean and data source into the
// caller's row (a diet item or a gross-energy row). Double click and New open
// frmDE_WaterConversion.
#include "refdata/RefListBase.h"

class QLineEdit;

class frmSelect_WaterConversion : public RefListBase {
public:
    // Members of `txtWaterRatio` and `Label1`.
    enum WaterRatioIndex { TxtWaterPercent = 0, TxtWaterRatio = 1 };

    frmSelect_WaterConversion();

    // The typed percent's ratio text: "75" -> ".250"; above 100 the warning and "0".
    void txtWaterRatio_Change(int Index);
    // Visibility of the select-mode frames and Select.
    void SetView();
    // Opens the double-clicked row in frmDE_WaterConversion, which hands the caller back.
    void LoadRecord();

    // Select: a typed percent that is no number above 0 is refused with a message, nothing written.
    void SelectIntoCaller() override;
    forms::ControlArray<QLineEdit> txtWaterRatio;
    forms::ControlArray<QLabel> Label1;
    QPointer<QGroupBox> fraAssigned;

protected:
    QString FilterSortKey() const override;
    void WriteChoice(dao::Recordset& caller) override;
    bool MissingCallerRowIsSilent() const override { return true; }
    void buildAssignFrame(QWidget* top, QHBoxLayout* row) override;
    void SetSelectModeView(bool selecting) override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void NewRow() override;
};

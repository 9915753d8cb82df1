#pragma once
// "Select Trophic Level": the list of tblTrophicLevel. In select mode the frame "Assign Value"
// takes a typed trophic level; Select writes it (key 0, data source 6) or only the listed
// row's key into the caller's diet item. Double click and New open frmDE_TrophicLevel.
#include "refdata/RefListBase.h"

class QLineEdit;

class frmSelect_TrophicLevel : public RefListBase {
public:
    frmSelect_TrophicLevel();

    QPointer<QGroupBox> fraAssigned;
    QPointer<QLineEdit> txtTL;

    // Select: a typed level that is no number above 0 is refused with a message, nothing written.
    void SelectIntoCaller() override;

protected:
    QString FilterSortKey() const override;
    void WriteChoice(dao::Recordset& caller) override;
    void buildAssignFrame(QWidget* top, QHBoxLayout* row) override;
    void SetSelectModeView(bool selecting) override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void NewRow() override;
};

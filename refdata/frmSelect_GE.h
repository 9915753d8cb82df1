#pragma once
// "Select Gross Energy": the list of tblGrossEnergy; browse from the menu, or pick a gross
// energy for a diet item (Select writes GrossEnergyID). Double click and New open frmDE_GE.
#include "refdata/RefListBase.h"

class frmSelect_GE : public RefListBase {
public:
    frmSelect_GE();

protected:
    void OpenEditor(int32_t key, const QString& mode) override;
    void NewRow() override;
};

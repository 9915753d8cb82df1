#pragma once
// "Select Assimilation Efficiency": the list of tblAE; browse from the menu, or pick an AE for
// a diet item (Select writes AEID). Double click and New open frmDE_AE.
#include "refdata/RefListBase.h"

class frmSelect_AE : public RefListBase {
public:
    frmSelect_AE();

protected:
    void OpenEditor(int32_t key, const QString& mode) override;
    void NewRow() override;
};

#pragma once
// The reference editor: one bibliographic source for editing. Sources of vetted data (data
// source 4 or 7) open read-only: Save is hidden and nothing typed is ever written. Built on the
// data-entry base (toolbar, bound row, lock rule); New and Select do nothing here.
//
// Usage:
//   auto& editor = forms::Default<frmDE_Reference>();
//   editor.Filter(referenceId, "DE", "", "");
//   editor.Show(forms::vbModal);
#include "app/DataEntryBase.h"

class frmDE_Reference : public DataEntryBase {
public:
    // The text boxes of txtFields (and their labels lblFields).
    enum FieldIndex { TxtAuthor = 0, TxtSource = 1, TxtTitle = 2, TxtYear = 3 };

    frmDE_Reference();

    // The source shown: the key given to Filter.
    int32_t& ReferenceID = ID;

protected:
    // The picker shows the stored source as its current row.
    void AfterSave() override;
};

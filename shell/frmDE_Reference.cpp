/*
 * Configures the shared data-entry base for tblReferences, with four bound text fields keyed by
 * ReferenceID and its own help topic. After a save it shows the stored source in the reference
 * picker.
 */
#include "shell/frmDE_Reference.h"

#include "shell/frmSelect_Reference.h"

#include "platform/forms/DataControl.h"
#include "platform/runtime/Variant.h"

namespace {
constexpr int32_t kReferenceHelpID = 2575;
} // namespace

frmDE_Reference::frmDE_Reference()
    : DataEntryBase({.formName = QStringLiteral("frmDE_Reference"),
                     .caption = QStringLiteral("Reference"),
                     .dataName = QStringLiteral("dcReference"),
                     .table = QStringLiteral("tblReferences"),
                     .keyField = QStringLiteral("ReferenceID"),
                     .fields = {{"Author:", "fldRef_Author"},     // TxtAuthor
                                {"Source:", "fldRef_Source"},     // TxtSource
                                {"Title:", "fldRef_Title"},       // TxtTitle
                                {"Year:", "fldRef_Year"}},        // TxtYear
                     .helpContextID = kReferenceHelpID,
                     .toolbarRoutine = QStringLiteral("frmDE_Reference.TB_MDI_ButtonClick"),
                     .loadRoutine = QStringLiteral(" frmDE_Reference.FormLoad")})
{
}

void frmDE_Reference::AfterSave()
{
    // Only with a current row: the key field's value is read from it, converted with CLng and
    // passed to the picker. Without a row the picker is left untouched.
    if (data()->hasCurrentRow())
        forms::Default<frmSelect_Reference>().ShowStored(
            vb::CLng(data()->Recordset().Fields(design().keyField).Value()));
}

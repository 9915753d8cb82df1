#include "app/SaveErrors.h"

#include "app/Globals.h"
#include "platform/dao/DaoErrors.h"
#include "platform/forms/Form.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QTimer>

namespace SaveErrors {

namespace {

// Said during the user's current command: the window's closing and the rest of the command meet
// the same deleted row again (the closing write-back, the scenario's closing save, the caller's
// own box). The command ends when the program waits for the user again.
bool gSaid = false;

void SaidUntilTheCommandEnds()
{
    if (gSaid)
        return;
    gSaid = true;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { gSaid = false; });
}

} // namespace

bool RowDeleted(int number, const QString& description)
{
    return dao::IsRowDeleted(number, description);
}

bool RowDeleted(const vb::Error& err)
{
    return RowDeleted(err.Number(), err.Description());
}

bool TellRowDeleted()
{
    if (gSaid)
        return false;
    SaidUntilTheCommandEnds();
    try {
        forms::ResetPointer();
        forms::MsgBox(dao::RowDeletedText(), forms::vbExclamation, gMsgTitle);
    } catch (...) {
    }
    return true;
}

bool CloseIfRowDeleted(forms::Form& form, const vb::Error& err)
{
    if (!RowDeleted(err))
        return false;
    TellRowDeleted();
    SaidUntilTheCommandEnds();
    form.Unload();
    return true;
}

} // namespace SaveErrors

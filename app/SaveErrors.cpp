#include "app/SaveErrors.h"

#include "app/Globals.h"
#include "platform/dao/DaoErrors.h"
#include "platform/forms/Form.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace SaveErrors {

namespace {

// Said during the user's current command: the window's closing and the rest of the command meet
// the same deleted row again (the closing write-back, the scenario's closing save, the caller's
// own box). The command ends when the program waits for the user again in the event loop the
// command ran from; a message box (which runs a loop of its own while the user reads it) or a
// modal window opened meanwhile does not end it.
bool gSaid = false;

int LoopLevel()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->thread()->loopLevel() : 0;
}

void ForgetOnceTheCommandEnds(int level, int delay)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        gSaid = false;
        return;
    }
    QTimer::singleShot(delay, app, [level] {
        constexpr int kWhileDeeper = 50;   // ms: looked at again while a deeper loop runs
        if (LoopLevel() > level)
            ForgetOnceTheCommandEnds(level, kWhileDeeper);
        else
            gSaid = false;
    });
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
    gSaid = true;
    const int level = LoopLevel();
    try {
        forms::ResetPointer();
        forms::MsgBox(dao::RowDeletedText(), forms::vbExclamation, gMsgTitle);
    } catch (...) {
    }
    // From the loop the command ran from, once the box is closed.
    ForgetOnceTheCommandEnds(level, 0);
    return true;
}

bool DiskFull(int number)
{
    return number == dao::errDiskFull;
}

void TellDiskFull()
{
    try {
        forms::ResetPointer();
        forms::MsgBox(dao::DaoErrorText(dao::errDiskFull), forms::vbCritical, gMsgTitle);
    } catch (...) {
    }
}

bool CloseIfRowDeleted(forms::Form& form, const vb::Error& err)
{
    if (!RowDeleted(err))
        return false;
    TellRowDeleted();
    form.Unload();
    return true;
}

} // namespace SaveErrors

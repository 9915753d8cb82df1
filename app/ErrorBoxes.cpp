#include "app/ErrorBoxes.h"

#include "app/Globals.h"
#include "app/SaveErrors.h"
#include "platform/dao/DaoErrors.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

#include <QSet>

namespace Utilities {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The box must never fail: an error inside it would hide the error it reports.
void SafeBox(const QString& text, const QString& title)
{
    try {
        forms::ResetPointer();
        forms::MsgBox(text, forms::vbCritical, title);
    } catch (...) {
    }
}

// A database file moved or deleted under the program, or found damaged, is said once, in plain
// words, whichever window's read or save met it first; later saves are refused without another box.
bool SaidDatabaseLost(int32_t Number, const QString& Description)
{
    static QSet<QString> told;   // the texts said, one per file
    if (!dao::IsDatabaseLost(Number, Description) && !dao::IsDatabaseDamaged(Number, Description))
        return false;
    if (!told.contains(Description)) {
        told.insert(Description);
        try {
            forms::ResetPointer();
            forms::MsgBox(Description, forms::vbCritical, gMsgTitle);
        } catch (...) {
        }
    }
    return true;
}

// The errors the user is told in plain words instead of a developer's box: the database file
// lost under the program or damaged, a row another program deleted while it was edited, a full disk.
bool SaidPlainly(int32_t Number, const QString& Description)
{
    if (SaveErrors::RowDeleted(Number, Description)) {
        SaveErrors::TellRowDeleted();
        return true;
    }
    if (SaveErrors::DiskFull(Number)) {
        SaveErrors::TellDiskFull();
        return true;
    }
    return SaidDatabaseLost(Number, Description);
}

} // namespace

void ShowError(const QString& Description, int32_t Number, const QString& RoutineName)
{
    if (SaidPlainly(Number, Description))
        return;
    SafeBox(QStringLiteral("Error in routine ") + RoutineName + CrLf + CrLf + Description + CrLf
                + QString::number(Number),
            gMsgTitle);
}

void ShowError(const vb::Error& Err, const QString& RoutineName)
{
    ShowError(Err.Description(), Err.Number(), RoutineName);
}

void ShowProcedureError(int32_t Number, const QString& Description, const QString& Where)
{
    if (SaidPlainly(Number, Description))
        return;
    SafeBox(QString::number(Number) + CrLf + Description + CrLf + QStringLiteral("Error in ") + Where,
            DeveloperTitle);
}

void ShowProcedureError(const vb::Error& Err, const QString& Where)
{
    ShowProcedureError(Err.Number(), Err.Description(), Where);
}

void ShowRoutineError(int32_t Number, const QString& Description, const QString& Routine)
{
    if (SaidPlainly(Number, Description))
        return;
    SafeBox(QString::number(Number) + QStringLiteral("\t") + Description
                + QStringLiteral("Error found in routine ") + Routine,
            DeveloperTitle);
}

void ShowRoutineError(const vb::Error& Err, const QString& Routine)
{
    ShowRoutineError(Err.Number(), Err.Description(), Routine);
}

void ShowSaveError(int32_t Number, const QString& Description, const QString& Routine)
{
    if (SaidPlainly(Number, Description))
        return;
    SafeBox(QString::number(Number) + CrLf + Description + Routine, DeveloperTitle);
}

void ShowSaveError(const vb::Error& Err, const QString& Routine)
{
    ShowSaveError(Err.Number(), Err.Description(), Routine);
}

void ShowDeveloperMessage(const QString& Text, const QString& TitlePrefix)
{
    SafeBox(Text, TitlePrefix + DeveloperTitle);
}

} // namespace Utilities

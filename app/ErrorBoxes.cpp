#include "app/ErrorBoxes.h"

#include "app/Globals.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"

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

} // namespace

void ShowError(const QString& Description, int32_t Number, const QString& RoutineName)
{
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
    SafeBox(QString::number(Number) + CrLf + Description + CrLf + QStringLiteral("Error in ") + Where,
            DeveloperTitle);
}

void ShowProcedureError(const vb::Error& Err, const QString& Where)
{
    ShowProcedureError(Err.Number(), Err.Description(), Where);
}

void ShowRoutineError(int32_t Number, const QString& Description, const QString& Routine)
{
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

#pragma once
// The error boxes of the program, one function per shape. Each resets the mouse pointer
// first (a failing operation may have left the hourglass on) and never fails itself.
#include <QString>
#include <cstdint>

namespace vb { class Error; }

namespace Utilities {

// Shared error box: "Error in routine " & RoutineName ¶ ¶ Description ¶ Number; critical
// icon, title gMsgTitle (empty).
void ShowError(const QString& Description, int32_t Number, const QString& RoutineName);
void ShowError(const vb::Error& Err, const QString& RoutineName);

// Per-procedure box: Number ¶ Description ¶ "Error in " & Where ("frmSplash.Form_Load");
// critical icon, title "System Developer Message".
void ShowProcedureError(int32_t Number, const QString& Description, const QString& Where);
void ShowProcedureError(const vb::Error& Err, const QString& Where);

// TAB shape: Number TAB Description "Error found in routine " & Routine (no line breaks);
// critical icon, title "System Developer Message".
void ShowRoutineError(int32_t Number, const QString& Description, const QString& Routine);
void ShowRoutineError(const vb::Error& Err, const QString& Routine);

// Bare-name save shape: Number ¶ Description & Routine; critical icon, title
// "System Developer Message".
void ShowSaveError(int32_t Number, const QString& Description, const QString& Routine);
void ShowSaveError(const vb::Error& Err, const QString& Routine);

// Any other developer box a procedure composes itself: critical icon, title
// "System Developer Message" (with TitlePrefix before it, e.g. gMsgTitle).
void ShowDeveloperMessage(const QString& Text, const QString& TitlePrefix = QString());

// The title of the developer boxes.
inline const QString DeveloperTitle = QStringLiteral("System Developer Message");

} // namespace Utilities

#pragma once
// Shared service procedures every window and document object calls: one-line files, value
// lookup, new rows, control state, record position, the logon name and user lookup, the
// diagnostic log and the error boxes (declared in app/ErrorBoxes.h, included here).
#include "app/ErrorBoxes.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

class QWidget;
class QRadioButton;
namespace forms { class Form; class DataControl; }
namespace dao { class Recordset; }

namespace Utilities {

// Writes Text and CR LF to FileName: Mode "Overwrite" replaces the file whole or not at all
// (forms::WriteLineWhole), any other mode appends (creating the file). Empty Text writes
// nothing and answers False; a failed write shows its box ("Error Number n Occurred") and
// answers False.
bool WriteFile(const QString& FileName, const QString& Text, const QString& Mode);

// Writes the pointer file of a document just stored in the database (What: "project",
// "scenario"), whole or not at all (forms::WriteLineWhole: the old file stays as it was when the
// write fails). A failure shows one shared error box under RoutineName saying that the document
// was saved in the database but its file could not be written, naming the file and the reason,
// and answers False; the caller then forgets the file name, so that the next Save asks again.
// Every pointer file (project .PEV, scenario .TOV) is written through this.
bool WritePointerFile(const QString& FileName, const QString& Line, const QString& What, const QString& RoutineName);

// The first line of a text file (CR and LF line ends both accepted); "" for an empty name.
// A missing or unreadable file shows the shared box for "GF_GetFileContent" and gives "".
QString GF_GetFileContent(const QString& FileName);

// Field of the first row of Table matching Criteria (an expression in the original SQL
// dialect); the text "not found" when nothing matches or the value is Null; Empty after an
// error (shared box for "Lookup").
vb::Variant Lookup(const QString& Table, const QString& Field, const QString& Criteria);

// Adds a row to Table and returns its AutoNumber IDField; sets ParentField when ParentID is
// not 0, IntakeTypeID when that is not 0 and DataSourceID when that is not 0. Traps nothing:
// errors reach the caller. The row is remembered as new (see DiscardNewRecord) until a Save
// keeps it.
int32_t AddNewRecord(const QString& Table, const QString& IDField, const QString& ParentField,
                     int32_t ParentID, int32_t IntakeTypeID, int32_t DataSourceID = 0);

// The data source of a record a user makes with New: user-entered data.
inline constexpr int32_t kUserDataSource = 2;

// A row of another table that names a new row (a weight of a new species): a new row so named
// is not removed.
struct NewRecordUse {
    QString Table;
    QString Column;
};

// Remembers the row Table/ID (key column IDField) as new, as it is now: a row added by other
// means than AddNewRecord (an item object, an INSERT with its first values).
void RememberNewRecord(const QString& Table, const QString& IDField, int32_t ID);
// A Save stored into the new row Table/ID: it is the user's now and never discarded.
void KeepNewRecord(const QString& Table, int32_t ID);
// True while Table/ID is a new row that no Save has kept.
bool IsNewRecord(const QString& Table, int32_t ID);
// The window that showed the new row Table/ID closes: the row is deleted when no Save kept it,
// it is still exactly as it was added (nothing typed into it was stored, by a closing write-back
// or by another program) and no row of `Uses` names it. Forgotten either way; a row that is not
// new is left alone. True when the row was deleted. Traps nothing: errors reach the caller.
bool DiscardNewRecord(const QString& Table, int32_t ID, const std::vector<NewRecordUse>& Uses = {});

// Clears ("clear") or locks/unlocks ("lock", Flag) every control of the window whose name
// begins with "txt" or "cbo" (case-sensitive); other controls are left alone.
void SetControlInfo(QWidget* Form, const QString& Action, bool Flag);
// The same on a window reached by name (loads it first, as touching a control does).
void SetControlInfo(forms::Form& Form, const QString& Action, bool Flag);

// Index of the first option in the array (in index order) whose value is True, else -1.
int16_t GetSelectedOption(const forms::ControlArray<QRadioButton>& Options);

// "Record: 0 of 0" for an empty or missing recordset, else "Record: n of  m".
QString RecordPositionText(const dao::Recordset* Recordset);

// Sets the data control's caption to RecordPositionText of its record set. Traps nothing.
void ShowRecordPosition(forms::DataControl& DataControl);

// Command buttons of the descriptor-style windows: mode 1 is browsing (cmdControl 0, 3, 4, 6
// and no fraMain), any other mode editing (the inverse).
void SetCommandButtons(QWidget* Form, int16_t Mode);

// The logon name of the user running the program; "" when the system cannot tell.
QString NetworkUserName();

// True when tblUser holds UserName (compared without regard to case); then sets gUserID and
// gUserName (the stored form). A failing lookup shows the shared box, sets *Failed and answers
// False, so that a database error is never taken for a new user.
bool IsValidUser(const QString& UserName, bool* Failed = nullptr);

// Diagnostic log: "diag.txt" in the application folder. The writers do nothing while
// gDiagLevel is below their level.
QString DiagFile();
// Level 1: "<date time>\t<Where> successful :) "
void LogSuccess(const QString& Where);
// Level 1: "<date time>\t<Where> Error :( <number><description>"
void LogError(const QString& Where, int32_t Number, const QString& Description);
// Level 2: the SetForm parameter line of the data-entry windows.
void LogSetFormParameters(const QString& Window, bool bTo);
// Any level: appends Text when gDiagLevel >= Level (the detail lines of level 3).
void LogLine(int Level, const QString& Text);

} // namespace Utilities

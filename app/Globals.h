#pragma once
// The program's shared state: one set of globals that every window and document object reads.
// They start empty (0, empty text, no object) and are filled by start-up and the main window.
#include <QString>
#include <cstdint>
#include <memory>

namespace dao { class Database; }
class clsScenario;
class clsProject;
class clsDietItem;

// Scratch SQL or record-source text; built just before a recordset is opened.
extern QString gSQL;
// The current user's name: the logon name at start, then the stored form of tblUser.User.
extern QString gUserName;
// tblUser.UserID of the current user.
extern int32_t gUserID;
// Text handed from one window to another around a modal dialog (folder picker, zoom editor).
extern QString gTransferText;
// Diagnostic log level: nothing in the program raises it, so the log stays silent at 0.
extern int16_t gDiagLevel;
// The diagnostic line about to be appended to the log.
extern QString gDiagText;
// The application database, opened once at start-up and kept for the whole run.
extern std::shared_ptr<dao::Database> gDB;
// Full path of the database file; data controls and one-save connections open this path.
extern QString gDBPath;
// Connection string handed to the lookup-list data controls (they extract the data source).
extern QString gConnect;
// Message-box title used by the error boxes; never assigned, so it stays empty.
extern QString gMsgTitle;
// The current project, scenario and diet-item document objects.
extern std::shared_ptr<clsProject> gProject;
extern std::shared_ptr<clsScenario> gScenario;
extern std::shared_ptr<clsDietItem> gDietItem;
// Taxon, common name and scientific name of the species being worked on.
extern QString gTaxon;
extern QString gCommonName;
extern QString gLatinName;
// Accumulator of the user's default comment text.
extern QString gComments;
// Author text stamped by a scenario-header save; never assigned, so it stays empty.
extern QString gCreatedBy;

// The program's version, shown in the main window's caption.
namespace App {
inline constexpr int Major = 1;
inline constexpr int Minor = 0;
inline constexpr int Revision = 0;
} // namespace App

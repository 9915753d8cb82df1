#pragma once
// Start-up: opens the database, creates the shared document objects, shows the main window
// and registers a new user.
#include <QString>
#include <cstdint>

namespace AppInit {

// The program's entry procedure. Answers False when start-up ended without a main window
// (the database could not be opened); the program then ends.
bool Main();

// Registers the user named by gUserName: tblUser row with the default paths, the four default
// comments and the user's folders. Sets gUserID. Failures show the shared box; what was stored
// before the failure stays.
void AddUser();

// Adds one tblComments row for UserID.
void AddUserComment(int32_t UserID, const QString& Comment);

} // namespace AppInit

#pragma once
// Start-up: opens the database, creates the shared document objects, shows the main window
// and registers a new user.
#include <QString>
#include <cstdint>

namespace AppInit {

// The connection string the data controls are handed for the database file at DbPath.
QString ConnectionString(const QString& DbPath);

// Makes the shared error box the box of every guarded handler (an error no procedure trapped),
// so that the errors the boxes say in plain words are said so there too. Done by Main.
void InstallErrorBoxes();

// The program's entry procedure. Answers False when start-up ended without a main window
// (the database could not be opened); the program then ends.
bool Main();

// The program's end, on every way out (File > Exit and End, the main window's close, the end of
// the event loop): the shared objects are released and the database file is closed, so that the
// file alone holds every saved change (no -wal or -shm file stays beside it). Saves nothing.
void Shutdown();

// Registers the user named by gUserName: tblUser row with the default paths and the four default
// comments, stored in one transaction (all five rows or none), then the user's folders. Sets
// gUserID. A failure shows the shared box and answers False (no row stays, gUserID is 0).
bool AddUser();

// Adds one tblComments row for UserID.
void AddUserComment(int32_t UserID, const QString& Comment);

} // namespace AppInit

#pragma once
// What the program asks of the operating system about itself: the logon name and the
// application folder. Tests set both.
//
// Usage:
//   QString user = forms::LogonName();                       // "" when it cannot be read
//   QString db = forms::JoinPath(forms::AppPath(), "TOV.mdb");
#include <QString>

namespace forms {

// The account name of the effective user; "" on failure.
QString LogonName();
// Makes LogonName return `name` (tests); a null QString goes back to the real account name.
void setLogonNameOverride(const QString& name);

// The application folder (no trailing separator): the folder the program keeps its database, help
// file and users' folders in. It is ApplicationFolder(the executable's folder), found once per run.
QString AppPath();
// The application folder for a program in `executableFolder`: the folder named by the
// environment variable TESSAMERE_HOME when it is set; else the executable's folder when that
// holds the database "TOV.mdb" (in any letter case: an installed copy); else the per-user
// default, "tessamere" in $XDG_DATA_HOME or in ~/.local/share. So a program started from its
// build folder opens the same database as the installed one.
QString ApplicationFolder(const QString& executableFolder);
// Makes AppPath return `folder` (tests); a null QString goes back to the executable's folder.
void setAppPathOverride(const QString& folder);

} // namespace forms

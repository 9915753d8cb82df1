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

// The application folder (the executable's folder, no trailing separator).
QString AppPath();
// Makes AppPath return `folder` (tests); a null QString goes back to the executable's folder.
void setAppPathOverride(const QString& folder);

} // namespace forms

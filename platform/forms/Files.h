#pragma once
// Files and folders. Paths are joined with "/" by one helper. A file name spelled in another
// letter case names the same file: an existing file is found by its exact name first, else by
// the one entry of its folder that matches without regard to case; a path is never upper-cased.
// Text files are UTF-8 with CR LF line ends.
//
// Usage:
//   QString diag = forms::ResolvePath(forms::JoinPath(forms::AppPath(), "diag.txt"));
//   forms::MkDir(folder);                   // already there -> error 75 (callers skip 75)
//   forms::WriteTextLine(path, line, true); // appends line + CR LF
#include <QString>
#include <QStringList>

namespace forms {

// Joins path parts with "/", without doubling separators between them.
QString JoinPath(const QString& a, const QString& b);
QString JoinPath(const QStringList& parts);

// The existing path that `path` names: the exact path when it exists, else each component
// matched without regard to case when exactly one entry matches. When nothing exists, the path
// itself (its existing leading folders resolved), so that a new file reuses the real folders.
QString ResolvePath(const QString& path);
bool FileExists(const QString& path);       // a regular file, after resolution
bool FolderExists(const QString& path);     // a folder, after resolution

// Creates one folder. Already existing (under any letter case) -> error 75, the one case the
// callers skip; missing parent -> 76; any other failure (permission, read-only) -> 70, so that
// it is reported rather than skipped.
void MkDir(const QString& path);
// Deletes a file: missing -> 53; not deletable -> 70.
void Kill(const QString& path);

// Writes `line` + CR LF: appends (creating the file) or overwrites. Errors: missing folder 76,
// not writable 70. Writes to the existing case-variant of the name when there is one.
void WriteTextLine(const QString& path, const QString& line, bool append);
// The first line of a text file (ends CR LF, LF or CR; the whole content without a line end).
// Missing file -> 53; unreadable -> 70; an empty file -> 62 "Input past end of file".
QString ReadFirstLine(const QString& path);
// The whole content of a text file (UTF-8; Latin-1 when it is not valid UTF-8).
QString ReadTextFile(const QString& path);

} // namespace forms

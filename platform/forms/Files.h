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

#include <functional>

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
// Writes a one-line file whole or not at all: `line` + CR LF goes to a temporary file in the
// same folder, which is flushed to disk and then renamed over `path`. Every pointer file (project
// and scenario) is written through this, never through WriteTextLine: a failure or a kill at any
// moment leaves the old file as it was (or no file), never a short or empty one.
// Errors, raised before anything is replaced: missing folder 76 "Path not found"; a file name
// longer than the file system takes (more than 255 bytes with its extension) 64 "Bad file name";
// no room on the disk 61 "Disk full"; not writable 70 "Permission denied"; any other failure 75.
void WriteLineWhole(const QString& path, const QString& line);
// Test hook: when set, WriteLineWhole calls it after the content is in the temporary file and
// before the rename; a non-zero result fails the write with that error number (the old file is
// kept). Pass an empty function to remove it.
void SetWriteLineWholeFault(std::function<int(const QString& path)> fault);
// The longest file name (bytes of its UTF-8 form, extension included) WriteLineWhole accepts.
inline constexpr int kMaxFileNameBytes = 255;
bool FileNameTooLong(const QString& fileName);

// The first line of a text file (ends CR LF, LF or CR; the whole content without a line end).
// Missing file -> 53; unreadable -> 70; an empty file -> 62 "Input past end of file".
QString ReadFirstLine(const QString& path);
// The whole content of a text file (UTF-8; Latin-1 when it is not valid UTF-8).
QString ReadTextFile(const QString& path);

} // namespace forms

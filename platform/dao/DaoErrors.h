#pragma once
// The database error numbers and their standard texts, and the mapping of SQLite failures onto
// them. Every failure of the layer leaves through these helpers so that boxes show stable texts.
#include <QString>

struct sqlite3;

namespace dao {

enum DaoErrorNumber {
    errInvalidArgument = 3001,
    errUpdateWithoutEdit = 3020,
    errNoCurrentRecord = 3021,
    errDuplicateKey = 3022,
    errFileNotFound = 3024,
    errDiskFull = 3026,
    errReadOnly = 3027,
    errNoTransaction = 3034,
    errInvalidPath = 3044,
    errDatabaseDamaged = 3049,
    errTooFewParameters = 3061,
    errUnknownFindField = 3070,
    errQuerySyntax = 3075,
    errCriteriaSyntax = 3077,
    errNoSuchTable = 3078,
    errTrailingCharacters = 3142,
    errNotABookmark = 3159,
    errFieldReadOnly = 3164,
    errRecordDeleted = 3167,
    errLocked = 3218,
    errInvalidOperation = 3219,
    errItemNotFound = 3265,
    errObjectClosed = 3420,
    errConversion = 3421,
};

// The standard text of a database error number, with `arg` filled in where the text names
// a path, a table, an expression or a field; "" for a number the layer never raises.
QString DaoErrorText(int number, const QString& arg = QString());

// The error a write gets once the database file was moved, deleted or replaced under the
// running program (number errFileNotFound): saves through the open connection would go into a
// file nobody can open again.
QString DatabaseLostText(const QString& path);
bool IsDatabaseLost(int number, const QString& description);

// The error every statement gets once a damaged page of the file was met (number
// errDatabaseDamaged): it names the file and how to restore a backup, and from then on the file
// takes no write. RestoreBackupText is its second paragraph, also said when start-up finds the
// file damaged.
QString DatabaseDamagedText(const QString& path);
QString RestoreBackupText();
bool IsDatabaseDamaged(int number, const QString& description);

// The error a save gets when the row it writes was deleted by another program (or another
// window) since it was read (number errRecordDeleted): nothing of the edit can be stored.
QString RowDeletedText();
bool IsRowDeleted(int number, const QString& description);
[[noreturn]] void RaiseRowDeleted();

// Raises error `number` with its standard text.
[[noreturn]] void RaiseDao(int number, const QString& arg = QString());

// Raises the error that matches SQLite's last failure on `db` (result code `rc`).
// `statement` is the text shown where the standard message names an expression.
[[noreturn]] void RaiseSqlite(sqlite3* db, int rc, const QString& statement);

} // namespace dao

/*
 * Builds the texts of the database error numbers and raises them as vb::Error, and turns SQLite
 * result codes into those numbers. The lost-file, damaged-file and deleted-row errors are built
 * from shared fixed pieces. The matching Is... predicates can then recognise them from a number
 * and a description alone, by testing for the same pieces. RaiseSqlite checks the extended code
 * first, then the primary code, then SQLite's message text. When nothing matches, it throws 3000
 * plus the primary code with SQLite's own message.
 */
#include "platform/dao/DaoErrors.h"

#include "platform/runtime/Error.h"

#include <sqlite3.h>

namespace dao {

namespace {
// Shared opening of the lost-file and damaged-file texts; both predicates test for it with
// startsWith, so editing it changes what they recognise as well as what they show.
const QString kLostHead = QStringLiteral("The database file ");
const QString kLostTail =
    QStringLiteral(" was moved, deleted or replaced while the program was running; nothing more can be saved.");
// Ends with a blank line so that RestoreBackupText, appended after it, reads as a second
// paragraph.
const QString kDamagedTail = QStringLiteral(" is damaged; nothing more can be saved into it.\r\n\r\n");
} // namespace

QString RestoreBackupText()
{
    // IsDatabaseDamaged tests endsWith this text, so it must stay the last part of
    // DatabaseDamagedText.
    return QStringLiteral("To restore a backup: quit the program, then copy the saved folder (or its TOV.mdb) back "
                          "into place and start the program again.");
}

QString DatabaseDamagedText(const QString& path)
{
    // For path "x.db" the result is "The database file x.db is damaged; nothing more can be saved
    // into it.", then a blank line, then the restore advice.
    return kLostHead + path + kDamagedTail + RestoreBackupText();
}

bool IsDatabaseDamaged(int number, const QString& description)
{
    // Both number and text must match: the errDatabaseDamaged text from DaoErrorText ("Cannot open
    // database ...") does not start with kLostHead and is therefore not reported as damaged here.
    return number == errDatabaseDamaged && description.startsWith(kLostHead) && description.contains(kDamagedTail)
           && description.endsWith(RestoreBackupText());
}

QString DatabaseLostText(const QString& path)
{
    return kLostHead + path + kLostTail;
}

bool IsDatabaseLost(int number, const QString& description)
{
    // Likewise, the errFileNotFound text "Could not find file ..." from DaoErrorText is not
    // counted as a lost database.
    return number == errFileNotFound && description.startsWith(kLostHead) && description.endsWith(kLostTail);
}

QString RowDeletedText()
{
    return QStringLiteral("This record was deleted by another user; your changes cannot be saved.");
}

bool IsRowDeleted(int number, const QString& description)
{
    // Exact equality with RowDeletedText; the generic "Record is deleted." of DaoErrorText carries
    // the same number but fails this test.
    return number == errRecordDeleted && description == RowDeletedText();
}

void RaiseRowDeleted()
{
    throw vb::Error(errRecordDeleted, RowDeletedText());
}

QString DaoErrorText(int number, const QString& arg)
{
    // A number with no case gives an empty text; `arg` is used only by texts that contain %1 and
    // is ignored by the rest.
    switch (number) {
    case errInvalidArgument: return QStringLiteral("Invalid argument.");
    case errUpdateWithoutEdit: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case errNoCurrentRecord: return QStringLiteral("No current record.");
    case errDuplicateKey:
        return QStringLiteral(
            "The changes you requested to the table were not successful because they would create "
            "duplicate values in the index, primary key, or relationship. Change the data in the field "
            "or fields that contain duplicate data, remove the index, or redefine the index to permit "
            "duplicate entries and try again.");
    case errFileNotFound: return QStringLiteral("Could not find file '%1'.").arg(arg);
    case errDiskFull: return QStringLiteral("Not enough space on disk.");
    case errReadOnly: return QStringLiteral("Cannot update. Database or object is read-only.");
    case errNoTransaction:
        return QStringLiteral(
            "You tried to commit or rollback a transaction without first beginning a transaction.");
    case errInvalidPath:
        return QStringLiteral("'%1' is not a valid path. Make sure that the path name is spelled correctly "
                              "and that you are connected to the server on which the file resides.")
            .arg(arg);
    case errDatabaseDamaged:
        return QStringLiteral("Cannot open database '%1'. It may not be a database that your application "
                              "recognizes, or the file may be corrupt.")
            .arg(arg);
    case errTooFewParameters: return QStringLiteral("Too few parameters. Expected %1.").arg(arg);
    case errUnknownFindField:
        return QStringLiteral("The Microsoft Jet database engine does not recognize '%1' as a valid "
                              "field name or expression.")
            .arg(arg);
    case errQuerySyntax:
        return QStringLiteral("Syntax error (missing operator) in query expression '%1'.").arg(arg);
    case errCriteriaSyntax: return QStringLiteral("Syntax error (missing operator) in expression.");
    case errNoSuchTable:
        return QStringLiteral("The Microsoft Jet database engine cannot find the input table or query "
                              "'%1'. Make sure it exists and that its name is spelled correctly.")
            .arg(arg);
    case errTrailingCharacters: return QStringLiteral("Characters found after end of SQL statement.");
    case errNotABookmark: return QStringLiteral("Not a valid bookmark.");
    case errFieldReadOnly: return QStringLiteral("Field cannot be updated.");
    case errRecordDeleted: return QStringLiteral("Record is deleted.");
    case errLocked: return QStringLiteral("Could not update; currently locked.");
    case errInvalidOperation: return QStringLiteral("Invalid operation.");
    case errItemNotFound: return QStringLiteral("Item not found in this collection.");
    case errObjectClosed: return QStringLiteral("Object invalid or no longer set.");
    case errConversion: return QStringLiteral("Data type conversion error.");
    default: return QString();
    }
}

void RaiseDao(int number, const QString& arg)
{
    throw vb::Error(number, DaoErrorText(number, arg));
}

namespace {

// The name SQLite quotes after a fixed prefix ("no such table: main.tblX" -> "tblX").
QString NameAfter(const QString& message, const QString& prefix)
{
    QString name = message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
    // Drops the 5-character schema prefix that SQLite puts before a table of the main database.
    if (name.startsWith(QLatin1String("main.")))
        name = name.mid(5);
    return name;
}

} // namespace

void RaiseSqlite(sqlite3* db, int rc, const QString& statement)
{
    // Without a handle only `rc` is known: it stands in for the extended code, and the message is
    // SQLite's generic text for that code.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The low byte of an extended code is its primary code, e.g. SQLITE_CONSTRAINT_UNIQUE (2067)
    // masks to SQLITE_CONSTRAINT (19).
    const int primary = rc & 0xff;
    // Each RaiseDao throws, so the tests run in order and the first match wins; unique and
    // primary-key violations are taken out before any other constraint failure.
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
        RaiseDao(errDuplicateKey);
    // The schema's CHECKs are type checks: a value the column cannot hold.
    if (extended == SQLITE_CONSTRAINT_DATATYPE || extended == SQLITE_CONSTRAINT_CHECK || primary == SQLITE_MISMATCH)
        RaiseDao(errConversion);
    // Both a busy file and a locked table are reported as the one "currently locked" error (3218).
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        RaiseDao(errLocked);
    // A write the disk has no room for: no value of the row is at fault.
    if (primary == SQLITE_FULL)
        RaiseDao(errDiskFull);
    // A page that cannot be read as the file's: named as a damaged file, whichever statement met it.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw vb::Error(errDatabaseDamaged,
                        DatabaseDamagedText(db ? QString::fromUtf8(sqlite3_db_filename(db, "main")) : QString()));
    // A plain SQLITE_ERROR carries no detail in its code, so the message text picks the error; a
    // message matching none of the phrases falls through to the generic throw.
    if (primary == SQLITE_ERROR) {
        if (message.contains(QLatin1String("no such table: ")))
            RaiseDao(errNoSuchTable, NameAfter(message, QStringLiteral("no such table: ")));
        // Jet reads an unknown name as a parameter it was not given.
        if (message.contains(QLatin1String("no such column: ")))
            RaiseDao(errTooFewParameters, QStringLiteral("1"));
        if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("unrecognized token"))
            || message.contains(QLatin1String("incomplete input")))
            RaiseDao(errQuerySyntax, statement);
    }
    // Fallback: the number is 3000 plus the primary code, e.g. SQLITE_READONLY (8) gives 3008. A
    // NOT NULL failure (primary 19) gives 3019, always with SQLite's message.
    throw vb::Error(3000 + primary, message);
}

} // namespace dao

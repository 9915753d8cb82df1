#pragma once
// The database layer: one SQLite file reached the way the original reached its database
// (Database, Recordset, Field), with statements in the original SQL dialect translated once
// and cached. Every failure raises vb::Error with the original error numbers (3021, 3022 ...).
#include "platform/dao/Recordset.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {

enum class RecordsetType { Table, Dynaset, Snapshot };
enum ExecuteOptions { dbNone = 0, dbFailOnError = 128 };

class Connection; // the shared SQLite connection and its statement cache

// A function of the program that statements call by name (see Database::DefineFunction).
using SqlFunction = std::function<vb::Variant(const std::vector<vb::Variant>& args)>;

class Database {
public:
    // Opens an existing file read-write; never creates one (a missing file raises 3024,
    // a missing folder 3044). A file that cannot be written (its mode, or a folder that takes no
    // new file) raises 3027 naming the file, before anything is read or created beside it.
    static std::shared_ptr<Database> Open(const QString& path);
    // Closes every database file the program has open, even while recordsets still hold one
    // (they then fail with 3420): the write-ahead log is folded into the file and removed, so
    // that the file alone holds every saved change. Called once at the program's end.
    static void CloseAll();
    ~Database();

    QString Name() const;                    // the file path
    // A table name or a statement; a table name is read as every row ordered by its key.
    std::unique_ptr<Recordset> OpenRecordset(const QString& source,
                                             RecordsetType type = RecordsetType::Dynaset);
    // Same, with values bound to the "?" placeholders of the statement.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const std::vector<vb::Variant>& params,
                                             RecordsetType type = RecordsetType::Dynaset);
    // Runs an INSERT, UPDATE or DELETE; returns the number of rows it touched.
    int Execute(const QString& sql, int options = dbNone);
    int Execute(const QString& sql, const std::vector<vb::Variant>& params, int options = dbNone);
    int RecordsAffected() const;

    // A function of the program that statements may call by name, as queries call the
    // program's own functions: `body` gets the arguments as Variants and returns the value; a
    // runtime error it raises fails the statement (rolled back whole) and reaches the caller
    // with its own number. Defined once per file: a name already defined keeps its first body.
    void DefineFunction(const QString& name, int args, SqlFunction body);

    void BeginTrans();
    void CommitTrans();                      // without BeginTrans -> 3034
    void Rollback();                         // without BeginTrans -> 3034
    int TransactionDepth() const;

    // First value of `field` in `table` where `criteria` (an expression in the original dialect)
    // holds; an Empty Variant when no row matches.
    vb::Variant LookupValue(const QString& table, const QString& field, const QString& criteria);
    // Same, with values bound to the "?" placeholders of `criteria` (for texts from outside).
    vb::Variant LookupValue(const QString& table, const QString& field, const QString& criteria,
                            const std::vector<vb::Variant>& params);

    // Changes whenever a row of the file may have changed: a write through this program's
    // connection, or a commit by another connection to the file. Raises 3420 after Close.
    struct ChangeStamp {
        long long own = 0, others = 0;
        bool operator==(const ChangeStamp&) const = default;
    };
    ChangeStamp Changes() const;

    // False when the file's header or schema is damaged, or the file is shorter than its header
    // says (cut off). It reads the header and the schema only, a few pages whatever the file's
    // size: a damaged page of a table or an index is met by the statement that reads it, which
    // fails with the damaged-file error (and the file takes no write from then on).
    bool Intact();

    sqlite3* handle() const;                 // for benchmarks and the schema tool
    void Close();

private:
    friend class WriteLock;                  // begins its transaction on the connection
    explicit Database(std::shared_ptr<Connection> c);
    Connection& conn() const;                // raises 3420 after Close
    std::shared_ptr<Connection> conn_;
    QString name_;
    int recordsAffected_ = 0;
};

// Doubles single quotes and wraps the text in them: Quote("O'Hara") == "'O''Hara'".
QString Quote(const QString& text);
// Escapes a text for a LIKE pattern so that its wildcards match themselves.
QString LikeLiteral(const QString& text);
// A number as SQL text: "." as decimal separator whatever the locale.
QString SqlNumber(double v);
QString SqlNumber(const vb::Variant& v);

// Translates a statement of the original dialect into SQLite SQL (cached by the layer). Outside
// string literals: a!b -> a.b; a & b -> vbcat(a, b) (Null counts as "", numbers as CStr writes
// them, all-Null gives Null); True/False -> 1/0, "x = True" -> "x <> 0" (stored Booleans are 1,
// the original's True is -1); #m/d/yyyy# -> 'yyyy-mm-dd'; "text" -> 'text'; DELETE * / DELETE t.*
// FROM -> DELETE FROM; DISTINCTROW dropped; TOP n -> LIMIT n; every "/" divides in floating point
// ("a / b" -> "a * 1.0 / b": 75*1/100 is 0.75, also between INTEGER columns). LIKE takes the
// original's wildcards (* ? # [list] [!list]) through the connection's like() function; a LIKE
// with an ESCAPE clause keeps SQLite's % and _. IIf, Nz, Format, Trim, UCase and Val are
// functions of the connection; Format(v, p) replaces SQLite's own two-argument format().
QString TranslateJetSql(const QString& jetSql);

// The SQLite version this program needs (RIGHT JOIN): 3.39.0.
bool SqliteVersionSupported();

} // namespace dao

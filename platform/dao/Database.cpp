#include "platform/dao/Database.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoErrors.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RecordsetData.h"
#include "platform/dao/StatementTables.h"

#include <cmath>
#include <sqlite3.h>

namespace dao {

namespace {

// A bare table or query name ("tblAE", "[tblAE]") rather than a statement. Asked at every
// opening: two tokens tell, where a whole statement would take a token per word.
bool IsBareName(const QString& source)
{
    const auto toks = jet::Tokenize(source.trimmed(), 2);
    return toks.size() == 1 && (toks[0].kind == jet::Tok::Bracket || (toks[0].kind == jet::Tok::Word
                                                                        && !jet::IsKeyword(toks[0], "SELECT")));
}

// A table is read in key order, as the original reads a table; a view in its own order.
QString TableSql(Connection& conn, const QString& source)
{
    const QString name = jet::NameValue(jet::Tokenize(source.trimmed(), 1).front());
    const auto info = conn.table(name);
    if (!info)
        RaiseDao(errNoSuchTable, name);
    QString sql = QStringLiteral("SELECT * FROM ") + QuoteName(info->name);
    if (!info->isView)
        sql += QStringLiteral(" ORDER BY ") + (info->keyColumn.isEmpty() ? QStringLiteral("rowid") : QuoteName(info->keyColumn));
    return sql;
}

} // namespace

std::shared_ptr<Database> Database::Open(const QString& path)
{
    std::shared_ptr<Database> db(new Database(Connection::Open(path)));
    db->name_ = path;
    return db;
}

Database::Database(std::shared_ptr<Connection> c) : conn_(std::move(c)) {}

Database::~Database() = default;

Connection& Database::conn() const
{
    if (!conn_)
        RaiseDao(errObjectClosed);
    return *conn_;
}

QString Database::Name() const
{
    return name_;
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& source, RecordsetType type)
{
    return OpenRecordset(source, {}, type);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const std::vector<vb::Variant>& params,
                                                   RecordsetType type)
{
    Connection& c = conn();
    // The statement's schema facts and shape are learnt on the connection the list reads on: a
    // new reader reads the schema for its list anyway, the program's connection need not too.
    const bool bare = IsBareName(sql);
    const QString translated = bare ? QString() : TranslateJetSql(sql);
    std::shared_ptr<Connection> reader = c.readerForList(translated);
    auto d = std::make_shared<RecordsetData>();
    d->conn = conn_;
    try {
        const QString sqliteSql = bare ? TableSql(*reader, sql) : TypeConcatOperands(*reader, translated);
        d->shape = ShapeOf(*reader, sqliteSql, sql);
    } catch (...) {
        c.releaseReader(std::move(reader));
        throw;
    }
    d->source = sql;
    d->type = type;
    d->params = params;
    LoadRows(*d, std::move(reader));
    d->cur = d->rowCount() > 0 ? 0 : -1;
    return std::make_unique<Recordset>(d);
}

void Database::DefineFunction(const QString& name, int args, SqlFunction body)
{
    conn().defineFunction(name, args, std::move(body));
}

int Database::Execute(const QString& sql, int options)
{
    return Execute(sql, {}, options);
}

int Database::Execute(const QString& sql, const std::vector<vb::Variant>& params, int options)
{
    // Each statement is atomic in SQLite, so a failure leaves nothing half done; it is raised
    // whether or not dbFailOnError is given (the silent variant would report failure as success).
    Q_UNUSED(options);
    recordsAffected_ = 0;
    Connection& c = conn();
    recordsAffected_ = c.run(TypeConcatOperands(c, TranslateJetSql(sql)), params, sql);
    return recordsAffected_;
}

int Database::RecordsAffected() const
{
    return recordsAffected_;
}

void Database::BeginTrans()
{
    conn().beginTrans();
}

void Database::CommitTrans()
{
    conn().commitTrans();
}

void Database::Rollback()
{
    conn().rollback();
}

int Database::TransactionDepth() const
{
    return conn().transactionDepth();
}

vb::Variant Database::LookupValue(const QString& table, const QString& field, const QString& criteria)
{
    return LookupValue(table, field, criteria, {});
}

namespace {

// SELECT [field] FROM [table] WHERE criteria ORDER BY key LIMIT 1: the first row in the order
// the original reads a table.
LookupPlan MakeLookupPlan(Connection& c, const QString& table, const QString& field, const QString& criteria)
{
    const auto info = c.table(table);
    if (!info)
        RaiseDao(errNoSuchTable, table);
    const QString column = jet::NameValue(jet::Token{field.startsWith(u'[') ? jet::Tok::Bracket : jet::Tok::Word, field});
    if (!info->declaredTypes.contains(column.toLower()))
        RaiseDao(errItemNotFound);
    QString jetSql = QStringLiteral("SELECT [%1] FROM [%2]").arg(column, info->name);
    if (!criteria.trimmed().isEmpty())
        jetSql += QStringLiteral(" WHERE ") + criteria;
    if (!info->isView)
        jetSql += QStringLiteral(" ORDER BY ") + (info->keyColumn.isEmpty() ? QStringLiteral("rowid") : u'[' + info->keyColumn + u']');
    jetSql += QStringLiteral(" LIMIT 1");
    return LookupPlan{TypeConcatOperands(c, TranslateJetSql(jetSql)), KindOfDeclaredType(info->declaredTypes.value(column.toLower()))};
}

// The criteria are an expression, not a statement: their errors are reported as the original
// reports them for an expression.
[[noreturn]] void RaiseLookupError(Connection& c, const vb::Error& e, bool hasParams)
{
    if (e.Number() == errQuerySyntax)
        RaiseDao(errCriteriaSyntax);
    if (e.Number() == errTooFewParameters && !hasParams) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(c.db()));
        const int at = message.indexOf(QLatin1String("no such column: "));
        if (at >= 0)
            RaiseDao(errUnknownFindField, message.mid(at + 16));
    }
    throw e;
}

} // namespace

vb::Variant Database::LookupValue(const QString& table, const QString& field, const QString& criteria,
                                  const std::vector<vb::Variant>& params)
{
    Connection& c = conn();
    const LookupKey key{table, field, criteria};
    auto it = c.lookups().constFind(key);
    if (it == c.lookups().constEnd()) {
        LookupPlan plan = MakeLookupPlan(c, table, field, criteria);
        if (c.lookups().size() >= 1024)
            c.lookups().clear();
        it = c.lookups().insert(key, plan);
    }
    const LookupPlan plan = *it;
    try {
        Statement st = c.prepare(plan.sql, criteria);
        st.bind(params);
        if (!st.step(criteria))
            return vb::Variant();
        return ReadColumn(st.get(), 0, plan.kind);
    } catch (const vb::Error& e) {
        RaiseLookupError(c, e, !params.empty());
    }
}

bool Database::Intact()
{
    Connection& c = conn();
    // Preparing it reads the schema; reading the first page SQLite checks the header, the page
    // count it gives against the file's size among it.
    const QString check = QStringLiteral("SELECT count(*) FROM sqlite_schema");
    try {
        Statement st = c.prepare(check, check);
        return st.step(check);
    } catch (const vb::Error& e) {
        if (e.Number() == errDatabaseDamaged)
            return false;
        throw;
    }
}

Database::ChangeStamp Database::Changes() const
{
    Connection& c = conn();
    ChangeStamp stamp;
    stamp.own = sqlite3_total_changes64(c.db());
    stamp.others = c.dataVersion();
    return stamp;
}

sqlite3* Database::handle() const
{
    return conn_ ? conn_->db() : nullptr;
}

void Database::Close()
{
    conn_.reset();
}

void Database::CloseAll()
{
    Connection::CloseAll();
}

QString Quote(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString LikeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

QString SqlNumber(double v)
{
    if (!std::isfinite(v))
        vb::Raise(6);
    return vb::DoubleText(v);
}

QString SqlNumber(const vb::Variant& v)
{
    switch (v.type()) {
    case vb::VarType::Null: return QStringLiteral("NULL");
    case vb::VarType::Empty: return QStringLiteral("0");
    case vb::VarType::Integer:
    case vb::VarType::Long: return QString::number(v.rawInt());
    case vb::VarType::Boolean: return v.rawInt() ? QStringLiteral("1") : QStringLiteral("0");
    case vb::VarType::Single: return vb::SingleText(float(v.rawDouble()));
    case vb::VarType::Double: return SqlNumber(v.rawDouble());
    case vb::VarType::String: return SqlNumber(vb::CDbl(v));
    case vb::VarType::Date: break;
    }
    vb::Raise(13);
}

bool SqliteVersionSupported()
{
    return sqlite3_libversion_number() >= 3039000;
}

} // namespace dao

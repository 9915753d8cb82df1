#pragma once
// What the benchmark programs share: raw SQL on the bench's own database file, the schema text,
// the bench's database opened as the program's own, raw statements on that connection to compare
// with, and a headless run that treats any message box as a failed figure.
#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/StandardIcons.h"
#include "ResidentMemory.h"

#include <QApplication>
#include <QEvent>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace benchsupport {

// Runs SQL text on a raw connection; a failure ends the set-up with the engine's message.
inline void Exec(sqlite3* db, const std::string& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string message = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error(message);
    }
}

inline std::string ReadFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + path);
    return file.readAll().toStdString();
}

// Adds `count` projects of varied names, authors, sites and dates to tblProject, as a user of
// long standing has them: the benches of the start-up and of the first lists shown read the same
// table.
inline void InsertProjects(sqlite3* db, int count)
{
    Exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count)
                 + ") INSERT INTO tblProject (Name, Purpose, Author, Location, StateProvinceID, Comments, LastSaved,"
                   " Path, FileName)"
                   " SELECT 'Survey ' || ((i * 7919) % 100003) || ' of the river reach', "
                   " 'Exposure of piscivorous birds to sediment contaminants', 'Analyst ' || (i % 40),"
                   " 'Site ' || (i % 500), i % 50, 'Screening-level assessment with default intake rates',"
                   " date('2020-01-01', '+' || (i % 1500) || ' days'), '/home/analyst/TOV/Project',"
                   " 'Survey' || i || '.PEV' FROM n;");
}

// The program state a bench sets besides the open database (gDB, gDBPath, always set): each
// bench names what its windows read, and nothing more.
struct ProgramState {
    bool connect = true;   // gConnect, the connection string of the file
    bool user = true;      // gUserName "bench", gUserID 1
    bool scenario = true;  // an empty gScenario
    bool project = true;   // an empty gProject
    bool dietItem = true;  // an empty gDietItem
    bool editor = false;   // the scenario editor installed
};

inline std::unique_ptr<QTemporaryDir>& DatabaseFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

// Creates the bench's database file in a fresh temporary folder with the program's schema (in
// WAL mode), fills it with `fill` on a raw connection, then opens it as the program's database
// and sets the program state asked for.
inline void OpenDatabase(const std::function<void(sqlite3*)>& fill, const ProgramState& state = {})
{
    DatabaseFolder() = std::make_unique<QTemporaryDir>();
    const QString path = DatabaseFolder()->path() + QStringLiteral("/TOV.mdb");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create the database");
    }
    try {
        Exec(db, "PRAGMA journal_mode=WAL;");
        Exec(db, "BEGIN;" + ReadFile(TOV_SCHEMA_SQL) + "COMMIT;");
        fill(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    gDB = dao::Database::Open(path);
    gDBPath = path;
    if (state.connect)
        gConnect = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path;
    if (state.user) {
        gUserName = QStringLiteral("bench");
        gUserID = 1;
    }
    if (state.scenario)
        gScenario = std::make_shared<clsScenario>();
    if (state.project)
        gProject = std::make_shared<clsProject>();
    if (state.dietItem)
        gDietItem = std::make_shared<clsDietItem>();
    if (state.editor)
        frmTOV::Install();
}

// What a timed step left posted (deferred deletions, layout and paint requests, queued calls)
// delivered before the next, as the program's event loop does between two actions of the user.
// A bench that never lets them through piles them up, and its figure climbs from one repetition
// to the next with the cost of the pile. Not timed.
inline void DeliverPostedEvents(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// The process's resident memory now, in MiB.
inline double ResidentMiB()
{
    return double(tovbench::ResidentKiB()) / 1024.0;
}

// Every window discarded, the program state dropped, the database closed and its folder removed.
inline void CloseDatabase()
{
    forms::DiscardAllForms();
    gScenario.reset();
    gProject.reset();
    gDietItem.reset();
    if (gDB)
        gDB->Close();
    gDB.reset();
    DatabaseFolder().reset();
}

// A raw statement on the program's connection: prepared once, reset before each run, every
// result row stepped through and every column read, as a list showing the rows would.
class RawStatement {
public:
    explicit RawStatement(const QByteArray& utf8)
    {
        if (sqlite3_prepare_v2(gDB->handle(), utf8.constData(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
    }
    explicit RawStatement(const QString& sql) : RawStatement(sql.toUtf8()) {}
    explicit RawStatement(const std::string& sql) : RawStatement(QByteArray::fromStdString(sql)) {}
    explicit RawStatement(const char* sql) : RawStatement(QByteArray(sql)) {}
    ~RawStatement() { sqlite3_finalize(stmt_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    // A statement left part-way (a first page read) is reset first: SQLite takes no new value
    // while a statement runs.
    void Bind(int index, int value)
    {
        sqlite3_reset(stmt_);
        if (sqlite3_bind_int(stmt_, index, value) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
    }

    // Every column of each row read as text; `row` then sees the row. At most `limit` rows when
    // it is not negative (a list showing its first page). Returns the characters read.
    template <class Row>
    size_t Run(Row&& row, int limit = -1)
    {
        sqlite3_reset(stmt_);
        size_t chars = 0;
        int rc = SQLITE_ROW;
        int rows = 0;
        while ((limit < 0 || rows < limit) && (rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(stmt_); ++c)
                if (const unsigned char* text = sqlite3_column_text(stmt_, c))
                    chars += QString::fromUtf8(reinterpret_cast<const char*>(text)).size();
            row(stmt_);
        }
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
        return chars;
    }
    size_t Run(int limit = -1)
    {
        return Run([](sqlite3_stmt*) {}, limit);
    }

    // Every column of each row read as a number, as a figure computed from the rows would.
    double RunNumbers()
    {
        sqlite3_reset(stmt_);
        double sum = 0;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt_); ++c)
                sum += sqlite3_column_double(stmt_, c);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(gDB->handle()));
        return sum;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Starts Qt headless, builds the bench's data with setUp, runs the benchmarks named on the
// command line and then tearDown. A step that shows a box has failed: the program says so and
// ends instead of waiting for a click.
inline int RunHeadless(const char* program, int argc, char** argv, const std::function<void()>& setUp,
                       const std::function<void()>& tearDown)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::UseProgramStyle();   // the windows draw as in the program
    try {
        setUp();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return EXIT_FAILURE;
    }
    static const char* name = program;
    forms::setMsgBoxPresenter([](const forms::MsgBoxRequest& box) {
        std::fprintf(stderr, "%s: unexpected box: %s\n", name, qPrintable(box.prompt));
        std::exit(EXIT_FAILURE);
        return int(forms::vbOK);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return EXIT_SUCCESS;
}

} // namespace benchsupport

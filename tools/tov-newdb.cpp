// tov-newdb PATH: writes a new database at PATH from schema.sql and sample.sql.
//
// This is the one place where a database file is created; the program itself only opens
// existing files. An existing file (or a journal left beside one) is never overwritten, and a
// file that could not be completed is removed again, so PATH either holds a whole database or
// nothing.
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kTool = "tov-newdb";

// The files SQLite keeps beside a database. A leftover journal would be replayed into the new
// file, so it counts as an existing database too.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path companion(const fs::path& db, const char* suffix)
{
    return fs::path(db.native() + suffix);
}

bool pathTaken(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The build copies the scripts next to the executable; a tool run from elsewhere falls back to
// the source tree it was built from.
fs::path findScript(const std::string& name)
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / name;
        if (fs::is_regular_file(beside, ec))
            return beside;
    }
    return fs::path(TOV_SOURCE_DB_DIR) / name;
}

bool readFile(const fs::path& p, std::string& text)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

// Skips blanks and "--" comments, so that an error points at the statement's first line.
const char* skipBlanksAndComments(const char* s)
{
    for (;;) {
        while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n')
            ++s;
        if (s[0] != '-' || s[1] != '-')
            return s;
        while (*s && *s != '\n')
            ++s;
    }
}

int lineOf(const std::string& text, const char* at)
{
    int line = 1;
    for (const char* c = text.c_str(); c < at; ++c)
        line += (*c == '\n');
    return line;
}

// Runs a script one statement at a time; an error names the file and the statement's line.
bool runScript(sqlite3* db, const std::string& sql, const std::string& name, std::string& error)
{
    const char* tail = sql.c_str();
    while (*skipBlanksAndComments(tail)) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db, tail, -1, &stmt, &next);
        while (rc == SQLITE_OK && stmt && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            error = name + ":" + std::to_string(lineOf(sql, skipBlanksAndComments(tail))) + ": " + sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
        tail = next;
    }
    return true;
}

bool execSql(sqlite3* db, const char* sql, std::string& error)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    error = std::string(sql) + ": " + sqlite3_errmsg(db);
    return false;
}

// WAL lets a save write while a list still holds a read open; the mode is stored in the file.
bool setWal(sqlite3* db, std::string& error)
{
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) == SQLITE_OK
              && sqlite3_step(stmt) == SQLITE_ROW
              && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal") == 0;
    if (!ok)
        error = std::string("cannot set WAL journal mode: ") + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return ok;
}

bool build(const fs::path& target, const std::string& schema, const std::string& sample, std::string& error)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    if (!ok)
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    ok = ok && setWal(db, error) && execSql(db, "BEGIN", error)
         && runScript(db, schema, "schema.sql", error) && runScript(db, sample, "sample.sql", error)
         && execSql(db, "COMMIT", error);
    // Closing the last connection checkpoints the log into the file.
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        error = "cannot close the new database";
        ok = false;
    }
    return ok;
}

void removeHalfMade(const fs::path& target)
{
    std::error_code ec;
    fs::remove(target, ec);
    for (const char* suffix : kCompanions)
        fs::remove(companion(target, suffix), ec);
}

bool loadScripts(std::string& schema, std::string& sample)
{
    for (auto [name, text] : {std::pair<const char*, std::string*>{"schema.sql", &schema}, {"sample.sql", &sample}}) {
        const fs::path p = findScript(name);
        if (!readFile(p, *text)) {
            std::cerr << kTool << ": cannot read " << p.string() << "\n";
            return false;
        }
    }
    return true;
}

// Creates the empty file exclusively, so that a file appearing since the check is not taken over.
bool reserve(const fs::path& target)
{
    std::FILE* f = std::fopen(target.c_str(), "wbx");
    if (!f) {
        std::cerr << kTool << ": cannot create " << target.string() << ": " << std::strerror(errno) << "\n";
        return false;
    }
    std::fclose(f);
    return true;
}

void printUsage(std::ostream& out)
{
    out << "usage: " << kTool << " PATH\n"
        << "Writes a new database at PATH from schema.sql and sample.sql.\n"
        << "An existing file at PATH is never overwritten. A PATH that starts with \"-\" is\n"
        << "written as ./-name.\n";
}

// Anything that starts with "-" is an option, and the tool has none but the help: "--help"
// prints the usage, any other option prints it as an error. Neither writes a file.
bool isOption(const char* argument)
{
    return argument[0] == '-';
}

bool isHelp(const char* argument)
{
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (isHelp(argv[i])) {
            printUsage(std::cout);
            return 0;
        }
    }
    bool hasOption = false;
    for (int i = 1; i < argc; ++i)
        hasOption = hasOption || isOption(argv[i]);
    if (argc != 2 || argv[1][0] == '\0' || hasOption) {
        if (hasOption)
            std::cerr << kTool << ": unknown option; nothing written.\n";
        printUsage(std::cerr);
        return 2;
    }
    const fs::path target(argv[1]);
    bool taken = pathTaken(target);
    for (const char* suffix : kCompanions)
        taken = taken || pathTaken(companion(target, suffix));
    if (taken) {
        std::cerr << kTool << ": " << target.string() << " already exists; it is not overwritten.\n";
        return 1;
    }
    std::string schema, sample;
    if (!loadScripts(schema, sample) || !reserve(target))
        return 1;
    std::string error;
    if (!build(target, schema, sample, error)) {
        removeHalfMade(target);
        std::cerr << kTool << ": " << error << "\n" << kTool << ": no database written.\n";
        return 1;
    }
    std::cout << kTool << ": wrote " << target.string() << "\n";
    return 0;
}

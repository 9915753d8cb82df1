#pragma once
// All or nothing: the rows an operation writes either all stay or all go. The transaction begins
// when it is made and is rolled back when it goes out of scope without Commit, so that an error
// raised part-way (or an early return) undoes what was written. Transactions nest (an inner one
// is a savepoint of the outer one).
//
// Usage:
//   dao::Transaction transaction(*gDB);
//   db.Execute("DELETE FROM tblDiet WHERE ScenarioID = 5");
//   db.Execute("INSERT INTO tblDiet ...");          // raises: both undone by the destructor
//   transaction.Commit();
#include <memory>

namespace dao {

class Database;

class Transaction {
public:
    // Begins a transaction on `db` (BeginTrans); raises as BeginTrans does.
    explicit Transaction(Database& db);
    // Keeps the database alive for as long as the transaction is open.
    explicit Transaction(std::shared_ptr<Database> db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the rows written so far stay; raises as CommitTrans does (the transaction is then
    // still open and the destructor rolls it back).
    void Commit();
    // Undoes the rows written so far. Safe to call more than once and after Commit (then it does
    // nothing); never raises: the error that led here is the one to report.
    void Rollback() noexcept;
    bool isOpen() const { return open_; }

private:
    std::shared_ptr<Database> keep_;
    Database* db_;
    bool open_ = false;
};

} // namespace dao

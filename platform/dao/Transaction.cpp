#include "platform/dao/Transaction.h"

#include "platform/dao/Database.h"

namespace dao {

Transaction::Transaction(Database& db) : db_(&db)
{
    db_->BeginTrans();
    open_ = true;
}

Transaction::Transaction(std::shared_ptr<Database> db) : keep_(std::move(db)), db_(keep_.get())
{
    db_->BeginTrans();
    open_ = true;
}

Transaction::~Transaction()
{
    Rollback();
}

void Transaction::Commit()
{
    if (!open_)
        return;
    db_->CommitTrans();
    open_ = false;
}

void Transaction::Rollback() noexcept
{
    if (!open_)
        return;
    open_ = false;
    try {
        db_->Rollback();
    } catch (...) {
        // Nothing more can be undone (the file was closed, the database refused).
    }
}

} // namespace dao

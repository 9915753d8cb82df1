#include "model/ModelSupport.h"

#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"

namespace ModelSupport {

float SingleThrough(const vb::Variant& value, const QString& pattern)
{
    return vb::CSng(vb::Format(value, pattern));
}

double DoubleThrough(const vb::Variant& value, const QString& pattern)
{
    return vb::CDbl(vb::Format(value, pattern));
}

vb::Variant StoredSingle(float value)
{
    return vb::Variant(vb::SingleToStored(value));
}

QString SingleSql(float value)
{
    // The runtime writes numbers with "." whatever the locale, as SQL needs.
    return vb::SingleText(value);
}

int32_t CurrentScenarioID()
{
    return gScenario ? gScenario->ScenarioID : 0;
}

Transaction::Transaction()
{
    gDB->BeginTrans();
    open_ = true;
}

Transaction::~Transaction()
{
    Rollback();
}

void Transaction::Commit()
{
    gDB->CommitTrans();
    open_ = false;
}

void Transaction::Rollback() noexcept
{
    if (!open_)
        return;
    open_ = false;
    try {
        gDB->Rollback();
    } catch (...) {
        // Nothing more can be undone; the error that led here is the one reported.
    }
}

void StoreRowByRow(const std::function<void()>& rows)
{
    Transaction transaction;
    try {
        rows();
    } catch (...) {
        // The recordset of `rows` is gone by now, and with it the edit in progress.
        transaction.Commit();
        throw;
    }
    transaction.Commit();
}

} // namespace ModelSupport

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

Transaction::Transaction() : dao::Transaction(*gDB) {}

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

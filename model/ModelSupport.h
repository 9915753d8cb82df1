#pragma once
// Small helpers shared by the scenario model's modules: the rounding points of the dietary
// figures, number texts for SQL, the current scenario's key and an all-or-nothing transaction
// on the program's database.
#include "platform/dao/Transaction.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace ModelSupport {

// The figures are rounded where they are produced by writing them with a display pattern and
// reading the text back ("#,###.0#" -> 0.73, "#.000" -> .414); rounding happens on the decimal
// text, halves away from zero, so 0.125 gives 0.13 where a binary rounding would give 0.12.
float SingleThrough(const vb::Variant& value, const QString& pattern);
double DoubleThrough(const vb::Variant& value, const QString& pattern);

// The value a Single is stored as in a REAL column: its own shortest decimal (0.11f -> 0.11),
// so that a stored proportion is the number the user sees.
vb::Variant StoredSingle(float value);

// A Single as it is written into SQL and equation texts: its shortest text with "." as the
// decimal separator whatever the locale ("243.04", "0.001").
QString SingleSql(float value);

// Key of the current scenario; 0 when there is none.
int32_t CurrentScenarioID();

// dao::Transaction on the program's database (gDB): begun when made, rolled back when it goes
// out of scope without Commit.
class Transaction : public dao::Transaction {
public:
    Transaction();
};

// Stores rows one after the other inside one transaction (one write to the file instead of one
// per row). Each row stands on its own: a failure part-way keeps the rows stored before it, drops
// the row being edited at that moment, and raises again for the caller to report.
void StoreRowByRow(const std::function<void()>& rows);

} // namespace ModelSupport

#pragma once
// What a translated statement says about its tables, read with the connection's schema: the
// names it gives them (aliases such as tblUnits_2), the qualifier of each selected column, and
// the declared type of the columns its "&" operands name.
#include "platform/dao/Connection.h"

#include <QHash>
#include <QString>
#include <vector>

namespace dao {

// The qualifier written before each result column ("tblMonth_1" for tblMonth_1.Description,
// "t" for every column of t.*; "" for an expression), one per column of the statement. Empty
// when the select list cannot be matched to the columns (a bare "*").
std::vector<QString> SelectQualifiers(Connection& conn, const QString& sqliteSql, int width);

// The statement with each "&" operand that names a BOOLEAN or DATE column wrapped so that it
// prints as the original prints it ("True"/"False", the general date text) instead of as
// stored (1/0, ISO text). Cached per connection.
QString TypeConcatOperands(Connection& conn, const QString& sqliteSql);

} // namespace dao

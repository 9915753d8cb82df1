#pragma once
// The keys an exposure-factor list shows, read from its grid as the user sees them.
#include "platform/forms/Grid.h"
#include "refdata/RefListBase.h"

#include <QList>

namespace refdatatest {

// The grid column that shows the list's key (-1 when none does).
inline int KeyColumn(RefListBase& list)
{
    forms::Grid* grid = list.listGrid();
    for (int c = 0; c < grid->ColumnCount(); ++c)
        if (grid->Columns(c).DataField().compare(list.design().keyField, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// The list's keys in the order shown.
inline QList<int> ListedKeys(RefListBase& list)
{
    QList<int> keys;
    forms::Grid* grid = list.listGrid();
    const int column = KeyColumn(list);
    for (int row = 0; row < grid->Rows(); ++row)
        keys << grid->CellText(row, column).toInt();
    return keys;
}

} // namespace refdatatest

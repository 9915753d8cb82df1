#pragma once
// The mouse on a list as a user gives it.
#include "platform/forms/Grid.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>

namespace tovtest {

// A double click on the current row of a list, as the mouse gives it (a click first), on the
// row's first shown column.
inline void DoubleClickCurrentRow(forms::Grid* grid)
{
    QTableView* view = grid->view();
    int column = 0;
    while (column < view->model()->columnCount() && view->isColumnHidden(column))
        ++column;
    const QPoint at = view->visualRect(view->model()->index(grid->CurrentRow(), column)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

} // namespace tovtest

#pragma once
// Checks shared by the tests of lists found far down: a list read to its end holds every row of
// the same list read whole, in place, with bookmarks that grow with the rows.
#include "platform/dao/Recordset.h"

#include <gtest/gtest.h>
#include <vector>

namespace daotest {

// Reads the rest of `rs` and checks each row's key (field `keyField`) against `whole`.
inline void ExpectReadWholeAsTheList(dao::Recordset& rs, const std::vector<int>& whole, int keyField)
{
    rs.ReadAllRows();
    const int total = int(whole.size());
    ASSERT_EQ(rs.StoredRowCount(), total);
    for (int r = 0; r < total; ++r) {
        ASSERT_EQ(rs.StoredValue(r, keyField).rawInt(), whole[size_t(r)]) << r;
        if (r > 0) {
            ASSERT_LT(rs.StoredBookmark(r - 1), rs.StoredBookmark(r)) << r;
        }
    }
}

// The first place from `at` on whose key differs from the row's above it (a row that a join
// does not repeat there).
inline int UntiedPlaceFrom(const std::vector<int>& whole, int at)
{
    while (whole[size_t(at)] == whole[size_t(at - 1)])
        ++at;
    return at;
}

} // namespace daotest

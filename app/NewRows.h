#pragma once
// The rows a data-entry window's New adds, from New to the window's close: each row starts as
// user-entered data (data source 2), so that it opens editable; the window remembers it; when
// the window really closes (no check kept it open), every remembered row that nothing was stored
// into goes again, so that no blank row is left for a list or a picker to offer. A row is kept
// by a Save that stored it, and by anything else that changed it meanwhile (the closing
// write-back of typed values, a picker writing a key into it, another program). A row a list's
// New added before it opened the window is adopted by the window that shows it.
//
// The data-entry bases reach it through app/RowLifecycle.h; the windows with rows of several
// tables (species, diet item) hold one of their own.
//
// Usage:
//   NewRows rows;
//   const int32_t key = rows.Add("tblAE", "AEID");     // New
//   rows.Adopt("tblAE", RecordID);                     // shown: a row a list's New added
//   rows.Keep("tblAE", key);                           // a Save stored into it
//   rows.DiscardUnstored();                            // the window closes
#include "app/Utilities.h"

#include <QString>
#include <cstdint>
#include <vector>

class NewRows {
public:
    // Adds a row of user-entered data to Table (ParentField set to ParentID when that is not 0)
    // and returns its key. The row counts as new until a Save keeps it. Traps nothing.
    static int32_t AddUserRow(const QString& Table, const QString& IDField, const QString& ParentField = QString(),
                              int32_t ParentID = 0);

    // Rows of another table that link to a new row and go with it (a new species' links to
    // its sources).
    struct Link {
        QString Table;
        QString Column;
    };
    // Removes Table/ID when it is a new row nothing was stored into and no row of `Uses` names
    // it, and with it the rows of `Links` that name it, in one transaction. True when removed.
    static bool Discard(const QString& Table, int32_t ID, const std::vector<Utilities::NewRecordUse>& Uses = {},
                        const std::vector<Link>& Links = {});

    // AddUserRow, and the row remembered here. `Uses`: rows of other tables that, once they name
    // the new row, keep it.
    int32_t Add(const QString& Table, const QString& IDField, const QString& ParentField = QString(),
                int32_t ParentID = 0, std::vector<Utilities::NewRecordUse> Uses = {});
    // Remembers Table/ID when it is a new row no Save has kept (a list's New added it); any
    // other row is left alone.
    void Adopt(const QString& Table, int32_t ID, std::vector<Utilities::NewRecordUse> Uses = {});
    // A Save stored into Table/ID: the row stays.
    void Keep(const QString& Table, int32_t ID);
    // True while Table/ID is remembered here and no Save kept it.
    bool Holds(const QString& Table, int32_t ID) const;
    // The window closes: each remembered row goes when nothing was stored into it, and every row
    // is forgotten. Returns the rows removed. Errors reach the caller; the rows not yet handled
    // stay remembered.
    struct Removed {
        QString Table;
        int32_t ID = 0;
    };
    std::vector<Removed> DiscardUnstored();

private:
    struct Row {
        QString Table;
        int32_t ID = 0;
        std::vector<Utilities::NewRecordUse> Uses;
    };
    std::vector<Row> rows_;
};

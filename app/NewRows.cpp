/*
 * Tracks the rows a data-entry window adds and removes those left unused when it closes. Add
 * creates a user-data row through AddUserRow and remembers it through Adopt. Keep forgets a row
 * that a Save stored into. DiscardUnstored pops the remembered rows newest first and hands each
 * one to Discard, which removes it, together with its linked rows, in one transaction, and only
 * while Utilities still counts it as new and unused.
 */
#include "app/NewRows.h"

#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"

#include <algorithm>

int32_t NewRows::AddUserRow(const QString& Table, const QString& IDField, const QString& ParentField, int32_t ParentID)
{
    return Utilities::AddNewRecord(Table, IDField, ParentField, ParentID, 0, Utilities::kUserDataSource);
}

bool NewRows::Discard(const QString& Table, int32_t ID, const std::vector<Utilities::NewRecordUse>& Uses,
                      const std::vector<Link>& Links)
{
    if (!Utilities::IsNewRecord(Table, ID))
        return false;
    // The row and its linked rows are removed together; Commit runs even when nothing was removed.
    dao::Transaction tx(*gDB);
    const bool removed = Utilities::DiscardNewRecord(Table, ID, Uses);
    if (removed)
        for (const Link& link : Links)
            gDB->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(link.Table, link.Column), {vb::Variant(ID)},
                         dao::dbFailOnError);
    tx.Commit();
    return removed;
}

int32_t NewRows::Add(const QString& Table, const QString& IDField, const QString& ParentField, int32_t ParentID,
                     std::vector<Utilities::NewRecordUse> Uses)
{
    const int32_t key = AddUserRow(Table, IDField, ParentField, ParentID);
    Adopt(Table, key, std::move(Uses));
    return key;
}

void NewRows::Adopt(const QString& Table, int32_t ID, std::vector<Utilities::NewRecordUse> Uses)
{
    // An ID of 0 is no row. A row already held is not added twice, so it is discarded only once,
    // and a row already kept is never adopted.
    if (ID == 0 || Holds(Table, ID) || !Utilities::IsNewRecord(Table, ID))
        return;
    rows_.push_back({Table, ID, std::move(Uses)});
}

void NewRows::Keep(const QString& Table, int32_t ID)
{
    Utilities::KeepNewRecord(Table, ID);
    // Table names compare case-insensitively, so "tblAE" and "TBLAE" name the same row.
    std::erase_if(rows_, [&](const Row& r) { return r.ID == ID && r.Table.compare(Table, Qt::CaseInsensitive) == 0; });
}

bool NewRows::Holds(const QString& Table, int32_t ID) const
{
    return std::any_of(rows_.begin(), rows_.end(),
                       [&](const Row& r) { return r.ID == ID && r.Table.compare(Table, Qt::CaseInsensitive) == 0; });
}

// Newest first: a row added later may name one added before it.
std::vector<NewRows::Removed> NewRows::DiscardUnstored()
{
    std::vector<Removed> removed;
    while (!rows_.empty()) {
        // The row is copied first because pop_back destroys the element.
        const Row row = rows_.back();
        rows_.pop_back();
        // Only the row's Uses go to Discard; no Links are passed here.
        if (Discard(row.Table, row.ID, row.Uses))
            removed.push_back({row.Table, row.ID});
    }
    return removed;
}

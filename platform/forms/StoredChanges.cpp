#include "platform/forms/StoredChanges.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"

#include <algorithm>

namespace forms {

namespace {

// A value as the question shows it: a long text is cut, so that the box stays on the screen.
QString Shown(const vb::Variant& v)
{
    constexpr int kShownLength = 200;
    if (v.isNull() || v.isEmpty() || v.text().isEmpty())
        return QStringLiteral("(blank)");
    const QString text = v.text();
    return text.size() > kShownLength ? text.left(kShownLength) + QStringLiteral("...") : text;
}

// Asks about each field of `changes` not answered yet; true when any question was asked.
bool AskOncePerField(const std::vector<dao::StoredChange>& changes, dao::Recordset& stored,
                     const StoredChangeFields& fields, StoredChangeAnswers& answers)
{
    bool asked = false;
    for (const dao::StoredChange& change : changes) {
        const QString field = fields.fieldOf(change.column);
        if (!answers.contains(field)) {
            answers.insert(field, KeepYourValue(field, fields.shown ? fields.shown(change, stored) : change));
            asked = true;
        }
    }
    return asked;
}

// The values of `values`' columns that `stored` holds.
QHash<QString, vb::Variant> HeldValues(dao::Recordset& stored, const dao::ColumnValues& values)
{
    QHash<QString, vb::Variant> held;
    for (const auto& [column, value] : values)
        held.insert(column, stored.Fields(column).Value());
    return held;
}

// Under the write lock: forgets the answer of each field a column of which someone stored again
// since its question. True when any was.
bool StoredAgain(const std::vector<SettledRow>& rows, StoredChangeAnswers& answers)
{
    bool again = false;
    for (const SettledRow& row : rows) {
        if (row.values.empty())
            continue;
        const std::unique_ptr<dao::Recordset> stored = row.open();
        if (stored->EOF_())
            continue;
        for (const dao::StoredChange& change : row.loaded.ChangedInFile(*stored, row.values)) {
            answers.remove(row.fields.fieldOf(change.column));
            again = true;
        }
    }
    return again;
}

} // namespace

bool KeepYourValue(const QString& field, const dao::StoredChange& change)
{
    QString prompt = QStringLiteral("Another user has changed ") + field + QStringLiteral(" since you opened this record.");
    // A field of keys alone (a choice made in a picker) has no value a user would recognise.
    if (!change.stored.isEmpty() || !change.yours.isEmpty())
        prompt += QStringLiteral("\r\n\r\nStored value: ") + Shown(change.stored) + QStringLiteral("\r\nYour value: ")
                  + Shown(change.yours);
    prompt += QStringLiteral("\r\n\r\nKeep your value (Yes) or take the stored value (No)?");
    return MsgBox(prompt, vbYesNo + vbQuestion) == vbYes;
}

bool UpdateSettled(dao::Recordset& rs)
{
    dao::LoadedRow::LeaveUnchangedOutOfEdit(rs);
    bool taken = false;
    std::vector<dao::StoredChange> changes = dao::LoadedRow::EditChangedInFile(rs);
    do {
        for (const dao::StoredChange& change : changes) {
            if (KeepYourValue(change.column, change)) {
                dao::LoadedRow::KeepYoursInEdit(rs, change);
                continue;
            }
            dao::LoadedRow::TakeStoredInEdit(rs, change);
            taken = true;
        }
        changes = dao::LoadedRow::UpdateUnlessChangedInFile(rs);
    } while (!changes.empty());
    return taken;
}

bool SettleStoredChanges(dao::LoadedRow& loaded, dao::Recordset& stored, dao::ColumnValues& values,
                         const StoredChangeFields& fields, StoredChangeAnswers& answers)
{
    if (stored.EOF_())
        return false;
    // The values the questions show; a kept value is checked against them when it is written.
    const QHash<QString, vb::Variant> shown = HeldValues(stored, values);
    // The answer may come long after the question: a value taken is the one stored by then.
    if (AskOncePerField(loaded.ChangedInFile(stored, values), stored, fields, answers))
        stored.Requery();
    bool taken = false;
    for (auto it = values.begin(); it != values.end();) {
        const auto answer = answers.constFind(fields.fieldOf(it->first));
        if (answer == answers.cend()) {
            ++it;
            continue;
        }
        if (*answer) {
            loaded.Remember(it->first, shown.value(it->first));
            ++it;
            continue;
        }
        // The file holds the stored value: the next save compares with it.
        const vb::Variant now = stored.EOF_() ? shown.value(it->first) : stored.Fields(it->first).Value();
        loaded.Remember(it->first, now);
        fields.take(it->first, now);
        it = values.erase(it);
        taken = true;
    }
    return taken;
}

std::unique_ptr<dao::WriteLock> SettleRows(dao::Database& db, const std::vector<SettledRow>& rows,
                                           StoredChangeAnswers& answers, bool& taken)
{
    for (;;) {
        for (const SettledRow& row : rows) {
            if (row.values.empty())
                continue;
            const std::unique_ptr<dao::Recordset> stored = row.open();
            taken = SettleStoredChanges(row.loaded, *stored, row.values, row.fields, answers) || taken;
        }
        // Nothing left to write (every value is the row's as read, or was taken): nothing to hold.
        if (std::none_of(rows.begin(), rows.end(), [](const SettledRow& row) { return row.loaded.AnyChanged(row.values); }))
            return std::make_unique<dao::WriteLock>();
        auto lock = std::make_unique<dao::WriteLock>(db);
        if (!StoredAgain(rows, answers))
            return lock;
    }
}

} // namespace forms

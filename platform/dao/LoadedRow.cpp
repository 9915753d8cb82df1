/*
 * Keeps, per column name compared without regard to case, the value a row was read with (loaded_)
 * and the values set into an edit since (put_), so that a save sets only columns whose value
 * differs. Put sets the record set's field and notes the value in put_. Stored moves put_ into
 * loaded_ after an update that went through, and Discard drops put_ after one that failed. Write
 * runs Edit, the Puts and Update in that order, and SameStoredValue decides what counts as a
 * difference.
 */
#include "platform/dao/LoadedRow.h"

#include "platform/dao/DaoErrors.h"
#include "platform/dao/Recordset.h"

#include <algorithm>

namespace dao {

namespace {

// Null, Empty and the empty string are one blank value.
bool Blank(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() || (v.isString() && v.rawString().isEmpty());
}

} // namespace

bool SameStoredValue(const vb::Variant& a, const vb::Variant& b)
{
    // Two blanks are equal; a blank is never equal to a value that is not blank, so 0 differs from
    // Null.
    if (Blank(a) || Blank(b))
        return Blank(a) && Blank(b);
    if (a.isNumber() && b.isNumber()) {
        // A Single holds fewer digits than the Double a column gives back: compared at its own
        // precision, 12.3f is the stored 12.3.
        if (a.type() == vb::VarType::Single || b.type() == vb::VarType::Single)
            return static_cast<float>(a.toDouble()) == static_cast<float>(b.toDouble());
        return a.toDouble() == b.toDouble();
    }
    // A box gives its line breaks as it holds them: CR LF and LF are one break.
    QString x = a.text(), y = b.text();
    // x and y are copies, so replacing in them leaves a and b as they are; "a\r\nb" and "a\nb"
    // compare equal.
    return x.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) == y.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

LoadedRow::LoadedRow(Recordset& rs, const QStringList& columns)
{
    Remember(rs, columns);
}

void LoadedRow::Clear()
{
    loaded_.clear();
    put_.clear();
}

void LoadedRow::Remember(const QString& column, const vb::Variant& value)
{
    loaded_.insert(Key(column), value);
}

void LoadedRow::Remember(Recordset& rs, const QStringList& columns)
{
    // In an edit the fields may give the edited values rather than the row as read, and with no
    // current row there is nothing to read.
    if (rs.editMode() != EditMode::None || rs.BOF() || rs.EOF_())
        return;
    for (const QString& column : columns)
        Remember(column, rs.Fields(column).Value());
}

void LoadedRow::Forget(const QStringList& columns)
{
    for (const QString& column : columns) {
        loaded_.remove(Key(column));
        put_.remove(Key(column));
    }
}

bool LoadedRow::Knows(const QString& column) const
{
    return loaded_.contains(Key(column));
}

bool LoadedRow::Changed(const QString& column, const vb::Variant& value) const
{
    const auto it = loaded_.constFind(Key(column));
    return it == loaded_.cend() || !SameStoredValue(*it, value);
}

bool LoadedRow::AnyChanged(const ColumnValues& values) const
{
    return std::any_of(values.begin(), values.end(), [this](const auto& v) { return Changed(v.first, v.second); });
}

bool LoadedRow::Put(Recordset& rs, const QString& column, const vb::Variant& value)
{
    // On an add every column is set, since no remembered value belongs to a new row.
    if (rs.editMode() != EditMode::Add && !Changed(column, value))
        return false;
    rs.Fields(column).setValue(value);
    put_.insert(Key(column), value);
    return true;
}

void LoadedRow::Stored()
{
    for (auto it = put_.cbegin(); it != put_.cend(); ++it)
        loaded_.insert(it.key(), it.value());
    put_.clear();
}

void LoadedRow::Discard()
{
    put_.clear();
}

void LoadedRow::Write(Recordset& rs, const ColumnValues& values)
{
    // A record set opened on the row this window read, and the row is not there: someone deleted
    // it since.
    if (!loaded_.isEmpty() && rs.editMode() == EditMode::None && rs.BOF() && rs.EOF_())
        RaiseRowDeleted();
    try {
        rs.Edit();
        for (const auto& [column, value] : values)
            Put(rs, column, value);
        rs.Update();
    } catch (...) {
        // Without this, values that never reached the file would become the remembered row at the
        // next Stored.
        Discard();
        throw;
    }
    Stored();
}

void LoadedRow::EditChanged(Recordset& rs, const std::vector<std::pair<QString, vb::Variant>>& columns)
{
    // Each column is remembered before rs.Edit, because Remember reads nothing once an edit is in
    // progress; shown is never Stored and goes at the end of the call.
    LoadedRow shown;
    for (const auto& column : columns)
        shown.Remember(rs, {column.first});
    rs.Edit();
    for (const auto& [column, value] : columns)
        shown.Put(rs, column, value);
}

} // namespace dao

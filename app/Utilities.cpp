/*
 * Shared helpers for files that show their own errors, a value lookup, the list of rows New added
 * that a close may remove again, window-control helpers, the record-position caption, the user
 * check and the diagnostic log. AddNewRecord, RememberNewRecord, KeepNewRecord, IsNewRecord and
 * DiscardNewRecord share one process-wide list keyed by database path, table and ID.
 * DiscardNewRecord deletes a row only while all of its columns still match the text captured when
 * it was remembered.
 */
#include "app/Utilities.h"

#include "app/Globals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Files.h"
#include "platform/forms/Form.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Os.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Error.h"

#include <QRadioButton>
#include <algorithm>
#include <QStringList>
#include <QWidget>

namespace Utilities {

bool WriteFile(const QString& FileName, const QString& Text, const QString& Mode)
{
    // Empty text writes nothing and answers false, so callers cannot use this to empty a file.
    if (Text.isEmpty())
        return false;
    try {
        // The comparison is exact and case-sensitive; any other Mode, the empty one included, goes
        // through WriteTextLine.
        if (Mode == QLatin1String("Overwrite"))
            forms::WriteLineWhole(FileName, Text);
        else
            forms::WriteTextLine(FileName, Text, true);
        return true;
    } catch (const vb::Error& e) {
        forms::ResetPointer();
        forms::MsgBox(e.Description(), forms::vbCritical,
                      QStringLiteral("Error Number ") + QString::number(e.Number()) + QStringLiteral(" Occurred"));
        return false;
    }
}

bool WritePointerFile(const QString& FileName, const QString& Line, const QString& What, const QString& RoutineName)
{
    try {
        // The whole file always becomes this one line, and the message says that the database part
        // has already been stored.
        forms::WriteLineWhole(FileName, Line);
        return true;
    } catch (const vb::Error& e) {
        ShowError(QStringLiteral("The ") + What + QStringLiteral(" was saved in the database, but its file could not be written:")
                      + QStringLiteral("\r\n") + FileName + QStringLiteral("\r\n") + e.Description(),
                  e.Number(), RoutineName);
        return false;
    }
}

QString GF_GetFileContent(const QString& FileName)
{
    // An empty name answers empty without touching the file system; otherwise only the first line
    // is read.
    if (FileName.isEmpty())
        return QString();
    try {
        return forms::ReadFirstLine(FileName);
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("GF_GetFileContent"));
        return QString();
    }
}

vb::Variant Lookup(const QString& Table, const QString& Field, const QString& Criteria)
{
    try {
        const vb::Variant value = gDB->LookupValue(Table, Field, Criteria);
        // A missing or null value comes back as the text "not found", while a failed lookup shows
        // the error and answers an empty Variant, so callers can tell the two cases apart.
        if (value.isEmpty() || value.isNull())
            return vb::Variant(QStringLiteral("not found"));
        return value;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("Lookup"));
        return vb::Variant();
    }
}

namespace {

// A row New added and no Save has kept yet, with the row as it was added: every column's
// quote() joined, so that "unchanged" compares exactly what SQLite holds.
struct NewRecord {
    QString Database;   // the file it was added to
    QString Table;
    QString IDField;
    int32_t ID = 0;
    QString Row;
};

std::vector<NewRecord>& NewRecords()
{
    static std::vector<NewRecord> records;
    return records;
}

auto FindNewRecord(const QString& Table, int32_t ID)
{
    auto& records = NewRecords();
    return std::find_if(records.begin(), records.end(), [&](const NewRecord& r) {
        // The database path must match exactly, while the table name matches without regard to
        // case.
        return r.ID == ID && r.Database == gDBPath && r.Table.compare(Table, Qt::CaseInsensitive) == 0;
    });
}

// The expression of a whole row as one text: quote([c1]) & '|' & quote([c2]) ... over the
// table's columns as the schema names them.
QString RowTextExpression(const QString& Table)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {vb::Variant(Table)},
                                 dao::RecordsetType::Snapshot);
    QStringList parts;
    for (; !rs->EOF_(); rs->MoveNext())
        parts << QStringLiteral("quote([%1])").arg(rs->Fields(0).Value().text());
    rs->Close();
    // A table with no columns in the schema is reported as error 3078, so that a misspelt table
    // never yields an empty expression.
    if (parts.isEmpty())
        vb::Raise(3078, QStringLiteral("The table '") + Table + QStringLiteral("' does not exist."));
    // For columns ID and Name this gives quote([ID]) & '|' & quote([Name]).
    return parts.join(QStringLiteral(" & '|' & "));
}

QString RowText(const QString& Table, const QString& IDField, int32_t ID)
{
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(RowTextExpression(Table), Table, IDField),
                                 {vb::Variant(ID)}, dao::RecordsetType::Snapshot);
    // A missing row gives empty text, which RememberNewRecord treats as nothing to remember.
    const QString text = rs->EOF_() ? QString() : rs->Fields(0).Value().text();
    rs->Close();
    return text;
}

} // namespace

int32_t AddNewRecord(const QString& Table, const QString& IDField, const QString& ParentField,
                     int32_t ParentID, int32_t IntakeTypeID, int32_t DataSourceID)
{
    // One INSERT with the values that are set: the row is complete when it is stored, so a
    // table whose parent or intake type is required takes it like any other.
    QStringList columns;
    std::vector<vb::Variant> values;
    // Zero means not set, so the column is left out. For example, ParentID 7, IntakeTypeID 0 and
    // DataSourceID 3 give INSERT INTO T (ParentField, DataSourceID) VALUES (?, ?).
    if (ParentID != 0) {
        columns << ParentField;
        values.emplace_back(ParentID);
    }
    if (IntakeTypeID != 0) {
        columns << QStringLiteral("IntakeTypeID");
        values.emplace_back(IntakeTypeID);
    }
    if (DataSourceID != 0) {
        columns << QStringLiteral("DataSourceID");
        values.emplace_back(DataSourceID);
    }
    if (columns.isEmpty()) {
        // When all three values are zero, the row is made entirely from the table's defaults.
        gDB->Execute(QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" DEFAULT VALUES"), dao::dbFailOnError);
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        gDB->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(Table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values, dao::dbFailOnError);
    }
    // The AutoNumber key is the row id SQLite just gave the row on the program's one connection.
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT last_insert_rowid() AS ") + IDField,
                                 dao::RecordsetType::Snapshot);
    // The value is aliased to IDField and read back as a Long key.
    const int32_t key = vb::CLng(rs->Fields(0).Value());
    rs->Close();
    // The row is captured only after the insert, so its defaults are part of what "unchanged"
    // later compares.
    RememberNewRecord(Table, IDField, key);
    return key;
}

void RememberNewRecord(const QString& Table, const QString& IDField, int32_t ID)
{
    const QString row = RowText(Table, IDField, ID);
    // A row that cannot be read back is not remembered.
    if (row.isEmpty())
        return;
    auto found = FindNewRecord(Table, ID);
    // A row that is already remembered gets its captured text refreshed rather than a second
    // entry.
    if (found != NewRecords().end())
        found->Row = row;
    else
        NewRecords().push_back({gDBPath, Table, IDField, ID, row});
}

void KeepNewRecord(const QString& Table, int32_t ID)
{
    auto found = FindNewRecord(Table, ID);
    if (found != NewRecords().end())
        NewRecords().erase(found);
}

bool IsNewRecord(const QString& Table, int32_t ID)
{
    return FindNewRecord(Table, ID) != NewRecords().end();
}

bool DiscardNewRecord(const QString& Table, int32_t ID, const std::vector<NewRecordUse>& Uses)
{
    auto found = FindNewRecord(Table, ID);
    if (found == NewRecords().end())
        return false;
    const NewRecord record = *found;
    // The entry is dropped before the delete runs, so it is forgotten even when the row stays.
    NewRecords().erase(found);
    // One statement: the row goes only while it is still the row New made, so that whatever was
    // stored into it since (a closing write-back, another program) stays.
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                      .arg(record.Table, record.IDField, RowTextExpression(record.Table));
    std::vector<vb::Variant> params = {vb::Variant(record.ID), vb::Variant(record.Row)};
    for (const NewRecordUse& use : Uses) {
        // Each use adds a condition, so a row that another table's column still refers to is kept.
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)").arg(use.Table, use.Column);
        params.emplace_back(record.ID);
    }
    // True only when a row was actually deleted.
    return gDB->Execute(sql, params, dao::dbFailOnError) > 0;
}

void SetControlInfo(QWidget* Form, const QString& Action, bool Flag)
{
    if (!Form)
        return;
    try {
        // Only controls whose names begin with txt or cbo are touched.
        QList<QWidget*> controls = forms::ControlsWithPrefix(Form, QStringLiteral("txt"));
        controls += forms::ControlsWithPrefix(Form, QStringLiteral("cbo"));
        for (QWidget* control : controls) {
            // "clear" empties the text and ignores Flag; an Action other than "clear" or "lock"
            // changes nothing.
            if (Action == QLatin1String("clear")) {
                forms::setControlText(control, QString());
            } else if (Action == QLatin1String("lock")) {
                forms::setLocked(control, Flag);
                // A locked control gets appearance 0 and an unlocked one gets 1.
                forms::setAppearance(control, Flag ? 0 : 1);
            }
        }
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral(" SetControlInfo"));
    }
}

void SetControlInfo(forms::Form& Form, const QString& Action, bool Flag)
{
    // Touching a window's controls loads it, as the callers expect of a window reached by name.
    Form.Load();
    SetControlInfo(Form.widget(), Action, Flag);
}

int16_t GetSelectedOption(const forms::ControlArray<QRadioButton>& Options)
{
    for (const auto& [index, option] : Options)
        if (option && option->isChecked())
            return static_cast<int16_t>(index);
    // -1 when no option in the array is checked.
    return -1;
}

QString RecordPositionText(const dao::Recordset* Recordset)
{
    if (!Recordset || Recordset->IsEmpty())
        return QStringLiteral("Record: 0 of 0");
    // The position counts from zero, so the first of 5 rows reads "Record: 1 of 5".
    return QStringLiteral("Record: ") + QString::number(Recordset->AbsolutePosition() + 1)
           + QStringLiteral(" of ") + vb::Str(vb::Variant(static_cast<int32_t>(Recordset->RecordCount())));
}

void ShowRecordPosition(forms::DataControl& DataControl)
{
    DataControl.setCaption(RecordPositionText(DataControl.currentRecordset()));
}

void SetCommandButtons(QWidget* Form, int16_t Mode)
{
    if (!Form)
        return;
    // Mode 1 (browsing) enables buttons 0, 3, 4 and 6 and disables 1, 2 and fraMain; any other
    // mode reverses all of them. Missing controls are skipped.
    const bool browse = Mode == 1;
    for (int index : {0, 3, 4, 6})
        if (QWidget* button = forms::FindControl(Form, QStringLiteral("cmdControl"), index))
            button->setEnabled(browse);
    for (int index : {1, 2})
        if (QWidget* button = forms::FindControl(Form, QStringLiteral("cmdControl"), index))
            button->setEnabled(!browse);
    if (QWidget* frame = forms::FindControl(Form, QStringLiteral("fraMain")))
        frame->setEnabled(!browse);
}

QString NetworkUserName()
{
    try {
        const QString name = forms::LogonName();
        if (name.isEmpty())
            vb::Raise(5, QStringLiteral("The logon name of the user could not be read."));
        return name;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("NetworkUserName"));
        return QString();
    }
}

bool IsValidUser(const QString& UserName, bool* Failed)
{
    // Failed separates an error (true) from an unknown user (false with a false result).
    if (Failed)
        *Failed = false;
    try {
        // The name is bound, never pasted into the statement: a logon name may hold a quote.
        gSQL = QStringLiteral("Select * From tblUser Where User = ?");
        auto rs = gDB->OpenRecordset(gSQL, {vb::Variant(UserName)}, dao::RecordsetType::Snapshot);
        if (rs->BOF() && rs->EOF_())
            return false;
        // On a match, the program-wide user ID and name are taken from the stored row, so the name
        // is kept as tblUser spells it.
        gUserID = vb::CLng(rs->Fields(QStringLiteral("UserID")).Value());
        gUserName = rs->Fields(QStringLiteral("User")).Value().text();
        rs->Close();
        return true;
    } catch (const vb::Error& e) {
        ShowError(e, QStringLiteral("IsValidUser"));
        if (Failed)
            *Failed = true;
        return false;
    }
}

QString DiagFile()
{
    return forms::ResolvePath(forms::JoinPath(forms::AppPath(), QStringLiteral("diag.txt")));
}

void LogLine(int Level, const QString& Text)
{
    // A line is written only when the diagnostic level is at least Level: successes and errors use
    // 1, and form parameters use 2.
    if (gDiagLevel < Level)
        return;
    gDiagText = Text;
    // The line goes through WriteFile with an empty Mode, so it never takes the Overwrite path;
    // gDiagText keeps the last line logged.
    WriteFile(DiagFile(), gDiagText, QString());
}

void LogSuccess(const QString& Where)
{
    LogLine(1, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Where + QStringLiteral(" successful :) "));
}

void LogError(const QString& Where, int32_t Number, const QString& Description)
{
    LogLine(1, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Where + QStringLiteral(" Error :( ")
                   + QString::number(Number) + Description);
}

void LogSetFormParameters(const QString& Window, bool bTo)
{
    LogLine(2, vb::GeneralDate(vb::Now()) + QStringLiteral("\t") + Window + QStringLiteral(".SetForm parameters: ")
                   + QStringLiteral("\r\nbTo = ") + (bTo ? QStringLiteral("True") : QStringLiteral("False"))
                   + QStringLiteral("\r\n"));
}

} // namespace Utilities

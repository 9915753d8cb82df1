#pragma once
// A recordset: the rows of a table or statement held in memory with a current row, moved and
// searched like the original's, and written back to the base table of each column by its key.
#include "platform/runtime/Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao {

class Recordset;
class Connection;
struct RecordsetData;

enum class EditMode { None = 0, InProgress = 1, Add = 2 };
using Bookmark = long long;   // opaque, comparable; stays valid for the life of the recordset

class Field {
public:
    QString Name() const;
    vb::Variant Value() const;               // no current row -> 3021
    void setValue(const vb::Variant& v);     // needs Edit/AddNew; converted to the column type
    operator vb::Variant() const { return Value(); }
    Field& operator=(const vb::Variant& v) { setValue(v); return *this; }
    QString SourceTable() const;             // base table of the column ("" for computed)
private:
    friend class Recordset;
    Field(Recordset* rs, int index) : rs_(rs), index_(index) {}
    Recordset* rs_;
    int index_;
};

class Recordset {
public:
    ~Recordset();                            // a pending AddNew is discarded

    bool BOF() const;
    bool EOF_() const;                       // EOF is a macro in C; named EOF_ here
    bool IsEOF() const { return EOF_(); }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // The rows of the whole list, exact, without reading the rows not read yet.
    int RecordCount() const;
    // No rows at all; answered without a count when a row is in memory.
    bool IsEmpty() const;
    int AbsolutePosition() const;            // 0-based; -1 without a current row
    void setAbsolutePosition(int pos);
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);
    Bookmark LastModified() const;

    // Criteria in the original dialect ("ReferenceID = 5", "Name LIKE '*duck*'").
    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    void FindLast(const QString& criteria);
    bool NoMatch() const;

    int FieldCount() const;
    Field Fields(const QString& name);       // case-insensitive; "table.column" by origin; unknown -> 3265
    Field Fields(int index);                 // 0-based
    vb::Variant operator[](const QString& name) { return Fields(name).Value(); }
    QString FieldName(int index) const;

    void AddNew();                           // the new row's key is readable at once; Update stores it
    void Edit();
    void Update();
    void CancelUpdate();
    EditMode editMode() const;
    void Delete();
    void Requery();
    std::unique_ptr<Recordset> Clone() const;
    void Close();
    bool Updatable() const;
    QString Source() const;                  // the statement or table it was opened on

    // Rows as stored, read without moving the current row (a grid draws only the rows in view).
    // A long list is read as far as the calls on it need: the rows stored so far, and whether
    // more are still to come (every call that needs them reads them first: MoveLast, a move or
    // a find past the rows read, a clone, a write to the file; RecordCount counts them unread).
    int StoredRowCount() const;
    bool StillReading() const;
    int ReadMoreRows(int count);                        // reads up to `count` more; returns how many
    void ReadAllRows();
    vb::Variant StoredValue(int row, int field) const;  // Empty out of range
    Bookmark StoredBookmark(int row) const;             // 0 out of range
    int StoredRowOf(Bookmark b) const;                  // -1 when no stored row has it
    // A list found far down (FindFirst of its key while still being read) holds its first rows
    // and the rows from the row found on, with the rows between unread: the stored-row calls
    // above see the first rows only (and read on from the top), these see the whole list as
    // far as the last row held (StoredValue, StoredBookmark and StoredRowOf answer for any row
    // held). Every other call that needs the rows between reads them first.
    int ListedRowCount() const;                         // the rows up to the last one held
    bool RowRead(int row) const;                        // row `row` is held
    bool MoreRowsAtEnd() const;                         // rows after the last held remain
    int ReadMoreAtEnd(int count);                       // reads up to `count` after the last held
    bool ReadRow(int row);                              // reads as far as `row` needs; false past the end
    // Holds the list's last row as cheaply as the list allows: a long list still being read reads
    // its last page apart (its rows counted, the rows between unread, as a list found far down);
    // any other is read on to its end. Returns the last row (ListedRowCount() - 1; -1 when empty).
    int ReadLastRow();
    // True when `field` names a column that an edit writes back to the first base table.
    bool FieldWritable(const QString& field) const;

    // For the layer.
    explicit Recordset(std::shared_ptr<RecordsetData> d);
    RecordsetData& data() { return *d_; }
    const RecordsetData& data() const { return *d_; }

private:
    std::shared_ptr<RecordsetData> d_;
};

} // namespace dao

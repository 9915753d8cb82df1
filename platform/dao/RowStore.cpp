/*
 * Holds a recordset's rows as fixed cells in one vector, width_ cells per row in row order, with
 * every text copied into a single byte arena that cells point into by offset and length. Rows come
 * in from a stepped SQLite statement or from Variants, and Variants are built back only when value
 * or row reads them. rowHash and sameRow compare rows across stores without building Variants.
 * setWidth must come before any row is appended, since every cell's place is row times width_ plus
 * column.
 */
#include "platform/dao/RowStore.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace dao {

void RowStore::clear()
{
    // Both vectors keep their capacity, so a store refilled after clear writes into the buffers it
    // already holds.
    cells_.clear();
    text_.clear();
}

void RowStore::reserve(size_t rows, size_t textBytes)
{
    cells_.reserve(rows * size_t(width_));
    text_.reserve(textBytes);
}

RowStore::Cell RowStore::textCell(Tag tag, const char* bytes, size_t length)
{
    Cell c;
    c.tag = tag;
    c.length = uint32_t(length);
    // The offset is taken before the insert, so it points at this text's first byte; a text of
    // length 0 gets an offset but adds no bytes.
    c.offset = text_.size();
    text_.insert(text_.end(), bytes, bytes + length);
    return c;
}

void RowStore::appendRow(sqlite3_stmt* stmt, const ColumnKind* kinds)
{
    // One cell per column in column order keeps at()'s row-times-width indexing lined up; kinds
    // must hold width_ entries.
    for (int column = 0; column < width_; ++column)
        cells_.push_back(columnCell(stmt, column, kinds[column]));
}

RowStore::Cell RowStore::columnCell(sqlite3_stmt* stmt, int column, ColumnKind kind)
{
    Cell c;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (kind == ColumnKind::Boolean) {
            c.tag = Tag::Boolean;
            c.i = v != 0;
        } else if (v >= INT32_MIN && v <= INT32_MAX) {
            c.tag = Tag::Long;
            c.i = v;
        } else { // the original has no wider integer
            c.tag = Tag::Double;
            c.d = double(v);
        }
        break;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, column);
        if (kind == ColumnKind::Boolean) {
            c.tag = Tag::Boolean;
            c.i = v != 0.0;
        } else {
            c.tag = Tag::Double;
            c.d = v;
        }
        break;
    }
    // Text and blob values both land here and are read as text; the pointer is fetched before the
    // byte count, the order SQLite needs for the count to measure the UTF-8 text just returned.
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        c = textCell(kind == ColumnKind::Date ? Tag::DateText : Tag::Text, text, size_t(sqlite3_column_bytes(stmt, column)));
        break;
    }
    }
    return c;
}

RowStore::Cell RowStore::cellOf(const vb::Variant& v)
{
    Cell c;
    // Empty and Null both give a Null cell, and a Boolean is stored as 0 or 1, which value() turns
    // back into a Boolean.
    switch (v.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: break;
    case vb::VarType::Integer:
    case vb::VarType::Long:
        c.tag = Tag::Long;
        c.i = v.rawInt();
        break;
    case vb::VarType::Boolean:
        c.tag = Tag::Boolean;
        c.i = v.rawInt() != 0;
        break;
    case vb::VarType::Single:
        c.tag = Tag::Double;
        c.d = vb::SingleToStored(float(v.rawDouble()));
        break;
    case vb::VarType::Double:
        c.tag = Tag::Double;
        c.d = v.rawDouble();
        break;
    case vb::VarType::String: {
        const QByteArray utf8 = v.rawString().toUtf8();
        c = textCell(Tag::Text, utf8.constData(), size_t(utf8.size()));
        break;
    }
    case vb::VarType::Date: {
        const QByteArray utf8 = DateToIso(v.rawDate()).toUtf8();
        c = textCell(Tag::DateText, utf8.constData(), size_t(utf8.size()));
        break;
    }
    }
    return c;
}

void RowStore::appendRow(const std::vector<vb::Variant>& values)
{
    // Each value becomes one cell with no check of the count, so values must hold exactly width()
    // entries for later rows to stay aligned.
    for (const vb::Variant& v : values)
        cells_.push_back(cellOf(v));
}

void RowStore::setRow(int row, const std::vector<vb::Variant>& values)
{
    // The new texts are appended to the arena; the bytes the replaced cells pointed to stay there
    // unused.
    for (int c = 0; c < width_; ++c)
        cells_[size_t(row) * size_t(width_) + size_t(c)] = cellOf(values[size_t(c)]);
}

void RowStore::setCells(int row, const std::vector<vb::Variant>& values, const std::vector<char>& changed)
{
    for (int c = 0; c < width_; ++c)
        if (changed[size_t(c)])
            cells_[size_t(row) * size_t(width_) + size_t(c)] = cellOf(values[size_t(c)]);
}

void RowStore::eraseRow(int row)
{
    // Only the row's cells go; its texts stay in the arena, and the rows after it move up by
    // width_ cells.
    const auto first = cells_.begin() + std::ptrdiff_t(row) * width_;
    cells_.erase(first, first + width_);
}

void RowStore::dropLastRow()
{
    if (rowCount() == 0)
        return;
    // The texts of the last row are the last bytes of the arena.
    size_t textStart = text_.size();
    // The smallest offset among the row's texts is where they begin; a row without texts leaves
    // textStart at the arena's size, so only its cells are cut.
    for (int c = 0; c < width_; ++c) {
        const Cell& cell = at(rowCount() - 1, c);
        if (cell.tag == Tag::Text || cell.tag == Tag::DateText)
            textStart = std::min(textStart, size_t(cell.offset));
    }
    text_.resize(textStart);
    cells_.resize(cells_.size() - size_t(width_));
}

size_t RowStore::rowHash(int row) const
{
    size_t h = 0;
    for (int c = 0; c < width_; ++c) {
        const Cell& cell = at(row, c);
        size_t v = 0;
        if (cell.tag == Tag::Text || cell.tag == Tag::DateText)
            v = cell.length != 0 ? qHashBits(text_.data() + cell.offset, cell.length) : 0;
        else if (cell.tag != Tag::Null)
            v = ::qHash(quint64(cell.i));   // the bits of a number: a Double as a Long alike
        // The tag is mixed in with the value hash, so a Null and an empty text, whose value hash
        // is 0 for both, still hash apart.
        h = qHashMulti(h, uint8_t(cell.tag), v);
    }
    return h;
}

bool RowStore::sameRow(int row, const RowStore& other, int otherRow) const
{
    if (width_ != other.width_)
        return false;
    for (int c = 0; c < width_; ++c) {
        const Cell& a = at(row, c);
        const Cell& b = other.at(otherRow, c);
        if (a.tag != b.tag)
            return false;
        if (a.tag == Tag::Text || a.tag == Tag::DateText) {
            if (a.length != b.length || (a.length != 0 && std::memcmp(text_.data() + a.offset, other.text_.data() + b.offset, a.length) != 0))
                return false;
        } else if (a.tag != Tag::Null && a.i != b.i) {
            return false;
        }
    }
    return true;
}

vb::Variant RowStore::value(int row, int cell) const
{
    const Cell& c = at(row, cell);
    switch (c.tag) {
    case Tag::Null: return vb::Variant(vb::Null);
    case Tag::Long: return vb::Variant(int32_t(c.i));
    case Tag::Double: return vb::Variant(c.d);
    case Tag::Boolean: return vb::Variant(c.i != 0);
    case Tag::Text: break;
    // A date text that IsoToDate cannot parse comes back as the plain text.
    case Tag::DateText: {
        const QString text = QString::fromUtf8(text_.data() + c.offset, qsizetype(c.length));
        const QDateTime d = IsoToDate(text);
        return d.isValid() ? vb::Variant(d) : vb::Variant(text);
    }
    }
    return vb::Variant(QString::fromUtf8(text_.data() + c.offset, qsizetype(c.length)));
}

vb::Variant RowStore::ValueOf(sqlite3_value* v, ColumnKind kind)
{
    // Mirrors columnCell followed by value() without an arena: the integer 5 in a Boolean column
    // gives True, and an unparsable date text stays a string.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return vb::Variant(vb::Null);
    case SQLITE_INTEGER: {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        if (kind == ColumnKind::Boolean)
            return vb::Variant(i != 0);
        return i >= INT32_MIN && i <= INT32_MAX ? vb::Variant(int32_t(i)) : vb::Variant(double(i));
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        return kind == ColumnKind::Boolean ? vb::Variant(d != 0.0) : vb::Variant(d);
    }
    default: break;
    }
    const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const QString text = QString::fromUtf8(bytes, qsizetype(sqlite3_value_bytes(v)));
    if (kind == ColumnKind::Date) {
        const QDateTime d = IsoToDate(text);
        if (d.isValid())
            return vb::Variant(d);
    }
    return vb::Variant(text);
}

std::vector<vb::Variant> RowStore::row(int row) const
{
    std::vector<vb::Variant> values;
    values.reserve(size_t(width_));
    for (int c = 0; c < width_; ++c)
        values.push_back(value(row, c));
    return values;
}

RowStore::KeyKind RowStore::indexKey(int row, int cell, QString& text, double& number) const
{
    const Cell& c = at(row, cell);
    switch (c.tag) {
    // Numbers of every tag meet as doubles, so the Long 2 and the Double 2.0 get the same key.
    case Tag::Long: number = double(c.i); return KeyKind::Number;
    case Tag::Boolean: number = c.i ? -1.0 : 0.0; return KeyKind::Number; // True is -1
    case Tag::Double: number = c.d; return KeyKind::Number;
    case Tag::Text: {
        QByteArray folded(text_.data() + c.offset, qsizetype(c.length));
        // Only the bytes A to Z are folded; bytes of multi-byte UTF-8 sequences are 0x80 or above
        // and pass unchanged, so "ÄB" becomes "Äb".
        for (char& ch : folded)
            if (ch >= 'A' && ch <= 'Z')
                ch = char(ch + 32);
        text = QString::fromUtf8(folded);
        return KeyKind::Text;
    }
    // Null and DateText cells fall here and get no key.
    default: return KeyKind::None;
    }
}

} // namespace dao

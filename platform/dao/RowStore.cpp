#include "platform/dao/RowStore.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace dao {

void RowStore::clear()
{
    blocks_.clear();
    texts_.clear();
    rows_ = 0;
    textBytes_ = 0;
}

RowStore::Cell RowStore::textCell(Tag tag, const char* bytes, size_t length)
{
    // A text stays in one block: one that cannot take it without moving starts the next block.
    // The first block grows as a vector does, up to the block size.
    const bool fits = !texts_.empty()
                      && (texts_.back().size() + length <= texts_.back().capacity()
                          || (texts_.size() == 1 && texts_.back().size() + length <= kTextBlock));
    if (!fits) {
        texts_.emplace_back();
        texts_.back().reserve(texts_.size() == 1 ? std::min(length * 64 + 256, kTextBlock) : std::max(length, kTextBlock));
    }
    std::vector<char>& block = texts_.back();
    Cell c;
    c.tag = tag;
    c.length = uint32_t(length);
    c.text.block = uint32_t(texts_.size() - 1);
    c.text.offset = uint32_t(block.size());
    block.insert(block.end(), bytes, bytes + length);
    textBytes_ += length;
    return c;
}

RowStore::Cell* RowStore::newRow()
{
    const size_t inBlock = size_t(rows_ & (kBlockRows - 1));
    if (inBlock == 0 && size_t(rows_ >> kRowShift) == blocks_.size()) {
        blocks_.emplace_back();
        if (blocks_.size() > 1)
            blocks_.back().reserve(size_t(kBlockRows) * size_t(width_));
    }
    std::vector<Cell>& block = blocks_.back();
    block.resize(block.size() + size_t(width_));
    ++rows_;
    return block.data() + inBlock * size_t(width_);
}

void RowStore::appendRow(sqlite3_stmt* stmt, const ColumnKind* kinds)
{
    // The row's cells are filled where they stay; a text may start a new text block, never a
    // new row block, so the pointer stays valid.
    Cell* cells = newRow();
    for (int column = 0; column < width_; ++column) {
        Cell& c = cells[column];
        const ColumnKind kind = kinds[column];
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
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            c = textCell(kind == ColumnKind::Date ? Tag::DateText : Tag::Text, text,
                         size_t(sqlite3_column_bytes(stmt, column)));
            break;
        }
        }
    }
}

RowStore::Cell RowStore::cellOf(const vb::Variant& v)
{
    Cell c;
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
    std::vector<Cell> cells;
    cells.reserve(values.size());
    for (const vb::Variant& v : values)
        cells.push_back(cellOf(v));
    std::copy(cells.begin(), cells.end(), newRow());
}

void RowStore::setRow(int row, const std::vector<vb::Variant>& values)
{
    for (int c = 0; c < width_; ++c)
        at(row, c) = cellOf(values[size_t(c)]);
}

void RowStore::setCells(int row, const std::vector<vb::Variant>& values, const std::vector<char>& changed)
{
    for (int c = 0; c < width_; ++c)
        if (changed[size_t(c)])
            at(row, c) = cellOf(values[size_t(c)]);
}

void RowStore::eraseRow(int row)
{
    // The rows after it move up one place, across blocks.
    for (int r = row; r + 1 < rows_; ++r)
        std::memcpy(&at(r, 0), &at(r + 1, 0), sizeof(Cell) * size_t(width_));
    --rows_;
    std::vector<Cell>& last = blocks_.back();
    last.resize(last.size() - size_t(width_));
    if (last.empty())
        blocks_.pop_back();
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
    case Tag::DateText: {
        const QString text = QString::fromUtf8(textOf(c), qsizetype(c.length));
        const QDateTime d = IsoToDate(text);
        return d.isValid() ? vb::Variant(d) : vb::Variant(text);
    }
    }
    return vb::Variant(QString::fromUtf8(textOf(c), qsizetype(c.length)));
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
    case Tag::Long: number = double(c.i); return KeyKind::Number;
    case Tag::Boolean: number = c.i ? -1.0 : 0.0; return KeyKind::Number; // True is -1
    case Tag::Double: number = c.d; return KeyKind::Number;
    case Tag::Text: {
        QByteArray folded(textOf(c), qsizetype(c.length));
        for (char& ch : folded)
            if (ch >= 'A' && ch <= 'Z')
                ch = char(ch + 32);
        text = QString::fromUtf8(folded);
        return KeyKind::Text;
    }
    default: return KeyKind::None;
    }
}

} // namespace dao

#pragma once
// The rows of a recordset in memory: 16-byte cells and one UTF-8 arena for their texts, so that
// loading tens of thousands of rows costs little more than stepping the statement. A Variant
// is built only when a field is read.
#include "platform/dao/Connection.h"
#include "platform/dao/RowMemory.h"
#include "platform/runtime/Variant.h"

#include <cstdint>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace dao {

class RowStore {
public:
    void setWidth(int width) { width_ = width; }
    int width() const { return width_; }
    int rowCount() const { return width_ ? int(cells_.size() / size_t(width_)) : 0; }
    void clear();
    void reserve(size_t rows, size_t textBytes);
    size_t textBytes() const { return text_.size(); }

    // Appends the current row of a statement, one cell per column, read as `kinds` says.
    void appendRow(sqlite3_stmt* stmt, const ColumnKind* kinds);
    void appendRow(const std::vector<vb::Variant>& values);
    void eraseRow(int row);
    // Takes back the row appended last, its texts with it.
    void dropLastRow();

    // A hash of every cell of a row, and whether a row holds the very cells of a row of another
    // store (same kinds, same values, texts byte for byte): rows read twice are told apart by them.
    size_t rowHash(int row) const;
    bool sameRow(int row, const RowStore& other, int otherRow) const;

    vb::Variant value(int row, int cell) const;
    // The value a cell appended from `v` read as `kind` gives back: what a row held in memory
    // shows for the value SQLite has for it now (a condition of a statement reads the row so).
    static vb::Variant ValueOf(sqlite3_value* v, ColumnKind kind);
    void setRow(int row, const std::vector<vb::Variant>& values);
    // Stores only the cells marked in `changed`: the others already hold their values, and
    // storing them again would copy their texts into the arena once more.
    void setCells(int row, const std::vector<vb::Variant>& values, const std::vector<char>& changed);
    std::vector<vb::Variant> row(int row) const;

    // The key under which a cell is indexed for equality finds: a number by value, a text
    // folded to ASCII lower case; None for cells no index holds (Null, dates).
    enum class KeyKind { None, Number, Text };
    KeyKind indexKey(int row, int cell, QString& text, double& number) const;

private:
    enum class Tag : uint8_t { Null, Long, Double, Boolean, Text, DateText };
    struct Cell {
        Tag tag = Tag::Null;
        uint32_t length = 0;      // bytes of a text
        union {
            int64_t i;
            double d;
            uint64_t offset;      // start of a text in the arena
        };
        Cell() : i(0) {}
    };
    Cell textCell(Tag tag, const char* bytes, size_t length);
    Cell columnCell(sqlite3_stmt* stmt, int column, ColumnKind kind);
    Cell cellOf(const vb::Variant& v);
    const Cell& at(int row, int cell) const { return cells_[size_t(row) * size_t(width_) + size_t(cell)]; }

    int width_ = 0;
    // Kept for the next store when this one goes (see RowMemory.h).
    std::vector<Cell, RowAllocator<Cell>> cells_;
    std::vector<char, RowAllocator<char>> text_;
};

} // namespace dao

#pragma once
// The rows of a recordset in memory: 16-byte cells and UTF-8 text blocks, so that reading tens of
// thousands of rows costs little more than stepping the statement. A Variant is built only when
// a field is read. Rows live in blocks of a fixed number of rows and texts in blocks of a fixed
// size, so that a growing list never copies the rows it already holds and needs no more memory
// than its rows while it grows.
#include "platform/dao/Connection.h"
#include "platform/runtime/Variant.h"

#include <cstdint>
#include <vector>

struct sqlite3_stmt;

namespace dao {

class RowStore {
public:
    void setWidth(int width) { width_ = width; }
    int width() const { return width_; }
    int rowCount() const { return rows_; }
    void clear();
    size_t textBytes() const { return textBytes_; }

    // Appends the current row of a statement, one cell per column, read as `kinds` says.
    void appendRow(sqlite3_stmt* stmt, const ColumnKind* kinds);
    void appendRow(const std::vector<vb::Variant>& values);
    void eraseRow(int row);

    vb::Variant value(int row, int cell) const;
    void setRow(int row, const std::vector<vb::Variant>& values);
    // Stores only the cells marked in `changed`: the others already hold their values, and
    // storing them again would copy their texts once more.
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
            struct {
                uint32_t block;   // the text block of a text
                uint32_t offset;  // its start in that block
            } text;
        };
        Cell() : i(0) {}
    };
    static constexpr int kRowShift = 11;                  // 2,048 rows a block
    static constexpr int kBlockRows = 1 << kRowShift;
    static constexpr size_t kTextBlock = size_t(1) << 18; // 256 KiB of texts a block

    Cell textCell(Tag tag, const char* bytes, size_t length);
    Cell cellOf(const vb::Variant& v);
    Cell* newRow();
    const char* textOf(const Cell& c) const { return texts_[c.text.block].data() + c.text.offset; }
    const Cell& at(int row, int cell) const
    {
        return blocks_[size_t(row >> kRowShift)][size_t(row & (kBlockRows - 1)) * size_t(width_) + size_t(cell)];
    }
    Cell& at(int row, int cell)
    {
        return blocks_[size_t(row >> kRowShift)][size_t(row & (kBlockRows - 1)) * size_t(width_) + size_t(cell)];
    }

    int width_ = 0;
    int rows_ = 0;
    // The first block grows with its rows (most recordsets hold a few); the later ones are
    // made at their full size.
    std::vector<std::vector<Cell>> blocks_;
    std::vector<std::vector<char>> texts_;
    size_t textBytes_ = 0;
};

} // namespace dao

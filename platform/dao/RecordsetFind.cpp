// FindFirst/FindNext/FindPrevious/FindLast over the rows in memory: criteria evaluated row by
// row, or, for "field = value", an index of that field built on first use once every row is in.
#include "platform/dao/RecordsetData.h"

namespace dao {

namespace {

// Rows read on at a time by a forward find at the end of the rows held.
constexpr int kFindRows = 256;

// The index of `cell` keyed as the literal is (text or number), built on first use.
const FindIndex& IndexOf(RecordsetData& d, int cell, bool text)
{
    if (d.findIndex && d.findIndex->cell == cell && d.findIndex->text == text)
        return *d.findIndex;
    auto index = std::make_shared<FindIndex>();
    index->cell = cell;
    index->text = text;
    index->next.assign(size_t(d.rowCount()), -1);
    QString key;
    double number = 0;
    const RowStore::KeyKind wanted = text ? RowStore::KeyKind::Text : RowStore::KeyKind::Number;
    for (int r = d.rowCount() - 1; r >= 0; --r) {
        if (d.value(r, cell).isNull())
            continue;
        if (d.rows.indexKey(r, cell, key, number) != wanted) {
            index->usable = false; // dates, or texts and numbers mixed: compare row by row
            break;
        }
        int* head = nullptr;
        if (text) {
            auto it = index->textHeads.find(key);
            if (it == index->textHeads.end())
                it = index->textHeads.insert(key, -1);
            head = &*it;
        } else {
            head = &index->numberHeads.try_emplace(number, -1).first->second;
        }
        index->next[size_t(r)] = *head;
        *head = r;
    }
    d.findIndex = index;
    return *index;
}

// The first row at or after `start` (before, for a backward find) whose key is `literal`.
int IndexedRow(RecordsetData& d, int cell, const vb::Variant& literal, int start, int step)
{
    const bool text = literal.isString();
    const FindIndex& index = IndexOf(d, cell, text);
    if (!index.usable)
        return -2;
    int row = -1;
    if (text) {
        QString folded = literal.rawString();
        for (QChar& ch : folded)
            if (ch >= u'A' && ch <= u'Z')
                ch = QChar(ch.unicode() + 32);
        row = index.textHeads.value(folded, -1);
    } else {
        const double number = literal.type() == vb::VarType::Double || literal.type() == vb::VarType::Single
                                  ? literal.rawDouble() : double(literal.rawInt());
        const auto it = index.numberHeads.find(number);
        row = it == index.numberHeads.end() ? -1 : it->second;
    }
    int found = -1;
    for (; row >= 0; row = index.next[size_t(row)]) {
        if (step > 0 && row >= start)
            return row;
        if (step < 0 && row <= start)
            found = row;
    }
    return found;
}

// Criteria compiled for the fields of one statement's shape. The entry holds the shape, so the
// shape it was compiled for cannot go and another take its place at the same address.
struct CompiledCriteria {
    std::shared_ptr<const RecordsetShape> shape;
    std::shared_ptr<const Criteria> criteria;
};

// The criteria compiled for the fields of `d`. A window shown again opens its rows again and
// finds with the same criteria: they are compiled once per statement on the connection.
std::shared_ptr<const Criteria> CompiledFor(RecordsetData& d, const QString& criteria)
{
    const QString key = QStringLiteral("criteria:") + criteria + u'\n' + d.shape->sql;
    if (d.conn)
        if (auto cached = std::static_pointer_cast<const CompiledCriteria>(d.conn->cached(key)); cached && cached->shape == d.shape)
            return cached->criteria;
    auto resolve = [&](const QString& name) {
        const int index = ColumnIndex(d, name);
        return index < 0 ? -1 : d.shape->columns[size_t(index)].cell;
    };
    auto compiled = std::make_shared<const Criteria>(criteria, resolve);
    if (d.conn)
        d.conn->store(key, std::make_shared<const CompiledCriteria>(CompiledCriteria{d.shape, compiled}));
    return compiled;
}

} // namespace

const Criteria& CriteriaFor(RecordsetData& d, const QString& criteria)
{
    if (!d.criteria || d.criteriaText != criteria) {
        d.criteria = CompiledFor(d, criteria);
        d.criteriaText = criteria;
    }
    return *d.criteria;
}

int FindRow(RecordsetData& d, const QString& criteria, int start, int step)
{
    CriteriaFor(d, criteria);
    int cell = -1;
    vb::Variant literal;
    // An index covers every row: it is built once the whole list is in memory.
    if (!StillReading(d) && d.criteria->isEquality(cell, literal)) {
        const int row = IndexedRow(d, cell, literal, start, step);
        if (row != -2)
            return row;
    }
    // A find in a list still being read reads as it goes, as little as the rows it passes over
    // need: on at the end a page at a time, so that it stops soon after the row it finds, and,
    // in a list opened on a row far down, backward from the rows read with that row instead of
    // every row between from the top.
    const auto reach = [&d, step](int row) {
        if (step < 0 || row != ListedRows(d))
            return ReachRow(d, row);
        while (!RowHeld(d, row) && MoreAtEnd(d))
            FetchAtEnd(d, kFindRows);
        return RowHeld(d, row);
    };
    for (int r = start; r >= 0; r += step) {
        if (!RowHeld(d, r) && !reach(r))
            break;
        if (d.criteria->matches(ListedRow(d, r)))
            return r;
    }
    return -1;
}

} // namespace dao

#include "platform/forms/GridCombo.h"

#include "platform/dao/RecordsetData.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TypedName.h"

#include <QAbstractTableModel>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <QSignalBlocker>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <utility>

namespace forms {

namespace {

// Rows taken at a time when the drop-down is scrolled to the last row taken or a search goes on
// past it, as Qt's own lazy models do.
constexpr int kReadRows = 512;

} // namespace

// The rows of the list as the drop-down sees them: the rows taken so far. The view asks for more
// when the last of them comes into view; a search of the model (QComboBox::findText, the
// keyboard search of the open list) goes on through the rows not taken yet.
class GridComboModel : public QAbstractTableModel {
public:
    explicit GridComboModel(GridCombo* combo) : QAbstractTableModel(combo), c_(combo) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !c_ ? 0 : static_cast<int>(c_->rows_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !c_ ? 0 : static_cast<int>(c_->shownColumns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!c_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)
            || index.row() >= rowCount())
            return QVariant();
        const auto& cells = c_->rows_[static_cast<size_t>(index.row())].cells;
        const auto col = static_cast<size_t>(index.column());
        return col < cells.size() ? cells[col] : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!c_)
            return QVariant();
        const auto& cols = c_->shownColumns();
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= static_cast<int>(cols.size()))
            return QVariant();
        return cols[static_cast<size_t>(section)].caption;
    }
    bool canFetchMore(const QModelIndex& parent) const override { return c_ && !parent.isValid() && c_->moreToRead(); }
    void fetchMore(const QModelIndex& parent) override
    {
        if (c_ && !parent.isValid())
            c_->readMore(kReadRows);
    }
    // Qt's search covers the rows taken; the rows still to come are taken and searched a page at
    // a time until enough are found. A search that wraps ends with the rows before its start.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        if (!c_)
            return {};
        const Qt::MatchFlags once = flags & ~Qt::MatchWrap;
        const auto wanted = [&](const QModelIndexList& found) { return hits < 0 ? -1 : hits - int(found.size()); };
        QModelIndexList found = QAbstractTableModel::match(start, role, value, hits, once);
        const int column = start.isValid() ? start.column() : c_->modelColumn();
        while ((hits < 0 || found.size() < hits) && c_->moreToRead()) {
            const int from = rowCount();
            if (c_->readMore(kReadRows) == 0)
                break;
            found += QAbstractTableModel::match(index(from, column), role, value, wanted(found), once);
        }
        if ((flags & Qt::MatchWrap) && start.isValid() && start.row() > 0 && (hits < 0 || found.size() < hits))
            for (const QModelIndex& i : QAbstractTableModel::match(index(0, column), role, value, -1, once)) {
                if (i.row() >= start.row() || (hits >= 0 && found.size() >= hits))
                    break;
                found << i;
            }
        return found;
    }

    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    // Rows [first, last] were appended to the combo's rows by `append`.
    template <class Append>
    void appendRows(int first, int last, Append&& append)
    {
        beginInsertRows(QModelIndex(), first, last);
        append();
        endInsertRows();
    }

    // The combo is going away: its rows with it (QComboBox and its drop-down outlive them).
    void detach() { c_ = nullptr; }

private:
    GridCombo* c_;
};

GridCombo::GridCombo(QWidget* parent) : QComboBox(parent)
{
    model_ = new GridComboModel(this);
    setModel(model_);
    // Editable through a line edit set here: setEditable would build the drop-down at once, and
    // the line edit would get a completer over the list that QComboBox keeps alive (a list of
    // names is chosen from, never completed as typed).
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    QPointer<QCompleter> none = new QCompleter(edit);
    edit->setCompleter(none);
    setLineEdit(edit);
    setCompleter(nullptr);
    delete none.data();     // (Qt may have deleted it already)
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (filling_)
            return;
        hasPending_ = false;
        emit Change();
    });
    PickTypedNames(this, [this](const QString& text) { return rowOfText(text); }, [this] { emit Click(); });
}

GridCombo::~GridCombo()
{
    disconnect(this, nullptr, this, nullptr);     // no Click or Change while the combo goes away
    model_->detach();
}

// The drop-down's grid is built when it first opens: a window of several combos opens without
// building a grid for each.
void GridCombo::showPopup()
{
    if (!view_) {
        view_ = new QTableView(this);
        view_->verticalHeader()->hide();
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setShowGrid(true);
        view_->setWordWrap(false);
        setView(view_);
        applyColumnLayout();
    }
    QComboBox::showPopup();
}

// The box is as wide as the widest text of the rows it has when first shown, as a QComboBox that
// adjusts to its contents at its first showing. Measuring every text costs a window of several
// long lists a few milliseconds at each opening (QComboBox measures each row twice): the texts
// are first estimated by the advances of their characters, and only the widest few of them
// (with any text beyond Latin-1) measured as laid out, for both hints at once.
QSize GridCombo::contentsSizeHint() const
{
    if (sizeHint_.isValid())
        return sizeHint_;
    const QFontMetrics metrics = fontMetrics();
    std::array<int, 256> advance;
    advance.fill(-1);
    const auto estimate = [&](const QString& text) {
        int width = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= advance.size())
                return -1;
            if (advance[u] < 0)
                advance[u] = metrics.horizontalAdvance(c);
            width += advance[u];
        }
        return width;
    };
    constexpr size_t kMeasured = 8;
    std::vector<std::pair<int, const QString*>> estimates;
    int width = 0;
    const auto col = static_cast<size_t>(displayColumn());
    for (const Cells& row : rows_) {
        if (col >= row.cells.size())
            continue;
        const QString& text = row.cells[col];
        const int estimated = estimate(text);
        if (estimated < 0)
            width = std::max(width, metrics.horizontalAdvance(text));
        else
            estimates.emplace_back(estimated, &text);
    }
    const auto widest = estimates.begin() + static_cast<std::ptrdiff_t>(std::min(kMeasured, estimates.size()));
    std::partial_sort(estimates.begin(), widest, estimates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto it = estimates.begin(); it != widest; ++it)
        width = std::max(width, metrics.horizontalAdvance(*it->second));
    if (rows_.empty())
        width = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    const QSize text(width, std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    sizeHint_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    return sizeHint_;
}

QSize GridCombo::sizeHint() const { return contentsSizeHint(); }

QSize GridCombo::minimumSizeHint() const { return contentsSizeHint(); }

void GridCombo::showEvent(QShowEvent* event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        sizeHint_ = QSize();
        updateGeometry();
    }
    QComboBox::showEvent(event);
}

void GridCombo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeHint_ = QSize();
    QComboBox::changeEvent(event);
}

// A column added to a list already read from its data control: the rows are taken again with
// the new column, so that every row has a cell for every column.
int GridCombo::AddColumn(const QString& caption, const QString& dataField, int widthTwips, bool visible)
{
    columns_.push_back(Column{caption, dataField, widthTwips, visible});
    if (readSerial_ != 0)
        ReFill();
    else
        rebuildModel();
    return static_cast<int>(columns_.size()) - 1;
}

int GridCombo::ColumnCount() const
{
    return static_cast<int>(shownColumns().size());
}

GridCombo::Column& GridCombo::Columns(int index)
{
    auto& cols = columns_.empty() ? autoColumns_ : columns_;
    if (index < 0 || index >= static_cast<int>(cols.size()))
        vb::Raise(6);
    return cols[static_cast<size_t>(index)];
}

void GridCombo::setColumnVisible(int index, bool visible)
{
    Columns(index).visible = visible;
    applyColumnLayout();
}

void GridCombo::setDataSourceList(DataControl* source)
{
    FollowRowSource(this, source_, source, [this] { ReFill(); });
}

void GridCombo::setDataFieldList(const QString& field)
{
    fieldList_ = field;
}

void GridCombo::setDataFieldToDisplay(const QString& field)
{
    fieldToDisplay_ = field;
    rebuildModel();
}

int GridCombo::columnOfField(const QString& field) const
{
    const auto& cols = shownColumns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].dataField.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int GridCombo::keyColumn() const
{
    const int col = fieldList_.isEmpty() ? 0 : columnOfField(fieldList_);
    return col < 0 ? 0 : col;
}

int GridCombo::displayColumn() const
{
    if (!fieldToDisplay_.isEmpty() && columnOfField(fieldToDisplay_) >= 0)
        return columnOfField(fieldToDisplay_);
    const auto& cols = shownColumns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].visible)
            return static_cast<int>(i);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Reading the list

// The list starts over with the source's record set: its fields resolved for the columns (a
// field the statement lacks gives empty cells), and the rows the record set holds taken.
void GridCombo::startReading()
{
    readSerial_ = 0;
    taken_ = 0;
    readFailed_ = false;
    fieldIndex_.clear();
    dao::Recordset* rs = source_ ? source_->currentRecordset() : nullptr;
    if (!rs)
        return;
    autoColumns_.clear();
    for (int i = 0; i < rs->FieldCount(); ++i)
        autoColumns_.push_back(Column{rs->FieldName(i), rs->FieldName(i), 1440, true});
    for (const Column& c : shownColumns())
        fieldIndex_.push_back(c.dataField.isEmpty() ? -1 : dao::ColumnIndex(rs->data(), c.dataField));
    readSerial_ = source_->recordsetSerial();
    rows_.reserve(static_cast<size_t>(rs->StoredRowCount()));
    takeRows(*rs, rs->StoredRowCount());
}

// The record set's rows from the first not taken up to `last` (not included) become rows of the
// list, as the text of each column's field.
void GridCombo::takeRows(const dao::Recordset& rs, int last) const
{
    for (int row = taken_; row < last; ++row) {
        Cells cells;
        cells.cells.reserve(fieldIndex_.size());
        for (int field : fieldIndex_)
            cells.cells.push_back(field < 0 ? QString() : rs.StoredValue(row, field).text());
        rows_.push_back(std::move(cells));
    }
    taken_ = std::max(taken_, last);
}

dao::Recordset* GridCombo::listRecordset() const
{
    if (readSerial_ == 0 || !source_ || source_->recordsetSerial() != readSerial_)
        return nullptr;
    return source_->currentRecordset();
}

bool GridCombo::moreToRead() const
{
    const dao::Recordset* rs = listRecordset();
    return rs && !readFailed_ && (rs->StoredRowCount() > taken_ || rs->StillReading());
}

int GridCombo::readMore(int count) const
{
    dao::Recordset* rs = listRecordset();
    if (!rs || readFailed_ || count <= 0)
        return 0;
    if (rs->StoredRowCount() < taken_ + count && rs->StillReading()
        && !Guard(objectName(), [&] { rs->ReadMoreRows(taken_ + count - rs->StoredRowCount()); }))
        readFailed_ = true;   // reported once; the rows taken so far stay the list
    const int first = taken_;
    const int last = std::min(rs->StoredRowCount(), taken_ + count);
    if (last <= first)
        return 0;
    if (!rows_.empty()) {
        const int shown = static_cast<int>(rows_.size());
        model_->appendRows(shown, shown + last - first - 1, [&] { takeRows(*rs, last); });
        return last - first;
    }
    // Rows arriving in an empty list would make the combo choose the first of them; the list is
    // set up again with the choice and the text it had.
    takeRows(*rs, last);
    auto* self = const_cast<GridCombo*>(this);
    self->rebuildModel(self->currentIndex(), currentText());
    return last - first;
}

void GridCombo::readAll() const
{
    dao::Recordset* rs = listRecordset();
    if (!rs || readFailed_)
        return;
    if (rs->StillReading() && !Guard(objectName(), [&] { rs->ReadAllRows(); }))
        readFailed_ = true;
    readMore(rs->StoredRowCount() - taken_);
}

void GridCombo::readForStep(int step)
{
    const int want = std::max(currentIndex(), 0) + step + 1 - static_cast<int>(rows_.size());
    if (want > 0 && moreToRead())
        readMore(std::max(kReadRows, want));
}

void GridCombo::keyPressEvent(QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::AltModifier)) {
        // Both move the choice one row down.
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown)
            readForStep(1);
    }
    QComboBox::keyPressEvent(event);
}

void GridCombo::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() < 0)
        readForStep(1);
    QComboBox::wheelEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Rows

void GridCombo::ReFill()
{
    if (!source_)
        return;
    const QString value = Value();
    hasPending_ = false;
    rows_.clear();
    startReading();
    // The value is chosen again below: the text shown meanwhile is not looked for in the list.
    rebuildModel(-1, currentText());
    setValue(value);
}

void GridCombo::AddItem(const QString& tabbedRow)
{
    if (listRecordset()) {
        readAll();          // the row comes after the last row of the list
        readSerial_ = 0;
    }
    Cells row;
    for (const QString& cell : tabbedRow.split(QLatin1Char('\t')))
        row.cells.push_back(cell);
    rows_.push_back(std::move(row));
    rebuildModel();
}

void GridCombo::RemoveAll()
{
    readSerial_ = 0;        // the list stays empty until the source runs again
    rows_.clear();
    rebuildModel();
}

int GridCombo::Rows() const
{
    readAll();
    return static_cast<int>(rows_.size());
}

void GridCombo::rebuildModel()
{
    const QString text = currentText();
    rebuildModel(rowOfText(text), text);
}

void GridCombo::rebuildModel(int row, const QString& text)
{
    filling_ = true;
    {
        QSignalBlocker block(this);
        model_->reset();
        // Set only when it changes: setting it builds the drop-down.
        if (modelColumn() != displayColumn())
            setModelColumn(displayColumn());
        setCurrentIndex(row);
        setEditText(text);
    }
    filling_ = false;
    applyColumnLayout();
}

void GridCombo::applyColumnLayout()
{
    if (!view_)
        return;
    const auto& cols = shownColumns();
    int total = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const int col = static_cast<int>(i);
        view_->setColumnHidden(col, !cols[i].visible);
        if (cols[i].visible) {
            const int px = TwipsToPixels(cols[i].widthTwips);
            view_->setColumnWidth(col, px);
            total += px;
        }
    }
    view_->setMinimumWidth(total + view_->verticalScrollBar()->sizeHint().width() + 4);
}

// The first row whose cell of column `col` `found` accepts, looked for through the rows taken and
// then through the rest of the list as it is read; -1 when none does.
template <class Found>
int GridCombo::firstRow(size_t col, Found&& found) const
{
    size_t i = 0;
    do {
        for (; i < rows_.size(); ++i)
            if (col < rows_[i].cells.size() && found(rows_[i].cells[col], static_cast<int>(i)))
                return static_cast<int>(i);
    } while (moreToRead() && readMore(kReadRows) > 0);
    return -1;
}

// The row a typed name stands for: the row spelt exactly so, else the first whose name differs
// only in letter case (names are typed as they are said, "malacostraca" for Malacostraca). A
// name not spelt so among the rows taken is looked for through the rest of the list.
int GridCombo::rowOfText(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    int sameButCase = -1;
    const int exact = firstRow(static_cast<size_t>(displayColumn()), [&](const QString& cell, int row) {
        if (cell == text)
            return true;
        if (sameButCase < 0 && cell.compare(text, Qt::CaseInsensitive) == 0)
            sameButCase = row;
        return false;
    });
    return exact >= 0 ? exact : sameButCase;
}

int GridCombo::rowOfKey(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    return firstRow(static_cast<size_t>(keyColumn()), [&](const QString& cell, int) { return cell == key; });
}

QString GridCombo::CellText(int col) const
{
    int row = currentIndex();
    if (row < 0 || itemText(row) != currentText())
        row = rowOfText(currentText());
    if (row < 0 || col < 0)
        return QString();
    const auto& cells = rows_[static_cast<size_t>(row)].cells;
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : QString();
}

QString GridCombo::Value() const { return hasPending_ ? pendingValue_ : CellText(keyColumn()); }

bool GridCombo::rowsArrived() const { return !source_ || source_->currentRecordset(); }

void GridCombo::setValue(const QString& value)
{
    if (!rowsArrived()) {
        // A value shown before the list's source ran (the bound row came first) is chosen once
        // the rows arrive; until then it is the combo's Value, so nothing reads it as cleared.
        setEditText(QString());
        pendingValue_ = value;
        hasPending_ = !value.isEmpty();
        return;
    }
    hasPending_ = false;
    const int row = rowOfKey(value);
    setCurrentIndex(row);
    setEditText(row >= 0 ? itemText(row) : QString());
}

void GridCombo::setText(const QString& text)
{
    hasPending_ = false;
    const int row = rowOfText(text);
    if (row >= 0)
        setCurrentIndex(row);
    setEditText(text);
}

} // namespace forms

#include "platform/forms/GridCombo.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

namespace forms {

GridCombo::GridCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    model_ = new QStandardItemModel(this);
    setModel(model_);
    view_ = new QTableView(this);
    view_->verticalHeader()->hide();
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(true);
    view_->setWordWrap(false);
    setView(view_);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (filling_)
            return;
        hasPending_ = false;
        emit Change();
    });
}

int GridCombo::AddColumn(const QString& caption, const QString& dataField, int widthTwips, bool visible)
{
    columns_.push_back(Column{caption, dataField, widthTwips, visible});
    rebuildModel();
    return static_cast<int>(columns_.size()) - 1;
}

int GridCombo::ColumnCount() const
{
    return static_cast<int>(columns_.empty() ? autoColumns_.size() : columns_.size());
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
    const auto& cols = columns_.empty() ? autoColumns_ : columns_;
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
    const auto& cols = columns_.empty() ? autoColumns_ : columns_;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].visible)
            return static_cast<int>(i);
    return 0;
}

void GridCombo::loadFromSource()
{
    const dao::Recordset* rs = source_ ? source_->currentRecordset() : nullptr;
    if (!rs)
        return;
    std::unique_ptr<dao::Recordset> walk = rs->Clone();
    autoColumns_.clear();
    for (int i = 0; i < walk->FieldCount(); ++i)
        autoColumns_.push_back(Column{walk->FieldName(i), walk->FieldName(i), 1440, true});
    const auto& cols = columns_.empty() ? autoColumns_ : columns_;
    if (walk->RecordCount() == 0)
        return;
    for (walk->MoveFirst(); !walk->EOF_(); walk->MoveNext()) {
        Cells row;
        for (const Column& c : cols) {
            QString text;
            vb::ResumeNext({3265}, [&] { text = walk->Fields(c.dataField).Value().text(); });
            row.cells.push_back(text);
        }
        rows_.push_back(std::move(row));
    }
}

void GridCombo::ReFill()
{
    if (!source_)
        return;
    const QString value = Value();
    hasPending_ = false;
    rows_.clear();
    loadFromSource();
    rebuildModel();
    setValue(value);
}

void GridCombo::AddItem(const QString& tabbedRow)
{
    Cells row;
    for (const QString& cell : tabbedRow.split(QLatin1Char('\t')))
        row.cells.push_back(cell);
    rows_.push_back(std::move(row));
    rebuildModel();
}

void GridCombo::RemoveAll()
{
    rows_.clear();
    rebuildModel();
}

int GridCombo::Rows() const { return static_cast<int>(rows_.size()); }

void GridCombo::rebuildModel()
{
    const QString text = currentText();
    filling_ = true;
    {
        QSignalBlocker block(this);
        const auto& cols = columns_.empty() ? autoColumns_ : columns_;
        model_->clear();
        model_->setColumnCount(static_cast<int>(cols.size()));
        QStringList captions;
        for (const Column& c : cols)
            captions << c.caption;
        model_->setHorizontalHeaderLabels(captions);
        for (const Cells& r : rows_) {
            QList<QStandardItem*> items;
            for (size_t c = 0; c < cols.size(); ++c)
                items << new QStandardItem(c < r.cells.size() ? r.cells[c] : QString());
            model_->appendRow(items);
        }
        setModelColumn(displayColumn());
        setCurrentIndex(rowOfText(text));
        setEditText(text);
    }
    filling_ = false;
    applyColumnLayout();
}

void GridCombo::applyColumnLayout()
{
    const auto& cols = columns_.empty() ? autoColumns_ : columns_;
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

// The row a typed name stands for: the row spelt exactly so, else the first whose name differs
// only in letter case (names are typed as they are said, "malacostraca" for Malacostraca).
int GridCombo::rowOfText(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    const size_t col = static_cast<size_t>(displayColumn());
    int sameButCase = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto& cells = rows_[i].cells;
        if (col >= cells.size())
            continue;
        if (cells[col] == text)
            return static_cast<int>(i);
        if (sameButCase < 0 && cells[col].compare(text, Qt::CaseInsensitive) == 0)
            sameButCase = static_cast<int>(i);
    }
    return sameButCase;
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
    int row = -1;
    const size_t key = static_cast<size_t>(keyColumn());
    if (!value.isEmpty())
        for (size_t i = 0; i < rows_.size() && row < 0; ++i)
            if (key < rows_[i].cells.size() && rows_[i].cells[key] == value)
                row = static_cast<int>(i);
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

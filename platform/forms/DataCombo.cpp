#include "platform/forms/DataCombo.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TypedName.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace forms {

// ---------------------------------------------------------------------------------------------
// DataListRows

void DataListRows::load(const DataControl* source, const QString& listField, const QString& boundColumn)
{
    const dao::Recordset* rs = source ? source->currentRecordset() : nullptr;
    if (!rs) {
        rows_.clear();
        loaded_ = false;
        return;
    }
    // A clone walks the rows without moving the row source's current row. The rows are read
    // in full before any is taken, so that a field the source lacks leaves the list as it was.
    std::vector<Row> rows;
    std::unique_ptr<dao::Recordset> walk = rs->Clone();
    if (walk->RecordCount() > 0) {
        const QString listName = listField.isEmpty() ? walk->FieldName(0) : listField;
        for (walk->MoveFirst(); !walk->EOF_(); walk->MoveNext()) {
            Row row;
            row.text = walk->Fields(listName).Value().text();
            row.bound = boundColumn.isEmpty() ? row.text : walk->Fields(boundColumn).Value().text();
            rows.push_back(std::move(row));
        }
    }
    rows_ = std::move(rows);
    loaded_ = true;
}

int DataListRows::indexOfBound(const QString& bound) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].bound == bound)
            return static_cast<int>(i);
    return -1;
}

int DataListRows::indexOfText(const QString& text) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].text == text)
            return static_cast<int>(i);
    // The database compares text without regard to case, and so does a typed name.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].text.compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// DataCombo

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);            // typed text stays as typed
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (filling_)
            return;
        hasPending_ = false;
        emit Change();
    });
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    PickTypedNames(this, [this](const QString& text) { return rows_.indexOfText(text); }, [this] { emit Click(); });
}

// True when the list holds exactly the texts of the rows read, in their order.
bool DataCombo::listShowsRows() const
{
    const auto& rows = rows_.rows();
    if (count() != static_cast<int>(rows.size()))
        return false;
    for (int i = 0; i < count(); ++i)
        if (itemText(i) != rows[static_cast<size_t>(i)].text)
            return false;
    return true;
}

void DataCombo::ReFill()
{
    const QString text = currentText();
    loadRows();
    {
        // Refilling the list keeps the text; only a different text is a change.
        filling_ = true;
        QSignalBlocker block(this);
        // A source read again with the same rows (a window shown again) leaves the list as it
        // is: emptying and filling it again would only cost. The choice is set as after a fill.
        if (!listShowsRows())
            showRows();
        const int idx = rows_.indexOfText(text);
        setCurrentIndex(idx);
        setEditText(text);
        filling_ = false;
    }
    applyPendingBoundText();
}

void DataCombo::applyPendingBoundText()
{
    if (!hasPending_ || !rows_.loaded())
        return;
    hasPending_ = false;
    setBoundText(pendingBoundText_);
}

QString DataCombo::BoundText() const
{
    if (hasPending_)
        return pendingBoundText_;
    const QString text = currentText();
    int idx = currentIndex();
    if (idx < 0 || itemText(idx) != text)
        idx = rows_.indexOfText(text);
    return idx >= 0 ? rows_.rows()[static_cast<size_t>(idx)].bound : QString();
}

void DataCombo::setBoundText(const QString& value)
{
    if (!rows_.loaded()) {
        setText(QString());
        pendingBoundText_ = value;
        hasPending_ = !value.isEmpty();
        return;
    }
    hasPending_ = false;
    const int idx = value.isEmpty() ? -1 : rows_.indexOfBound(value);
    setCurrentIndex(idx);
    setEditText(idx >= 0 ? itemText(idx) : QString());
}

void DataCombo::setText(const QString& text)
{
    hasPending_ = false;
    const int idx = rows_.indexOfText(text);
    if (idx >= 0)
        setCurrentIndex(idx);
    setEditText(text);
}

bool DataCombo::Locked() const { return isLocked(this); }

void DataCombo::setLocked(bool locked) { forms::setLocked(this, locked); }

// ---------------------------------------------------------------------------------------------
// DataList

DataList::DataList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            emit Change();
    });
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

void DataList::ReFill()
{
    const QString bound = BoundText();
    loadRows();
    filling_ = true;
    {
        QSignalBlocker block(this);
        showRows();
        setCurrentRow(bound.isEmpty() ? -1 : rows_.indexOfBound(bound));
    }
    filling_ = false;
}

QString DataList::BoundText() const
{
    const int idx = currentRow();
    if (idx < 0 || static_cast<size_t>(idx) >= rows_.rows().size())
        return QString();
    return rows_.rows()[static_cast<size_t>(idx)].bound;
}

void DataList::setBoundText(const QString& value)
{
    setCurrentRow(value.isEmpty() ? -1 : rows_.indexOfBound(value));
}

QString DataList::Text() const
{
    const QListWidgetItem* item = currentItem();
    return item && currentRow() >= 0 ? item->text() : QString();
}

void DataList::setText(const QString& text)
{
    setCurrentRow(rows_.indexOfText(text));
}

} // namespace forms

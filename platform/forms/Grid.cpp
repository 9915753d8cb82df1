#include "platform/forms/Grid.h"

#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Controls.h"
#include "platform/forms/GridView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace forms {

namespace {

// The rows of a bound grid are read where the record set holds them: a clone would copy every
// row at each refresh, and reading through the record set itself would move the data control's
// current row. So a grid costs nothing per row until a row comes into view. A long list is
// still being read when the grid shows its first rows: the grid reads on only when something
// needs more of them (the view scrolled to the last row read, a count, a move or a find past
// them, a write), never while the program merely waits for the user.
//
// A list found far down holds its first rows and the rows from the row found on: the grid lists
// every row up to the last held, and a row between comes when it comes into view.
int storedRows(const dao::Recordset& rs) { return rs.ListedRowCount(); }

// Rows read when the view scrolls to the end of those read so far.
constexpr int kReadRows = 512;

// The column the current row is shown in: `col`, or the first shown column when `col` is hidden
// (a list whose key column is hidden). The arrow keys move only from a cell that is shown.
int ShownColumn(const QTableView* view, int col)
{
    if (!view->isColumnHidden(col))
        return col;
    const int columns = view->model() ? view->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        if (!view->isColumnHidden(c))
            return c;
    return col;
}

vb::Variant storedCell(const dao::Recordset& rs, int row, int field) { return rs.StoredValue(row, field); }

dao::Bookmark storedBookmark(const dao::Recordset& rs, int row) { return rs.StoredBookmark(row); }

int storedRowOf(const dao::Recordset& rs, dao::Bookmark bookmark) { return rs.StoredRowOf(bookmark); }

// An edit typed into a cell: an emptied cell clears the column.
vb::Variant editedValue(const vb::Variant& v)
{
    if (v.isString() && v.rawString().isEmpty())
        return vb::Variant(vb::Null);
    return v;
}

// The record selector column: its width is fixed (minimum = maximum). Qt would measure the marks
// of up to 200 rows for its size after every reset of the rows, for a width it never uses.
class RecordSelectorHeader : public QHeaderView {
public:
    explicit RecordSelectorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override
    {
        if (minimumWidth() != maximumWidth())
            return QHeaderView::sizeHint();
        return QSize(maximumWidth(), defaultSectionSize());
    }
};

// The column headings. Their height comes from measuring every caption, and Qt measures them all
// again after each reset of the rows, though a reset changes no caption: the size is kept while
// what it is measured from (the captions of the columns shown, font, style) stays the same.
// Whether `now` is `before` with one caption more at its end, among at most a hundred: the
// sections a header measures for its hint are its first and last hundred shown.
bool OneAddedAtTheEnd(const QStringList& before, const QStringList& now)
{
    return now.size() == before.size() + 1 && now.size() <= 100 && std::equal(before.begin(), before.end(), now.begin());
}

class ColumnHeader : public QHeaderView {
public:
    explicit ColumnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override
    {
        QStringList shown;
        int lastShown = -1;
        if (QAbstractItemModel* m = model())
            for (int i = 0; i < count(); ++i)
                if (!isSectionHidden(i)) {
                    shown << m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                    lastShown = i;
                }
        const QString fontKey = font().key();
        const bool sameLook = measured_.isValid() && fontKey == fontKey_ && style() == style_
                              && isSortIndicatorShown() == sortShown_;
        if (sameLook && shown == captions_)
            return measured_;
        if (sameLook && OneAddedAtTheEnd(captions_, shown)) {
            // The header's hint is the largest of its sections' (the first and last hundred):
            // a column added at the end needs only its own section measured, so that a grid
            // built column by column measures each caption once instead of all at each column.
            measured_ = measured_.expandedTo(sectionSizeFromContents(lastShown));
        } else {
            measured_ = QHeaderView::sizeHint();
        }
        captions_ = shown;
        fontKey_ = fontKey;
        style_ = style();
        sortShown_ = isSortIndicatorShown();
        return measured_;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            measured_ = QSize();   // a style sheet may change the sizes under the same style
        QHeaderView::changeEvent(event);
    }

private:
    mutable QSize measured_;
    mutable QStringList captions_;
    mutable QString fontKey_;
    mutable const QStyle* style_ = nullptr;
    mutable bool sortShown_ = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The table model: rows are produced on request, one row of values at a time.

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid* grid) : QAbstractTableModel(grid), g_(grid) {}
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::beginResetModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (parent.isValid())
            return 0;
        return (g_->bound() ? shown_ : g_->Rows()) + (addRowShown() ? 1 : 0);
    }
    // A list still being read: the view asks for more rows when the last row it knows of comes
    // into view.
    bool canFetchMore(const QModelIndex& parent) const override
    {
        const dao::Recordset* r = g_->rs();
        return !parent.isValid() && g_->bound() && r && (r->MoreRowsAtEnd() || g_->storedRowCount() > shown_);
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid())
            g_->readMore(kReadRows);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : g_->ColumnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            return recordSelector(section, role);
        if (section < 0 || section >= g_->ColumnCount())
            return QVariant();
        if (role == Qt::DisplayRole)
            return g_->columns_[static_cast<size_t>(section)]->Caption();
        return QVariant();
    }
    // The record selector at the left of each row: a marker on the current row (the data
    // control's row), a star on the empty row that adds a new one.
    QVariant recordSelector(int section, int role) const
    {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        if (section == g_->CurrentRow())
            return QStringLiteral("\u25B6");
        if (addRowShown() && section == rowCount() - 1)
            return QStringLiteral("*");
        return QString();
    }
    void selectorUpdated(int row)
    {
        if (row >= 0 && row < rowCount())
            emit headerDataChanged(Qt::Vertical, row, row);
    }
    bool addRowShown() const { return g_->allowAddNew_ && g_->allowUpdate_; }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    // The rows of a bound grid that the view has been told of: the rows read so far, up to the
    // last reset or announcement.
    int shown() const { return shown_; }
    void endResetModel()
    {
        shown_ = g_->storedRowCount();
        QAbstractTableModel::endResetModel();
    }
    // Tells the view of the rows read since it last heard, before the empty row that adds one.
    void announceRows()
    {
        const int stored = g_->storedRowCount();
        if (!g_->bound() || stored <= shown_)
            return;
        beginInsertRows(QModelIndex(), shown_, stored - 1);
        shown_ = stored;
        endInsertRows();
    }
    void rowUpdated(int row)
    {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    }
    void headerUpdated() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1)); }

private:
    Grid* g_;
    int shown_ = 0;
};

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const GridColumn& col = *g_->columns_[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        if (col.Style() == ssStyleCheckBox)
            return QVariant();
        return g_->CellText(index.row(), index.column());
    case Qt::EditRole:
        return g_->CellValue(index.row(), index.column()).text();
    case Qt::CheckStateRole:
        if (col.Style() != ssStyleCheckBox)
            return QVariant();
        return vb::IsTrue(g_->CellValue(index.row(), index.column())) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return col.BackColor() >= 0 ? QVariant(QBrush(ColorFromVb(col.BackColor()))) : QVariant();
    case Qt::ForegroundRole:
        return col.ForeColor() >= 0 ? QVariant(QBrush(ColorFromVb(col.ForeColor()))) : QVariant();
    case Qt::TextAlignmentRole: {
        const bool number = g_->CellValue(index.row(), index.column()).isNumber();
        return QVariant(int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return QVariant();
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    if (index.row() != g_->view_->currentIndex().row())
        return false;                 // only the current row is edited
    vb::Variant v;
    if (role == Qt::CheckStateRole)
        v = vb::Variant(int32_t(value.toInt() == Qt::Checked ? 1 : 0));
    else if (role == Qt::EditRole)
        v = vb::Variant(value.toString());
    else
        return false;
    bool ok = false;
    Guard(g_->objectName(), [&] {
        g_->setPending(index.column(), v);
        ok = true;
    });
    rowUpdated(index.row());
    return ok;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid())
        return f;
    const GridColumn& col = *g_->columns_[static_cast<size_t>(index.column())];
    if (!g_->allowUpdate_ || col.Locked())
        return f;
    return f | (col.Style() == ssStyleCheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// ---------------------------------------------------------------------------------------------
// Cell buttons: a small button at the right of every cell of a button column.

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), g_(grid) {}

    // The editor open in a cell, if any. Taking it hands it to the caller, who commits and
    // closes it; a nested take (the commit may start a new row) finds none.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = editor;
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor_ == editor)
            editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    QWidget* takeEditor()
    {
        QWidget* editor = editor_;
        editor_ = nullptr;
        return editor;
    }

    static QRect buttonRect(const QRect& cell)
    {
        const int w = std::min(cell.height(), 22);
        return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!isButtonColumn(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The text stops where the button starts.
        QStyleOptionViewItem text(option);
        text.rect.setRight(buttonRect(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton button;
        button.rect = buttonRect(option.rect);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (isButtonColumn(index) && event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (buttonRect(option.rect).contains(me->position().toPoint())) {
                g_->clickButton(index.column());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    bool isButtonColumn(const QModelIndex& index) const
    {
        return index.isValid() && g_->Columns(index.column()).Style() == ssStyleEditButton;
    }
    Grid* g_;
    mutable QPointer<QWidget> editor_;
};

// ---------------------------------------------------------------------------------------------
// Column group captions, drawn over the runs of columns they span and kept in step with the
// column header's sizes and scrolling.

class GridGroupHeader : public QWidget {
public:
    GridGroupHeader(Grid* grid, QTableView* view) : QWidget(grid), g_(grid), view_(view)
    {
        setFixedHeight(fontMetrics().height() + 8);
    }

    // The stretch of a group over its shown columns, in this widget; empty when none is shown.
    QRect groupRect(int gi) const
    {
        QHeaderView* header = view_->horizontalHeader();
        const int offset = view_->frameWidth() + (view_->verticalHeader()->isVisible()
                                                      ? view_->verticalHeader()->width() : 0);
        int left = -1, right = -1;
        for (int c = 0; c < g_->ColumnCount(); ++c) {
            if (g_->Columns(c).Group() != gi || header->isSectionHidden(c))
                continue;
            const int x = header->sectionViewportPosition(c);
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x + header->sectionSize(c));
        }
        return left < 0 ? QRect() : QRect(left + offset, 0, right - left, height());
    }
    // A caption wider than its columns ends in an ellipsis: centred and clipped, it would lose
    // letters at both ends and read as another word.
    QString shownCaption(int gi) const
    {
        const QRect rect = groupRect(gi);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        return fontMetrics().elidedText(g_->GroupCaption(gi), Qt::ElideRight, std::max(0, rect.width() - 2 * margin));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int gi = 0; gi < g_->GroupCount(); ++gi) {
            const QRect rect = groupRect(gi);
            if (rect.isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(this);
            opt.rect = rect;
            opt.text = shownCaption(gi);
            opt.textAlignment = Qt::AlignCenter;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    Grid* g_;
    QTableView* view_;
};

// ---------------------------------------------------------------------------------------------
// GridColumn

void GridColumn::setCaption(const QString& caption)
{
    caption_ = caption;
    grid_->model_->headerUpdated();
    grid_->placeColumns();
}

void GridColumn::setDataField(const QString& field)
{
    dataField_ = field;
    grid_->resolveFields();
}

void GridColumn::setNumberFormat(const QString& pattern)
{
    format_ = pattern;
    grid_->applyColumn(index_);
}

void GridColumn::setWidth(int twips)
{
    widthTwips_ = twips;
    grid_->applyColumn(index_);
}

void GridColumn::setVisible(bool visible)
{
    // Shown again as it is (a window's column settings after each new list): nothing to redo.
    if (visible_ == visible && grid_->view_->isColumnHidden(index_) == !visible)
        return;
    visible_ = visible;
    grid_->applyColumn(index_);
}

void GridColumn::setBackColor(int64_t bbggrr)
{
    backColor_ = bbggrr;
    grid_->applyColumn(index_);
}

void GridColumn::setForeColor(int64_t bbggrr)
{
    foreColor_ = bbggrr;
    grid_->applyColumn(index_);
}

void GridColumn::setStyle(int style)
{
    style_ = style;
    grid_->applyColumn(index_);
}

int GridColumn::Group() const
{
    for (size_t g = 0; g < grid_->groups_.size(); ++g) {
        const auto& def = grid_->groups_[g];
        if (index_ >= def.first && index_ < def.first + def.count)
            return static_cast<int>(g);
    }
    return -1;
}

vb::Variant GridColumn::Value() const
{
    grid_->finishCellEdit();
    const int row = grid_->CurrentRow();
    if (grid_->pendingRow_ == row && grid_->pending_.count(index_))
        return grid_->pending_.at(index_);
    if (!grid_->bound())
        return row < 0 ? vb::Variant() : grid_->CellValue(row, index_);
    dao::Recordset* rs = grid_->rs();
    if (!rs || rs->BOF() || rs->EOF_())
        vb::Raise(3021);
    if (fieldIndex_ < 0)
        return vb::Variant();
    return rs->Fields(fieldIndex_).Value();
}

void GridColumn::setValue(const vb::Variant& value)
{
    if (grid_->CurrentRow() < 0)
        vb::Raise(3021);
    grid_->setPending(index_, value);
    grid_->model_->rowUpdated(grid_->CurrentRow());
}

QString GridColumn::Text() const { return grid_->formatted(*this, Value()); }

QString GridColumn::CellText(int row) const { return grid_->CellText(row, index_); }

// ---------------------------------------------------------------------------------------------
// Selected rows

void GridSelBookmarks::Add(dao::Bookmark bookmark)
{
    const int row = grid_->RowOfBookmark(bookmark);
    if (row < 0)
        return;
    grid_->view_->selectionModel()->select(grid_->model_->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void GridSelBookmarks::RemoveAll() { grid_->view_->selectionModel()->clearSelection(); }

int GridSelBookmarks::Count() const
{
    return static_cast<int>(grid_->view_->selectionModel()->selectedRows().size());
}

dao::Bookmark GridSelBookmarks::operator()(int index) const
{
    QList<int> rows;
    for (const QModelIndex& i : grid_->view_->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    if (index < 0 || index >= rows.size())
        vb::Raise(6);
    return grid_->RowBookmark(rows[index]);
}

// ---------------------------------------------------------------------------------------------
// Grid

Grid::Grid(QWidget* parent) : QWidget(parent), selBookmarks_(this)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::StyledPanel);
    caption_->setTextFormat(Qt::PlainText);
    caption_->hide();
    view_ = new GridView(this);
    auto* selectors = new RecordSelectorHeader(view_);
    selectors->setHighlightSections(true);   // as the view's own vertical header
    view_->setVerticalHeader(selectors);
    auto* headings = new ColumnHeader(view_);
    headings->setSectionsClickable(true);    // as the view's own horizontal header
    headings->setHighlightSections(true);
    view_->setHorizontalHeader(headings);
    groupHeader_ = new GridGroupHeader(this, view_);
    groupHeader_->hide();
    layout->addWidget(caption_);
    layout->addWidget(groupHeader_);
    layout->addWidget(view_, 1);

    model_ = new GridModel(this);
    view_->setModel(model_);
    delegate_ = new GridDelegate(this);
    view_->setItemDelegate(delegate_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSortingEnabled(false);          // the window sorts by re-querying
    view_->setWordWrap(false);
    view_->setAlternatingRowColors(false);
    // The vertical header is the record selector column: narrow, not resizable, not clickable.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setSectionsClickable(false);
    view_->verticalHeader()->setMinimumWidth(view_->fontMetrics().height() + 4);
    view_->verticalHeader()->setMaximumWidth(view_->fontMetrics().height() + 4);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(true);
    // The last column takes the width left over, so that a list leaves no empty band at its right.
    view_->horizontalHeader()->setStretchLastSection(true);
    setAllowUpdate(true);

    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { clickHeader(col); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, groupHeader_, [this] { groupHeader_->update(); });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, groupHeader_, [this] { groupHeader_->update(); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex& prev) {
                onCurrentChanged(cur.row(), cur.column(), prev.row(), prev.column());
            });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelChange(); });
    view_->viewport()->installEventFilter(this);
    onKeyDown(view_, QStringLiteral("KeyDown"), [this](int& KeyCode, int Shift) {
        emit KeyDown(KeyCode, Shift);
        if (KeyCode == vbKeyDelete && allowDelete_) {
            deleteCurrentRow();
            KeyCode = 0;
        }
        // In a list (no cell takes edits) Enter acts on the row as a double click does, so the
        // keyboard alone opens or picks what the list shows.
        if (KeyCode == vbKeyReturn && !allowUpdate_) {
            KeyCode = 0;
            emit DblClick();
        }
        endKey(KeyCode, Shift);
    });
    watchListEnd();
}

Grid::~Grid()
{
    if (source_)
        source_->removeParticipant(this);
    // The view asks the model, and the model the columns, while it goes: both go first.
    view_->viewport()->removeEventFilter(this);
    delete view_;
    delete model_;
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick)
            emit DblClick();      // also over an empty grid, where the window says so
        else if (event->type() == QEvent::MouseButtonRelease)
            emit Click();
    }
    return QWidget::eventFilter(watched, event);
}

bool Grid::bound() const { return !source_.isNull(); }

dao::Recordset* Grid::rs() const { return source_ ? source_->currentRecordset() : nullptr; }

void Grid::setDataSource(DataControl* source)
{
    if (source_)
        source_->removeParticipant(this);
    source_ = source;
    boundTo_ = nullptr;
    if (source_)
        source_->addParticipant(this);
    rowsChanged();
}

GridColumn& Grid::AddColumn(const QString& caption, const QString& dataField, int widthTwips,
                            const QString& numberFormat)
{
    // The first column set up by code replaces the columns taken from the query; the view must
    // hear of it, or it keeps headers and widths of columns that no longer exist.
    const bool replacing = autoColumns_ && !columns_.empty();
    autoColumns_ = false;
    if (replacing) {
        model_->beginResetModel();
        columns_.clear();
    } else {
        model_->beginInsertColumns(QModelIndex(), ColumnCount(), ColumnCount());
    }
    auto col = std::unique_ptr<GridColumn>(new GridColumn(this, ColumnCount()));
    col->caption_ = caption;
    col->name_ = dataField.isEmpty() ? caption : dataField;
    col->dataField_ = dataField;
    col->format_ = numberFormat;
    col->widthTwips_ = widthTwips;
    columns_.push_back(std::move(col));
    if (replacing) {
        model_->endResetModel();
        showCurrentRow();        // a reset forgets the current cell
    } else {
        model_->endInsertColumns();
    }
    resolveFields();
    applyColumn(ColumnCount() - 1);
    return *columns_.back();
}

GridColumn& Grid::Columns(int index)
{
    if (index < 0 || index >= ColumnCount())
        vb::Raise(6);
    return *columns_[static_cast<size_t>(index)];
}

GridColumn& Grid::Columns(const QString& name)
{
    for (auto& c : columns_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return *c;
    vb::Raise(6);
}

int Grid::AddGroup(const QString& caption, int columnCount)
{
    int first = 0;
    for (const auto& g : groups_)
        first += g.count;
    groups_.push_back(GroupDef{caption, first, columnCount});
    groupHeader_->show();
    groupHeader_->update();
    return GroupCount() - 1;
}

QString Grid::GroupCaption(int group) const
{
    if (group < 0 || group >= GroupCount())
        vb::Raise(6);
    return groups_[static_cast<size_t>(group)].caption;
}

QString Grid::GroupCaptionShown(int group) const
{
    return groupHeader_ && group >= 0 && group < GroupCount() ? groupHeader_->shownCaption(group) : QString();
}

QString Grid::Caption() const { return caption_->text(); }

void Grid::setCaption(const QString& caption)
{
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
}

void Grid::setAllowAddNew(bool allow)
{
    allowAddNew_ = allow;
    readAllForAddRow();
    model_->reset();
    showCurrentRow();
}

void Grid::setAllowUpdate(bool allow)
{
    allowUpdate_ = allow;
    view_->setEditTriggers(allow ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                       | QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    readAllForAddRow();
    model_->reset();
    showCurrentRow();
}

int Grid::Rows() const
{
    if (!bound())
        return static_cast<int>(unboundRows_.size());
    dao::Recordset* r = rs();
    if (!r)
        return 0;
    if (r->StillReading()) {
        r->ReadAllRows();        // the number of rows of the list: all of them are read
        model_->announceRows();
    }
    return storedRows(*r);
}

int Grid::storedRowCount() const
{
    if (!bound())
        return static_cast<int>(unboundRows_.size());
    const dao::Recordset* r = rs();
    return r ? storedRows(*r) : 0;
}

bool Grid::haveRow(int row) const
{
    dao::Recordset* r = rs();
    if (!r || row < 0)
        return false;
    while (row >= storedRows(*r) && r->MoreRowsAtEnd())
        r->ReadMoreAtEnd(std::max(kReadRows, row + 1 - storedRows(*r)));
    if (row < storedRows(*r) && !r->RowRead(row))
        r->ReadRow(row);
    return row < storedRows(*r);
}

// The view reached the last row it knows of: rows read meanwhile (by a count or a move
// elsewhere) come first, else the next rows of the list are read.
void Grid::readMore(int rows)
{
    dao::Recordset* r = rs();
    if (r && storedRows(*r) <= model_->shown() && r->MoreRowsAtEnd() && readFailed_ != boundSerial_
        && !Guard(objectName(), [&] { r->ReadMoreAtEnd(rows); }))
        readFailed_ = boundSerial_;     // reported once; the rows read so far stay shown
    model_->announceRows();
}

// The list's last row read (once a reading failed, the rows read so far stay) and the view told
// of every row up to it.
void Grid::readLastRow()
{
    dao::Recordset* r = rs();
    if (bound() && r && r->MoreRowsAtEnd() && readFailed_ != boundSerial_
        && !Guard(objectName(), [&] { r->ReadLastRow(); }))
        readFailed_ = boundSerial_;
    model_->announceRows();
}

// The empty row that adds a row comes after the last row of the list: a grid that shows it
// reads the whole list at once (such lists are short).
void Grid::readAllForAddRow() const
{
    dao::Recordset* r = rs();
    if (bound() && r && r->StillReading() && model_->addRowShown())
        r->ReadAllRows();
}

bool Grid::onAddRow() const
{
    const dao::Recordset* r = rs();
    return r && r->editMode() == dao::EditMode::Add;
}

int Grid::CurrentRow() const
{
    if (!bound()) {
        const QModelIndex cur = view_->currentIndex();
        return cur.isValid() ? cur.row() : -1;
    }
    const dao::Recordset* r = rs();
    if (!r)
        return -1;
    if (onAddRow())
        return storedRows(*r);
    return r->BOF() || r->EOF_() ? -1 : r->AbsolutePosition();
}

void Grid::setCurrentRow(int row)
{
    if (bound() && haveRow(row))
        model_->announceRows();
    if (row < 0 || row >= model_->rowCount())
        vb::Raise(6);
    const int col = ShownColumn(view_, std::max(0, view_->currentIndex().column()));
    view_->selectionModel()->setCurrentIndex(model_->index(row, col),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Grid::Col() const { return view_->currentIndex().column(); }

dao::Bookmark Grid::Bookmark() const
{
    if (!bound())
        return CurrentRow();
    dao::Recordset* r = rs();
    if (!r)
        vb::Raise(91);
    return r->bookmark();
}

void Grid::setBookmark(dao::Bookmark bookmark)
{
    if (!bound()) {
        setCurrentRow(static_cast<int>(bookmark));
        return;
    }
    source_->Recordset().setBookmark(bookmark);
}

dao::Bookmark Grid::RowBookmark(int row) const
{
    if (!bound())
        return row;
    if (!haveRow(row))
        vb::Raise(3021);
    return storedBookmark(*rs(), row);
}

int Grid::RowOfBookmark(dao::Bookmark bookmark) const
{
    if (!bound())
        return bookmark >= 0 && bookmark < Rows() ? static_cast<int>(bookmark) : -1;
    return rs() ? storedRowOf(*rs(), bookmark) : -1;
}

vb::Variant Grid::pendingOr(int row, int col, const vb::Variant& stored) const
{
    if (row == pendingRow_) {
        auto it = pending_.find(col);
        if (it != pending_.end())
            return it->second;
    }
    return stored;
}

vb::Variant Grid::CellValue(int row, int col) const
{
    if (col < 0 || col >= ColumnCount())
        vb::Raise(6);
    if (!bound()) {
        if (row < 0 || row >= Rows())
            return vb::Variant();
        const auto& cells = unboundRows_[static_cast<size_t>(row)];
        return static_cast<size_t>(col) < cells.size() ? vb::Variant(cells[static_cast<size_t>(col)]) : vb::Variant();
    }
    const int field = columns_[static_cast<size_t>(col)]->fieldIndex_;
    if (field < 0 || !haveRow(row))
        return pendingOr(row, col, vb::Variant());
    return pendingOr(row, col, storedCell(*rs(), row, field));
}

QString Grid::formatted(const GridColumn& c, const vb::Variant& v) const
{
    if (v.isNull() || v.isEmpty())
        return QString();
    if (c.NumberFormat().isEmpty())
        return v.text();
    QString text;
    try {
        text = vb::FormatText(v, c.NumberFormat());
    } catch (const vb::Error&) {
        text = v.text();          // a value the pattern cannot take shows as it is
    }
    return text;
}

QString Grid::CellText(int row, int col) const
{
    return formatted(*columns_.at(static_cast<size_t>(col)), CellValue(row, col));
}

QString Grid::ActiveCellText() const
{
    finishCellEdit();
    const QModelIndex cur = view_->currentIndex();
    return cur.isValid() ? CellText(cur.row(), cur.column()) : QString();
}

void Grid::setPending(int col, const vb::Variant& value)
{
    if (!bound()) {
        const int row = CurrentRow();
        if (row < 0)
            vb::Raise(3021);
        if (row >= Rows()) {
            // The user typed into the empty row at the end: it becomes a row, and a new empty
            // row follows it.
            const int first = Rows() + 1;
            model_->beginInsertRows(QModelIndex(), first, row + 1);
            unboundRows_.resize(static_cast<size_t>(row) + 1);
            model_->endInsertRows();
        }
        auto& cells = unboundRows_[static_cast<size_t>(row)];
        if (static_cast<int>(cells.size()) <= col)
            cells.resize(static_cast<size_t>(col) + 1);
        cells[static_cast<size_t>(col)] = value.text();
        return;
    }
    if (view_->currentIndex().row() == model_->shown() && !onAddRow())
        startNewRow();
    const int row = CurrentRow();
    if (row < 0)
        vb::Raise(3021);
    pendingRow_ = row;
    pending_[col] = value;
}

// Typing into the empty row at the end adds a row to the record set; it is stored with the
// typed values when the user leaves it.
void Grid::startNewRow()
{
    source_->Recordset().AddNew();
    model_->announceRows();
}

void Grid::onCurrentChanged(int row, int col, int lastRow, int lastCol)
{
    if (!syncing_ && row != lastRow && row >= 0 && bound()) {
        bool moved = false;
        Guard(objectName(), [&] {
            if (row < model_->shown()) {
                source_->Recordset().setAbsolutePosition(row);
                moved = CurrentRow() == row;
            } else {
                // The empty row at the end (also of an empty grid): the row left is stored, and
                // the new row starts when the user types into it.
                moved = source_->writeBack(vbDataActionAddNew);
            }
        });
        if (!moved) {
            showCurrentRow();        // the move was refused: the grid stays on the data control's row
            return;
        }
    }
    updateRecordSelector();
    emit RowColChange(lastRow, lastCol);
    (void)col;
}

void Grid::showCurrentRow()
{
    // The current row may be one read since the view last heard (a move to the last row).
    model_->announceRows();
    const int row = CurrentRow();
    const int col = ShownColumn(view_, std::max(0, view_->currentIndex().column()));
    syncing_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex idx = model_->index(row, std::min(col, std::max(0, ColumnCount() - 1)));
        if (view_->currentIndex() != idx)
            view_->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        // A row found far down with the rows before it unread shows at the top, so that the
        // rows shown are those held.
        const dao::Recordset* r = rs();
        const bool before = bound() && r && row > 0 && !r->RowRead(row - 1);
        view_->scrollTo(idx, before ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
    } else if (bound() && view_->currentIndex().isValid()) {
        view_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
    updateRecordSelector();
}

void Grid::updateRecordSelector()
{
    const int row = CurrentRow();
    if (row == selectorRow_)
        return;
    model_->selectorUpdated(selectorRow_);
    selectorRow_ = row;
    model_->selectorUpdated(row);
}

void Grid::deleteCurrentRow()
{
    if (!bound()) {
        if (CurrentRow() >= 0 && CurrentRow() < Rows())
            RemoveItem(CurrentRow());
        return;
    }
    Guard(objectName(), [&] {
        DataRecordset r = source_->Recordset();
        if (r.BOF() || r.EOF_())
            return;
        r.Delete();
        r.MoveNext();
        if (r.EOF_() && r.RecordCount() > 0)
            r.MoveLast();
    });
}

void Grid::AddItem(const QString& tabbedRow)
{
    const int row = Rows();
    model_->beginInsertRows(QModelIndex(), row, row);
    std::vector<QString> cells;
    for (const QString& cell : tabbedRow.split(QLatin1Char('\t')))
        cells.push_back(cell);
    unboundRows_.push_back(std::move(cells));
    model_->endInsertRows();
    if (row < kFittedRows)
        placeColumns();
}

void Grid::RemoveItem(int row)
{
    if (row < 0 || row >= Rows())
        vb::Raise(6);
    model_->beginRemoveRows(QModelIndex(), row, row);
    unboundRows_.erase(unboundRows_.begin() + row);
    model_->endRemoveRows();
}

void Grid::RemoveAll()
{
    model_->beginResetModel();
    unboundRows_.clear();
    model_->endResetModel();
}

bool Grid::Update()
{
    if (!bound()) {
        finishCellEdit();
        return true;
    }
    return source_->writeBack(vbDataActionUpdate);
}

// Text still in a cell's editor is what the user sees as the cell's value: it becomes the
// row's edit before anything reads or stores the row (a toolbar button takes no focus, so a
// click on Save leaves the editor open).
void Grid::finishCellEdit() const
{
    QWidget* editor = delegate_->takeEditor();
    if (!editor)
        return;
    emit delegate_->commitData(editor);
    emit delegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::takePendingInput() { finishCellEdit(); }

void Grid::Refresh() { rowsChanged(); }

void Grid::clickHeader(int col) { emit HeadClick(col); }

void Grid::clickButton(int col)
{
    const int row = std::max(0, CurrentRow());
    if (col >= 0 && col < ColumnCount() && view_->currentIndex().column() != col && row < model_->rowCount())
        view_->selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
    emit BtnClick(col);
}

void Grid::doubleClick() { emit DblClick(); }

void Grid::resolveFields()
{
    resolveFieldIndexes();
    if (model_->rowCount() > 0)
        emit model_->dataChanged(model_->index(0, 0), model_->index(model_->rowCount() - 1,
                                                                     std::max(0, ColumnCount() - 1)));
}

// Which query column each grid column shows. Inside a reset of the rows the view hears nothing:
// it asks for every cell again once the reset ends.
void Grid::resolveFieldIndexes()
{
    dao::Recordset* r = rs();
    for (auto& c : columns_) {
        c->fieldIndex_ = -1;
        if (!r || c->dataField_.isEmpty())
            continue;
        for (int i = 0; i < r->FieldCount(); ++i)
            if (r->FieldName(i).compare(c->dataField_, Qt::CaseInsensitive) == 0) {
                c->fieldIndex_ = i;
                break;
            }
    }
}

// What the view keeps of the columns themselves: whether each is hidden, and its width: the
// design's, or what its heading and the texts of the first rows need where that is more. A long
// text shows its start, unless the columns with every such text whole fit the screen's width:
// then each reads whole, as the screen has room for it.
void Grid::placeColumns()
{
    auto* view = static_cast<GridView*>(view_);
    const int rows = std::min(storedRowCount(), kFittedRows);
    std::vector<ColumnNeeds> needs(columns_.size());
    int whole = view->extraWidth();
    for (size_t i = 0; i < columns_.size(); ++i) {
        const GridColumn& c = *columns_[i];
        const int design = TwipsToPixels(c.Width());
        needs[i] = {design, design};
        if (!c.Visible())
            continue;
        const ColumnNeeds need = NeededColumnWidths(*view, c, rows);
        needs[i] = {std::max(design, need.fitted), std::max(design, need.whole)};
        whole += needs[i].whole;
    }
    const QScreen* screen = view_->screen();
    const bool roomForWhole = screen && whole <= screen->availableGeometry().width();
    for (size_t i = 0; i < columns_.size(); ++i) {
        const int index = static_cast<int>(i);
        if (view_->isColumnHidden(index) != !columns_[i]->Visible())
            view_->setColumnHidden(index, !columns_[i]->Visible());
        const int width = roomForWhole ? needs[i].whole : needs[i].fitted;
        view_->horizontalHeader()->resizeSection(index, width);
        view->setFittedWidth(index, width);
    }
}

void Grid::applyColumn(int index)
{
    placeColumns();
    model_->headerUpdated();
    if (model_->rowCount() > 0)
        emit model_->dataChanged(model_->index(0, index), model_->index(model_->rowCount() - 1, index));
    groupHeader_->update();
}

// After a reset of the rows the view asks for every caption and cell again: only what the view
// keeps itself (hidden columns, widths) is put back, without announcing each column anew (each
// announcement had the header measure and lay out all its sections again).
void Grid::applyColumnsAfterReset()
{
    placeColumns();
    groupHeader_->update();
}

// The columns of a grid that has none of its own: one per query column, named by it.
void Grid::rebind()
{
    if (!autoColumns_)
        return;
    columns_.clear();
    const dao::Recordset* r = rs();
    for (int i = 0; r && i < r->FieldCount(); ++i) {
        auto col = std::unique_ptr<GridColumn>(new GridColumn(this, i));
        col->caption_ = col->name_ = col->dataField_ = r->FieldName(i);
        columns_.push_back(std::move(col));
    }
}

void Grid::rowsChanged()
{
    pending_.clear();
    pendingRow_ = -1;
    dao::Recordset* r = rs();
    const bool newRows = r != boundTo_ || (source_ && source_->recordsetSerial() != boundSerial_);
    boundTo_ = r;
    boundSerial_ = source_ ? source_->recordsetSerial() : 0;
    readAllForAddRow();
    model_->beginResetModel();
    if (newRows)
        rebind();
    resolveFieldIndexes();
    model_->endResetModel();
    applyColumnsAfterReset();
    if (newRows && r)
        emit InitColumnProps();
    showCurrentRow();
}

void Grid::rowChanged()
{
    showCurrentRow();
    model_->rowUpdated(CurrentRow());
}

bool Grid::hasChanges() const { return bound() && !pending_.empty(); }

bool Grid::beforeUpdate()
{
    int cancel = 0;
    emit BeforeUpdate(cancel);
    return cancel == 0;
}

void Grid::writeChanges(dao::Recordset& r)
{
    for (const auto& [col, value] : pending_) {
        const GridColumn& c = *columns_[static_cast<size_t>(col)];
        if (c.DataField().isEmpty())
            continue;
        if (!WritableField(r, c.DataField()))
            continue;             // a computed, key or joined column is only shown
        r.Fields(c.DataField()).setValue(editedValue(value));
    }
}

void Grid::changesWritten()
{
    pending_.clear();
    pendingRow_ = -1;
    // Only a stored new row changes the number of rows (a write reads a list to its end first).
    const int before = model_->shown();
    if (storedRowCount() != before) {
        model_->reset();
        showCurrentRow();
    } else if (before > 0) {
        emit model_->dataChanged(model_->index(0, 0), model_->index(before - 1, std::max(0, ColumnCount() - 1)));
    }
}

void Grid::discardChanges()
{
    const int row = pendingRow_;
    pending_.clear();
    pendingRow_ = -1;
    model_->rowUpdated(row);
}

} // namespace forms

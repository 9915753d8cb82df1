#pragma once
// The data grid (stand-in for the original's SSDBGrid) on a QTableView. Bound to a data control
// it shows every row of the control's record set, fetched and formatted only when a row comes
// into view, so a grid over 50,000 rows opens as fast as one over 50; its current row is the
// control's current row, marked in the record selector at the left. Unbound, it holds rows
// given with AddItem. Text still in a cell's editor counts as the cell's value: reading a
// column's Value, Update and every write-back of the data control take it first.
//
// Usage:
//   ssGrdMain->setDataSource(dcMain);
//   ssGrdMain->AddColumn("Taxon", "Taxon", 1545);
//   ssGrdMain->AddColumn("SpeciesID", "SpeciesID").setVisible(false);
//   ssGrdDiet->Columns(1).setNumberFormat("#.###");
//   connect(ssGrdMain, &forms::Grid::HeadClick, ...);       // the window re-queries; the grid
//                                                           // never sorts by itself
//   ssGrdMain->SelBookmarks().RemoveAll();  ssGrdMain->SelBookmarks().Add(ssGrdMain->Bookmark());
//   long id = ssGrdMain->Columns("SpeciesID").Value().toLong();
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/runtime/Variant.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QTableView;

namespace forms {

class Grid;
class GridModel;
class GridDelegate;
class GridGroupHeader;

enum GridColumnStyle { ssStyleEdit = 0, ssStyleEditButton = 1, ssStyleCheckBox = 2 };

class GridColumn {
public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString Name() const { return name_; }              // may contain blanks
    void setName(const QString& name) { name_ = name; }
    QString DataField() const { return dataField_; }    // matched to the query without regard to case
    void setDataField(const QString& field);
    QString NumberFormat() const { return format_; }    // any Format pattern; Null shows empty
    void setNumberFormat(const QString& pattern);
    int Width() const { return widthTwips_; }           // twips
    void setWidth(int twips);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    int64_t BackColor() const { return backColor_; }   // &HBBGGRR; -1 = the grid's own
    void setBackColor(int64_t bbggrr);
    int64_t ForeColor() const { return foreColor_; }
    void setForeColor(int64_t bbggrr);
    bool Locked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    int Style() const { return style_; }
    void setStyle(int style);
    int Group() const;                                  // -1 without a group
    int index() const { return index_; }

    // The value and the shown text of this column in the current row (an edit not yet stored
    // included); no current row raises 3021 for a bound grid.
    vb::Variant Value() const;
    void setValue(const vb::Variant& value);
    QString Text() const;
    // The shown text of any row (formats applied), as the user reads it.
    QString CellText(int row) const;

private:
    friend class Grid;
    friend class GridModel;
    GridColumn(Grid* grid, int index) : grid_(grid), index_(index) {}
    Grid* grid_;
    int index_;
    QString caption_, name_, dataField_, format_;
    int widthTwips_ = 1440;
    bool visible_ = true;
    int64_t backColor_ = -1, foreColor_ = -1;
    bool locked_ = false;
    int style_ = ssStyleEdit;
    int fieldIndex_ = -1;      // the record set field shown, -1 when the query lacks it
};

// The highlighted rows, by bookmark (the row number in an unbound grid).
class GridSelBookmarks {
public:
    void Add(dao::Bookmark bookmark);
    void RemoveAll();
    int Count() const;
    dao::Bookmark operator()(int index) const;   // 0-based, in row order
private:
    friend class Grid;
    explicit GridSelBookmarks(Grid* grid) : grid_(grid) {}
    Grid* grid_;
};

class Grid : public QWidget, public BoundParticipant {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Bound mode.
    DataControl* DataSource() const { return source_.data(); }
    void setDataSource(DataControl* source);

    // Columns. A bound grid without columns of its own shows every column of its query,
    // headed by the column names, and builds them anew at each refresh.
    GridColumn& AddColumn(const QString& caption, const QString& dataField = QString(), int widthTwips = 1440,
                          const QString& numberFormat = QString());
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    GridColumn& Columns(int index);                 // missing -> error 6
    GridColumn& Columns(const QString& name);       // by Name, regardless of case; missing -> 6
    // Column groups: captions over runs of consecutive columns, in column order.
    int AddGroup(const QString& caption, int columnCount);
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    QString GroupCaption(int group) const;
    // The caption as drawn over the group's columns: shortened with an ellipsis when wider.
    QString GroupCaptionShown(int group) const;

    QString Caption() const;
    void setCaption(const QString& caption);
    bool AllowAddNew() const { return allowAddNew_; }
    void setAllowAddNew(bool allow);
    bool AllowDelete() const { return allowDelete_; }
    void setAllowDelete(bool allow) { allowDelete_ = allow; }
    bool AllowUpdate() const { return allowUpdate_; }
    void setAllowUpdate(bool allow);

    // Rows and the current row (0-based; -1 when there is none). Rows of a bound grid counts
    // every row of the list (a list still being read is read to its end).
    int Rows() const;
    int CurrentRow() const;
    void setCurrentRow(int row);          // moves the bound data control as a click does
    int Col() const;
    dao::Bookmark Bookmark() const;       // of the current row
    void setBookmark(dao::Bookmark bookmark);
    dao::Bookmark RowBookmark(int row) const;
    int RowOfBookmark(dao::Bookmark bookmark) const;   // -1 when unknown
    GridSelBookmarks& SelBookmarks() { return selBookmarks_; }
    QString CellText(int row, int col) const;          // as shown, formats applied
    vb::Variant CellValue(int row, int col) const;
    QString ActiveCellText() const;                     // the current cell's shown text

    // Unbound mode: rows of tab-separated cells in column order.
    void AddItem(const QString& tabbedRow);
    void RemoveItem(int row);
    void RemoveAll();

    // Writes a pending edit of the current row now (BeforeUpdate first); false when refused.
    bool Update();
    // Re-reads the rows shown (after code changed rows behind the data control's back).
    void Refresh();
    QTableView* view() const { return view_; }

    // Drives the events as the user's actions do (tests and scripted use).
    void clickHeader(int col);
    void clickButton(int col);
    void doubleClick();

    // BoundParticipant
    void rowChanged() override;
    void rowsChanged() override;
    void takePendingInput() override;
    bool hasChanges() const override;
    bool beforeUpdate() override;
    void writeChanges(dao::Recordset& rs) override;
    void changesWritten() override;
    void discardChanges() override;

signals:
    void Click();
    void DblClick();
    void HeadClick(int ColIndex);
    void RowColChange(int LastRow, int LastCol);
    void SelChange();
    void KeyDown(int& KeyCode, int Shift);
    void BtnClick(int ColIndex);
    void BeforeUpdate(int& Cancel);
    void InitColumnProps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridColumn;
    friend class GridModel;
    friend class GridSelBookmarks;
    void rebind();
    void resolveFields();
    void resolveFieldIndexes();
    void placeColumns();
    void applyColumn(int index);
    void applyColumnsAfterReset();
    void onCurrentChanged(int row, int col, int lastRow, int lastCol);
    void showCurrentRow();
    void updateRecordSelector();
    void finishCellEdit() const;
    void deleteCurrentRow();
    bool bound() const;
    dao::Recordset* rs() const;
    vb::Variant pendingOr(int row, int col, const vb::Variant& stored) const;
    void setPending(int col, const vb::Variant& value);
    QString formatted(const GridColumn& c, const vb::Variant& v) const;
    bool onAddRow() const;
    void startNewRow();
    // Reading a long list while it is shown.
    int storedRowCount() const;          // rows in memory (unbound: every row)
    bool haveRow(int row) const;         // reads on until `row` is in memory, if the list has it
    void readMore(int rows);
    void readAllForAddRow() const;
    void readLastRow();                  // the list's last row read, and the view told of it
    // Reaching the end of a long list (GridEnd.cpp): Ctrl+End, End in a list, the scroll bar
    // dragged to its end or sent there show the list's last row at once.
    void watchListEnd();
    void endKey(int& keyCode, int shift);
    void showLastRow(bool current);

    QPointer<DataControl> source_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    struct GroupDef {
        QString caption;
        int first = 0;
        int count = 0;
    };
    std::vector<GroupDef> groups_;
    bool autoColumns_ = true;
    bool allowAddNew_ = false, allowDelete_ = false, allowUpdate_ = true;

    const dao::Recordset* boundTo_ = nullptr;
    int boundSerial_ = 0;
    int readFailed_ = -1;       // the record set whose reading failed (reported once)
    std::vector<std::vector<QString>> unboundRows_;
    std::map<int, vb::Variant> pending_;
    int pendingRow_ = -1;
    int selectorRow_ = -1;      // the row whose record selector shows the current-row marker
    bool syncing_ = false;

    GridSelBookmarks selBookmarks_;
    QLabel* caption_ = nullptr;
    GridGroupHeader* groupHeader_ = nullptr;
    QTableView* view_ = nullptr;
    GridModel* model_ = nullptr;
    GridDelegate* delegate_ = nullptr;
};

} // namespace forms

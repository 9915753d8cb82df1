#pragma once
// Grid combo: a drop-down whose list is a small grid of several columns fed by a data control
// or by AddItem. One column (DataFieldList) is the combo's Value, usually a hidden key; another
// (DataFieldToDisplay) is the text shown.
//
// A list fed by a data control is read from the control's record set as far as the combo needs
// it: the rows the record set read when it opened are shown at once, more when the drop-down is
// scrolled to the last row read, and as far as needed to find a value set, a text typed or
// searched for (QComboBox::findText), or to count the rows (Rows). So a list of 100,000 rows
// opens in the time of its first page, and is read whole only when something needs every row.
//
// Usage:
//   ssHabitat->setDataSourceList(dcHabitatType);
//   ssHabitat->AddColumn("Habitat Type ID", "HabitatTypeID", 0, false);   // hidden key
//   ssHabitat->AddColumn("Type", "Type", 1200);
//   ssHabitat->AddColumn("Description", "Description", 2400);
//   ssHabitat->setDataFieldList("HabitatTypeID");  ssHabitat->setDataFieldToDisplay("Type");
//   forms::Bind(ssHabitat, dcWater, "HabitatTypeID");     // shows and writes the Value
//   ssHabitat->setValue("");                             // the cleared state: Value "" and Text ""
#include "platform/runtime/Variant.h"

#include <QComboBox>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QTableView;

namespace dao {
class Recordset;
}

namespace forms {

class DataControl;
class GridComboModel;

class GridCombo : public QComboBox {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        QString dataField;
        int widthTwips = 1440;
        bool visible = true;
    };

    explicit GridCombo(QWidget* parent = nullptr);
    ~GridCombo() override;

    // Columns of the list; without any, the list shows every column of the row source.
    int AddColumn(const QString& caption, const QString& dataField, int widthTwips = 1440, bool visible = true);
    int ColumnCount() const;
    Column& Columns(int index);                      // a missing index raises 6 (out of range)
    void setColumnVisible(int index, bool visible);

    DataControl* DataSourceList() const { return source_.data(); }
    void setDataSourceList(DataControl* source);
    QString DataFieldList() const { return fieldList_; }
    void setDataFieldList(const QString& field);
    QString DataFieldToDisplay() const { return fieldToDisplay_; }
    void setDataFieldToDisplay(const QString& field);

    // Unbound lists: one row of tab-separated cells in column order. Added to a list fed by a
    // data control, the row comes after the last row of the list (read whole first).
    void AddItem(const QString& tabbedRow);
    void RemoveAll();
    int Rows() const;                                // the whole list: reads every row

    // The key of the chosen row; "" in the cleared state and when the text names no row.
    QString Value() const;
    // Chooses the row whose key is `value`; "" (or a key no row has) clears the combo. Set
    // before the list's data control has run, it is chosen once the rows arrive.
    void setValue(const QString& value);
    QString Text() const { return currentText(); }
    void setText(const QString& text);
    // The text of column `col` in the chosen row ("" when none is chosen).
    QString CellText(int col) const;

    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    void ReFill();

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();     // the user chose a row (from the list, or by typing its name: forms/TypedName.h)
    void Change();    // any change of the text

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GridComboModel;
    struct Cells {
        std::vector<QString> cells;
    };
    const std::vector<Column>& shownColumns() const { return columns_.empty() ? autoColumns_ : columns_; }
    void rebuildModel();
    void rebuildModel(int row, const QString& text);
    void applyColumnLayout();
    int columnOfField(const QString& field) const;
    int keyColumn() const;
    int displayColumn() const;
    int rowOfText(const QString& text) const;
    int rowOfKey(const QString& key) const;
    template <class Found>
    int firstRow(size_t col, Found&& found) const;
    void startReading();
    bool rowsArrived() const;

    // The record set the list is read from (null for an unbound list, after RemoveAll or AddItem,
    // and once the data control shows another record set, until ReFill).
    dao::Recordset* listRecordset() const;
    bool moreToRead() const;
    // Takes up to `count` more rows of the list (reading them from the file when the record set
    // has not yet); returns how many came.
    int readMore(int count) const;
    void takeRows(const dao::Recordset& rs, int last) const;
    void readAll() const;
    // A move of `step` rows from the chosen row by the keyboard or the wheel: the rows it
    // reaches are read first.
    void readForStep(int step);

    std::vector<Column> columns_;
    std::vector<Column> autoColumns_;     // the row source's own columns when none were added
    // The rows taken so far; read on demand from `const` callers (Value, CellText, Rows).
    mutable std::vector<Cells> rows_;
    QPointer<DataControl> source_;
    int readSerial_ = 0;                  // the source's record set the rows are taken from; 0: none
    mutable int taken_ = 0;               // rows of that record set taken into rows_
    std::vector<int> fieldIndex_;         // per column, the record set's field; -1 when it lacks it
    mutable bool readFailed_ = false;     // a read of the list failed (reported once)
    QString fieldList_, fieldToDisplay_, tag_;
    QString pendingValue_;
    bool hasPending_ = false;
    GridComboModel* model_ = nullptr;
    QTableView* view_ = nullptr;         // the drop-down's grid, built when it first opens
    bool filling_ = false;
    // The box's size for its rows (as QComboBox's own, measured when first shown), kept until the
    // font or style changes.
    QSize contentsSizeHint() const;
    mutable QSize sizeHint_;
    bool shownOnce_ = false;
};

} // namespace forms

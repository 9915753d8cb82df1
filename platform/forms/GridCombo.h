#pragma once
// Grid combo (the original's SSDBCombo stand-in): a drop-down whose list is a small grid of
// several columns fed by a data control or by AddItem. One column (DataFieldList) is the
// combo's Value, usually a hidden key; another (DataFieldToDisplay) is the text shown.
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
#include <QString>
#include <QStringList>
#include <vector>

class QStandardItemModel;
class QTableView;

namespace forms {

class DataControl;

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

    // Unbound lists: one row of tab-separated cells in column order.
    void AddItem(const QString& tabbedRow);
    void RemoveAll();
    int Rows() const;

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

signals:
    void Click();     // the user chose a row
    void Change();    // any change of the text

private:
    struct Cells {
        std::vector<QString> cells;
    };
    void rebuildModel();
    void applyColumnLayout();
    int columnOfField(const QString& field) const;
    int keyColumn() const;
    int displayColumn() const;
    int rowOfText(const QString& text) const;
    void loadFromSource();
    bool rowsArrived() const;

    std::vector<Column> columns_;
    std::vector<Column> autoColumns_;     // the row source's own columns when none were added
    std::vector<Cells> rows_;
    QPointer<DataControl> source_;
    QString fieldList_, fieldToDisplay_, tag_;
    QString pendingValue_;
    bool hasPending_ = false;
    QStandardItemModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    bool filling_ = false;
};

} // namespace forms

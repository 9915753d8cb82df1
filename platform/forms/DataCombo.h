#pragma once
// Data-bound combo and list (the original's DataCombo, DBCombo and DataList): the list shows one
// column (ListField) of the rows of a data control (RowSource); the chosen row's BoundColumn is
// the control's BoundText, which a DataSource/DataField binding writes into the bound row.
//
// Usage:
//   cboTaxon->setRowSource(dcTaxon);  cboTaxon->setListField("Description");
//   cboTaxon->setBoundColumn("TaxonID");
//   forms::Bind(cboTaxon, dcSpecies, "TaxonID");          // shows and writes the bound value
//   if (cboTaxon->BoundText() == "2") ...                  // integer keys render as "2"
//   QObject::connect(cboTaxon, &forms::DataCombo::Click, ...);   // user choice only
#include "platform/forms/DataControl.h"
#include "platform/runtime/Variant.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <vector>

namespace forms {

// The rows of a row source as a list shows them: the list text and the bound value of each.
class DataListRows {
public:
    struct Row {
        QString text;
        QString bound;
    };
    // Reads every row of the source's record set (lookup lists are small), without moving it.
    void load(const DataControl* source, const QString& listField, const QString& boundColumn);
    const std::vector<Row>& rows() const { return rows_; }
    int indexOfBound(const QString& bound) const;     // -1 when no row has it
    int indexOfText(const QString& text) const;       // exact first, then regardless of case
    bool loaded() const { return loaded_; }

private:
    std::vector<Row> rows_;
    bool loaded_ = false;
};

// What a data combo and a data list share: the row source, the list field and the bound column
// (setting any of them rereads the rows through the control's ReFill) and the rows read from them.
template <class List>
class DataListSource {
public:
    DataControl* RowSource() const { return rowSource_.data(); }
    void setRowSource(DataControl* source)
    {
        FollowRowSource(self(), rowSource_, source, [list = self()] { list->ReFill(); });
    }
    QString ListField() const { return listField_; }
    void setListField(const QString& field)
    {
        listField_ = field;
        self()->ReFill();
    }
    QString BoundColumn() const { return boundColumn_; }
    void setBoundColumn(const QString& column)
    {
        boundColumn_ = column;
        self()->ReFill();
    }

protected:
    void loadRows() { rows_.load(rowSource_, listField_, boundColumn_); }
    // Replaces the items by the list texts of the rows read (the caller keeps that quiet).
    void showRows()
    {
        self()->clear();
        for (const auto& row : rows_.rows())
            self()->addItem(row.text);
    }
    DataListRows rows_;

private:
    List* self() { return static_cast<List*>(this); }
    QPointer<DataControl> rowSource_;
    QString listField_, boundColumn_;
};

class DataCombo : public QComboBox, public DataListSource<DataCombo> {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // The bound value of the chosen row as text; "" when the text names no row.
    QString BoundText() const;
    // Chooses the row with that bound value (the text shows its list text); a value no row has
    // empties the text. Set before the list is filled, it is chosen once the rows arrive.
    void setBoundText(const QString& value);
    // The shown text; code may set any text (Change fires).
    QString Text() const { return currentText(); }
    void setText(const QString& text);

    bool Locked() const;
    void setLocked(bool locked);

    // Rereads the rows of the row source (done by itself whenever the source is refreshed).
    void ReFill();

signals:
    void Change();   // any change of the text, by the user or by code
    void Click();    // the user chose a row (from the list, or by typing its name: forms/TypedName.h)

private:
    void applyPendingBoundText();
    bool listShowsRows() const;
    QString pendingBoundText_;
    bool hasPending_ = false;
    bool filling_ = false;
};

class DataList : public QListWidget, public DataListSource<DataList> {
    Q_OBJECT
public:
    explicit DataList(QWidget* parent = nullptr);

    QString BoundText() const;
    void setBoundText(const QString& value);
    QString Text() const;                 // the list text of the chosen row; "" when none
    void setText(const QString& text);    // chooses the row with that text

    void ReFill();

signals:
    void Change();   // the chosen row changed, by the user or by code
    void Click();    // the user clicked a row

private:
    bool filling_ = false;
};

} // namespace forms

#pragma once
// Binding of plain controls to a data control (the original's DataSource and DataField): the
// control shows its column of the current row, and an edit (typed by the user or set by code)
// is written back to that column by the data control when the row changes, when the control
// is refreshed and when the window unloads. Only the columns whose controls changed are written,
// so two windows editing one row do not overwrite each other's columns.
//
// Usage:
//   forms::Bind(txtFields(1), dcTable, "Name");                       // text box, write-back
//   forms::Bind(txtReference, dcMain, "Reference", forms::BindMode::ReadOnly);
//   forms::BindingOf(txtFields(3))->setDataField("");                 // unbound at run time
//   if (forms::BindingOf(txtName)->DataChanged()) ...
//
// Bindable controls: text boxes (QLineEdit, QPlainTextEdit), labels, check boxes (0/1), plain
// combo boxes (their text), DataCombo (its BoundText) and GridCombo (its Value). A bound
// single-line box takes text of any length (never cut at Qt's default); a multi-line box stores
// its lines ended by CR LF (forms::StoredText).
//
// A bound lookup combo (DataCombo, GridCombo) stores the key of an item of its list, never a
// text: typed text that names no item is refused as a number box refuses text that is no number
// (before any edit of the row is written, the row and the stored key kept), with
// "<label>: choose an item from the list." and the focus in the combo. An emptied combo clears
// the column, unless the window made it required: then it is refused the same way with the
// required-field message.
#include "platform/forms/DataControl.h"
#include "platform/forms/NumberBox.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace forms {

// WriteBack: edits go back to the row. ReadOnly: the control only shows the row (reference
// rows, locked windows, joined lookup columns).
enum class BindMode { WriteBack, ReadOnly };

class BoundField : public QObject, public BoundParticipant {
    Q_OBJECT
public:
    BoundField(QWidget* control, DataControl* source, const QString& field, BindMode mode);
    ~BoundField() override;

    QWidget* control() const;
    DataControl* DataSource() const { return source_.data(); }
    void setDataSource(DataControl* source);
    QString DataField() const { return field_; }
    // A new field shows its value of the current row at once; "" leaves the control unbound
    // (it keeps its text and writes nothing).
    void setDataField(const QString& field);
    BindMode mode() const { return mode_; }
    void setMode(BindMode mode) { mode_ = mode; }

    // A box for a number the user types (named `label` in messages): its text is read as a typed
    // number of `kind` (forms/NumberBox.h); text that is no such number is refused before any
    // edit of the row is written, with the one message, and the row keeps its edits. An empty
    // box clears the column.
    void setNumber(const QString& label, NumberKind kind = NumberKind::Any);
    bool isNumber() const { return !numberLabel_.isEmpty(); }

    // True for a lookup combo (DataCombo, GridCombo), whose text must name an item of its list.
    bool isLookup() const;
    // True while a lookup combo holds text that names no item of its list.
    bool hasUnlistedText() const;
    // A lookup combo whose row cannot go without a key (named by the window): emptied, it is
    // refused with the required-field message instead of clearing the column.
    bool isRequired() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    // False after the message for a lookup combo holding text that names no item, or emptied
    // while required; the focus is then in the combo.
    bool choiceAcceptable();
    // The field's name in a lookup combo's message: the one set here, else the caption (without
    // its colon) of the label whose buddy the combo is or, failing one, of the label just before
    // it in its layout, else the bound column.
    QString label() const;
    void setLabel(const QString& label) { label_ = label; }

    // True when the control's value differs from the value it was given by the data control.
    bool DataChanged() const;
    // False accepts the control's value as the shown one (nothing will be written).
    void setDataChanged(bool changed);

    // BoundParticipant
    void rowChanged() override;
    bool hasChanges() const override;
    bool inputAcceptable() override;
    void writeChanges(dao::Recordset& rs) override;
    void changesWritten() override;

private:
    bool lacksRequiredChoice() const;
    vb::Variant controlValue() const;
    void showValue(const vb::Variant& v);
    QPointer<DataControl> source_;
    QString field_;
    BindMode mode_;
    vb::Variant stored_;      // the value the data control gave
    vb::Variant shown_;       // the control's own reading of it right after showing
    bool showing_ = false;
    QString numberLabel_;
    NumberKind numberKind_ = NumberKind::Any;
    QString label_;
    bool required_ = false;
};

// Binds a control (replacing an earlier binding of it) and shows the current row's value.
BoundField* Bind(QWidget* control, DataControl* source, const QString& field,
                 BindMode mode = BindMode::WriteBack);
// The binding of a control; nullptr when it has none.
BoundField* BindingOf(const QWidget* control);
// Binds a box for a number the user types (BoundField::setNumber), write-back.
BoundField* BindNumber(QWidget* control, DataControl* source, const QString& field, const QString& label,
                       NumberKind kind = NumberKind::Any);
// Checks the number boxes bound under `window` that can be typed into: false after the message
// for the first whose text is no number of its kind; true when every one holds a number or
// nothing.
bool CheckBoundNumbers(const QWidget* window);
// Checks the lookup combos bound under `window` that the user can change, whether the binding
// writes them back or the window's save reads them: false after the message for the first whose
// text names no item of its list, or that is empty while required; true when every one names an
// item or is empty and free to be.
bool CheckBoundChoices(const QWidget* window);
// "<label>: choose an item from the list." (exclamation icon), then the focus in the combo with
// its text selected.
void RefuseUnlistedText(const QString& label, QWidget* combo);
// "Please add a value for all required field(s)-(<label>)" (exclamation icon), then the focus in
// the combo.
void RefuseMissingChoice(const QString& label, QWidget* combo);

} // namespace forms

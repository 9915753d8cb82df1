#include "platform/forms/BoundControls.h"

#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QWidget>

#include <utility>
#include <vector>

namespace forms {

namespace {

constexpr const char* kBindingName = "__forms_binding";

// A check box stores 1/0 (Booleans are integers in the database; readers test nonzero).
vb::Variant checkBoxValue(const QCheckBox* box)
{
    return vb::Variant(int32_t(box->isChecked() ? 1 : 0));
}

bool sameValue(const vb::Variant& a, const vb::Variant& b)
{
    return a.type() == b.type() ? a.text() == b.text() : (a.text() == b.text() && a.isNull() == b.isNull());
}

// A label's caption as a field's name: "&Habitat:" names "Habitat".
QString FieldNameOf(const QLabel* label)
{
    QString name = label->text();
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// The layout under `layout` that holds `w` itself.
QLayout* LayoutHolding(QLayout* layout, const QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout* inner = LayoutHolding(item->layout(), w))
            return inner;
    }
    return nullptr;
}

// The label placed just before `w` in its layout (the caption beside it), if any.
const QLabel* CaptionBeside(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    QLayout* layout = parent ? LayoutHolding(parent->layout(), w) : nullptr;
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(w);
    QLayoutItem* before = nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    } else if (index > 0) {
        before = layout->itemAt(index - 1);
    }
    return before ? qobject_cast<const QLabel*>(before->widget()) : nullptr;
}

// A bound control the user can change now.
bool Changeable(const QWidget* control)
{
    if (!control || !control->isEnabled() || isLocked(control))
        return false;
    const auto* line = qobject_cast<const QLineEdit*>(control);
    return !(line && line->isReadOnly());
}

// False after the first binding under `window` that `refused` refuses (it told the user why).
template <class Refused>
bool CheckBindings(const QWidget* window, Refused&& refused)
{
    if (!window)
        return true;
    for (BoundField* b : window->findChildren<BoundField*>(QString::fromLatin1(kBindingName)))
        if (Changeable(b->control()) && refused(b))
            return false;
    return true;
}

} // namespace

BoundField::BoundField(QWidget* control, DataControl* source, const QString& field, BindMode mode)
    : QObject(control), field_(field), mode_(mode)
{
    setObjectName(QString::fromLatin1(kBindingName));
    // A bound box shows and stores its column whole: Qt's default length would cut a longer
    // stored text as it is shown, and the cut text would then be written back as an edit.
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setMaxLength(kUnlimitedLength);
    setDataSource(source);
}

BoundField::~BoundField()
{
    if (source_)
        source_->removeParticipant(this);
}

QWidget* BoundField::control() const { return qobject_cast<QWidget*>(parent()); }

void BoundField::setDataSource(DataControl* source)
{
    if (source_)
        source_->removeParticipant(this);
    source_ = source;
    if (source_) {
        source_->addParticipant(this);
        rowChanged();
    }
}

void BoundField::setDataField(const QString& field)
{
    field_ = field;
    rowChanged();
}

vb::Variant BoundField::controlValue() const
{
    QWidget* w = control();
    if (auto* combo = qobject_cast<DataCombo*>(w))
        return vb::Variant(combo->BoundText());
    if (auto* combo = qobject_cast<GridCombo*>(w))
        return vb::Variant(combo->Value());
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return checkBoxValue(box);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return vb::Variant(StoredText(plain));
    return vb::Variant(ControlText(w));
}

void BoundField::showValue(const vb::Variant& v)
{
    QWidget* w = control();
    showing_ = true;
    if (auto* combo = qobject_cast<DataCombo*>(w))
        combo->setBoundText(v.text());
    else if (auto* combo = qobject_cast<GridCombo*>(w))
        combo->setValue(v.text());
    else if (auto* box = qobject_cast<QCheckBox*>(w))
        box->setChecked(vb::IsTrue(v));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        ShowStoredText(plain, v.text());
    else
        setControlText(w, v.text());   // numbers by CStr, Null as "", dates as the general date
    showing_ = false;
    stored_ = v;
    shown_ = controlValue();
}

void BoundField::rowChanged()
{
    if (field_.isEmpty() || !source_)
        return;
    vb::Variant value;                 // no current row: the control shows nothing
    if (source_->hasCurrentRow() || (source_->currentRecordset()
                                     && source_->currentRecordset()->editMode() == dao::EditMode::Add)) {
        try {
            value = source_->currentRecordset()->Fields(field_).Value();
        } catch (const vb::Error&) {
            value = vb::Variant();     // a field the row source lacks shows nothing
        }
    }
    showValue(value);
}

bool BoundField::DataChanged() const
{
    return !field_.isEmpty() && !sameValue(controlValue(), shown_);
}

void BoundField::setDataChanged(bool changed)
{
    if (!changed)
        shown_ = controlValue();
}

// Text naming no item differs from the stored key even where the column is empty: it is an
// edit, and the row keeps it until it is corrected.
bool BoundField::hasChanges() const
{
    return mode_ == BindMode::WriteBack && source_ && (DataChanged() || hasUnlistedText());
}

bool BoundField::isLookup() const
{
    const QWidget* w = control();
    return qobject_cast<const DataCombo*>(w) || qobject_cast<const GridCombo*>(w);
}

// Only a choice the user emptied is refused: a row stored without one (by another program) is
// left as it is, and without a current row (a list with no rows) there is nothing to require.
bool BoundField::lacksRequiredChoice() const
{
    return required_ && !field_.isEmpty() && isLookup() && source_ && source_->hasCurrentRow()
           && controlValue().text().isEmpty()
           && static_cast<const QComboBox*>(control())->currentText().trimmed().isEmpty() && DataChanged();
}

bool BoundField::choiceAcceptable()
{
    if (hasUnlistedText()) {
        RefuseUnlistedText(label(), control());
        return false;
    }
    if (lacksRequiredChoice()) {
        RefuseMissingChoice(label(), control());
        return false;
    }
    return true;
}

bool BoundField::hasUnlistedText() const
{
    if (field_.isEmpty() || !isLookup())
        return false;
    const auto* combo = static_cast<const QComboBox*>(control());
    return !combo->currentText().trimmed().isEmpty() && controlValue().text().isEmpty();
}

QString BoundField::label() const
{
    if (!label_.isEmpty())
        return label_;
    QWidget* w = control();
    for (const QLabel* caption : w->window()->findChildren<QLabel*>())
        if (caption->buddy() == w)
            return FieldNameOf(caption);
    if (const QLabel* caption = CaptionBeside(w))
        return FieldNameOf(caption);
    return field_;
}

void BoundField::setNumber(const QString& label, NumberKind kind)
{
    numberLabel_ = label;
    numberKind_ = kind;
}

bool BoundField::inputAcceptable()
{
    if (!choiceAcceptable())
        return false;
    if (!isNumber() || ReadNumberBox(control(), numberLabel_, Blank::Null, numberKind_))
        return true;
    return false;
}

void BoundField::writeChanges(dao::Recordset& rs)
{
    if (!WritableField(rs, field_))
        return;                        // a computed, key or joined column is only shown
    dao::Field f = rs.Fields(field_);
    vb::Variant value = controlValue();
    if (isNumber()) {
        // The typed reading, not the column's own conversion (which drops every comma).
        const std::optional<vb::Variant> number = TypedNumberValue(value.text(), numberKind_);
        if (!number)
            vb::Raise(13);
        f.setValue(*number);
        return;
    }
    if (hasUnlistedText())
        return;                        // refused before any write: the stored key stays
    // An emptied box clears the column: Null, or "" where the column held text.
    if (value.isString() && value.rawString().isEmpty() && !stored_.isString())
        value = vb::Variant(vb::Null);
    f.setValue(value);
}

void BoundField::changesWritten()
{
    stored_ = controlValue();
    shown_ = stored_;
}

BoundField* BindingOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    return control->findChild<BoundField*>(QString::fromLatin1(kBindingName), Qt::FindDirectChildrenOnly);
}

BoundField* Bind(QWidget* control, DataControl* source, const QString& field, BindMode mode)
{
    delete BindingOf(control);
    return new BoundField(control, source, field, mode);
}

BoundField* BindNumber(QWidget* control, DataControl* source, const QString& field, const QString& label,
                       NumberKind kind)
{
    BoundField* b = Bind(control, source, field);
    b->setNumber(label, kind);
    return b;
}

bool CheckBoundNumbers(const QWidget* window)
{
    return CheckBindings(window, [](BoundField* b) {
        return b->isNumber() && b->mode() == BindMode::WriteBack && !b->inputAcceptable();
    });
}

bool CheckBoundChoices(const QWidget* window)
{
    return CheckBindings(window, [](BoundField* b) { return !b->choiceAcceptable(); });
}

namespace {
// Shows the tab pages that hold `w`, the outermost first; a page of a disabled tab stays hidden.
// Only the pages are shown: the tabs' Click handlers do not run, so that a window's tab state
// (which may lock boxes by the very value refused) leaves what the user typed as it is while the
// refusal is answered.
void ShowTabsHolding(QWidget* w)
{
    std::vector<std::pair<TabControl*, int>> tabs;
    for (QWidget* page = w; page; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tab = stack ? qobject_cast<TabControl*>(stack->parentWidget()) : nullptr;
        if (tab && tab->indexOf(page) >= 0)
            tabs.emplace_back(tab, tab->indexOf(page));
    }
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
        TabControl* tab = it->first;
        if (tab->Tab() == it->second || !tab->TabEnabled(it->second))
            continue;
        const QSignalBlocker quiet(tab);
        tab->setCurrentIndex(it->second);
    }
}

// The combo a refusal names, shown with the focus in it: its tab is shown first when the window
// shows another one (a Save or a way out of the window checks every tab).
void FocusCombo(QWidget* combo)
{
    if (!combo)
        return;
    if (combo->window()->isVisible() && !combo->isVisible())
        ShowTabsHolding(combo);
    combo->setFocus();
    if (auto* box = qobject_cast<QComboBox*>(combo); box && box->lineEdit())
        box->lineEdit()->selectAll();
}
} // namespace

void RefuseUnlistedText(const QString& label, QWidget* combo)
{
    MsgBox(label + QStringLiteral(": choose an item from the list."), vbExclamation);
    FocusCombo(combo);
}

void RefuseMissingChoice(const QString& label, QWidget* combo)
{
    MsgBox(QStringLiteral("Please add a value for all required field(s)-(") + label + QStringLiteral(")"), vbExclamation);
    FocusCombo(combo);
}

} // namespace forms

#pragma once
// Controls of a window: control arrays, lookup by design name, the walk over controls by name
// prefix, and the original's common properties (Locked, Appearance, Enabled, Visible,
// ForeColor/BackColor as &HBBGGRR numbers, Text, Value, twips, default and cancel buttons).
//
// Controls are plain Qt widgets: text boxes QLineEdit (multi-line: forms::MultiLineTextBox), labels
// QLabel, frames QGroupBox, command buttons QPushButton, option buttons QRadioButton, check
// boxes QCheckBox, list boxes QListWidget, combo boxes QComboBox, images QLabel with a pixmap,
// timers QTimer. Each widget's objectName is its design name.
//
// Usage:
//   forms::ControlArray<QLineEdit> txtNotes;                     // a member of the window
//   txtNotes.add(3, new QLineEdit(top), "txtNotes");             // objectName "txtNotes", index 3
//   txtNotes(3)->setText("x");                                   // missing index -> error 340
//   for (auto [index, box] : txtNotes) ...                       // in index order
//   forms::setLocked(txtName, true);  forms::setForeColor(txtName, 0xFF0000);   // blue
//   for (QWidget* w : forms::ControlsWithPrefix(top, "txt")) ...
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>

class QAbstractButton;

namespace forms {

// The index of a control that belongs to a control array is kept in this widget property.
inline constexpr const char* kIndexProperty = "vbIndex";

// Names a control and, for an array member, gives it its index.
void setControlName(QObject* control, const QString& name, int index = -1);
// The array index of a control; -1 when it is not an array member.
int ControlIndex(const QObject* control);

// A control array: widgets sharing one name, each with its own fixed (possibly sparse) index.
// Holds QPointers, so an entry reads null after the window unloaded.
template <class W>
class ControlArray {
public:
    using Map = std::map<int, QPointer<W>>;

    W* add(int index, W* control, const QString& name)
    {
        setControlName(control, name, index);
        items_[index] = control;
        return control;
    }
    // The member with this index; an index without a member raises error 340
    // ("Control array element '<n>' doesn't exist").
    W* operator()(int index) const
    {
        auto it = items_.find(index);
        if (it == items_.end() || it->second.isNull())
            raiseMissingElement(index);
        return it->second.data();
    }
    bool contains(int index) const { return items_.count(index) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    void clear() { items_.clear(); }
    typename Map::const_iterator begin() const { return items_.begin(); }
    typename Map::const_iterator end() const { return items_.end(); }

private:
    [[noreturn]] static void raiseMissingElement(int index);
    Map items_;
};

[[noreturn]] void RaiseMissingArrayElement(int index);
template <class W>
void ControlArray<W>::raiseMissingElement(int index) { RaiseMissingArrayElement(index); }

// The control of `root` with this design name (and index, for an array member); nullptr when
// there is none. Searches every descendant widget (menu items: FindMenuItem in Menus.h).
QWidget* FindControl(const QWidget* root, const QString& name, int index = -1);
// The controls of `root` whose design name starts with `prefix`, compared case-sensitively
// ("txt" finds "txtName", not "TxtE"), in creation order. Widgets without a name are skipped.
QList<QWidget*> ControlsWithPrefix(const QWidget* root, const QString& prefix);

// Locked: a text box stays selectable and focusable but read-only; a combo box takes no typing
// and no list change, and stays readable. A locked control is drawn flat whatever its
// Appearance; unlocked, it is drawn as its Appearance says.
void setLocked(QWidget* control, bool locked);
bool isLocked(const QWidget* control);
// Appearance: 0 flat (no frame), 1 3-D.
void setAppearance(QWidget* control, int appearance);
int appearance(const QWidget* control);

// Colours are the original Long values &HBBGGRR (red in the low byte). Values with the high
// bit set (&H8000000x) are system colours and map to the palette's text/base roles.
QColor ColorFromVb(int64_t bbggrr);
int64_t VbFromColor(const QColor& color);
void setForeColor(QWidget* control, int64_t bbggrr);
int64_t foreColor(const QWidget* control);
void setBackColor(QWidget* control, int64_t bbggrr);
int64_t backColor(const QWidget* control);

// Twips: 1440 to the inch; 15 to a pixel at 96 dpi (the screen's logical dpi is used).
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

// The text of a text box, label, frame, button, combo or list (the current item); "" otherwise.
QString ControlText(const QWidget* control);
// Sets the text as code does (Change fires). A combo takes the text into its edit field; one
// that is not editable selects the item with that text ("" clears the choice; a text that is no
// item raises error 383).
void setControlText(QWidget* control, const QString& text);
// Value of an option button (True -1 / False 0) or check box (0 unchecked, 1 checked, 2 greyed).
int ControlValue(const QWidget* control);
void setControlValue(QWidget* control, int value);

// The design's Default and Cancel buttons of a window: Enter presses the default button and
// Esc the cancel button anywhere in `window`, when the button is visible and enabled.
void setDefaultButton(QWidget* window, QAbstractButton* button);
void setCancelButton(QWidget* window, QAbstractButton* button);

} // namespace forms

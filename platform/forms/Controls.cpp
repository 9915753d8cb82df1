#include "platform/forms/Controls.h"

#include "platform/forms/TextBox.h"

#include "platform/runtime/Error.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>

namespace forms {

static void DrawFrame(QWidget* control);

namespace {

constexpr const char* kLockedProperty = "vbLocked";
constexpr const char* kAppearanceProperty = "vbAppearance";
constexpr const char* kForeColorProperty = "vbForeColor";
constexpr const char* kBackColorProperty = "vbBackColor";

// Keeps a locked combo box's choice: swallows the clicks, wheel turns and keys that would open
// its list or move its choice, while its text stays readable and selectable. Tab, Ctrl+C and
// Escape (the window's Close) change no choice and pass; Enter goes past the combo to the
// window (a picker's Select), so that a locked combo's own Enter can add nothing to its list.
class ComboLock : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || !combo->property(kLockedProperty).toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                key->ignore();   // on to the combo's parent, not into the combo
                return true;
            }
            return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape
                && !(key->modifiers() & Qt::ControlModifier && key->key() == Qt::Key_C);
        }
        default:
            return false;
        }
    }
};

void LockCombo(QComboBox* combo, bool locked)
{
    if (!combo->property("vbLockFilter").toBool()) {
        combo->installEventFilter(new ComboLock(combo));
        combo->setProperty("vbLockFilter", true);
    }
    if (QLineEdit* edit = combo->lineEdit())
        edit->setReadOnly(locked);
}

// The palette roles a colour number stands for: text colours and background colours.
void SetPaletteColor(QWidget* w, const QColor& color, bool foreground)
{
    QPalette pal = w->palette();
    if (foreground) {
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(QPalette::Active, role, color), pal.setColor(QPalette::Inactive, role, color);
    } else {
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
            pal.setColor(role, color);
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setAutoFillBackground(true);
    }
    // A colour given again changes nothing; setting the palette would still resolve it against
    // the inherited one, which costs more than the comparison.
    auto unchanged = [&pal](const QWidget* target) {
        return target->testAttribute(Qt::WA_SetPalette) && target->palette() == pal
               && target->palette().resolveMask() == pal.resolveMask();
    };
    if (!unchanged(w))
        w->setPalette(pal);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit() && !unchanged(combo->lineEdit()))
        combo->lineEdit()->setPalette(pal);
}

// The original's system colours (&H800000nn): nn is the system colour index.
QColor SystemColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 0x05: return pal.color(QPalette::Base);              // window background
    case 0x08: return pal.color(QPalette::Text);              // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);            // button face
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::WindowText);
    }
}

void AddShortcut(QWidget* window, QAbstractButton* button, std::initializer_list<int> keys)
{
    for (int key : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
}

} // namespace

void setControlName(QObject* control, const QString& name, int index)
{
    if (!control)
        return;
    control->setObjectName(name);
    control->setProperty(kIndexProperty, index >= 0 ? QVariant(index) : QVariant());
    // A line box takes the whole text typed or given to it, as the multi-line box does: Qt's
    // default length would keep only the first 32,767 characters, without a word.
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setMaxLength(kUnlimitedLength);
}

int ControlIndex(const QObject* control)
{
    if (!control)
        return -1;
    const QVariant v = control->property(kIndexProperty);
    return v.isValid() ? v.toInt() : -1;
}

void RaiseMissingArrayElement(int index)
{
    vb::Raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

QWidget* FindControl(const QWidget* root, const QString& name, int index)
{
    if (!root)
        return nullptr;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (index < 0 || ControlIndex(w) == index)
            return w;
    return nullptr;
}

QList<QWidget*> ControlsWithPrefix(const QWidget* root, const QString& prefix)
{
    QList<QWidget*> found;
    if (!root)
        return found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->objectName().startsWith(prefix, Qt::CaseSensitive))
            found.append(w);
    return found;
}

namespace {

// Whether the control takes no typing as locking leaves it (a control without typing counts
// as read-only either way).
bool ReadOnlyAsLocked(const QWidget* control, bool locked)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->isReadOnly() == locked;
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->isReadOnly() == locked;
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->isReadOnly() == locked;
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->isReadOnly() == locked;
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->property("vbLockFilter").toBool() && (!combo->lineEdit() || combo->lineEdit()->isReadOnly() == locked);
    return true;
}

} // namespace

void setLocked(QWidget* control, bool locked)
{
    if (!control)
        return;
    // Locked again as it is: its frame was drawn for that when it was locked (each showing of a
    // window locks its boxes again, and every step below costs a walk of the control's names).
    const QVariant was = control->property(kLockedProperty);
    if (was.isValid() && was.toBool() == locked && ReadOnlyAsLocked(control, locked))
        return;
    control->setProperty(kLockedProperty, locked);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setReadOnly(locked);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setReadOnly(locked);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setReadOnly(locked);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->setReadOnly(locked);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        LockCombo(combo, locked);
    DrawFrame(control);
}

bool isLocked(const QWidget* control)
{
    return control && control->property(kLockedProperty).toBool();
}

void setAppearance(QWidget* control, int appearance)
{
    if (!control)
        return;
    control->setProperty(kAppearanceProperty, appearance);
    DrawFrame(control);
}

// A control is drawn 3-D when its Appearance says so and it is not locked: a locked field is
// always drawn flat, so that the user sees at once which boxes take no typing.
// A frame drawn already is left as it is: Qt lays the box out and paints it again on every
// setFrame, even one that changes nothing (each showing of a window locks its boxes again).
static void DrawFrame(QWidget* control)
{
    const bool threeD = appearance(control) != 0 && !isLocked(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->hasFrame() != threeD)
            edit->setFrame(threeD);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->hasFrame() != threeD)
            combo->setFrame(threeD);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        if (spin->hasFrame() != threeD)
            spin->setFrame(threeD);
    } else if (auto* frame = qobject_cast<QFrame*>(control); frame && !qobject_cast<QLabel*>(control)) {
        const QFrame::Shape shape = threeD ? QFrame::StyledPanel : QFrame::NoFrame;
        if (frame->frameShape() != shape)
            frame->setFrameShape(shape);
    }
}

int appearance(const QWidget* control)
{
    const QVariant v = control ? control->property(kAppearanceProperty) : QVariant();
    return v.isValid() ? v.toInt() : 1;
}

QColor ColorFromVb(int64_t c)
{
    if (c & 0x80000000LL)
        return SystemColor(static_cast<int>(c & 0xFF));
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

int64_t VbFromColor(const QColor& color)
{
    return int64_t(color.red()) | (int64_t(color.green()) << 8) | (int64_t(color.blue()) << 16);
}

void setForeColor(QWidget* control, int64_t bbggrr)
{
    if (!control)
        return;
    control->setProperty(kForeColorProperty, QVariant::fromValue<qlonglong>(bbggrr));
    SetPaletteColor(control, ColorFromVb(bbggrr), true);
}

int64_t foreColor(const QWidget* control)
{
    if (!control)
        return 0;
    const QVariant v = control->property(kForeColorProperty);
    return v.isValid() ? v.toLongLong() : VbFromColor(control->palette().color(QPalette::Text));
}

void setBackColor(QWidget* control, int64_t bbggrr)
{
    if (!control)
        return;
    control->setProperty(kBackColorProperty, QVariant::fromValue<qlonglong>(bbggrr));
    SetPaletteColor(control, ColorFromVb(bbggrr), false);
}

int64_t backColor(const QWidget* control)
{
    if (!control)
        return 0xFFFFFF;
    const QVariant v = control->property(kBackColorProperty);
    return v.isValid() ? v.toLongLong() : VbFromColor(control->palette().color(QPalette::Base));
}

static double LogicalDpi()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int TwipsToPixels(int twips) { return qRound(twips * LogicalDpi() / 1440.0); }
int PixelsToTwips(int pixels) { return qRound(pixels * 1440.0 / LogicalDpi()); }

QString ControlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* list = qobject_cast<const QListWidget*>(control))
        return list->currentItem() ? list->currentItem()->text() : QString();
    return QString();
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString);
            if (!text.isEmpty() && index < 0)
                vb::Raise(383, QStringLiteral("'Text' property is read-only"));
            combo->setCurrentIndex(index);
        }
    }
}

int ControlValue(const QWidget* control)
{
    if (auto* option = qobject_cast<const QRadioButton*>(control))
        return option->isChecked() ? -1 : 0;
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        return check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::PartiallyChecked ? 2 : 0;
    return 0;
}

void setControlValue(QWidget* control, int value)
{
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        // An option button set to False in code clears even when it is the group's checked one.
        const bool exclusive = option->autoExclusive();
        if (!value)
            option->setAutoExclusive(false);
        option->setChecked(value != 0);
        option->setAutoExclusive(exclusive);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (value == 2)
            check->setTristate(true);
        check->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void setDefaultButton(QWidget* window, QAbstractButton* button)
{
    if (!window || !button)
        return;
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
    AddShortcut(window, button, {Qt::Key_Return, Qt::Key_Enter});
}

void setCancelButton(QWidget* window, QAbstractButton* button)
{
    if (!window || !button)
        return;
    AddShortcut(window, button, {Qt::Key_Escape});
}

} // namespace forms

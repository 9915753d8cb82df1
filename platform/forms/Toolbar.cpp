#include "platform/forms/Toolbar.h"

#include "platform/forms/StandardIcons.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyle>

namespace forms {

namespace {

// A standard picture for the usual keys; the original's image list is not available.
QIcon IconFor(const QStyle* style, const QString& key)
{
    static const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
        {"New", QStyle::SP_FileIcon},          {"Open", QStyle::SP_DialogOpenButton},
        {"Close", QStyle::SP_DialogCloseButton}, {"Save", QStyle::SP_DialogSaveButton},
        {"Print", QStyle::SP_FileDialogDetailedView}, {"Help", QStyle::SP_DialogHelpButton},
        {"Select", QStyle::SP_DialogApplyButton}, {"Delete", QStyle::SP_TrashIcon},
        {"Calculations", QStyle::SP_FileDialogInfoView}, {"Search", QStyle::SP_FileDialogContentsView},
        {"Clear", QStyle::SP_DialogResetButton}, {"Increase", QStyle::SP_ArrowUp},
        {"Decrease", QStyle::SP_ArrowDown},
    };
    for (const auto& [name, pixmap] : icons)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return StandardIcon(style, pixmap);
    return QIcon();
}

} // namespace

Toolbar::Toolbar(QWidget* parent, const QString& name) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

int Toolbar::addButton(const QString& key, const QString& toolTip, bool visible, const QString& caption)
{
    QAction* a = addAction(IconFor(style(), key), caption.isEmpty() ? key : caption);
    a->setData(key);
    a->setToolTip(toolTip.isEmpty() ? key : toolTip);
    a->setVisible(visible);
    items_.push_back(a);
    // The bar's buttons take no focus: a window opens with the focus in its first control, and
    // the keyboard reaches the buttons by their keys (Ctrl+S, Escape), not by Tab.
    if (QWidget* button = widgetForAction(a))
        button->setFocusPolicy(Qt::NoFocus);
    showSeparators();
    if (key.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0)
        addSaveKey(a);
    const int pos = count();
    connect(a, &QAction::triggered, this, [this, a, pos] {
        if (a->isVisible() && a->isEnabled())   // a hidden button never acts
            emit ButtonClick(pos, a->data().toString());
    });
    return pos;
}

// Ctrl+S is the Save button's key anywhere in the window that carries the bar (the bar takes no
// focus, so its buttons are never reached by Tab). The key runs the button's own command, so a
// hidden or disabled Save ignores it and a window that refuses the save refuses the key too.
// The window claims the key before any shortcut of the main window's menus (Project > Save has
// the same key), but only while its Save acts; otherwise the key goes on to the menus.
class SaveKey : public QObject {
public:
    SaveKey(Toolbar* bar, QAction* save) : QObject(bar), bar_(bar), save_(save) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Save) || !save_->isVisible() || !save_->isEnabled() || !bar_->isEnabled())
            return false;
        key->accept();
        if (event->type() == QEvent::KeyPress)
            save_->trigger();
        return true;
    }

private:
    Toolbar* bar_;
    QAction* save_;
};

void Toolbar::addSaveKey(QAction* save)
{
    if (QWidget* window = parentWidget())
        window->installEventFilter(new SaveKey(this, save));
}

int Toolbar::addSeparator()
{
    items_.push_back(QToolBar::addSeparator());
    showSeparators();
    return count();
}

// A separator is drawn only between two shown buttons: hidden buttons keep their positions
// (and their separators count), but the bar shows no doubled or dangling lines for them.
void Toolbar::showSeparators()
{
    QAction* candidate = nullptr;
    bool buttonBefore = false;
    for (QAction* a : items_) {
        if (a->isSeparator()) {
            a->setVisible(false);
            if (buttonBefore && !candidate)
                candidate = a;
        } else if (a->isVisible()) {
            if (candidate)
                candidate->setVisible(true);
            candidate = nullptr;
            buttonBefore = true;
        }
    }
}

QAction* Toolbar::action(int position) const
{
    return position >= 1 && position <= count() ? items_[static_cast<size_t>(position - 1)] : nullptr;
}

QAction* Toolbar::checkedAction(int position) const
{
    QAction* a = action(position);
    return a && !a->isSeparator() ? a : nullptr;
}

bool Toolbar::isSeparator(int position) const
{
    QAction* a = action(position);
    return a && a->isSeparator();
}

QString Toolbar::key(int position) const
{
    QAction* a = checkedAction(position);
    return a ? a->data().toString() : QString();
}

int Toolbar::position(const QString& key) const
{
    for (int p = 1; p <= count(); ++p)
        if (checkedAction(p) && this->key(p) == key)
            return p;
    return 0;
}

QString Toolbar::toolTip(int position) const
{
    QAction* a = checkedAction(position);
    return a ? a->toolTip() : QString();
}

void Toolbar::setToolTip(int position, const QString& text)
{
    if (QAction* a = checkedAction(position))
        a->setToolTip(text);
}

bool Toolbar::buttonVisible(int position) const
{
    QAction* a = checkedAction(position);
    return a && a->isVisible();
}

void Toolbar::setButtonVisible(int position, bool visible)
{
    if (QAction* a = checkedAction(position)) {
        a->setVisible(visible);
        showSeparators();
    }
}

bool Toolbar::buttonEnabled(int position) const
{
    QAction* a = checkedAction(position);
    return a && a->isEnabled();
}

void Toolbar::setButtonEnabled(int position, bool enabled)
{
    if (QAction* a = checkedAction(position))
        a->setEnabled(enabled);
}

bool Toolbar::click(int position)
{
    QAction* a = checkedAction(position);
    if (!a || !a->isVisible() || !a->isEnabled() || !isEnabled())
        return false;
    a->trigger();
    return true;
}

bool Toolbar::clickKey(const QString& key) { return click(position(key)); }

Toolbar* buildChildToolbar(QWidget* parent, std::initializer_list<ToolbarButton> buttons,
                           std::function<void(int position, const QString& key)> onClick)
{
    auto* bar = new Toolbar(parent);
    for (const ToolbarButton& b : buttons) {
        bar->addSeparator();
        bar->addButton(QString::fromUtf8(b.key), b.toolTip ? QString::fromUtf8(b.toolTip) : QString(), b.visible);
    }
    QObject::connect(bar, &Toolbar::ButtonClick, parent, std::move(onClick));
    return bar;
}

} // namespace forms

#include "platform/forms/Toolbar.h"

#include <QAction>

namespace forms {

Toolbar::Toolbar(QWidget* parent, const QString& name) : QToolBar(parent) { setObjectName(name); }

int Toolbar::addButton(const QString& key, const QString& toolTip, bool visible, const QString& caption)
{
    QAction* a = addAction(caption.isEmpty() ? key : caption);
    a->setData(key);
    a->setToolTip(toolTip);
    a->setVisible(visible);
    items_.push_back(a);
    return count();
}

int Toolbar::addSeparator()
{
    items_.push_back(QToolBar::addSeparator());
    return count();
}

QAction* Toolbar::action(int position) const
{
    return position >= 1 && position <= count() ? items_[size_t(position - 1)] : nullptr;
}
QAction* Toolbar::checkedAction(int position) const
{
    QAction* a = action(position);
    return a && !a->isSeparator() ? a : nullptr;
}
bool Toolbar::isSeparator(int position) const { QAction* a = action(position); return a && a->isSeparator(); }
QString Toolbar::key(int position) const { QAction* a = checkedAction(position); return a ? a->data().toString() : QString(); }
int Toolbar::position(const QString& key) const
{
    for (int p = 1; p <= count(); ++p)
        if (checkedAction(p) && this->key(p) == key)
            return p;
    return 0;
}
QString Toolbar::toolTip(int position) const { QAction* a = checkedAction(position); return a ? a->toolTip() : QString(); }
void Toolbar::setToolTip(int position, const QString& text) { if (QAction* a = checkedAction(position)) a->setToolTip(text); }
bool Toolbar::buttonVisible(int position) const { QAction* a = checkedAction(position); return a && a->isVisible(); }
void Toolbar::setButtonVisible(int position, bool visible) { if (QAction* a = checkedAction(position)) a->setVisible(visible); }
bool Toolbar::buttonEnabled(int position) const { QAction* a = checkedAction(position); return a && a->isEnabled(); }
void Toolbar::setButtonEnabled(int position, bool enabled) { if (QAction* a = checkedAction(position)) a->setEnabled(enabled); }

bool Toolbar::click(int position)
{
    QAction* a = checkedAction(position);
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    emit ButtonClick(position, key(position));
    return true;
}
bool Toolbar::clickKey(const QString& key) { return click(position(key)); }

} // namespace forms

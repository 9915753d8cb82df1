#pragma once
// A user trying every control of a window: each box that takes typing gets text, each combo
// that opens another entry, each check or option button a click. Push buttons (which open
// pickers) and the toolbar are left to the tests. Used to show that a vetted row's window takes
// no change anywhere.
#include "support/FormsHarness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tovtest {

// Changes what the user can change among the controls of `top` shown now, except `skip`;
// returns the names of the controls that took the change.
inline QStringList ChangeEveryInput(FormsHarness& ui, QWidget* top, const std::vector<QWidget*>& skip = {})
{
    QStringList changed;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || !w->isEnabled() || std::find(skip.begin(), skip.end(), w) != skip.end())
            continue;
        const QString name = w->objectName();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 1 && ui.choose(combo, combo->itemText((combo->currentIndex() + 1) % combo->count())))
                changed << name;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget())) {
                ui.typeInto(edit, edit->text() + QStringLiteral("9"));
                changed << name;
            }
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            if (!plain->isReadOnly()) {
                ui.typeInto(plain, plain->toPlainText() + QStringLiteral("9"));
                changed << name;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            if (ui.click(button))
                changed << name;
        }
    }
    return changed;
}

} // namespace tovtest

#include "platform/forms/TypedName.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace forms {

namespace {

// Enter that ends the typing of a name is the name's pick and nothing more: it does not go on to
// the window (a picker's Select), which would close it before the user is done.
class TypedEnter : public QObject {
public:
    TypedEnter(QObject* parent, std::function<bool()> endTyping) : QObject(parent), endTyping_(std::move(endTyping)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && endTyping_())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> endTyping_;
};

} // namespace

void PickTypedNames(QComboBox* combo, std::function<int(const QString&)> rowOfText, std::function<void()> picked)
{
    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    // Only the user's typing since the last pick counts: a focus leaving a combo whose text the
    // program set, or right after a pick from the list (Enter on a listed name picks at once),
    // is no new pick.
    auto typed = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, combo, [typed] { *typed = true; });
    QObject::connect(combo, &QComboBox::activated, combo, [typed] { *typed = false; });
    // True when there was typing to end.
    auto endTyping = [combo, typed, rowOf = std::move(rowOfText), picked = std::move(picked)] {
        if (!*typed)
            return false;
        *typed = false;
        const int row = rowOf(combo->currentText());
        if (row < 0)
            return true;
        combo->setCurrentIndex(row);
        combo->setEditText(combo->itemText(row));
        picked();
        return true;
    };
    QObject::connect(edit, &QLineEdit::editingFinished, combo, [endTyping] { endTyping(); });
    // The key reaches the combo, or its line edit where that has the keyboard.
    auto* enter = new TypedEnter(combo, endTyping);
    combo->installEventFilter(enter);
    edit->installEventFilter(enter);
}

} // namespace forms

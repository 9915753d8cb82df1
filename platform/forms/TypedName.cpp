#include "platform/forms/TypedName.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace forms {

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
    QObject::connect(edit, &QLineEdit::editingFinished, combo,
                     [combo, typed, rowOf = std::move(rowOfText), picked = std::move(picked)] {
                         if (!*typed)
                             return;
                         *typed = false;
                         const int row = rowOf(combo->currentText());
                         if (row < 0)
                             return;
                         combo->setCurrentIndex(row);
                         combo->setEditText(combo->itemText(row));
                         picked();
                     });
}

} // namespace forms

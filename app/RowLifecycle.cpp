#include "app/RowLifecycle.h"

#include "app/UnsavedEdits.h"
#include "platform/forms/Application.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"

RowLifecycle::RowLifecycle(QString table) : table_(std::move(table)) {}

void RowLifecycle::Load(int32_t id)
{
    removed_.clear();
    if (id >= 1)
        Adopt(id);
}

void RowLifecycle::Adopt(int32_t id)
{
    if (id >= 1 && !table_.isEmpty())
        newRows_.Adopt(table_, id);
}

int32_t RowLifecycle::Add(const QString& keyField, const QString& parentField, int32_t parentID)
{
    return newRows_.Add(table_, keyField, parentField, parentID);
}

void RowLifecycle::AskBeforeClose(forms::Form& form, forms::DataControl& data, bool closeWritesBack,
                                  std::function<bool()> save)
{
    // The write-back runs in the unload, after every unload check has let the window go.
    if (closeWritesBack)
        data.writeBackOnUnload(form);
    const QWidget* window = form.widget();
    form.addUnloadCheck([window, closeWritesBack, save = std::move(save)] {
        return UnsavedEdits::SettleBeforeClose(window, closeWritesBack, save);
    });
}

void RowLifecycle::Stored(const QWidget* window, const QString& table, int32_t key)
{
    newRows_.Keep(table, key);
    UnsavedEdits::AcceptShown(window);
}

// Runs only when the window really closes: a refused closing write-back keeps it open, and its
// new rows with it; by now the write-back has stored what was typed.
void RowLifecycle::Close(const QString& routine)
{
    forms::Guard(routine, [this] { removed_ = newRows_.DiscardUnstored(); });
}

int32_t RowLifecycle::RowLeft(int32_t key) const
{
    for (const NewRows::Removed& r : removed_)
        if (r.ID == key && r.Table.compare(table_, Qt::CaseInsensitive) == 0)
            return 0;
    return key;
}

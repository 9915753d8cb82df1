#pragma once
// A data-entry window's rows from its load to its close, kept in one piece so that every window
// built on a data-entry base (app/DataEntryBase, refdata/DataEntryFrame) treats them alike:
// - at load, a row the window's list added just before (a new row no Save has kept) is adopted;
//   a row handed to the open window later is adopted the same way;
// - New adds a row of user-entered data that the window remembers;
// - a Save that stored a row keeps it, and what the controls show is the row's now;
// - a way out asks first where it would drop what was typed (app/UnsavedEdits.h), and, when the
//   window's close stores typed values, the bound data control writes them back (a refused value
//   keeps the window open, its new rows with it);
// - the real close removes every remembered row nothing was stored into, and tells the window's
//   caller which of them are gone.
//
// Usage (in a base):
//   RowLifecycle rows_{"tblAE"};
//   Form_Load:   rows_.Load(RecordID);  ...  rows_.AskBeforeClose(*this, *data_, true, [this] { return Save(); });
//   New:         ShowRecord(rows_.Add("AEID"));
//   Save:        rows_.Stored(widget(), "tblAE", key);
//   Form_Unload: rows_.Close(routine);
//   caller:      const int32_t left = rows_.RowLeft(key);   // 0: removed at close
#include "app/NewRows.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
namespace forms {
class DataControl;
class Form;
} // namespace forms

class RowLifecycle {
public:
    // `table`: the window's table, the one its new rows are added to and adopted from ("": none).
    explicit RowLifecycle(QString table);

    // The window loads showing row `id` (0 or below: no row to adopt). What the last close
    // removed is forgotten.
    void Load(int32_t id);
    // Row `id` of the window's table is shown: remembered when it is a new row no Save kept.
    void Adopt(int32_t id);
    // New: a row of user-entered data added to the window's table (ParentField set to ParentID
    // when that is not 0) and remembered. Its key.
    int32_t Add(const QString& keyField, const QString& parentField = QString(), int32_t parentID = 0);
    // The window's ways out: `closeWritesBack` lets the closing write-back of `data` store what
    // was typed; whatever the close would still drop is asked for first (`save` stores the row,
    // false when it refused).
    void AskBeforeClose(forms::Form& form, forms::DataControl& data, bool closeWritesBack,
                        std::function<bool()> save);
    // A Save stored row `key` of `table`: it stays, and what `window` shows is the row's now.
    void Stored(const QWidget* window, const QString& table, int32_t key);
    // The window really closes: every remembered row nothing was stored into goes (errors shown
    // under `routine`).
    void Close(const QString& routine);
    // After the close: `key`, or 0 when the close removed that row of the window's table.
    int32_t RowLeft(int32_t key) const;

private:
    QString table_;
    NewRows newRows_;
    std::vector<NewRows::Removed> removed_;
};

#pragma once
// The row commands of the windows that edit a table one row at a time through a data control:
// New, Edit, Save, Cancel and Delete, with the browse/edit state, the window's mode callback,
// the confirmed delete and the row begun again when the database refused it. Written once; a
// window gives its hooks and maps its command buttons onto Run.
//
// Usage (a member `std::unique_ptr<RowCommands> rows_`, made in buildWidgets):
//   rows_ = std::make_unique<RowCommands>(dcTable, RowCommands::Hooks{
//       .showMode = [this](RowCommands::Mode m) { LocalShowEnableDisable(m); },
//       .check = [this] { return !Trim(txtFields(TxtDescription)->text()).isEmpty() || Complain(); },
//       .typedBoxes = [this] { return std::vector<QLineEdit*>{txtFields(0), txtFields(1)}; },
//       .afterNew = [this] { txtFields(0)->setFocus(); },
//   });
//   rows_->Open("tblDescriptor");                         // in Form_Load
//   forms::HandleArrayClicks(cmdControl, top, "cmdControl_Click", [this](int i) { cmdControl_Click(i); });
//   void cmdControl_Click(int Index) { rows_->Run(CommandOf(Index)); }   // DoEvents when completed
//
// States: browsing (no row pending), editing (Edit pressed or typing began) and adding (New).
// Save of a bound window stores what the bound boxes hold; a window whose boxes only show (the
// lookup-table editor) writes the fields itself in the `store` hook.
#include "platform/forms/DataControl.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

class RowCommands {
public:
    // The window's two looks: browsing the rows, or one row pending (only Save or Cancel end it).
    enum Mode { BrowseMode = 1, EditMode = 2 };
    enum Command { New, Edit, Save, Cancel, Delete };

    struct Hooks {
        // Required: enables and disables the window's controls for the mode.
        std::function<void(Mode)> showMode{};
        // Before Save: false keeps the row pending (the hook told the user why).
        std::function<bool()> check{};
        // The boxes whose typed texts belong to the pending row (carried over when the row is
        // begun again after the database refused it).
        std::function<std::vector<QLineEdit*>()> typedBoxes{};
        // Writes the pending row's fields before it is stored; null: the bound boxes write them.
        std::function<void(forms::DataRecordset&)> store{};
        // After New began the row (focus, default values shown).
        std::function<void()> afterNew{};
        // After a stored row: positions the list; null: the stored row becomes current (a new
        // one last).
        std::function<void(forms::DataRecordset&, bool added)> afterSave{};
        // Before Delete asks: false refuses (the hook told the user why).
        std::function<bool()> mayDelete{};
        // After Cancel and after Delete (the current row's values shown again, captions).
        std::function<void()> afterCancel{};
        std::function<void()> afterDelete{};
    };

    RowCommands(forms::DataControl* table, Hooks hooks);

    // Runs `source` on the program's database and visits the last row and back to the first, so
    // that the record count (and the navigator's caption) is complete before the user moves.
    // Back to browsing.
    void Open(const QString& source);

    // Runs one command; true when it completed (the window then lets pending events run).
    bool Run(Command command);
    void NewRow();
    bool EditRow();          // false (after telling the user) when there is no row to edit
    bool SaveRow();          // false when the check refused or the database refused the row
    void CancelRow();
    bool DeleteRow();        // false when there is no row, the hook refused or the user declined

    // The user began typing into the current row (browsing only): editing, edit mode shown.
    void StartEditing();
    // A new row nothing was typed into holds nothing the user gave: dropped (the window's
    // QueryUnload calls this before the data control writes pending edits back).
    void DropUntypedNewRow();

    bool Editing() const { return editing_; }
    bool Adding() const { return adding_; }
    forms::DataControl* table() const { return table_; }

private:
    void ClearFlags();
    void BeginAgainIfRefused();

    QPointer<forms::DataControl> table_;
    Hooks hooks_;
    bool editing_ = false;
    bool adding_ = false;
};

#pragma once
// The descriptor table editor: property names with their units (tblDescriptor), edited one row
// at a time with a record navigator and seven command buttons, through the shared row commands.
//
// Usage:  forms::Default<frmDE_Descriptor>().Show(forms::vbModeless);
#include "app/RowCommands.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace forms { class DataControl; }

class frmDE_Descriptor : public forms::Form {
public:
    // The command buttons of cmdControl.
    enum CommandIndex { CmdNew = 0, CmdSave = 1, CmdCancel = 2, CmdDelete = 3, CmdClose = 4, CmdHelp = 5, CmdEdit = 6 };
    // The text boxes of txtFields (and their labels lblFields).
    enum FieldIndex { TxtDescription = 0, TxtUnits = 1 };

    frmDE_Descriptor();

    int32_t HelpContextID = 0;
    int32_t FormHelpContextID() const override { return HelpContextID; }   // F1

    // Handlers of the design.
    void dcTable_Reposition();
    void txtFields_KeyPress(int Index, int& KeyAscii);
    void cmdControl_Click(int Index);
    void LocalShowEnableDisable(int Mode);
    // Whether other rows depend on the current descriptor; nothing refers to descriptors.
    bool CheckDependency() const { return true; }

    // Editing: the user started typing or pressed Edit; adding: New started a row.
    bool Editing() const { return rows_ && rows_->Editing(); }
    bool Adding() const { return rows_ && rows_->Adding(); }

protected:
    void buildWidgets(QWidget* top) override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    bool DescriptionGiven();

    std::unique_ptr<RowCommands> rows_;

    QPointer<forms::DataControl> dcTable;
    QPointer<QGroupBox> fraMain;
    QPointer<QGroupBox> fraControl;
    forms::ControlArray<QLabel> lblFields;
    forms::ControlArray<QLineEdit> txtFields;
    forms::ControlArray<QPushButton> cmdControl;
};

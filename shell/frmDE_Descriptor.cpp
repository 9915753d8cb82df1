/*
 * A modeless MDI child that edits the two columns of tblDescriptor through one bound data control.
 * buildWidgets creates the control, the two bound boxes and the seven buttons. It then hands the
 * row logic to a RowCommands object whose hooks call back into this window for the mode display,
 * the blank-description check, the boxes to restore, the focus after New and the position after
 * Save. Form_Load opens the table in browse mode; key presses, button clicks and the unload all go
 * through rows_ afterwards, so buildWidgets must have run before any of them.
 */
#include "shell/frmDE_Descriptor.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by CommandIndex, so the order must follow the enum values, with Edit (6) last even
// though it is shown after Help.
const char* const kCommandCaptions[] = {"&New", "&Save", "&Cancel", "&Delete", "C&lose", "Help", "Edit"};

// Keys that do not start an edit: Ctrl+C copies, Backspace alone changes nothing yet.
constexpr int kKeyCopy = 3;
constexpr int kKeyBack = 8;

struct FieldDef {
    const char* label;
    const char* column;
};
// Indexed by FieldIndex; buildWidgets reads kFields[i] for i from TxtDescription to TxtUnits, so
// the order must match the enum.
constexpr FieldDef kFields[] = {
    {"Description:", "fldDescriptor"},   // TxtDescription
    {"Units:", "fldUnits"},              // TxtUnits
};

} // namespace

frmDE_Descriptor::frmDE_Descriptor() : Form(QStringLiteral("frmDE_Descriptor"), forms::FormKind::MdiChild) {}

void frmDE_Descriptor::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Maintain Descriptors"));
    dcTable = forms::Make<forms::DataControl>(top, QStringLiteral("dcTable"));
    // Every move of the navigator updates the record-position display.
    forms::Handle(dcTable.data(), &forms::DataControl::Reposition, top, QStringLiteral("dcTable_Reposition"),
                  [this] { dcTable_Reposition(); });

    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"));
    auto* fields = new QGridLayout(fraMain);
    for (int i = TxtDescription; i <= TxtUnits; ++i) {
        auto* label = lblFields.add(i, forms::Make<QLabel>(fraMain, QString(), kFields[i].label), QStringLiteral("lblFields"));
        auto* box = txtFields.add(i, forms::Make<QLineEdit>(fraMain), QStringLiteral("txtFields"));
        // Binding ties each box to its column, so the control fills it when the row changes and
        // stores it when the row is written.
        forms::Bind(box, dcTable, QString::fromUtf8(kFields[i].column));
        // i is captured by value, so each box reports its own index.
        forms::onKeyPress(box, QStringLiteral("txtFields_KeyPress"),
                          [this, i](int& KeyAscii) { txtFields_KeyPress(i, KeyAscii); });
        fields->addWidget(label, i, 0);
        fields->addWidget(box, i, 1);
    }
    fields->setColumnStretch(1, 1);

    fraControl = forms::Make<QGroupBox>(top, QStringLiteral("fraControl"), "Control");
    auto* commands = new QHBoxLayout(fraControl);
    for (int i = CmdNew; i <= CmdEdit; ++i)
        commands->addWidget(cmdControl.add(i, forms::Make<QPushButton>(fraControl, QString(), kCommandCaptions[i]),
                                           QStringLiteral("cmdControl")));
    forms::HandleArrayClicks(cmdControl, top, QStringLiteral("cmdControl_Click"), [this](int i) { cmdControl_Click(i); });

    // rows_ is created only after dcTable and the boxes exist, because its hooks reach them; the
    // hooks capture this, and rows_ is owned by this window.
    rows_ = std::make_unique<RowCommands>(dcTable, RowCommands::Hooks{
        .showMode = [this](RowCommands::Mode mode) { LocalShowEnableDisable(mode); },
        .check = [this] { return DescriptionGiven(); },
        .typedBoxes = [this] { return std::vector<QLineEdit*>{txtFields(TxtDescription), txtFields(TxtUnits)}; },
        .afterNew = [this] { txtFields(TxtDescription)->setFocus(); },
        // A new descriptor is shown last, where the table lists it.
        .afterSave = [](forms::DataRecordset& rs, bool added) {
            if (added) {
                // The bookmark of the last modified record makes the stored row current before the
                // navigator moves to the last row.
                rs.setBookmark(rs.LastModified());
                rs.MoveLast();
            }
        },
    });

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(fraMain);
    layout->addWidget(dcTable);
    layout->addWidget(fraControl);
    layout->addStretch(1);
    top->resize(600, 220);
}

void frmDE_Descriptor::Form_Load()
{
    forms::Guard(QStringLiteral("Form_Load"), [this] {
        rows_->Open(QStringLiteral("tblDescriptor"));
        LocalShowEnableDisable(RowCommands::BrowseMode);
    });
    dcTable->writeBackOnUnload(*this);
}

// The data control stores pending edits as the window closes. A row started with New but never
// typed into holds nothing the user gave, so it is dropped rather than stored as an empty
// descriptor.
void frmDE_Descriptor::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)Cancel;
    (void)UnloadMode;
    forms::Guard(QStringLiteral("Form_QueryUnload"), [this] { rows_->DropUntypedNewRow(); });
}

void frmDE_Descriptor::dcTable_Reposition()
{
    Utilities::ShowRecordPosition(*dcTable);
}

void frmDE_Descriptor::txtFields_KeyPress(int Index, int& KeyAscii)
{
    (void)Index;
    forms::Guard(QStringLiteral("txtFields_KeyPress"), [&] {
        // Both boxes behave the same, so Index is ignored; any other key puts the row into editing
        // through rows_.
        if (KeyAscii == kKeyCopy || KeyAscii == kKeyBack)
            return;
        rows_->StartEditing();
    });
}

// Browse mode (1): the navigator moves; edit mode (2): the row is pending and only Save or
// Cancel end it. The buttons and the field frame follow the shared rule.
void frmDE_Descriptor::LocalShowEnableDisable(int Mode)
{
    forms::Guard(QStringLiteral("LocalShowEnableDisable"), [&] {
        // The navigator is off in edit mode, so the user cannot move away from a pending row; only
        // Save or Cancel can end it.
        dcTable->setEnabled(Mode == RowCommands::BrowseMode);
        Utilities::SetCommandButtons(widget(), static_cast<int16_t>(Mode));
    });
}

void frmDE_Descriptor::cmdControl_Click(int Index)
{
    // completed stays false for Close and for unknown indexes, so DoEvents runs only after a
    // command that reports success.
    bool completed = false;
    switch (Index) {
    case CmdNew: completed = rows_->Run(RowCommands::New); break;
    case CmdSave: completed = rows_->Run(RowCommands::Save); break;
    case CmdCancel: completed = rows_->Run(RowCommands::Cancel); break;
    case CmdDelete: completed = rows_->Run(RowCommands::Delete); break;
    case CmdEdit: completed = rows_->Run(RowCommands::Edit); break;
    case CmdClose: Unload(); break;
    case CmdHelp: ShowHelpTopic(HelpContextID); completed = true; break;
    default: break;
    }
    // DoEvents runs only while the window is still loaded.
    if (completed && isLoaded())
        forms::DoEvents();
}

bool frmDE_Descriptor::DescriptionGiven()
{
    // Trim makes a description made only of spaces count as blank.
    if (!vb::Trim(txtFields(TxtDescription)->text()).isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("Description cannot be blank...!!!"), forms::vbExclamation + forms::vbOKCancel,
                  gMsgTitle);
    txtFields(TxtUnits)->setFocus();
    // False goes back through the check hook, which is how rows_ learns that the description is
    // missing.
    return false;
}

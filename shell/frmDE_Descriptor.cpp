#include "shell/frmDE_Descriptor.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Error.h"
#include "shell/RowEditing.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum Command { CmdNew = 0, CmdSave = 1, CmdCancel = 2, CmdDelete = 3, CmdClose = 4, CmdHelp = 5, CmdEdit = 6 };
const char* const kCommandCaptions[] = {"&New", "&Save", "&Cancel", "&Delete", "C&lose", "Help", "Edit"};

enum Mode { BrowseMode = 1, EditMode = 2 };

// Keys that do not start an edit: Ctrl+C copies, Backspace alone changes nothing yet.
constexpr int kKeyCopy = 3;
constexpr int kKeyBack = 8;

struct FieldDef {
    const char* label;
    const char* column;
};
constexpr FieldDef kFields[] = {
    {"Description:", "fldDescriptor"},
    {"Units:", "fldUnits"},
};

} // namespace

frmDE_Descriptor::frmDE_Descriptor() : Form(QStringLiteral("frmDE_Descriptor"), forms::FormKind::MdiChild) {}

void frmDE_Descriptor::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Maintain Descriptors"));
    dcTable = new forms::DataControl(top);
    forms::setControlName(dcTable, QStringLiteral("dcTable"));
    QObject::connect(dcTable, &forms::DataControl::Reposition, top, [this] { dcTable_Reposition(); });

    fraMain = new QGroupBox(top);
    forms::setControlName(fraMain, QStringLiteral("fraMain"));
    auto* fields = new QGridLayout(fraMain);
    for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
        auto* label = lblFields.add(i, new QLabel(QString::fromUtf8(kFields[i].label), fraMain), QStringLiteral("lblFields"));
        auto* box = txtFields.add(i, new QLineEdit(fraMain), QStringLiteral("txtFields"));
        forms::Bind(box, dcTable, QString::fromUtf8(kFields[i].column));
        forms::onKeyPress(box, QStringLiteral("txtFields_KeyPress"),
                          [this, i](int& KeyAscii) { txtFields_KeyPress(i, KeyAscii); });
        fields->addWidget(label, i, 0);
        fields->addWidget(box, i, 1);
    }
    fields->setColumnStretch(1, 1);

    fraControl = new QGroupBox(QStringLiteral("Control"), top);
    forms::setControlName(fraControl, QStringLiteral("fraControl"));
    auto* commands = new QHBoxLayout(fraControl);
    for (int i = CmdNew; i <= CmdEdit; ++i) {
        auto* button = cmdControl.add(i, new QPushButton(QString::fromUtf8(kCommandCaptions[i]), fraControl),
                                      QStringLiteral("cmdControl"));
        commands->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, top, [this, i] { cmdControl_Click(i); });
    }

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
        RowEditing::Open(*dcTable, QStringLiteral("tblDescriptor"));
        LocalShowEnableDisable(BrowseMode);
        ClearFlags();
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
    forms::Guard(QStringLiteral("Form_QueryUnload"), [this] {
        const dao::Recordset* rs = dcTable ? dcTable->currentRecordset() : nullptr;
        if (!rs || rs->editMode() != dao::EditMode::Add)
            return;
        for (const auto& [index, box] : txtFields)
            if (forms::BindingOf(box)->DataChanged())
                return;
        dcTable->Recordset().CancelUpdate();
    });
}

void frmDE_Descriptor::dcTable_Reposition()
{
    forms::Guard(QStringLiteral("dcTable_Reposition"), [this] { Utilities::ShowRecordPosition(*dcTable); });
}

void frmDE_Descriptor::txtFields_KeyPress(int Index, int& KeyAscii)
{
    (void)Index;
    forms::Guard(QStringLiteral("txtFields_KeyPress"), [&] {
        if (KeyAscii == kKeyCopy || KeyAscii == kKeyBack || editing_)
            return;
        editing_ = true;
        LocalShowEnableDisable(EditMode);
    });
}

// Browse mode (1): the navigator moves; edit mode (2): the row is pending and only Save or
// Cancel end it. The buttons and the field frame follow the shared rule.
void frmDE_Descriptor::LocalShowEnableDisable(int Mode)
{
    forms::Guard(QStringLiteral("LocalShowEnableDisable"), [&] {
        dcTable->setEnabled(Mode == BrowseMode);
        Utilities::SetCommandButtons(widget(), static_cast<int16_t>(Mode));
    });
}

void frmDE_Descriptor::ClearFlags()
{
    editing_ = false;
    adding_ = false;
}

void frmDE_Descriptor::cmdControl_Click(int Index)
{
    bool completed = false;
    forms::Guard(QStringLiteral("cmdControl_Click"), [&] {
        switch (Index) {
        case CmdNew: NewRow(); completed = true; break;
        case CmdSave: completed = SaveRow(); break;
        case CmdCancel: CancelRow(); completed = true; break;
        case CmdDelete: completed = DeleteRow(); break;
        case CmdClose: Unload(); break;
        case CmdHelp: ShowHelpTopic(HelpContextID); completed = true; break;
        case CmdEdit: completed = EditRow(); break;
        default: break;
        }
    });
    if (completed && isLoaded())
        forms::DoEvents();
}

void frmDE_Descriptor::NewRow()
{
    // Begun before the window waits for it: when the database refuses to begin the row, the
    // window stays browsing, and a Save cannot write the texts typed next over the current row.
    dcTable->Recordset().AddNew();
    LocalShowEnableDisable(EditMode);
    txtFields(0)->setFocus();
    adding_ = true;
}

bool frmDE_Descriptor::SaveRow()
{
    if (vb::Trim(txtFields(0)->text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Description cannot be blank...!!!"), forms::vbExclamation + forms::vbOKCancel,
                      gMsgTitle);
        txtFields(1)->setFocus();
        return false;
    }
    forms::DataRecordset rs = dcTable->Recordset();
    if (adding_)
        RowEditing::BeginAgainIfRefused(*dcTable, true, {txtFields(0), txtFields(1)});
    if (rs.editMode() == dao::EditMode::None) {
        if (!dcTable->UpdateRecord())   // typed edits with no row opened: stored as the navigator would
            return false;
    } else {
        rs.Update();
    }
    LocalShowEnableDisable(BrowseMode);
    if (adding_) {
        rs.setBookmark(rs.LastModified());
        rs.MoveLast();
    }
    ClearFlags();
    return true;
}

void frmDE_Descriptor::CancelRow()
{
    LocalShowEnableDisable(BrowseMode);
    forms::DataRecordset rs = dcTable->Recordset();
    if (rs.editMode() != dao::EditMode::None)
        rs.CancelUpdate();
    else
        dcTable->UpdateControls();
    ClearFlags();
}

// An empty table has no current row: there is nothing to ask about or delete.
bool frmDE_Descriptor::DeleteRow()
{
    return RowEditing::DeleteCurrentRow(*dcTable);
}

bool frmDE_Descriptor::EditRow()
{
    if (!RowEditing::HasRowsToEdit(*dcTable))
        return false;
    editing_ = true;
    dcTable->Recordset().Edit();
    LocalShowEnableDisable(EditMode);
    return true;
}

#include "shell/frmDE_Reference.h"

#include "app/Globals.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Toolbar.h"
#include "shell/frmSelect_Reference.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Toolbar positions (separators at 1, 3, 5, 7 and 9). New and Select do nothing here.
enum EditorButton { PosNew = 2, PosSave = 4, PosSelect = 6, PosClose = 8, PosHelp = 10 };

constexpr int32_t kReferenceHelpID = 2575;

struct FieldDef {
    const char* label;
    const char* column;
};
// The text boxes by index.
constexpr FieldDef kFields[] = {
    {"Author:", "fldRef_Author"},
    {"Source:", "fldRef_Source"},
    {"Title:", "fldRef_Title"},
    {"Year:", "fldRef_Year"},
};

// Vetted reference data: the codes are compared as texts.
bool IsVettedSource(const QString& code)
{
    return code == QStringLiteral("4") || code == QStringLiteral("7");
}

} // namespace

frmDE_Reference::frmDE_Reference() : Form(QStringLiteral("frmDE_Reference")) {}

void frmDE_Reference::Filter(int32_t ReferenceID_, const QString& Mode_, const QString& Table_,
                             const QString& KeyField_)
{
    ReferenceID = ReferenceID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

void frmDE_Reference::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Reference"));
    TB_MDI = forms::buildChildToolbar(top, {{"New"}, {"Save"}, {"Select"}, {"Close"}, {"Help"}},
                                      [this](int position, const QString&) { TB_MDI_ButtonClick(position); });

    dcReference = new forms::DataControl(top);
    forms::setControlName(dcReference, QStringLiteral("dcReference"));
    dcReference->setVisible(false);
    dcDataSource = new forms::DataControl(top);
    forms::setControlName(dcDataSource, QStringLiteral("dcDataSource"));
    dcDataSource->setVisible(false);

    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
        auto* label = lblFields.add(i, new QLabel(QString::fromUtf8(kFields[i].label), top), QStringLiteral("lblFields"));
        auto* box = txtFields.add(i, new QLineEdit(top), QStringLiteral("txtFields"));
        forms::Bind(box, dcReference, QString::fromUtf8(kFields[i].column));
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
    }
    lblDataSource = new QLabel(QStringLiteral("Data Source"), top);
    forms::setControlName(lblDataSource, QStringLiteral("lblDataSource"));
    cboDataSource = new forms::DataCombo(top);
    forms::setControlName(cboDataSource, QStringLiteral("cboDataSource"));
    cboDataSource->setRowSource(dcDataSource);
    cboDataSource->setListField(QStringLiteral("Description"));
    cboDataSource->setBoundColumn(QStringLiteral("DataSourceID"));
    // The data source of a source is never changed here.
    forms::Bind(cboDataSource, dcReference, QStringLiteral("DataSourceID"), forms::BindMode::ReadOnly);
    const int row = static_cast<int>(std::size(kFields));
    grid->addWidget(lblDataSource, row, 0);
    grid->addWidget(cboDataSource, row, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 1, 1);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addLayout(grid, 1);
    layout->addWidget(dcReference);
    layout->addWidget(dcDataSource);
    top->resize(560, 260);
}

void frmDE_Reference::Form_Load()
{
    HelpContextID = kReferenceHelpID;
    Vetted_ = false;
    forms::Guard(QStringLiteral(" frmDE_Reference.FormLoad"), [this] {
        dcDataSource->setConnectionString(gConnect);
        dcDataSource->setRecordSource(QStringLiteral("SELECT tblDataSource.DataSourceID, tblDataSource.Description")
                                      + QStringLiteral(" From tblDataSource")
                                      + QStringLiteral(" ORDER BY tblDataSource.Description;"));
        dcDataSource->Refresh();
        ShowSource();
        ApplyDataSourceLock();
        cboDataSource->setLocked(true);
        // Edits of a source that may be changed are stored when the window closes, as with
        // every bound window; a vetted source has nothing to store.
        if (!Vetted_)
            dcReference->writeBackOnUnload(*this);
    });
}

void frmDE_Reference::ShowSource()
{
    gSQL = QStringLiteral("SELECT tblReferences.*") + QStringLiteral(" FROM tblReferences")
           + QStringLiteral(" WHERE tblReferences.ReferenceID = ") + QString::number(ReferenceID);
    dcReference->setDatabaseName(gDBPath);
    dcReference->setRecordSource(gSQL);
    dcReference->Refresh();
}

// A source of vetted data (4 or 7) is shown read-only: Save and Select hidden, the text boxes
// locked and only showing, so that nothing typed reaches the row. The code is read from the
// shown row itself, which holds it even when the data-source list lacks that code.
void frmDE_Reference::ApplyDataSourceLock()
{
    const QString code = dcReference->hasCurrentRow()
                             ? dcReference->Recordset().Fields(QStringLiteral("DataSourceID")).Value().text()
                             : QString();
    Vetted_ = IsVettedSource(code);
    if (Vetted_) {
        TB_MDI->setButtonVisible(PosSave, false);
        TB_MDI->setButtonVisible(PosSelect, false);
    } else {
        TB_MDI->setButtonVisible(PosSave, true);
    }
    for (const auto& [index, box] : txtFields) {
        forms::setLocked(box, Vetted_);
        forms::BindingOf(box)->setMode(Vetted_ ? forms::BindMode::ReadOnly : forms::BindMode::WriteBack);
    }
}

void frmDE_Reference::Form_Unload(int& Cancel)
{
    (void)Cancel;
    forms::ResetPointer();
}

void frmDE_Reference::TB_MDI_ButtonClick(int Position)
{
    forms::Guard(QStringLiteral("frmDE_Reference.TB_MDI_ButtonClick"), [&] {
        switch (Position) {
        case PosSave: Save(); break;
        case PosClose: Unload(); break;
        case PosHelp: ShowHelpTopic(HelpContextID); break;
        default: break;   // New and Select do nothing here
        }
    });
}

// Stores the values typed into the boxes, then lets the picker's list show them.
void frmDE_Reference::Save()
{
    if (Vetted_)
        return;
    forms::DataRecordset rs = dcReference->Recordset();
    rs.Edit();
    rs.Update();
    forms::Default<frmSelect_Reference>().RefreshList();
}

/*
 * The project editor window: it builds its controls, fills the state/province list, shows the
 * current project's row read-only through dcProject_, sends toolbar and button commands to the
 * current project or to the scenario handlers, and saves the project when it closes. buildWidgets
 * makes the three hidden data controls first and then the toolbar, the project boxes and the
 * scenario list, because the later builders bind to those data controls. Each public control
 * accessor calls Load() before handing back its control. Form_Load enables the main window's
 * project menu items and Form_Unload disables them again. The skipSave_ flag set by
 * UnloadWithoutSaving decides whether Form_Unload saves gProject.
 */
#include "projects/frmProject.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/clsProject.h"
#include "platform/forms/Application.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Toolbar.h"
#include "platform/report/Preview.h"
#include "platform/runtime/Error.h"
#include "reports/ProjectSummary.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"
#include "platform/forms/TextBox.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Values the user types show in blue (&HBBGGRR).
constexpr int64_t kBlue = 0xFF0000;

// The project boxes: label, bound column of tblProject, multi-line (zoomable).
struct ProjectField {
    const char* label;
    const char* column;
    bool multiLine;
};
// By index of txtProject (frmProject::ProjectBox).
constexpr ProjectField kFields[] = {
    {"Project Name:", "Name", false},   {"Description:", "Purpose", true}, {"Author:", "Author", false},
    {"Latitude:", "Latitude", false},   {"Longitude:", "Longitude", false}, {"Location:", "Location", false},
    {"Comments:", "Comments", true},
};
// Seven entries. Box i of txtProject_ is kFields[i], so the ProjectBox enum only names the right
// box while this order matches it, e.g. TxtLocation = 5 is "Location".
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// The scenario buttons, by index.
constexpr const char* kScenarioButtons[] = {
    "&Link Scenario",        "&Unlink Scenario", "Close", "Create &Wildlife Scenario", "Create Contaminant &Scenario...",
    "&Calculations",         "&Edit Scenario",
};
// Their indexes: frmProject::ScenarioCommand.

// The Project menu items that only make sense with a project editor: Close, Save, Save As.
constexpr int kProjectMenuItems[] = {2, 4, 5};

// Bound to dcStateProvince in Form_Load. The rows, ordered by Type and then Description, make up
// the combo's list.
const QString kStateProvinceSource = QStringLiteral("Select * From tblStateProvince Order By Type, Description");

} // namespace

// Only names the window and its kind; the controls are created later, in buildWidgets.
frmProject::frmProject() : Form(QStringLiteral("frmProject"), forms::FormKind::MdiChild) {}

// BindProject compares this string with dcProject_'s current record source to decide whether the
// project is already shown.
QString frmProject::ProjectSource(int32_t ProjectID)
{
    return clsProject::ProjectSource(ProjectID);
}

// Load() runs first so that a caller never gets a control of a window that has not been built.
QWidget* frmProject::txtProject(int Index)
{
    Load();
    return txtProject_(Index);
}

forms::DataCombo* frmProject::cboStateProvince()
{
    Load();
    return cboStateProvince_;
}

QPushButton* frmProject::cmdScenario(int Index)
{
    Load();
    return cmdScenario_(Index);
}

forms::DataControl* frmProject::dcProject()
{
    Load();
    return dcProject_;
}

forms::DataControl* frmProject::dcScenario()
{
    Load();
    return dcScenario_;
}

void frmProject::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Project"));
    // Created before the builders below: buildProjectFields binds the boxes to dcProject_, and
    // buildScenarioList binds the grid to dcScenario_ and connects its Reposition, so building
    // them later would hand those calls null pointers.
    dcProject_ = new forms::DataControl(top);
    forms::setControlName(dcProject_, QStringLiteral("dcProject"));
    dcProject_->setCaption(QStringLiteral("Project"));
    dcProject_->setVisible(false);
    dcStateProvince = new forms::DataControl(top);
    forms::setControlName(dcStateProvince, QStringLiteral("dcStateProvince"));
    dcStateProvince->setVisible(false);
    dcScenario_ = new forms::DataControl(top);
    forms::setControlName(dcScenario_, QStringLiteral("dcScenario"));
    dcScenario_->setCaption(QStringLiteral("Scenario"));
    dcScenario_->setVisible(false);

    buildToolbar(top);
    buildProjectFields(top);
    buildScenarioList(top);

    auto* fields = new QGroupBox(top);
    auto* form = new QGridLayout(fields);
    int row = 0;
    // Places a label at `column` and its box at column + 1, spanning `span` columns of the current
    // row. Location at column 0 fills columns 0 and 1, Province/State at column 2 fills 2 and 3,
    // and a span of 3 covers columns 1 to 3.
    auto addRow = [&](const QString& caption, QWidget* box, int column, int span = 1) {
        form->addWidget(new QLabel(caption, fields), row, column);
        form->addWidget(box, row, column + 1, 1, span);
    };
    // Name, description, author across; location and state, latitude and longitude side by side.
    addRow(QString::fromLatin1(kFields[TxtName].label), txtProject_(TxtName), 0, 3);
    ++row;
    addRow(QString::fromLatin1(kFields[TxtPurpose].label), txtProject_(TxtPurpose), 0, 3);
    ++row;
    addRow(QString::fromLatin1(kFields[TxtAuthor].label), txtProject_(TxtAuthor), 0, 3);
    ++row;
    addRow(QString::fromLatin1(kFields[TxtLocation].label), txtProject_(TxtLocation), 0);
    addRow(QStringLiteral("Province/State:"), cboStateProvince_, 2);
    ++row;
    addRow(QString::fromLatin1(kFields[TxtLatitude].label), txtProject_(TxtLatitude), 0);
    addRow(QString::fromLatin1(kFields[TxtLongitude].label), txtProject_(TxtLongitude), 2);
    ++row;
    addRow(QString::fromLatin1(kFields[TxtComments].label), txtProject_(TxtComments), 0, 3);
    // Only the two box columns stretch, so the labels keep their natural width.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto* scenarioButtons = new QVBoxLayout;
    // Buttons are stacked in the order the control array yields them; the index is not needed
    // here.
    for (const auto& [index, button] : cmdScenario_) {
        (void)index;
        scenarioButtons->addWidget(button);
    }
    scenarioButtons->addStretch(1);
    auto* scenarios = new QGridLayout;
    scenarios->addWidget(ssGrdProjectScenarios, 0, 0, 1, 2);
    // The button column spans both grid rows, beside the list and the description.
    scenarios->addLayout(scenarioButtons, 0, 2, 2, 1);
    scenarios->addWidget(new QLabel(QStringLiteral("Scenario Description:"), top), 1, 0);
    scenarios->addWidget(txtScenarioDescription, 1, 1);
    scenarios->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fields);
    layout->addLayout(scenarios, 1);
    layout->addWidget(dcProject_);
    layout->addWidget(dcStateProvince);
    layout->addWidget(dcScenario_);
    top->setMinimumSize(820, 600);
}

void frmProject::buildToolbar(QWidget* top)
{
    // The handler traps nothing of its own; an error is reported under its name.
    TB_MDI = forms::buildChildToolbar(top,
        {{"New", "Add New"}, {"Open"}, {"Close"}, {"Save"}, {"Select", "Select Scenario", false},
         {"Calculations"}, {"Print", "Print Project Report"}, {"Help"}},
        [this](int, const QString& key) {
            // Guard runs the handler and reports an error under this name.
            forms::Guard(QStringLiteral("frmProject.TB_MDI_ButtonClick"), [&] { TB_MDI_ButtonClick(key); });
        });
}

void frmProject::buildProjectFields(QWidget* top)
{
    for (int index = 0; index < kFieldCount; ++index) {
        const ProjectField& f = kFields[index];
        QWidget* box = nullptr;
        if (f.multiLine) {
            auto* text = new forms::MultiLineTextBox(top);
            text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Three text lines plus 12 pixels of margin; with a line spacing of 16 pixels the box
            // is 60 pixels high.
            text->setFixedHeight(text->fontMetrics().lineSpacing() * 3 + 12);
            box = text;
        } else {
            box = new QLineEdit(top);
        }
        // Registered under "txtProject" with its index, so txtProject_(index) returns this box.
        txtProject_.add(index, box, QStringLiteral("txtProject"));
        // Shown from the project's row, never written back: tblProject is written by the
        // current project's Save alone, to the row of its own key.
        forms::Bind(box, dcProject_, QString::fromLatin1(f.column), forms::BindMode::ReadOnly);
        // Only the multi-line boxes, Description and Comments, open the zoom window on a
        // double-click.
        if (f.multiLine)
            forms::onDblClick(box, QStringLiteral("txtProject_DblClick"), [this, index] { txtProject_DblClick(index); });
    }
    cboStateProvince_ = new forms::DataCombo(top);
    forms::setControlName(cboStateProvince_, QStringLiteral("cboStateProvince"));
    // The combo offers only the stored provinces. It shows Description and compares
    // StateProvinceID with the project's column, which it never writes back.
    cboStateProvince_->setEditable(false);
    cboStateProvince_->setRowSource(dcStateProvince);
    cboStateProvince_->setListField(QStringLiteral("Description"));
    cboStateProvince_->setBoundColumn(QStringLiteral("StateProvinceID"));
    forms::Bind(cboStateProvince_, dcProject_, QStringLiteral("StateProvinceID"), forms::BindMode::ReadOnly);
}

void frmProject::buildScenarioList(QWidget* top)
{
    ssGrdProjectScenarios = new forms::Grid(top);
    forms::setControlName(ssGrdProjectScenarios, QStringLiteral("ssGrdProjectScenarios"));
    ssGrdProjectScenarios->setCaption(QStringLiteral("Linked Scenarios"));
    ssGrdProjectScenarios->setDataSource(dcScenario_);
    // The list is for choosing only: its rows are never edited in the grid.
    ssGrdProjectScenarios->setAllowUpdate(false);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("Scenario Type"), QStringLiteral("Scenario_Type")).setVisible(false);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("Species"), QStringLiteral("Scenario_Identifier_1"), 1900);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("Scenario File Path"), QStringLiteral("Scenario_FilePath"), 2200);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("Scenario File Name"), QStringLiteral("Scenario_FileName"), 1900);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("ScenarioID"), QStringLiteral("ScenarioID")).setVisible(false);
    ssGrdProjectScenarios->AddColumn(QStringLiteral("Last Modified "), QStringLiteral("Scenario_LastSaved"), 1500);

    txtScenarioDescription = new QLineEdit(top);
    forms::setControlName(txtScenarioDescription, QStringLiteral("txtScenarioDescription"));
    txtScenarioDescription->setReadOnly(true);
    // A move of the current row, also one caused by a refresh, reloads the description box.
    QObject::connect(dcScenario_, &forms::DataControl::Reposition, top, [this] { dcScenario_Reposition(); });
    QObject::connect(ssGrdProjectScenarios, &forms::Grid::Click, top, [this] {
        forms::Guard(QStringLiteral("frmProject.ssGrdProjectScenarios_Click"), [&] { ssGrdProjectScenarios_Click(); });
    });
    QObject::connect(ssGrdProjectScenarios, &forms::Grid::DblClick, top, [this] {
        forms::Guard(QStringLiteral("frmProject.ssGrdProjectScenarios_DblClick"), [&] { OpenSelectedScenario(); });
    });

    // Button i carries command i: "&Link Scenario" is CmdLink (0), "&Calculations" is
    // CmdCalculations (5) and "&Edit Scenario" is CmdEdit (6).
    for (int index = 0; index < static_cast<int>(std::size(kScenarioButtons)); ++index) {
        auto* button = cmdScenario_.add(index, new QPushButton(QString::fromLatin1(kScenarioButtons[index]), top),
                                        QStringLiteral("cmdScenario"));
        QObject::connect(button, &QPushButton::clicked, top, [this, index] {
            forms::Guard(QStringLiteral("frmProject.cmdScenario_Click"), [&] { cmdScenario_Click(index); });
        });
    }
}

void frmProject::Form_Load()
{
    try {
        // The help properties are set through vb::ResumeNext, so a failure there is not meant to
        // stop the rest of the load.
        vb::ResumeNext([this] { SetHelpContexts(); });
        for (const auto& [index, box] : txtProject_) {
            (void)index;
            forms::setForeColor(box, kBlue);
        }
        forms::setForeColor(txtScenarioDescription, kBlue);
        // Paired with EnableProjectMenu(false) in Form_Unload, so the items are enabled only while
        // the editor is loaded.
        EnableProjectMenu(true);
        dcStateProvince->setConnectionString(gConnect);
        dcStateProvince->setRecordSource(kStateProvinceSource);
        // The combo's list is read here, once per load, from gConnect.
        dcStateProvince->Refresh();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmProject Form_Load"));
    }
    // Typing starts in the project name.
    txtProject_(0)->setFocus();
}

void frmProject::SetHelpContexts()
{
    ssGrdProjectScenarios->setProperty("HelpContextID", ScenarioListHelpID);
    // The link button shares the list's help topic.
    cmdScenario_(CmdLink)->setProperty("HelpContextID", ScenarioListHelpID);
    txtScenarioDescription->setProperty("HelpContextID", ScenarioDescriptionHelpID);
}

// The main window's Project menu items Close, Save and Save As follow the editor's life. They
// are hidden in the menu, so the user can never choose them either way.
void frmProject::EnableProjectMenu(bool Enabled)
{
    QWidget* main = forms::mainWindow();
    // Without a main window there is no menu to change.
    if (!main)
        return;
    // Items 2, 4 and 5 of mnuProjectOptions; an index the menu does not have is skipped.
    for (int index : kProjectMenuItems)
        if (QAction* item = forms::FindMenuItem(main, QStringLiteral("mnuProjectOptions"), index))
            item->setEnabled(Enabled);
}

void frmProject::Form_Activate()
{
    // The linked scenarios may have changed while another window was active.
    RefreshScenarioList();
}

// Cancel is never set, so this handler never refuses the close.
void frmProject::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The menu items are disabled before the save is attempted.
    EnableProjectMenu(false);
    // Closing always saves the project shown, unless it no longer exists.
    if (!skipSave_ && gProject)
        gProject->Save();
}

void frmProject::UnloadWithoutSaving()
{
    // The flag covers only this one Unload, so that Form_Unload skips the save; it is reset
    // afterwards so that any later close saves again.
    skipSave_ = true;
    Unload();
    skipSave_ = false;
}

void frmProject::BindProject(int32_t ProjectID)
{
    Load();
    const QString source = ProjectSource(ProjectID);
    // Nothing writes the boxes back on its own: re-reading the project already shown would
    // throw away what the user typed (the scenario editor shows the project again on closing).
    if (dcProject_->RecordSource() == source && dcProject_->hasCurrentRow())
        return;
    // Database and source are set together before Refresh, so the refresh reads the new project's
    // row.
    dcProject_->setDatabaseName(gDBPath);
    dcProject_->setRecordSource(source);
    dcProject_->Refresh();
}

void frmProject::ClearProject()
{
    if (!isLoaded())
        return;
    // Empties the window's controls before the boxes are unbound.
    Utilities::SetControlInfo(widget(), QStringLiteral("clear"), false);
    // The boxes stop showing the project of before: a later refresh cannot bring its values
    // back into a new project.
    BindProject(0);
    txtProject_(0)->setFocus();
}

void frmProject::PuS_SetMessage(const QString& Text)
{
    // gTransferText is the text shared between windows; the zoom window is given it too.
    gTransferText = Text;
}

void frmProject::TB_MDI_ButtonClick(const QString& Key)
{
    if (Key == QLatin1String("New")) {
        // The toolbar commands act on the current project object, not on the window's boxes.
        gProject->AddNew();
    } else if (Key == QLatin1String("Close")) {
        Unload();
    } else if (Key == QLatin1String("Save")) {
        gProject->Save();
        // The same Save-then-SetCmd(true) pair the project list uses after loading a project.
        gProject->SetCmd(true);
    } else if (Key == QLatin1String("Help")) {
        ShowHelpTopic(HelpContextID);
    } else if (Key == QLatin1String("Print")) {
        // The summary of the current project, modeless: the editor stays usable.
        report::Show(report::Instance<ProjectSummary>(), forms::vbModeless);
    }
    else if (Key == QLatin1String("Open"))
        OpenScenarioFile();
    else if (Key == QLatin1String("Select"))
        OpenSelectedScenario();
    else if (Key == QLatin1String("Calculations"))
        ScenarioCalculations();
}

void frmProject::txtProject_DblClick(int Index)
{
    try {
        QWidget* box = txtProject_(Index);
        // Loaded before the zoom opens; the zoom is modal, so this call returns only once the zoom
        // window has closed.
        gTransferText = forms::ControlText(box);
        auto& zoom = forms::Default<frmZoom>();
        zoom.ZoomText(box, QStringLiteral("Modify Text"), gTransferText, false);
        zoom.Show(forms::vbModal);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmProject.txtProject_DblClick"));
    }
}

void frmProject::cmdScenario_Click(int Index)
{
    // Index follows ScenarioCommand. CmdContaminant (4) and any other value reach the default
    // branch and do nothing.
    switch (Index) {
    case CmdLink:
        LinkScenario(true);
        break;
    case CmdUnlink:
        LinkScenario(false);
        break;
    case CmdClose:
        Unload();
        break;
    case CmdCreate:
        CreateScenario();
        break;
    case CmdCalculations:
        ScenarioCalculations();
        break;
    case CmdEdit:
        OpenSelectedScenario();
        break;
    default:
        break;   // a contaminant scenario: nothing
    }
    // Runs after every command that returns normally, including ones that returned early.
    forms::ResetPointer();
}

void frmProject::dcScenario_Reposition()
{
    try {
        // Cleared first, so an empty list or a row without a file name leaves the box blank
        // instead of showing the previous row's text.
        txtScenarioDescription->clear();
        forms::DataRecordset rs = dcScenario_->Recordset();
        // Unlike a grid click, this skips rows whose Scenario_FileName is null.
        if (!rs.isSet() || rs.BOF() || rs.EOF_() || rs[QStringLiteral("Scenario_FileName")].isNull())
            return;
        const QString criteria = QStringLiteral("ScenarioID = ") + QString::number(vb::CLng(rs[QStringLiteral("ScenarioID")]));
        txtScenarioDescription->setText(
            Utilities::Lookup(QStringLiteral("tblWildlife"), QStringLiteral("ScenarioComments"), criteria).text());
    } catch (const vb::Error& e) {
        // Reported with no procedure name.
        Utilities::ShowError(e, QString());
    }
}

// The scenario editor as a whole: its design, binding to the current scenario, activation and
// closing.
#include "editor/frmTOV.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "model/Calculations.h"
#include "model/Wildlife.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/runtime/Error.h"
#include "shell/frmSearch_File.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Values the user types show in blue (&HBBGGRR).
constexpr int64_t kBlue = 0xFF0000;


// Default units of the intake types, by intake tab.
const QString kUnits[] = {
    QStringLiteral("m3/day"), QStringLiteral("L/day"), QStringLiteral("kcal/day"),
    QStringLiteral("% dry wt"), QStringLiteral("g/day"),
};

int32_t KeyOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() ? 0 : vb::CLng(v);
}

// While one lives (made with true), the program counts as closing (forms::IsClosing).
class ProgramClosing {
public:
    explicit ProgramClosing(bool closing) : was_(forms::IsClosing())
    {
        if (closing)
            forms::setClosing(true);
    }
    ~ProgramClosing() { forms::setClosing(was_); }
    ProgramClosing(const ProgramClosing&) = delete;
    ProgramClosing& operator=(const ProgramClosing&) = delete;

private:
    bool was_;
};

} // namespace

frmTOV::frmTOV() : Form(QStringLiteral("frmTOV"), forms::FormKind::MdiChild) {}

void frmTOV::Install()
{
    ScenarioWindows& windows = clsScenario::Windows();
    windows.ShowEditor = [] { forms::Default<frmTOV>().ShowScenario(); };
    windows.EditorTexts = [] { return forms::Default<frmTOV>().EditorTexts(); };
    windows.ChooseFile = [](const QString& Mode, const QString& FileType) {
        // No dialog opens while the program closes: the scenario is saved without a file.
        if (forms::IsClosing())
            return ScenarioFileChoice();
        auto& dialog = forms::Default<frmSearch_File>();
        dialog.OpenForm(Mode, FileType);
        return ScenarioFileChoice{dialog.OK, dialog.FileName, dialog.FilePath};
    };
    windows.PreviewFile = [](const QString& FullName) { return Functions::PreviewFileInfo(FullName); };
    windows.ShowEditorTexts = [](const ScenarioEditorTexts& texts) { forms::Default<frmTOV>().ShowEditorTexts(texts); };
    windows.LeavingScenario = [] { return forms::Default<frmTOV>().StoreTypedBeforeLeaving(); };
}

void frmTOV::ShowScenario()
{
    if (forms::IsClosing() || !gScenario)
        return;
    // The activation that follows a binding in this call finds the rows just read.
    showingScenario_ = true;
    justBound_ = false;
    struct Done {
        frmTOV& form;
        ~Done() { form.showingScenario_ = form.justBound_ = false; }
    } done{*this};
    if (isLoaded() && (boundScenarioID_ != gScenario->ScenarioID || boundMode_ != gScenario->Mode))
        BindScenario();
    Show(forms::vbModeless);
}

std::optional<ScenarioEditorTexts> frmTOV::EditorTexts() const
{
    if (!isLoaded())
        return std::nullopt;
    ScenarioEditorTexts texts;
    texts.SpeciesComments = NoteText(NoteSpecies);
    texts.WtComments = NoteText(NoteWeight);
    texts.DietComments = NoteText(NoteDiet);
    texts.ScenarioComments = NoteText(NoteScenario);
    texts.DietSeason = txtDietSeason->text();
    texts.DietHabitat = txtDietHabitat->text();
    texts.DietSex = txtDietSex->text();
    texts.CommonName = txtCommonName->text();
    texts.LatinName = txtLatinName->text();
    texts.Taxon = forms::ControlText(cboTaxon.data());
    return texts;
}

void frmTOV::ShowEditorTexts(const ScenarioEditorTexts& texts)
{
    if (!isLoaded())
        return;
    const std::pair<int, const QString*> notes[] = {{NoteSpecies, &texts.SpeciesComments}, {NoteWeight, &texts.WtComments},
                                                    {NoteDiet, &texts.DietComments}, {NoteScenario, &texts.ScenarioComments}};
    for (const auto& [index, text] : notes)
        if (!dao::SameStoredValue(vb::Variant(NoteText(index)), vb::Variant(*text)))
            setNoteText(index, *text);
    const std::pair<QWidget*, const QString*> boxes[] = {
        {txtDietSeason.data(), &texts.DietSeason}, {txtDietHabitat.data(), &texts.DietHabitat},
        {txtDietSex.data(), &texts.DietSex},       {txtCommonName.data(), &texts.CommonName},
        {txtLatinName.data(), &texts.LatinName},   {cboTaxon.data(), &texts.Taxon}};
    for (const auto& [box, text] : boxes)
        if (forms::ControlText(box) != *text)
            forms::setControlText(box, *text);
}

// ---------------------------------------------------------------------------------------------
// Design

void frmTOV::buildWidgets(QWidget* top)
{
    // New boxes: none has a colour of the editor's yet (and those gone leave no entry behind).
    foreShown_.clear();
    backShown_.clear();
    setCaption(QStringLiteral("Tessamere - Documentation"));
    menuBar_ = forms::Named(new QMenuBar(top), QStringLiteral("mnuBar"));
    dcScenario = forms::MakeHiddenDataControl(top, QStringLiteral("dcScenario"));
    dcScenario->setCaption(QStringLiteral("Scenario"));
    dcScenario->setConnect(QStringLiteral("Access 2000;"));
    dcTaxon = forms::MakeHiddenDataControl(top, QStringLiteral("dcTaxon"));
    dcDietItems = forms::MakeHiddenDataControl(top, QStringLiteral("dcDietItems"));
    dcDietItems->setConnect(QStringLiteral("Access 2000;"));

    buildToolbarAndMenus(top, menuBar_);

    ssTabSB = new forms::TabControl(top, QStringLiteral("ssTabSB"));
    buildSpeciesTab(ssTabSB->addPage(QStringLiteral("Species")));
    buildWeightTab(ssTabSB->addPage(QStringLiteral("Weight")));
    buildDietTab(ssTabSB->addPage(QStringLiteral("Diet")));
    buildIntakeTab(ssTabSB->addPage(QStringLiteral("Intake")));
    forms::Handle(ssTabSB.data(), &forms::TabControl::Click, top, QStringLiteral("ssTabSB_Click"),
                  [this](int PreviousTab) { ssTabSB_Click(PreviousTab); });

    auto* species = new QHBoxLayout;
    const std::pair<int, const char*> infos[] = {
        {InfoLatin, "Scientific Name: "}, {InfoCommon, "Common Name:"}, {InfoTaxon, "Taxon: "}};
    for (const auto& [index, caption] : infos)
        species->addWidget(LblSpeciesInfo.add(index, new QLabel(QString::fromLatin1(caption), top),
                                              QStringLiteral("LblSpeciesInfo")), 1);

    // Every comment box zooms on a double click.
    for (const auto& [index, box] : txtNotes) {
        const int i = index;
        box->setToolTip(i == NoteScenario ? QStringLiteral("Double click to enlarge for data entry") : QString());
        forms::onDblClick(box, QStringLiteral("txtNotes_DblClick"), [this, i] { txtNotes_DblClick(i); });
        forms::onLostFocus(box, QStringLiteral("txtNotes_LostFocus"), [this, i] { txtNotes_LostFocus(i); });
    }
    forms::HandleArrayClicks(cmdSelect, top, QStringLiteral("cmdSelect_Click"), [this](int Index) { cmdSelect_Click(Index); });
    forms::HandleArrayClicks(cmdMoreInfo, top, QStringLiteral("frmTOVcmdMoreInfo_Click"),
                             [this](int Index) { cmdMoreInfo_Click(Index); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(TB_MDI, 1);
    bar->addWidget(fraStatus);
    auto* layout = new QVBoxLayout(top);
    layout->setMenuBar(menuBar_);
    layout->addLayout(bar);
    layout->addWidget(ssTabSB, 1);
    layout->addLayout(species);
    layout->addWidget(dcScenario);
    layout->addWidget(dcTaxon);
    layout->addWidget(dcDietItems);
    top->setMinimumSize(780, 600);
}

void frmTOV::buildToolbarAndMenus(QWidget* top, QMenuBar* bar)
{
    // Thirteen positions: a separator before each button but Help, which follows Calculations.
    TB_MDI = new forms::Toolbar(top);
    const std::pair<const char*, const char*> buttons[] = {
        {"New", "Add New"}, {"Open", "Open"}, {"Close", "Close"}, {"Save", "Save"}, {"Print", "Print"},
        {"Calculations", "Calculations"}};
    for (const auto& [key, tip] : buttons) {
        TB_MDI->addSeparator();
        TB_MDI->addButton(QString::fromLatin1(key), QString::fromLatin1(tip));
    }
    TB_MDI->addButton(QStringLiteral("Help"), QStringLiteral("Help"));
    forms::Handle(TB_MDI.data(), &forms::Toolbar::ButtonClick, top, QStringLiteral("TB_MDI_ButtonClick"),
                  [this](int, const QString& key) { TB_MDI_ButtonClick(key); });
    fraStatus = forms::Make<QGroupBox>(top, QStringLiteral("fraStatus"), "Wildlife Scenario");
    fraStatus->setFlat(true);
    fraStatus->setMaximumHeight(fraStatus->fontMetrics().height() + 6);
    fraStatus->setMinimumWidth(160);

    QMenu* mnuFile = forms::addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    auto onFile = [this](int Index) {
        forms::Guard(QStringLiteral("mnuFileOptions_Click"), [&] { mnuFileOptions_Click(Index); });
    };
    const std::pair<int, const char*> items[] = {
        {MnuNew, "&New"}, {MnuOpen, "&Open..."}, {MnuClose, "Close"}, {3, nullptr}, {MnuSave, "&Save..."},
        {MnuSaveAs, "Save &As..."}, {6, nullptr}, {MnuPrint, "&Print"}, {8, nullptr}, {MnuExit, "E&xit"}};
    for (const auto& [index, caption] : items) {
        if (caption)
            forms::addMenuItem(mnuFile, QStringLiteral("mnuFileOptions"), index, QString::fromLatin1(caption), onFile);
        else
            forms::addMenuSeparator(mnuFile, QStringLiteral("mnuFileOptions"), index);
    }
    forms::addActingTitle(bar, QStringLiteral("mnuHelp"), QStringLiteral("Help"),
                          [this] { forms::Guard(QStringLiteral("mnuHelp_Click"), [&] { mnuHelp_Click(); }); });
}

// ---------------------------------------------------------------------------------------------
// Binding, activation, closing

void frmTOV::Form_Load()
{
    storedBySave_.clear();
    added_.clear();
    scenarioGone_ = false;
    BindScenario();
}

// Shows the current scenario from its stored rows: nothing of the scenario shown before stays,
// neither in the boxes nor in the scenario object's step members.
void frmTOV::BindScenario()
{
    // Another scenario: the one shown is left.
    if (boundScenarioID_ != 0 && boundScenarioID_ != gScenario->ScenarioID)
        LeaveScenario(boundScenarioID_);
    RememberAdded();
    binding_ = true;
    coloursLater_ = true;
    // However the binding ends, nothing of the scenario shown before stays in a box.
    struct Done {
        frmTOV& form;
        ~Done()
        {
            form.EmptyUnshownBoxes();
            form.binding_ = false;
            form.ShowBindingColours();
        }
    } done{*this};
    // Every step shown takes its data source from one read of the table.
    const DataSourcesShown shown(*this);
    CloseDietWindows();
    // The item list of the scenario shown before goes unread: a list still open is read to its
    // end before the next statement opens.
    if (const dao::Recordset* items = dcDietItems->currentRecordset(); items && items->StillReading())
        dcDietItems->setRecordset(std::shared_ptr<dao::Recordset>());
    ClearSteps();
    ssTabSB->setTab(TabSpecies);
    SSTab1->setTab(TabDietDescription);
    ssTabIntake->setTab(TabAir);
    ShowIntakeButtons(true);

    // The step members start as a new scenario's; the key, mode and file stay.
    const clsScenario kept = *gScenario;
    gScenario->Clear();
    gScenario->ScenarioID = kept.ScenarioID;
    gScenario->Mode = kept.Mode;
    gScenario->FileName = kept.FileName;
    gScenario->FilePath = kept.FilePath;
    gScenario->ScenarioDB = kept.ScenarioDB;
    boundScenarioID_ = gScenario->ScenarioID;
    boundMode_ = gScenario->Mode;

    gDietItem = std::make_shared<clsDietItem>();
    // The rows are read once; no box is bound to them (loads and saves are explicit).
    const QString source = QStringLiteral("SELECT tblWildlife.*, tblIntakeTOV.* FROM tblWildlife INNER JOIN tblIntakeTOV ON"
                                          " tblWildlife.ScenarioID = tblIntakeTOV.ScenarioID WHERE tblIntakeTOV.ScenarioID = ")
                           + QString::number(gScenario->ScenarioID);
    dcScenario->setDatabaseName(gDBPath);
    dcScenario->setRecordSource(source);
    dcScenario->Refresh();
    dcTaxon->setConnectionString(gConnect);
    dcTaxon->setRecordSource(QStringLiteral("Select * From tblTaxon"));
    dcTaxon->Refresh();
    HelpContextID = HelpSpecies;
    gScenario->ScenarioType = QStringLiteral("Wildlife");
    gScenario->SpeciesChanged = vb::Variant(false);
    gScenario->DataChanged = 0;
    for (const auto& [index, box] : txtIntakeUnits)
        ShowText(box, kUnits[index]);
    CopyStoredScenario();
    for (const auto& [index, box] : txtNotes)
        if (index <= NoteScenario)
            ShowForeColor(box, kBlue);
    ShowForeColor(txtIntakeRate(TabSediment), kBlue);
    ShowForeColor(txtIntakeMeasureCF(SedimentCorrection), kBlue);
    // The steps of a stored scenario show their rows and data sources at once (the activation
    // that follows does not run when the window is the active one already).
    if (gScenario->Mode == QLatin1String("Edit")) {
        // The weight, diet and intake steps show the rows just read (no step reads them again).
        forms::DataRecordset scenario = dcScenario->Recordset();
        dao::Recordset* const stored = scenario.isSet() && !scenario.BOF() && !scenario.EOF_() ? scenario.dao() : nullptr;
        SetDataSource(gScenario->SpeciesDataSourceID, SectionSpecies);
        LoadWeight(stored);
        const bool dietShown = LoadDietRecord(stored);
        LoadIntakeRows(false, -1, stored);
        // The item list opens last, so that no other statement of this showing reads it to its end.
        if (dietShown)
            ShowDietItems();
    } else {
        BindDietItems();
        // New on the editor that is already active: no activation follows to fill them.
        SetDefaultComments(NoteSpecies, NoteSediment);
    }
    justBound_ = showingScenario_;
}

void frmTOV::ClearSteps()
{
    for (QLineEdit* box : {txtCommonName.data(), txtLatinName.data(), txtWeightWeight.data(), txtWeightSex.data(),
                           txtWeightEstimator.data(), txtDietSeason.data(), txtDietSex.data(), txtDietHabitat.data(),
                           txtDietTL.data()})
        EmptyLater(box);
    forms::setControlText(cboTaxon.data(), QString());
    for (const auto& [index, box] : txtNotes) {
        (void)index;
        EmptyLater(box);
    }
    for (auto* boxes : {&txtIntakeRate, &txtUCF, &txtIntakeMeasureCF})
        for (const auto& [index, box] : *boxes) {
            (void)index;
            EmptyLater(box);
        }
    for (const auto& [index, label] : LblEstimator)
        ShowLater(label, index == TabSoil ? QString() : QStringLiteral("Estimated"));
    EmptyLater(LblAssignedSpecies);
    // The buttons and boxes a step hides come back as the design shows them.
    for (int tab = TabAir; tab <= TabFood; ++tab)
        for (QWidget* w : {static_cast<QWidget*>(txtUCF(tab)), static_cast<QWidget*>(lblUCF(tab)),
                           static_cast<QWidget*>(lblMCF(tab + 3)), static_cast<QWidget*>(txtIntakeMeasureCF(tab))})
            w->setVisible(true);
    cmdMoreInfo(MoreSpecies)->setVisible(true);
    cmdMoreInfo(MoreWeight)->setVisible(false);
    cmdMoreInfo(MoreDiet)->setVisible(false);
    txtNotes(NoteDietRecord)->setVisible(true);
    lblDietNotes->setVisible(true);
    for (const auto& [index, label] : LbLDataSource) {
        (void)index;
        EmptyLater(label);
    }
    ClearIntakeSections();
    weightBeforeEntry_.reset();
}

// The stored scenario of an opened one ("Edit"); the intake rows' data sources and categories
// in every mode, so that a rate saved in a new scenario keeps its row's data source.
void frmTOV::CopyStoredScenario()
{
    forms::DataRecordset rs = dcScenario->Recordset();
    if (!rs.isSet() || rs.EOF_())
        return;
    clsScenario& s = *gScenario;
    if (s.Mode == QLatin1String("Edit")) {
        ShowText(txtCommonName, rs[QStringLiteral("Common")].text());
        ShowText(txtLatinName, rs[QStringLiteral("Latin")].text());
        forms::setControlText(cboTaxon.data(), rs[QStringLiteral("Taxon")].text());
        gTaxon = forms::ControlText(cboTaxon.data());
        gCommonName = txtCommonName->text();
        gLatinName = txtLatinName->text();
        s.Identifier = rs[QStringLiteral("Common")].text();
        s.SpeciesID = KeyOf(rs[QStringLiteral("SpeciesID")]);
        s.SpeciesDataSourceID = KeyOf(rs[QStringLiteral("SpeciesDataSourceID")]);
        s.WtDataSourceID = KeyOf(rs[QStringLiteral("WtDataSourceID")]);
        s.WeightID = KeyOf(rs[QStringLiteral("WeightID")]);
        s.WtEstimator = static_cast<int16_t>(KeyOf(rs[QStringLiteral("WtEstimator")]));
        s.WtStatus = static_cast<int16_t>(KeyOf(rs[QStringLiteral("WtStatus")]));
        s.WtSex = rs[QStringLiteral("WtSex")].text();
        const vb::Variant weight = rs[QStringLiteral("Weight")];
        s.Weight = weight.isNull() ? 0.0f : vb::CSng(weight);
        s.DietDataSourceID = KeyOf(rs[QStringLiteral("DietDataSourceID")]);
        s.DietID = KeyOf(rs[QStringLiteral("DietID")]);
        s.DietType = static_cast<int16_t>(KeyOf(rs[QStringLiteral("DietType")]));
        s.DietSeason = rs[QStringLiteral("DietSeason")].text();
        s.DietSex = rs[QStringLiteral("DietSex")].text();
        s.DietHabitat = rs[QStringLiteral("DietHabitat")].text();
        ShowText(txtDietSeason, s.DietSeason);
        ShowText(txtDietSex, s.DietSex);
        ShowText(txtDietHabitat, s.DietHabitat);
        ShowText(txtDietTL, Calculations::GetAvgTrophicLevel(s.ScenarioID, QStringLiteral("tblWildlifeDietItems")).text());
        setNoteText(NoteSpecies, rs[QStringLiteral("SpeciesComments")].text());
        setNoteText(NoteWeight, rs[QStringLiteral("WtComments")].text());
        setNoteText(NoteDiet, rs[QStringLiteral("DietComments")].text());
        // An empty description shows empty: "not found" is the lookup's word, never data.
        const vb::Variant description = Utilities::Lookup(QStringLiteral("tblScenario"), QStringLiteral("Comments"),
                                                          QStringLiteral("ScenarioID = ") + QString::number(s.ScenarioID));
        const QString text = description.text();
        setNoteText(NoteScenario, text == QLatin1String("not found") ? QString() : text);
        // What was read: the saves write only what changed since. A comment box is taken as it
        // reads back (its line breaks made CR LF), so that an untouched box is no change.
        s.LoadedWildlife.Remember(*rs.dao(), clsScenario::WildlifeColumns());
        const std::pair<int, const char*> notes[] = {
            {NoteSpecies, "SpeciesComments"}, {NoteWeight, "WtComments"}, {NoteDiet, "DietComments"}};
        for (const auto& [index, column] : notes)
            s.LoadedWildlife.Remember(QString::fromLatin1(column), vb::Variant(NoteText(index)));
        s.LoadedScenario.Remember(QStringLiteral("Comments"), vb::Variant(NoteText(NoteScenario)));
        s.RememberScenarioRow();
    }
    int32_t* const dataSources[] = {&s.AirDataSourceID, &s.WaterDataSourceID, &s.FoodDataSourceID,
                                    &s.SoilDataSourceID, &s.SedimentDataSourceID};
    int32_t* const categories[] = {&s.AirCategoryID, &s.WaterCategoryID, &s.FoodCategoryID, &s.SoilCategoryID, nullptr};
    for (int type = 1; type <= 5; ++type) {
        rs.FindFirst(QStringLiteral("IntakeTypeID = ") + QString::number(type));
        if (rs.NoMatch())
            continue;
        *dataSources[type - 1] = KeyOf(rs[QStringLiteral("DataSourceID")]);
        if (categories[type - 1])
            *categories[type - 1] = KeyOf(rs[QStringLiteral("CategoryID")]);
    }
}

void frmTOV::Form_Activate()
{
    try {
        if (!gScenario)
            return;
        if (gScenario->Mode == QLatin1String("Add")) {
            // Only empty boxes get the default text: what the user typed stays.
            SetDefaultComments(NoteSpecies, NoteSediment);
        } else if (gScenario->ScenarioID != 0 && gScenario->ScenarioID == boundScenarioID_ && !justBound_) {
            // The intake rows may have changed while another window was active; a type the user
            // typed into and has not saved keeps what was typed. Right after the window was bound
            // to the scenario they are the rows it has just shown. While an open's file dialog
            // holds the key of the file picked, the rows of that scenario are not the window's.
            LoadIntakeRows(true);
        }
        justBound_ = false;
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("frmTOV_FormActivate"));
    }
    forms::ResetPointer();
}

// A typed weight or rate that is no number keeps the window open, as leaving its tab does, and
// nothing is saved (the closing save would store the step's other changes without it).
void frmTOV::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (!scenarioGone_ && !TypedNumbersAccepted()) {
        Cancel = 1;
        return;
    }
    CloseDietWindows();
    {
        // The main window closing every window is the program closing: the closing save starts
        // nothing new (no project shown again, no dialog), as when the program ends.
        const ProgramClosing closing(UnloadMode == forms::vbFormMDIForm);
        CloseSaves();
    }
    boundScenarioID_ = 0;
    boundMode_.clear();
    added_.clear();
}

// The scenario object reaches the editor from the start of the program.
namespace {
const bool kInstalled = (frmTOV::Install(), true);
}

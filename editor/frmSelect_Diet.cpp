/*
 * Shows reference diets (tblDiet) in a read-only, two-tab window and copies one into the current
 * scenario. Filter stores the DietID to show, unloading any open instance so the next Show runs
 * Form_Load with it. Form_Load fills ten lookup data controls, binds dcDiet either to that one
 * diet or to every diet of the scenario's species, and shows the navigation bar and Select button
 * only for the species list. Each move on dcDiet reloads the item grid and the diet's average
 * trophic level. SelectDiet copies the shown diet through Diet::CopyWildlifeDiet, sets the
 * scenario's diet fields and hands the summary texts to the frmTOV editor.
 */
#include "editor/frmSelect_Diet.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/DietItemGrid.h"
#include "editor/frmTOV.h"
#include "model/Calculations.h"
#include "model/Diet.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/SelectKey.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "shell/frmShowHelp.h"
#include "shell/frmZoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Pop-up help of the item grid's headers (this window's own table).
constexpr DietItemGrid::HelpTopics kHeaderHelp = {0, 1035, 2508, 1035, 2508, 1037, 2518, 2509, 2519, 0, 0, 0, 0, 0, 0};

// Every diet with its measure term's description, the material analyzed and the reference text;
// BindDiets appends the WHERE and ORDER BY. The left joins keep diets that lack any of these, with
// nulls in the joined columns.
const QString kDietQuery = QStringLiteral(
    "SELECT tblDiet.*, tblMeasureTerm.Description AS Term, tblMaterialAnalyzed.Means,"
    " tblMaterialAnalyzed.Description AS Analyzed, qryReference.Reference FROM tblDiet"
    " LEFT JOIN tblMaterialAnalyzed ON tblDiet.MaterialAnalyzedID = tblMaterialAnalyzed.MaterialAnalyzedID"
    " LEFT JOIN tblMeasureTerm ON tblDiet.MeasureTermID = tblMeasureTerm.MeasureTermID"
    " LEFT JOIN qryReference ON qryReference.ReferenceID = tblDiet.ReferenceID");

// Turns a field or looked-up value into a key: null, empty or a non-numeric string give 0,
// anything else goes through CLng; e.g. "12" gives 12 and a boolean True gives -1.
int32_t KeyOf(const vb::Variant& v)
{
    return v.isNull() || v.isEmpty() || (v.isString() && !vb::IsNumeric(v)) ? 0 : vb::CLng(v);
}

QLabel* LabelFor(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromLatin1(text), parent);
}

} // namespace

frmSelect_Diet::frmSelect_Diet() : Form(QStringLiteral("frmSelect_Diet"), forms::FormKind::MdiChild) {}

// Any open picker is unloaded before the new values are stored, so the next Show runs Form_Load
// again and binds to this DietID; a DietID below 1 asks for the species' whole list.
void frmSelect_Diet::Filter(int32_t DietID_, const QString& Mode_)
{
    if (isLoaded())
        Unload();
    DietID = DietID_;
    Mode = Mode_;
}

// Unloads the default picker only when it is loaded.
void frmSelect_Diet::CloseIfOpen()
{
    auto& picker = forms::Default<frmSelect_Diet>();
    if (picker.isLoaded())
        picker.Unload();
}

// ---------------------------------------------------------------------------------------------
// Design

void frmSelect_Diet::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Diet"));
    // Select copies the diet shown; Form_Load hides it when one specific diet was asked for.
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral("frmSelect_Diet.TB_MDI_ButtonClick"),
                                        {{"New", "New record", {}, false},
                                         {"Save", nullptr, {}, false},
                                         {"Select", nullptr, [this] { SelectDiet(); }},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [this] { ShowHelp(); }}});

    const auto lookup = [top](const char* name) {
        auto* dc = forms::MakeHiddenDataControl(top, QString::fromLatin1(name));
        return dc;
    };
    dcDataSource = lookup("dcDataSource");
    dcDietType = lookup("dcDietType");
    dcDataType = lookup("dcDataType");
    dcStateProvince = lookup("dcStateProvince");
    dcSeason = lookup("dcSeason");
    dcLifestage = lookup("dcLifestage");
    dcGender = lookup("dcGender");
    dcHabitatType = lookup("dcHabitatType");
    dcMeasureTerm = lookup("dcMeasureTerm");
    dcMaterialAnalyzed = lookup("dcMaterialAnalyzed");
    dcDietItem = lookup("dcDietItem");
    dcDietItem->setConnect(QStringLiteral("Access 2000;"));
    // The diets' navigation bar is the one visible data control. Made before the tabs, it comes
    // first in the window's tab order and so takes the keyboard as the picker opens: Up and Down
    // move between the diets at once, Enter copies the one shown.
    dcDiet = forms::Named(new forms::DataControl(top), QStringLiteral("dcDiet"));
    dcDiet->setConnect(QStringLiteral("Access 2000;"));
    // Moving between diets reloads the item grid and trophic level through dcDiet_Reposition.
    forms::Handle(dcDiet, &forms::DataControl::Reposition, top, QStringLiteral("dcDiet_Reposition"),
                  [this] { dcDiet_Reposition(); });

    SSTab1 = new forms::TabControl(top, QStringLiteral("SSTab1"));
    buildDietPage(SSTab1->addPage(QStringLiteral("Diet ")));
    buildItemsPage(SSTab1->addPage(QStringLiteral("Diet Items")));

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(dcDiet);
    for (forms::DataControl* dc : {dcDataSource.data(), dcDietType.data(), dcDataType.data(), dcStateProvince.data(),
                                   dcSeason.data(), dcLifestage.data(), dcGender.data(), dcHabitatType.data(),
                                   dcMeasureTerm.data(), dcMaterialAnalyzed.data(), dcDietItem.data()})
        layout->addWidget(dc);
    top->resize(900, 640);
    // Enter and Select's underlined letter copy the diet shown, while Select is offered.
    forms::SelectOnEnter(top);
}

QWidget* frmSelect_Diet::buildDietPage(QWidget* page)
{
    // A read-only combo that lists `field` from `list` and shows the entry whose `bound` column
    // equals `rowField` of the current row; e.g. cboDietType shows the tblDietType Description
    // whose DietTypeID matches the diet's DietTypeID.
    const auto combo = [](QWidget* parent, const char* name, forms::DataControl* list, const char* field,
                          const char* bound, forms::DataControl* row, const char* rowField) {
        auto* c = forms::Make<forms::DataCombo>(parent, QString::fromLatin1(name));
        c->setRowSource(list);
        c->setListField(QString::fromLatin1(field));
        c->setBoundColumn(QString::fromLatin1(bound));
        forms::Bind(c, row, QString::fromLatin1(rowField), forms::BindMode::ReadOnly);
        return c;
    };
    // A read-only text box showing one field of the current diet.
    const auto box = [this](QWidget* parent, const char* name, const char* field) {
        auto* b = forms::Make<QLineEdit>(parent, QString::fromLatin1(name));
        forms::Bind(b, dcDiet, QString::fromLatin1(field), forms::BindMode::ReadOnly);
        return b;
    };

    auto* fraDiet = forms::Make<QGroupBox>(page, QStringLiteral("fraDiet"), "Diet Information");
    cboDietType = combo(fraDiet, "cboDietType", dcDietType, "Description", "DietTypeID", dcDiet, "DietTypeID");
    cboDataType = combo(fraDiet, "cboDataType", dcDataType, "Description", "DataTypeID", dcDiet, "DataTypeID");
    // The diet's data source is entry CboDietSource of the cboDataSource array; the Diet Items
    // page adds CboItemSource, bound to dcDietItem instead.
    cboDataSource.add(CboDietSource,
                      combo(fraDiet, nullptr, dcDataSource, "Description", "DataSourceID", dcDiet, "DataSourceID"),
                      QStringLiteral("cboDataSource"));
    // The hidden MeasureTermID column (width 0) holds the bound value; Term is what the closed
    // combo displays. The material-analyzed combo below works the same way with Means.
    sscboMeasureTerm = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMeasureTerm"));
    sscboMeasureTerm->setDataSourceList(dcMeasureTerm);
    sscboMeasureTerm->AddColumn(QStringLiteral("MeasureTermID"), QStringLiteral("MeasureTermID"), 0, false);
    sscboMeasureTerm->AddColumn(QStringLiteral("Term"), QStringLiteral("Term"), 1200);
    sscboMeasureTerm->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 2400);
    sscboMeasureTerm->setDataFieldList(QStringLiteral("MeasureTermID"));
    sscboMeasureTerm->setDataFieldToDisplay(QStringLiteral("Term"));
    forms::Bind(sscboMeasureTerm, dcDiet, QStringLiteral("MeasureTermID"), forms::BindMode::ReadOnly);
    sscboMaterialAnalyzed = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMaterialAnalyzed"));
    sscboMaterialAnalyzed->setDataSourceList(dcMaterialAnalyzed);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("MaterialAnalyzedID"), QStringLiteral("MaterialAnalyzedID"), 0, false);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Means"), QStringLiteral("Means"), 1200);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 2400);
    sscboMaterialAnalyzed->setDataFieldList(QStringLiteral("MaterialAnalyzedID"));
    sscboMaterialAnalyzed->setDataFieldToDisplay(QStringLiteral("Means"));
    forms::Bind(sscboMaterialAnalyzed, dcDiet, QStringLiteral("MaterialAnalyzedID"), forms::BindMode::ReadOnly);
    txtAnalysisNotes = box(fraDiet, "txtAnalysisNotes", "AnalysisNotes");
    // Not bound: dcDiet_Reposition writes the diet's average trophic level into it.
    txtTL = forms::Make<QLineEdit>(fraDiet, QStringLiteral("txtTL"));
    auto* tlCaption = LabelFor(fraDiet, "Average Trophic Level for Diet (add 1 for Average Trophic Level of Consumer):");
    tlCaption->setWordWrap(true);
    auto* dietGrid = new QGridLayout(fraDiet);
    const std::pair<const char*, QWidget*> dietRows[] = {
        {"Diet Type", cboDietType}, {"Means of Investigation:", cboDataType},
        {"Data Source", cboDataSource(CboDietSource)}, {"Basis of Measurement:", sscboMeasureTerm},
        {"Material Analyzed:", sscboMaterialAnalyzed}, {"Analysis Notes:", txtAnalysisNotes}};
    int row = 0;
    // Each caption goes in column 0 and its control in column 1; the trophic-level row follows the
    // last of them.
    for (const auto& [caption, control] : dietRows) {
        dietGrid->addWidget(LabelFor(fraDiet, caption), row, 0);
        dietGrid->addWidget(control, row, 1);
        ++row;
    }
    dietGrid->addWidget(tlCaption, row, 0);
    dietGrid->addWidget(txtTL, row, 1);
    dietGrid->setColumnStretch(1, 1);

    auto* Frame5 = forms::Make<QGroupBox>(page, QStringLiteral("Frame5"), "Collection Information");
    auto* Frame4 = forms::Make<QGroupBox>(Frame5, QStringLiteral("Frame4"), "Season");
    cboFrom = combo(Frame4, "cboFrom", dcSeason, "Description", "MonthID", dcDiet, "BegMonthID");
    cboTo = combo(Frame4, "cboTo", dcSeason, "Description", "MonthID", dcDiet, "EndMonthID");
    auto* season = new QGridLayout(Frame4);
    season->addWidget(LabelFor(Frame4, "From:"), 0, 0);
    season->addWidget(cboFrom, 0, 1);
    season->addWidget(LabelFor(Frame4, "To:"), 0, 2);
    season->addWidget(cboTo, 0, 3);
    auto* notes = txtRegion.add(TxtCollectionNotes, new forms::MultiLineTextBox(Frame5), QStringLiteral("txtRegion"));
    forms::Bind(notes, dcDiet, QStringLiteral("CollectionNotes"), forms::BindMode::ReadOnly);
    auto* region = txtRegion.add(TxtRegion, forms::Make<QLineEdit>(Frame5), QStringLiteral("txtRegion"));
    forms::Bind(region, dcDiet, QStringLiteral("Region"), forms::BindMode::ReadOnly);
    // The index is copied into a plain variable because a structured binding cannot be captured by
    // a lambda in C++17; each handler keeps its own index.
    for (const auto& [index, b] : txtRegion) {
        const int i = index;
        forms::onDblClick(b, QStringLiteral("txtRegion_DblClick"), [this, i] { txtRegion_DblClick(i); });
    }
    txtLocation = box(Frame5, "txtLocation", "Location");
    txtFields.add(TxtLatitude, box(Frame5, nullptr, "Latitude"), QStringLiteral("txtFields"));
    txtFields.add(TxtLongitude, box(Frame5, nullptr, "Longitude"), QStringLiteral("txtFields"));
    cboStateProvince = combo(Frame5, "cboStateProvince", dcStateProvince, "Description", "StateProvinceID", dcDiet,
                             "StateProvinceID");
    cboCollection.add(CboLifestage, combo(Frame5, nullptr, dcLifestage, "Description", "LifestageID", dcDiet, "LifestageID"),
                      QStringLiteral("cboCollection"));
    cboCollection.add(CboGender, combo(Frame5, nullptr, dcGender, "Description", "GenderID", dcDiet, "GenderID"),
                      QStringLiteral("cboCollection"));
    cboCollection.add(CboHabitat, combo(Frame5, nullptr, dcHabitatType, "Type", "HabitatTypeID", dcDiet, "HabitatTypeID"),
                      QStringLiteral("cboCollection"));
    notes->setMaximumHeight(80);
    // Long texts on rows of their own, the short ones in pairs.
    auto* collection = new QGridLayout(Frame5);
    collection->addWidget(Frame4, 0, 0, 1, 4);
    collection->addWidget(LabelFor(Frame5, "Diet Record Notes:"), 1, 0, Qt::AlignTop);
    collection->addWidget(notes, 1, 1, 1, 3);
    collection->addWidget(LabelFor(Frame5, "Region:"), 2, 0);
    collection->addWidget(region, 2, 1, 1, 3);
    collection->addWidget(LabelFor(Frame5, "Location:"), 3, 0);
    collection->addWidget(txtLocation, 3, 1, 1, 3);
    const std::pair<const char*, QWidget*> pairs[][2] = {
        {{"Latitude:", txtFields(TxtLatitude)}, {"Longitude:", txtFields(TxtLongitude)}},
        {{"State/Province:", cboStateProvince}, {"Lifestage:", cboCollection(CboLifestage)}},
        {{"Gender:", cboCollection(CboGender)}, {"Habitat:", cboCollection(CboHabitat)}},
    };
    int line = 4;
    // Each entry fills one grid row with two caption/control pairs: side 0 takes columns 0-1, side
    // 1 columns 2-3, starting at row 4 below season, notes, region and location.
    for (const auto& pair : pairs) {
        for (int side = 0; side < 2; ++side) {
            collection->addWidget(LabelFor(Frame5, pair[side].first), line, side * 2);
            collection->addWidget(pair[side].second, line, side * 2 + 1);
        }
        ++line;
    }
    collection->setColumnStretch(1, 1);
    collection->setColumnStretch(3, 1);

    auto* Frame6 = forms::Make<QGroupBox>(page, QStringLiteral("Frame6"), "Reference");
    auto* reference = txtReference.add(TxtDietReference, new forms::MultiLineTextBox(Frame6), QStringLiteral("txtReference"));
    forms::Bind(reference, dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    reference->setMaximumHeight(60);
    (new QVBoxLayout(Frame6))->addWidget(reference);

    // Diet and collection frames side by side with equal stretch; the reference frame spans both
    // columns below them.
    auto* layout = new QGridLayout(page);
    layout->addWidget(fraDiet, 0, 0);
    layout->addWidget(Frame5, 0, 1);
    layout->addWidget(Frame6, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* frmSelect_Diet::buildItemsPage(QWidget* page)
{
    // The grid's handlers are registered against the form's window, reached through the page's
    // top-level widget.
    QWidget* top = page->window();
    auto* Frame3 = forms::Make<QGroupBox>(page, QStringLiteral("Frame3"), "Diet Item Information");
    ssGrdDietItems = DietItemGrid::Make(Frame3, QStringLiteral("ssGrdDietItems"), dcDietItem);
    // Notes and the two reference columns get an edit button, whose click opens the full text
    // read-only.
    for (int col : {DietItemGrid::ColNotes, DietItemGrid::ColAEReference, DietItemGrid::ColGEReference})
        ssGrdDietItems->Columns(col).setStyle(forms::ssStyleEditButton);
    (new QVBoxLayout(Frame3))->addWidget(ssGrdDietItems);
    forms::Handle(ssGrdDietItems, &forms::Grid::HeadClick, top, QStringLiteral("ssGrdDietItems_HeadClick"),
                  [this](int ColIndex) { ssGrdDietItems_HeadClick(ColIndex); });
    forms::Handle(ssGrdDietItems, &forms::Grid::BtnClick, top, QStringLiteral("ssGrdDietItems_BtnClick"),
                  [this](int ColIndex) { ssGrdDietItems_BtnClick(ColIndex); });

    auto* fraReference = forms::Named(new QGroupBox(QStringLiteral("Current Diet Item Reference:"), page),
                                      QStringLiteral("fraReferences"), 2);
    auto* reference = txtReference.add(TxtItemReference, new forms::MultiLineTextBox(fraReference), QStringLiteral("txtReference"));
    forms::Bind(reference, dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    reference->setMaximumHeight(60);
    (new QVBoxLayout(fraReference))->addWidget(reference);
    // Shows the data source of the item row dcDietItem is on.
    auto* itemSource = cboDataSource.add(CboItemSource, forms::Make<forms::DataCombo>(page), QStringLiteral("cboDataSource"));
    itemSource->setRowSource(dcDataSource);
    itemSource->setListField(QStringLiteral("Description"));
    itemSource->setBoundColumn(QStringLiteral("DataSourceID"));
    forms::Bind(itemSource, dcDietItem, QStringLiteral("DataSourceID"), forms::BindMode::ReadOnly);

    auto* source = new QHBoxLayout;
    source->addWidget(LabelFor(page, "Data Source"));
    source->addWidget(itemSource, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Frame3, 1);
    layout->addWidget(fraReference);
    layout->addLayout(source);
    return page;
}

// ---------------------------------------------------------------------------------------------
// Loading

void frmSelect_Diet::Form_Load()
{
    forms::SetHourglass();
    // The scenario the picker was opened for; SelectDiet copies nothing unless this is still the
    // current and the edited scenario.
    scenarioID_ = gScenario ? gScenario->ScenarioID : 0;
    txtTL->setProperty("HelpContextID", HelpTrophicLevel);
    ssGrdDietItems->setProperty("HelpContextID", HelpItemGrid);
    // Each step runs in its own try, so a vb::Error in one is reported under the form-load name
    // and the later steps still run; the pointer is reset after such failures too.
    const auto step = [](const auto& body) {
        try {
            body();
        } catch (const vb::Error& e) {
            Utilities::ShowError(e, QStringLiteral("frmSelect_Diet_FormLoad"));
        }
    };
    step([this] { LoadLookups(); });
    step([this] { BindDiets(); });
    step([this] {
        // A DietID below 1 means the species' list: Select and the navigation bar are shown. One
        // specific diet shows neither.
        const bool list = DietID < 1;
        forms::setToolbarKeyVisible(TB_MDI, QStringLiteral("Select"), list);
        dcDiet->setVisible(list);
    });
    step([this] { Utilities::ShowRecordPosition(*dcDiet); });
    step([this] {
        Utilities::SetControlInfo(widget(), QStringLiteral("lock"), true);
        // The two grid combos are disabled besides the lock.
        sscboMaterialAnalyzed->setEnabled(false);
        sscboMeasureTerm->setEnabled(false);
    });
    forms::ResetPointer();
}

void frmSelect_Diet::LoadLookups()
{
    const std::pair<forms::DataControl*, const char*> lookups[] = {
        {dcDataSource, "Select * From tblDataSource Order by Description"},
        {dcDietType, "Select * From tblDietType"},
        {dcDataType, "Select * From tblDataType"},
        {dcStateProvince, "Select * From tblStateProvince Order by Description"},
        {dcSeason, "Select * From tblMonth Order by MonthID"},
        {dcLifestage, "Select * From tblLifestage"},
        {dcGender, "Select * From tblGender"},
        {dcHabitatType, "Select * From tblHabitatType"},
        {dcMeasureTerm, "Select * From tblMeasureTerm Order by Term"},
        {dcMaterialAnalyzed, "Select * From tblMaterialAnalyzed"},
    };
    // Each lookup gets the database and its query; Refresh then loads the rows the combos list.
    for (const auto& [dc, source] : lookups) {
        dc->setDatabaseName(gDBPath);
        dc->setRecordSource(QString::fromLatin1(source));
        dc->Refresh();
    }
}

// The species' diets in the order they were recorded, or the one diet asked for.
void frmSelect_Diet::BindDiets()
{
    QString sql = kDietQuery;
    // With no diet asked for and no scenario species, no WHERE is added and every diet is listed.
    // E.g. DietID 0 and species 7 give "... WHERE tblDiet.SpeciesID = 7 ORDER BY tblDiet.DietID";
    // DietID 12 gives "... WHERE tblDiet.DietID = 12 ...".
    if (DietID < 1) {
        const int32_t species = gScenario ? gScenario->SpeciesID : 0;
        if (species != 0)
            sql += QStringLiteral(" WHERE tblDiet.SpeciesID = ") + QString::number(species);
    } else {
        sql += QStringLiteral(" WHERE tblDiet.DietID = ") + QString::number(DietID);
    }
    dcDiet->setDatabaseName(gDBPath);
    dcDiet->setRecordSource(sql + QStringLiteral(" ORDER BY tblDiet.DietID"));
    dcDiet->Refresh();
    forms::DataRecordset rs = dcDiet->Recordset();
    // MoveLast then MoveFirst visits every row, so the recordset's count covers the whole list (a
    // DAO recordset counts only rows it has reached), and leaves the first diet current; skipped
    // when the list is empty.
    if (!rs.EOF_()) {
        rs.MoveLast();
        rs.MoveFirst();
    }
}

void frmSelect_Diet::dcDiet_Reposition()
{
    try {
        forms::DataRecordset rs = dcDiet->Recordset();
        // With no recordset or an empty list the item grid and trophic level keep what they
        // showed.
        if (!rs.isSet() || rs.EOF_())
            return;
        const int32_t diet = vb::CLng(rs[QStringLiteral("DietID")]);
        dcDietItem->setDatabaseName(gDBPath);
        // The diet's items come from the reference tables ("Perm"); the trophic level below
        // likewise reads tblDietItem.
        dcDietItem->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("Perm"), diet));
        dcDietItem->Refresh();
        Utilities::ShowRecordPosition(*dcDiet);
        txtTL->setText(Calculations::GetAvgTrophicLevel(diet, QStringLiteral("tblDietItem")).text());
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("dcDiet_Reposition"));
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

// Copies the shown diet into the scenario the picker was opened for, replacing its own diet.
void frmSelect_Diet::SelectDiet()
{
    forms::DataRecordset rs = dcDiet->Recordset();
    // Nothing to copy when the list is empty or off either end.
    if (!rs.isSet() || rs.EOF_() || rs.BOF())
        return;
    auto& editor = forms::Default<frmTOV>();
    // Both gScenario and the scenario bound in the frmTOV editor must still have the ID recorded
    // at Form_Load, and the editor must be loaded.
    if (!gScenario || gScenario->ScenarioID != scenarioID_ || !editor.isLoaded()
        || editor.boundScenarioID() != scenarioID_) {
        // The scenario has changed under the picker: nothing is copied into another one.
        Unload();
        return;
    }
    const int32_t diet = vb::CLng(rs[QStringLiteral("DietID")]);
    // When the copy fails the scenario's fields are left as they were and the picker stays open.
    if (!Diet::CopyWildlifeDiet(diet))
        return;
    clsScenario& s = *gScenario;
    s.DietID = diet;
    // The basis of measurement: wet when its term says so; a diet without one counts as dry.
    MeasureTermID = KeyOf(Utilities::Lookup(QStringLiteral("tblDiet"), QStringLiteral("MeasureTermID"),
                                            QStringLiteral("DietID = ") + QString::number(diet)));
    const vb::Variant wet = Utilities::Lookup(QStringLiteral("tblMeasureTerm"), QStringLiteral("WeightIsWet"),
                                              QStringLiteral("MeasureTermID = ") + QString::number(MeasureTermID));
    s.DietType = KeyOf(wet) != 0 ? 1 : 0;
    // A diet with no data source gives DietDataSourceID 0.
    s.DietDataSourceID = KeyOf(rs[QStringLiteral("DataSourceID")]);
    // Read before Unload, while the controls still show the selected diet: the season as "From -
    // To", gender, habitat, average trophic level and collection notes.
    editor.ShowSelectedDiet(cboFrom->Text() + QStringLiteral(" - ") + cboTo->Text(),
                            cboCollection(CboGender)->Text(), cboCollection(CboHabitat)->Text(), txtTL->text(),
                            forms::ControlText(txtRegion(TxtCollectionNotes)));
    Unload();
    // The editor refreshes its items last, after the scenario's diet fields above are set and the
    // picker has closed.
    editor.UpdateDietItems();
}

void frmSelect_Diet::ShowHelp()
{
    ShowHelpTopic(HelpContextID);
}

void frmSelect_Diet::ssGrdDietItems_HeadClick(int ColIndex)
{
    // Pops up the topic kHeaderHelp lists for the clicked column.
    DietItemGrid::ShowColumnHelp(ssGrdDietItems, kHeaderHelp, ColIndex);
}

// A reference or the notes of the item, to read in full; nothing comes back.
void frmSelect_Diet::ssGrdDietItems_BtnClick(int ColIndex)
{
    // Notes get their own caption, the two reference columns use their header, and any other
    // column keeps the generic caption.
    const QString column = ssGrdDietItems->Columns(ColIndex).Caption();
    QString caption = QStringLiteral("Enter/Modify Data");
    if (column == QLatin1String("Notes"))
        caption = QStringLiteral("Enter/Modify Diet Item Notes");
    else if (column == QLatin1String("AE Reference") || column == QLatin1String("GE Reference"))
        caption = column;
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(*this, caption, ssGrdDietItems->Columns(ColIndex).Text(), true);
    // Modal: the picker waits until the zoom window closes.
    zoom.Show(forms::vbModal);
}

void frmSelect_Diet::txtRegion_DblClick(int Index)
{
    // ControlText reads either entry, the multi-line notes box or the one-line region box.
    QWidget* box = txtRegion(Index);
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(box, QStringLiteral("View Text"), forms::ControlText(box), true);
    zoom.Show(forms::vbModal);
}

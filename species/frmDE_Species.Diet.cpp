// The Diet tab: the species' reference diets, one at a time, and the items of the diet shown.
// The diet shown is this window's own: the current scenario's diet is never touched here.
#include "species/frmDE_Species.h"
#include "species/frmDE_Species.Layout.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmDE_DietItem.h"
#include "model/Diet.h"
#include "model/clsDietItem.h"
#include "platform/dao/Database.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TabControl.h"
#include "shell/frmSelect_Reference.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

// Loads a species' diets into the navigated diet data control. Each time that control moves, it
// points the diet-item control at the items of the diet now shown and keeps that diet's key in
// currentDietID_. Diet items are added and changed through the modal item editor, using the shared
// item object gDietItem; the items are reloaded after each editor closes. A new diet is created
// through newRows_ and then found by its key, and so is a diet whose reference was just picked.
// Item rows open only when the species' data source is neither 4 nor 7 and the diet passes
// Editable, and only items of data source 6 are deleted.
void frmDE_Species::LoadDiet()
{
    dcDiet->setDatabaseName(gDBPath);
    // Joined from the diet, so that every diet comes back with its reference text.
    dcDiet->setRecordSource(QStringLiteral("SELECT tblDiet.*, qryReference.Reference")
                            + QStringLiteral(" FROM tblDiet LEFT JOIN qryReference ON qryReference.ReferenceID =")
                            + QStringLiteral(" tblDiet.ReferenceID WHERE tblDiet.SpeciesID = ") + QString::number(speciesKey_));
    // The Reference column that the join adds is the one both read-only txtReference boxes of this
    // tab show, so refreshing here also reloads those texts.
    dcDiet->Refresh();
    // It is called after Refresh, so it works on the reloaded diets.
    SetSaveSelectBySource(DsDiet);
}

void frmDE_Species::LoadDietItems()
{
    dcDietItem->setDatabaseName(gDBPath);
    // currentDietID_ is set by dcDiet_Reposition; while no diet is shown it is 0, and the query
    // asks for the items of diet 0.
    dcDietItem->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("Perm"), currentDietID_));
    dcDietItem->Refresh();
    SetSaveSelectBySource(DsDietItem);
}

void frmDE_Species::dcDiet_Reposition()
{
    try {
        // Without a current row (no diets, or moved past the last), the diet frames are hidden and
        // the "No diets" label takes their place.
        const bool empty = !dcDiet->hasCurrentRow();
        lblNoRecords(NoDiets)->setVisible(empty);
        for (QWidget* frame : {static_cast<QWidget*>(fraDiet.data()), static_cast<QWidget*>(fraCollection(FraColDiet)),
                               static_cast<QWidget*>(fraReferences(FraRefDiet)), static_cast<QWidget*>(fraDietItems.data())})
            frame->setVisible(!empty);
        forms::DataRecordset rs = dcDiet->Recordset();
        // The DietID is read only when a row exists. With none, the key is 0, which AddDietItem
        // refuses.
        currentDietID_ = empty ? 0 : rs[QStringLiteral("DietID")].toLong();
        // The items of the diet shown (none without a diet).
        dcDietItem->setDatabaseName(gDBPath);
        dcDietItem->setRecordSource(Diet::GetDietItemsSQL(QStringLiteral("Perm"), currentDietID_));
        dcDietItem->Refresh();
        // AbsolutePosition counts from 0. So the third of five diets has position 2 and shows
        // "Species Diet: 3 of 5".
        if (!empty)
            dcDiet->setCaption(QStringLiteral("Species Diet: ") + QString::number(rs.AbsolutePosition() + 1)
                               + QStringLiteral(" of ") + QString::number(rs.RecordCount()));
        // The tab state is applied on every move, including the move to no row at all.
        ApplyTabState(StateDiet);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.dcDiet_Reposition"));
    }
}

void frmDE_Species::ssTabDiet_Click(int PreviousTab)
{
    (void)PreviousTab;
    // PreviousTab is not used: the state follows the sub-tab now selected, and any tab other than
    // DietTabDiet counts as the items tab.
    ApplyTabState(ssTabDiet->Tab() == DietTabDiet ? StateDiet : StateDietItems);
}

void frmDE_Species::NewDiet()
{
    // A diet that items name stays.
    const int32_t key = newRows_.Add(QStringLiteral("tblDiet"), QStringLiteral("DietID"), QStringLiteral("SpeciesID"),
                                     speciesKey_, {{QStringLiteral("tblDietItem"), QStringLiteral("DietID")}});
    // The refresh brings the new row into dcDiet. FindFirst on its DietID then makes it the diet
    // shown, whatever position the refresh left.
    dcDiet->Refresh();
    dcDiet->Recordset().FindFirst(QStringLiteral("DietID = ") + QString::number(key));
    ApplyTabState(StateDiet);
}

void frmDE_Species::DietReference()
{
    // Without a current diet there is no key to attach a reference to, so nothing opens.
    if (!dcDiet->hasCurrentRow())
        return;
    forms::DataRecordset rs = dcDiet->Recordset();
    const int32_t key = rs[QStringLiteral("DietID")].toLong();
    // ReferenceID is kept as a variant so that a null or empty value can be passed to the picker
    // as 0.
    const vb::Variant ref = rs[QStringLiteral("ReferenceID")];
    auto& picker = forms::Default<frmSelect_Reference>();
    picker.Filter(key, QStringLiteral("Read"), QStringLiteral("tblDiet"), QStringLiteral("DietID"),
                  ref.isNull() || ref.isEmpty() ? 0 : ref.toLong());
    picker.Show(forms::vbModal);
    // After the modal picker closes, the refresh reloads the joined reference text. The same diet
    // is then found again by its key, since the refresh may leave another row current.
    dcDiet->Refresh();
    dcDiet->Recordset().FindFirst(QStringLiteral("DietID = ") + QString::number(key));
}

// A new item of the diet shown (this window's diet, whatever the scenario editor holds).
void frmDE_Species::AddDietItem()
{
    // A key of 0 or less means no diet is shown, as dcDiet_Reposition sets 0 when there are no
    // rows.
    if (currentDietID_ <= 0) {
        forms::MsgBox(QStringLiteral("No diet record found."), forms::vbCritical, QStringLiteral("System Developer Message"));
        return;
    }
    // gDietItem is shared, so its mode is set before AddNew and before the editor reads it.
    gDietItem->Mode = QStringLiteral("New");
    // The new item is the user's own data (source 6, so that it may be deleted again) and has no
    // moisture or trophic level yet (0 = none), which the editor describes as it opens.
    const int32_t key = gDietItem->AddNew(QStringLiteral("tblDietItem"), currentDietID_);
    // The key goes in as a parameter. dbFailOnError makes a failed update raise an error instead
    // of being skipped.
    gDB->Execute(QStringLiteral("UPDATE tblDietItem SET DataSourceID = 6, WaterConversionID = 0, TrophicLevelID = 0"
                                " WHERE DietItemID = ?"),
                 {vb::Variant(key)}, dao::dbFailOnError);
    // An item the editor closed on without storing anything into it goes again.
    Utilities::RememberNewRecord(QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"), key);
    auto& editor = forms::Default<frmDE_DietItem>();
    editor.Filter(key, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
    editor.Show(forms::vbModal);
    // This runs once the modal editor has closed, so it sees whatever the editor stored.
    Utilities::DiscardNewRecord(QStringLiteral("tblDietItem"), key);
    // Reloading the items shows the new row in the grid.
    LoadDietItems();
}

void frmDE_Species::ModifyDietItem()
{
    if (!dcDietItem->hasCurrentRow()) {
        forms::MsgBox(QStringLiteral("No record to edit."), forms::vbExclamation);
        return;
    }
    // The key comes from the grid's current row, so the editor opens the item the user selected.
    const int32_t key = dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong();
    // The shared item object is put in "Edit" mode before the editor opens, just as AddDietItem
    // sets "New".
    gDietItem->Mode = QStringLiteral("Edit");
    auto& editor = forms::Default<frmDE_DietItem>();
    editor.Filter(key, QStringLiteral("Data Entry"), QStringLiteral("tblDietItem"), QStringLiteral("DietItemID"));
    editor.Show(forms::vbModal);
    LoadDietItems();
}

// Opens the item only when both the species and the diet may be changed here: the item editor
// writes the row on Save and on Close.
void frmDE_Species::ssGrdDietItems_DblClick()
{
    // The bound text is compared as text, so only the exact strings "4" and "7" close the species
    // to editing.
    const QString species = cboDataSource(DsSpecies)->BoundText();
    if (species == QStringLiteral("4") || species == QStringLiteral("7"))
        return;
    if (!Editable(DsDiet))
        return;
    try {
        ModifyDietItem();
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("cmdEdit_Click"));
    }
}

void frmDE_Species::ssGrdDietItems_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Keys other than Delete are left to the grid unchanged.
    if (KeyCode != forms::vbKeyDelete)
        return;
    try {
        DeleteDietItem();
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmDE_Species.ssGrdDietItems_KeyDown"));
    }
}

// Only items changed by the user (data source 6) are deleted; any other item stays, silently.
void frmDE_Species::DeleteDietItem()
{
    if (!dcDietItem->hasCurrentRow())
        return;
    // The default button is No, so pressing Enter keeps the row.
    if (forms::MsgBox(QStringLiteral("Are you sure you want to delete this record ?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, QString())
        != forms::vbYes)
        return;
    const int32_t key = dcDietItem->Recordset()[QStringLiteral("DietItemID")].toLong();
    // The row is read again from tblDietItem by its key, and its own DataSourceID decides, not the
    // grid's copy.
    auto rs = gDB->OpenRecordset(QStringLiteral("Select * from tblDietItem where DietItemID = ?"), {vb::Variant(key)});
    if (rs->EOF_())
        return;
    const vb::Variant source = (*rs)[QStringLiteral("DataSourceID")];
    // A null or empty data source counts as not 6, so such an item stays.
    if (!source.isNull() && !source.isEmpty() && source.toLong() == 6)
        rs->Delete();
    rs->Close();
    // Refreshing drops a deleted row from the grid; after a refusal, the grid is simply reloaded.
    dcDietItem->Refresh();
}

// ---------------------------------------------------------------------------------------------
// Design of the Diet tab

using namespace speciesdesign;

QWidget* frmDE_Species::buildDietTab(QWidget* page)
{
    // Unlike the hidden list controls, dcDiet is made on the page with a caption. It is the
    // navigator that dcDiet_Reposition retitles as "Species Diet: n of m".
    dcDiet = forms::Make<forms::DataControl>(page, QStringLiteral("dcDiet"));
    dcDiet->setCaption(QStringLiteral("Species Diet"));
    lblNoRecords.add(NoDiets, forms::Make<QLabel>(page, QString(), "No diets: Click the new [blank page] icon to add a diet."),
                     QStringLiteral("lblNoRecords"));
    // The sub-tabs are added in the order Diet, then Diet Items. ssTabDiet_Click compares the
    // selected tab with DietTabDiet to choose the state.
    ssTabDiet = new forms::TabControl(page, QStringLiteral("ssTabDiet"));
    QWidget* dietPage = ssTabDiet->addPage(QStringLiteral("Diet"));
    QWidget* itemsPage = ssTabDiet->addPage(QStringLiteral("Diet Items"));

    // Sub-tab "Diet".
    fraDiet = forms::Make<QGroupBox>(dietPage, QStringLiteral("fraDiet"), "Diet Information");
    PairGrid d(fraDiet);
    cboDataType = forms::Named(Lookup(fraDiet, dcDataType, kDescription, QStringLiteral("DataTypeID"), dcDiet,
                                      QStringLiteral("DataTypeID")),
                               QStringLiteral("cboDataType"));
    cboDietType = forms::Named(Lookup(fraDiet, dcDietType, kDescription, QStringLiteral("DietTypeID"), dcDiet,
                                      QStringLiteral("DietTypeID")),
                               QStringLiteral("cboDietType"));
    cboDataSource.add(DsDiet, Lookup(fraDiet, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcDiet,
                                     QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    // The list shows term and description, carries the MeasureTermID column with the false flag,
    // displays Term in the box and writes the chosen ID into the diet's MeasureTermID.
    sscboMeasureTerm = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMeasureTerm"));
    sscboMeasureTerm->AddColumn(QStringLiteral("MeasureTermID"), QStringLiteral("MeasureTermID"), 900, false);
    sscboMeasureTerm->AddColumn(QStringLiteral("Term"), QStringLiteral("Term"), 1800);
    sscboMeasureTerm->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 3600);
    sscboMeasureTerm->setDataSourceList(dcMeasureTerm);
    sscboMeasureTerm->setDataFieldList(QStringLiteral("MeasureTermID"));
    sscboMeasureTerm->setDataFieldToDisplay(QStringLiteral("Term"));
    forms::Bind(sscboMeasureTerm, dcDiet, QStringLiteral("MeasureTermID"));
    // Built the same way as the measure-term list: Means is displayed and MaterialAnalyzedID is
    // stored into the diet row.
    sscboMaterialAnalyzed = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMaterialAnalyzed"));
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("MaterialAnalyzedID"), QStringLiteral("MaterialAnalyzedID"), 900, false);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Means"), QStringLiteral("Means"), 1800);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 3600);
    sscboMaterialAnalyzed->setDataSourceList(dcMaterialAnalyzed);
    sscboMaterialAnalyzed->setDataFieldList(QStringLiteral("MaterialAnalyzedID"));
    sscboMaterialAnalyzed->setDataFieldToDisplay(QStringLiteral("Means"));
    forms::Bind(sscboMaterialAnalyzed, dcDiet, QStringLiteral("MaterialAnalyzedID"));
    txtAnalysisNotes = forms::Make<QLineEdit>(fraDiet, QStringLiteral("txtAnalysisNotes"));
    forms::Bind(txtAnalysisNotes, dcDiet, QStringLiteral("AnalysisNotes"));
    d.add("Means of Investigation:", cboDataType);
    d.add("Diet Type", cboDietType);
    d.add("Data Source", cboDataSource(DsDiet));
    d.add("Basis of Measurement:", sscboMeasureTerm);
    d.add("Material Analyzed:", sscboMaterialAnalyzed);
    d.add("Analysis Notes:", txtAnalysisNotes);

    auto* collection = fraCollection.add(FraColDiet, forms::Make<QGroupBox>(dietPage, QString(), "Collection Information"),
                                         QStringLiteral("fraCollection"));
    PairGrid c(collection);
    // The diet's note box takes index OnDiet in the shared txtNotes array, so txtNotes_DblClick
    // receives OnDiet for it.
    auto* notes = txtNotes.add(OnDiet, new forms::MultiLineTextBox(collection), QStringLiteral("txtNotes"));
    forms::Bind(notes, dcDiet, QStringLiteral("CollectionNotes"));
    notes->setMaximumHeight(60);
    cboStateProvince = forms::Named(Lookup(collection, dcStateProvince, kDescription, QStringLiteral("StateProvinceID"),
                                           dcDiet, QStringLiteral("StateProvinceID")),
                                    QStringLiteral("cboStateProvince"));
    txtRegion.add(OnDiet, forms::Make<QLineEdit>(collection), QStringLiteral("txtRegion"));
    forms::Bind(txtRegion(OnDiet), dcDiet, QStringLiteral("Region"));
    txtLocation.add(OnDiet, forms::Make<QLineEdit>(collection), QStringLiteral("txtLocation"));
    forms::Bind(txtLocation(OnDiet), dcDiet, QStringLiteral("Location"));
    txtFields.add(FldDietLatitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldDietLatitude), dcDiet, QStringLiteral("Latitude"));
    txtFields.add(FldDietLongitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldDietLongitude), dcDiet, QStringLiteral("Longitude"));
    // From and To both list months from dcSeason by MonthID; the first is written to BegMonthID
    // and the second to EndMonthID.
    cboFrom.add(OnDiet, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcDiet,
                               QStringLiteral("BegMonthID")),
                QStringLiteral("cboFrom"));
    cboTo.add(OnDiet, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcDiet,
                             QStringLiteral("EndMonthID")),
              QStringLiteral("cboTo"));
    cboCollection.add(ColDietLifestage, Lookup(collection, dcLifestage, kDescription, QStringLiteral("LifestageID"),
                                               dcDiet, QStringLiteral("LifestageID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColDietGender, Lookup(collection, dcGender, kDescription, QStringLiteral("GenderID"), dcDiet,
                                            QStringLiteral("GenderID")),
                      QStringLiteral("cboCollection"));
    // Unlike the other lookups, the habitat list displays its Type column rather than
    // kDescription.
    cboCollection.add(ColDietHabitat, Lookup(collection, dcHabitatType, QStringLiteral("Type"), QStringLiteral("HabitatTypeID"),
                                             dcDiet, QStringLiteral("HabitatTypeID")),
                      QStringLiteral("cboCollection"));
    auto* season = forms::Make<QGroupBox>(collection, QStringLiteral("fraDietSeason"), "Season");
    auto* sl = new QHBoxLayout(season);
    sl->addWidget(new QLabel(QStringLiteral("From:"), season));
    sl->addWidget(cboFrom(OnDiet), 1);
    sl->addWidget(new QLabel(QStringLiteral("To:"), season));
    sl->addWidget(cboTo(OnDiet), 1);
    c.add("Diet Record Notes:", notes, 2);
    c.add("State/Province:", cboStateProvince);
    c.add("Region:", txtRegion(OnDiet));
    c.add("Location:", txtLocation(OnDiet));
    c.add("Latitude:", txtFields(FldDietLatitude));
    c.add("Longitude:", txtFields(FldDietLongitude));
    c.add("Lifestage:", cboCollection(ColDietLifestage));
    c.add("Gender:", cboCollection(ColDietGender));
    c.add("Habitat:", cboCollection(ColDietHabitat));
    c.addWide(season);

    auto* reference = fraReferences.add(FraRefDiet, forms::Make<QGroupBox>(dietPage, QString(), "Reference"),
                                        QStringLiteral("fraReferences"));
    auto* rl = new QHBoxLayout(reference);
    txtReference.add(RefBoxDiet, forms::Make<QLineEdit>(reference), QStringLiteral("txtReference"));
    // ReadOnly binding: the Reference column comes from the join in LoadDiet, not from tblDiet
    // itself.
    forms::Bind(txtReference(RefBoxDiet), dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    // This button joins the cmdRef array shared with the Species page under RefDiet; cmdRef_Click
    // tells it apart by that index.
    cmdRef.add(RefDiet, forms::Make<QPushButton>(reference, QString(), "&Reference"), QStringLiteral("cmdRef"));
    rl->addWidget(txtReference(RefBoxDiet), 1);
    rl->addWidget(cmdRef(RefDiet));

    auto* dl = new QVBoxLayout(dietPage);
    dl->addWidget(fraDiet);
    dl->addWidget(collection);
    dl->addWidget(reference);
    dl->addStretch(1);

    // Sub-tab "Diet Items".
    fraDietItems = forms::Make<QGroupBox>(itemsPage, QStringLiteral("fraDietItems"), "Diet Item Information");
    // The grid's field names are the columns of the query Diet::GetDietItemsSQL builds.
    // Proportions show up to three decimals and the water percent shows two integer digits and one
    // decimal.
    ssGrdDietItems = forms::MakeGrid(fraDietItems, QStringLiteral("ssGrdDietItems"), dcDietItem,
                                     {{"Diet Item", "Name", 2000},
                                      {"Prop of Diet  (0-1) wet", "Wet_Proportion", 2500, "#.###"},
                                      {"Gross Energy (Kcal / g wet wt)", "WET_WT_KCALG", 3300},
                                      {"Prop of Diet  (0-1) dry", "Dry_Proportion", 2500, "#.###"},
                                      {"Gross Energy (Kcal / g dry wt)", "DRY_WT_KCALG", 3300},
                                      {"H2O %", "WaterPercent", 1000, "00.#"},
                                      {"Gross Energy Food Type", "GEFoodGroup", 2600},
                                      {"Assignment Category for GE", "AEFoodGroup", 3000},
                                      {"Assim Eff. (0-1)", "Mean", 1900},
                                      {"Predator-Prey Relationship for AE", "PredatorType", 3700},
                                      {"LifeStage", "Lifestage", 1300},
                                      {"Component", "CompDesc", 1400},
                                      {"Notes", "Comments", 1500},
                                      {"AE Reference", "AEReference", 2000},
                                      {"GE Reference", "GEReference", 2000}});
    // This data source box is bound to the current item, not the diet, and sits at index
    // DsDietItem.
    cboDataSource.add(DsDietItem, Lookup(fraDietItems, dcDataSource, kDescription, QStringLiteral("DataSourceID"),
                                         dcDietItem, QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    // Both buttons join the cmdEdit array; cmdEdit_Click receives EditAddDietItem or
    // EditModifyDietItem.
    cmdEdit.add(EditAddDietItem, forms::Make<QPushButton>(fraDietItems, QString(), "&Add Diet Item"), QStringLiteral("cmdEdit"));
    cmdEdit.add(EditModifyDietItem, forms::Make<QPushButton>(fraDietItems, QString(), "&Modify Selected Diet Item"),
                QStringLiteral("cmdEdit"));
    auto* itemRef = fraReferences.add(FraRefDietItem, forms::Make<QGroupBox>(fraDietItems, QString(), "Current Diet Item Reference:"),
                                      QStringLiteral("fraReferences"));
    auto* irl = new QHBoxLayout(itemRef);
    txtReference.add(RefBoxDietItem, forms::Make<QLineEdit>(itemRef), QStringLiteral("txtReference"));
    // This box is bound to the same dcDiet Reference column as the Diet page's reference box.
    forms::Bind(txtReference(RefBoxDietItem), dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    irl->addWidget(txtReference(RefBoxDietItem));
    auto* il = new QVBoxLayout(fraDietItems);
    il->addWidget(ssGrdDietItems, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Data Source"), fraDietItems));
    row->addWidget(cboDataSource(DsDietItem), 1);
    row->addWidget(cmdEdit(EditAddDietItem));
    row->addWidget(cmdEdit(EditModifyDietItem));
    il->addLayout(row);
    il->addWidget(itemRef);
    auto* itl = new QVBoxLayout(itemsPage);
    itl->addWidget(fraDietItems, 1);

    auto* layout = new QVBoxLayout(page);
    // The diet navigator sits above both sub-tabs, so moving to another diet is possible from
    // either of them.
    layout->addWidget(dcDiet);
    layout->addWidget(lblNoRecords(NoDiets));
    layout->addWidget(ssTabDiet, 1);
    return page;
}

/*
 * Runs the assimilation-efficiency data-entry window on one row of tblAE. The constructor gives
 * the data-entry frame the table, key, row order and routine names. buildBody lays out three
 * frames (consumer, food item, reference) and binds their boxes to tblAE columns. It also adds
 * unbound text areas that ShowTexts fills from the current key. The buttons use the frame's round
 * trips to the statistics, reference and classification windows. Close unloads first and only then
 * returns to the AE list with the row that was shown.
 */
#include "refdata/frmDE_AE.h"

#include "model/Wildlife.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "refdata/DataEntryLinks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The window pages through tblAE in consumer-name order and saves through SaveAE.
frmDE_AE::frmDE_AE()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_AE"),
                      .caption = QStringLiteral("Assimilation Efficiency Data Entry"),
                      .dataName = QStringLiteral("dcAE"),
                      .table = QStringLiteral("tblAE"),
                      .keyField = QStringLiteral("AEID"),
                      .orderBy = QStringLiteral("tblAE.ConsumerName"),
                      .loadRoutine = QStringLiteral(" frmDE_AE.LoadForm"),
                      .toolbarRoutine = QStringLiteral("frmDE_AE.TB_MDI_ButtonClick"),
                      .moveRoutine = QStringLiteral("frmDE_AE.dcAE_Reposition"),
                      .saveRoutine = QStringLiteral("SaveAE"),
                      .saveBox = SaveBox::Routine,
                      .loadDataRoutine = QStringLiteral("frmDE_AE.LoadData"),
                      .setFormRoutine = QStringLiteral("frmDE_AE.SetForm"),
                      .size = QSize(720, 620)})
{
}

void frmDE_AE::buildBody(QWidget* top, QVBoxLayout* layout)
{
    // dcTaxon feeds the taxon combo; dcFoodGroup feeds the food-group grid combo, already sorted
    // by description.
    forms::DataControl* dcTaxon = LookupList(top, QStringLiteral("dcTaxon"), QStringLiteral("Select * From tblTaxon"));
    forms::DataControl* dcFoodGroup = LookupList(
        top, QStringLiteral("dcFoodGroup"), QStringLiteral("Select tblFoodGroup.* from tblFoodGroup Order by Description"));

    auto* fraAE_Predator = forms::Make<QGroupBox>(top, QStringLiteral("fraAE_Predator"), "Consumer Classification");
    auto* g1 = new QGridLayout(fraAE_Predator);
    txtConsumerName = BoundBox(top, QStringLiteral("txtConsumerName"), -1, QStringLiteral("ConsumerName"));
    // txtGenus and txtSpecies are control arrays indexed by Consumer (0) and FoodItem (1). Each
    // pair shares one control name, but the consumer's box binds ConsumerGenus or ConsumerSpecies
    // and the food item's binds FoodGenus or FoodSpecies.
    txtGenus.add(Consumer, BoundBox(top, QString(), -1, QStringLiteral("ConsumerGenus")), QStringLiteral("txtGenus"));
    txtSpecies.add(Consumer, BoundBox(top, QString(), -1, QStringLiteral("ConsumerSpecies")), QStringLiteral("txtSpecies"));
    auto* cboTaxon = LookupCombo(top, QStringLiteral("cboAE"), CboTaxon, dcTaxon, QStringLiteral("TaxonID"),
                                 QStringLiteral("TaxonID"));
    AddRow(g1, 0, 0, top, QStringLiteral("lblConsumerName"), QStringLiteral("Consumer Name:"), txtConsumerName);
    AddRow(g1, 1, 0, top, QStringLiteral("lblConsumerGenus"), QStringLiteral("Consumer Genus:"), txtGenus(Consumer));
    AddRow(g1, 2, 0, top, QStringLiteral("lblConsumerSpecies"), QStringLiteral("Consumer Species:"), txtSpecies(Consumer));
    AddRow(g1, 0, 2, top, QStringLiteral("lblTaxon"), QStringLiteral("Taxon:"), cboTaxon);
    AddRow(g1, 1, 2, top, QStringLiteral("lblDataSource"), QStringLiteral("Data Source"), DataSourceCombo(top));
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(3, 1);

    auto* fraAE_FoodItem = forms::Make<QGroupBox>(top, QStringLiteral("fraAE_FoodItem"), "Food Item Classification");
    auto* g2 = new QGridLayout(fraAE_FoodItem);
    txtFoodName = BoundBox(top, QStringLiteral("txtFoodName"), -1, QStringLiteral("FoodName"));
    txtGenus.add(FoodItem, BoundBox(top, QString(), -1, QStringLiteral("FoodGenus")), QStringLiteral("txtGenus"));
    txtSpecies.add(FoodItem, BoundBox(top, QString(), -1, QStringLiteral("FoodSpecies")), QStringLiteral("txtSpecies"));
    // The food group is picked by its description and stored in the row as FoodGroupID.
    auto* ssFoodGroup = GridComboOn(top, QStringLiteral("ssFoodGroup"), SsFoodGroup, dcFoodGroup,
                                    {{"Food Group ID", "FoodGroupID", 0, false}, {"Description", "Description", 3000, true}},
                                    QStringLiteral("FoodGroupID"), QStringLiteral("Description"),
                                    QStringLiteral("FoodGroupID"));
    AddRow(g2, 0, 0, top, QStringLiteral("lblFoodName"), QStringLiteral("Food Item Name:"), txtFoodName);
    AddRow(g2, 1, 0, top, QStringLiteral("lblFoodGenus"), QStringLiteral("Food Item Genus:"), txtGenus(FoodItem));
    AddRow(g2, 2, 0, top, QStringLiteral("lblFoodSpecies"), QStringLiteral("Food Item Species:"), txtSpecies(FoodItem));
    AddRow(g2, 3, 0, top, QStringLiteral("lblFoodGroup"), QStringLiteral("Food Group:"), ssFoodGroup);
    auto* cmdClassification = LockableButton(top, QStringLiteral("cmdClassification"), -1, QStringLiteral("&Classification"),
                                             QStringLiteral("frmDE_AE.cmdClassification_Click"),
                                             [this] { cmdClassification_Click(); });
    // The classification text has no data field, so it is never written back with the row;
    // ShowTexts fills it from the key.
    txtClassification = TextArea(top, QStringLiteral("txtClassification"), -1, QString());
    auto* cmdAE_Values = LockableButton(top, QStringLiteral("cmdAE_Values"), -1, QStringLiteral("&AE Values"),
                                        QStringLiteral("frmDE_AE.cmdAE_Values_Click"), [this] { cmdAE_Values_Click(); });
    // In the txtAE array, index TxtStatistics (1) is unbound and filled by ShowTexts. TxtNotes (3)
    // binds Comments and is saved with the row.
    txtAE.add(TxtStatistics, TextArea(top, QString(), -1, QString()), QStringLiteral("txtAE"));
    txtAE.add(TxtNotes, TextArea(top, QString(), -1, QStringLiteral("Comments")), QStringLiteral("txtAE"));
    g2->addWidget(cmdClassification, 4, 0);
    g2->addWidget(txtClassification, 4, 1);
    g2->addWidget(cmdAE_Values, 5, 0);
    g2->addWidget(txtAE(TxtStatistics), 5, 1);
    AddRow(g2, 6, 0, top, QStringLiteral("lblNotes"), QStringLiteral("Notes:"), txtAE(TxtNotes));
    g2->setColumnStretch(1, 1);

    auto* fraReference = forms::Make<QGroupBox>(top, QStringLiteral("fraReference"), "Reference");
    auto* g3 = new QGridLayout(fraReference);
    auto* cmdReference = LockableButton(top, QStringLiteral("cmdReference"), -1, QStringLiteral("&Reference"),
                                        QStringLiteral("frmDE_AE.cmdReference_Click"), [this] { cmdReference_Click(); });
    txtReference.add(TxtReference, TextArea(top, QString(), -1, QStringLiteral("Reference"), true),
                     QStringLiteral("txtReference"));
    g3->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g3->addWidget(txtReference(TxtReference), 0, 1);
    g3->setColumnStretch(1, 1);

    layout->addWidget(fraAE_Predator);
    layout->addWidget(fraAE_FoodItem, 1);
    layout->addWidget(fraReference);
}

void frmDE_AE::ShowTexts()
{
    // A row with key 0 or less gets no lookups, so both texts keep whatever they showed before.
    const int32_t key = CurrentKey();
    if (key <= 0)
        return;
    // Both texts are read by key through tblAE and AEID. The statistics shown are those of kind
    // "AE", the same kind cmdAE_Values edits.
    txtClassification->setPlainText(Wildlife::GetClassificationText(key, "tblAE", "AEID").text());
    txtAE(TxtStatistics)->setPlainText(Wildlife::GetMeasurementText(key, "tblAE", "AEID", "AE").text());
}

// The result is the frame's Save result: true only when the row was stored.
bool frmDE_AE::SaveAE() { return Save(); }

void frmDE_AE::cmdAE_Values_Click() { StatisticsRoundTrip(QStringLiteral("AE")); }

// The consumer's and food item's values are stored before the picker opens.
void frmDE_AE::cmdReference_Click() { ReferenceRoundTrip(true); }

// Classification opens in "Write" mode here, whereas the gross-energy window opens it "ReadOnly".
void frmDE_AE::cmdClassification_Click() { ClassificationRoundTrip(QStringLiteral("Write")); }

// Select only closes the window: the list closed itself before this one opened.
void frmDE_AE::OnSelect() { Unload(); }

void frmDE_AE::OnClose()
{
    // RecordID is taken before Unload so the row that was shown is still known after the window
    // has gone.
    const int32_t shown = RecordID;
    if (!Unload())
        return;   // a value refused as typed keeps the window
    // The list is shown only after this window unloaded, which RefListBase::ShowFromEditor
    // requires of its callers.
    DataEntryLinks::ReturnToAEList(RowLeft(shown));
}

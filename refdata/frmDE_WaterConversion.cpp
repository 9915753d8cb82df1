/*
 * Builds and runs the moisture-content data-entry window over tblWaterConversion on top of
 * DataEntryFrame. The constructor gives the frame the table, key, Item ordering and routine names.
 * buildBody lays out item, genus and species boxes, food-group and habitat grid combos, unbound
 * measurement and classification texts, notes and the reference. ShowTexts fills both unbound
 * texts for the current key, and the measurement text uses kind "H2O", the same kind
 * cmdMeasurement_Click passes. OnClose hands the caller context that Filter stored back to the
 * moisture list.
 */
#include "refdata/frmDE_WaterConversion.h"

#include "model/Wildlife.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "refdata/DataEntryLinks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These names are shared by the constructor and by both text lookups in ShowTexts.
const QString kTable = QStringLiteral("tblWaterConversion");
const QString kKey = QStringLiteral("WaterConversionID");
} // namespace

frmDE_WaterConversion::frmDE_WaterConversion()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_WaterConversion"),
                      .caption = QStringLiteral("Moisture Content Data Entry"),
                      .dataName = QStringLiteral("dcWaterConversion"),
                      .table = kTable,
                      .keyField = kKey,
                      .orderBy = QStringLiteral("tblWaterConversion.Item"),
                      .loadRoutine = QStringLiteral(" frmDE_WaterConversion.LoadForm"),
                      .toolbarRoutine = QStringLiteral(" frmDE_waterconversion.TB_MDI"),
                      .moveRoutine = QStringLiteral("frmDE_WaterConversion.dcWaterConversion_Reposition"),
                      .saveRoutine = QStringLiteral("SaveWaterConversion"),
                      .saveBox = SaveBox::Save,
                      .setFormRoutine = QStringLiteral("frmDE_WaterConversion.SetForm"),
                      .size = QSize(680, 560)})
{
}

void frmDE_WaterConversion::buildBody(QWidget* top, QVBoxLayout* layout)
{
    // Food groups are listed by Description and habitats by Type; the two grid combos below read
    // these lists.
    forms::DataControl* dcFoodGroup = LookupList(
        top, QStringLiteral("dcFoodGroup"), QStringLiteral("Select tblFoodGroup.* from tblFoodGroup Order by Description"));
    forms::DataControl* dcHabitatType = LookupList(
        top, QStringLiteral("dcHabitatType"), QStringLiteral("Select tblHabitatType.* from tblHabitatType Order by Type"));

    auto* fraWater1 = forms::Make<QGroupBox>(top, QStringLiteral("fraWater1"), "All Data must be Classified");
    auto* g = new QGridLayout(fraWater1);
    // Both arrays are indexed by the H2OIndex values 0 to 2, so i serves as array index, control
    // index and grid row. For example, TxtSpecies (2) binds column Species, shows label "Species:"
    // and takes row 2.
    const char* labels[] = {"Food Item Name:", "Genus:", "Species:"};
    const char* columns[] = {"Item", "Genus", "Species"};
    for (int i : {TxtItem, TxtGenus, TxtSpecies}) {
        txtH2O.add(i, BoundBox(top, QString(), -1, QString::fromUtf8(columns[i])), QStringLiteral("txtH2O"));
        AddRow(g, i, 0, top, QString(), QString::fromUtf8(labels[i]), txtH2O(i));
    }
    // The food-group ID column has width 0 and is not shown, so only Description shows while
    // FoodGroupID is kept.
    auto* ssFoodGroup = GridComboOn(top, QStringLiteral("ssFoodGroup"), SsFoodGroup, dcFoodGroup,
                                    {{"Food Group ID", "FoodGroupID", 0, false}, {"Description", "Description", 3000, true}},
                                    QStringLiteral("FoodGroupID"), QStringLiteral("Description"),
                                    QStringLiteral("FoodGroupID"));
    auto* ssHabitat = GridComboOn(top, QStringLiteral("ssHabitat"), SsHabitat, dcHabitatType,
                                  {{"Habitat Type ID", "HabitatTypeID", 0, false},
                                   {"Type", "Type", 1600, true},
                                   {"Description", "Description", 3000, true}},
                                  QStringLiteral("HabitatTypeID"), QStringLiteral("Type"), QStringLiteral("HabitatTypeID"));
    // The combos and the data source fill label column 2 in rows 0 to 2, beside the three name
    // boxes.
    AddRow(g, 0, 2, top, QStringLiteral("lblFoodGroup"), QStringLiteral("Food Group:"), ssFoodGroup);
    AddRow(g, 1, 2, top, QStringLiteral("lblHabitat"), QStringLiteral("Habitat:"), ssHabitat);
    AddRow(g, 2, 2, top, QStringLiteral("lblDataSource"), QStringLiteral("Data Source"), DataSourceCombo(top));

    auto* cmdMeasurement = LockableButton(top, QStringLiteral("cmdMeasurement"), -1, QStringLiteral("&Moisture Values"),
                                          QStringLiteral("frmDE_WaterConversion.cmdMeasurement_Click"),
                                          [this] { cmdMeasurement_Click(); });
    // This box is unbound; ShowTexts writes the H2O statistics text into it.
    txtMeasurement = TextArea(top, QStringLiteral("txtMeasurement"), -1, QString());
    g->addWidget(cmdMeasurement, 3, 0);
    g->addWidget(txtMeasurement, 3, 1, 1, 3);
    auto* cmdClassification = LockableButton(top, QStringLiteral("cmdClassification"), -1, QStringLiteral("&Classification"),
                                             QStringLiteral("frmDE_WaterConversion.cmdClassification_Click"),
                                             [this] { cmdClassification_Click(); });
    // Classification is a one-element control array at index TxtClassification (4), unbound and
    // filled by ShowTexts.
    txtClassification.add(TxtClassification, TextArea(top, QString(), -1, QString()), QStringLiteral("txtClassification"));
    g->addWidget(cmdClassification, 4, 0);
    g->addWidget(txtClassification(TxtClassification), 4, 1, 1, 3);
    // The notes box is bound to the Comments column and stored in txtWaterRatio at index TxtNotes
    // (4).
    txtWaterRatio.add(TxtNotes, TextArea(top, QString(), -1, QStringLiteral("Comments")), QStringLiteral("txtWaterRatio"));
    AddRow(g, 5, 0, top, QStringLiteral("lblNotes"), QStringLiteral("Notes:"), txtWaterRatio(TxtNotes), 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* fraReference = forms::Make<QGroupBox>(top, QStringLiteral("fraReference"), "Reference");
    auto* g2 = new QGridLayout(fraReference);
    auto* cmdReference = LockableButton(top, QStringLiteral("cmdReference"), -1, QStringLiteral("&Reference"),
                                        QStringLiteral("frmDE_WaterConversion.cmdReference_Click"),
                                        [this] { cmdReference_Click(); });
    txtReference.add(TxtReference, TextArea(top, QString(), -1, QStringLiteral("Reference"), true),
                     QStringLiteral("txtReference"));
    g2->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g2->addWidget(txtReference(TxtReference), 0, 1);
    g2->setColumnStretch(1, 1);

    // Only the data group box takes spare height; the reference box keeps its natural size.
    layout->addWidget(fraWater1, 1);
    layout->addWidget(fraReference);
}

void frmDE_WaterConversion::ShowTexts()
{
    // For a key of 0 or less both texts are cleared, so a new row shows no stale classification or
    // measurements.
    const int32_t key = CurrentKey();
    txtClassification(TxtClassification)
        ->setPlainText(key > 0 ? Wildlife::GetClassificationText(key, kTable, kKey).text() : QString());
    txtMeasurement->setPlainText(key > 0 ? Wildlife::GetMeasurementText(key, kTable, kKey, "H2O").text() : QString());
}

bool frmDE_WaterConversion::SaveWaterConversion(int32_t ID)
{
    (void)ID;   // the row shown is the row saved
    // The ID argument is ignored. Save stores the row currently shown.
    return Save();
}

// Kind "H2O" matches the kind ShowTexts uses, so the text refreshed afterwards shows the values
// just edited.
void frmDE_WaterConversion::cmdMeasurement_Click() { StatisticsRoundTrip(QStringLiteral("H2O")); }

void frmDE_WaterConversion::cmdReference_Click() { ReferenceRoundTrip(false); }

// Classification opens in "ReadOnly" mode, unlike the trophic-level window's "Write".
void frmDE_WaterConversion::cmdClassification_Click() { ClassificationRoundTrip(QStringLiteral("ReadOnly")); }

// The list gets back the caller context it handed over, with the shown row as its assigned key.
void frmDE_WaterConversion::OnClose()
{
    // The key and the caller context are copied into locals before Unload, so the return call uses
    // the values the window held while it was open.
    const int32_t shown = RecordID, caller = AssignedID;
    const QString table = Table, keyField = KeyField;
    if (!Unload())
        return;   // a value refused as typed keeps the window
    DataEntryLinks::ReturnToWaterConversionList(caller, table, keyField, RowLeft(shown));
}

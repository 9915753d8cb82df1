/*
 * Runs the gross-energy data-entry window on one row of tblGrossEnergy. buildBody binds the item
 * and notes boxes to the row and adds unbound text areas. ShowTexts fills those areas from the
 * current key (wet and dry statistics, classification, moisture content) and sets the data
 * control's record-position caption. The measurement buttons go through the frame's statistics
 * round trip with kind "WW" or "DW". The moisture button picks a water conversion through
 * DataEntryLinks and then redraws only the moisture text.
 */
#include "refdata/frmDE_GE.h"

#include "app/Globals.h"
#include "model/Diet.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Variant.h"
#include "model/Wildlife.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "refdata/DataEntryLinks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One table name and one key name are shared by the constructor, every lookup and ShowWaterText,
// so these cannot name different columns.
const QString kTable = QStringLiteral("tblGrossEnergy");
const QString kKey = QStringLiteral("GrossEnergyID");
} // namespace

frmDE_GE::frmDE_GE()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_GE"),
                      .caption = QStringLiteral("Gross Energy Data Entry"),
                      .dataName = QStringLiteral("dcGE"),
                      .table = kTable,
                      .keyField = kKey,
                      .orderBy = QStringLiteral("tblGrossEnergy.Item"),
                      .loadRoutine = QStringLiteral(" frmDE_GE.FormLoad"),
                      .toolbarRoutine = QStringLiteral("frmDE_GE.TB_MDI_ButtonClick"),
                      .moveRoutine = QStringLiteral(" frmDE_GE.dcGE_Reposition"),
                      .saveRoutine = QStringLiteral("SaveGrossEnergy"),
                      .saveBox = SaveBox::Save,
                      .setFormRoutine = QStringLiteral("frmDE_GE.SetForm"),
                      .size = QSize(680, 600)})
{
}

void frmDE_GE::buildBody(QWidget* top, QVBoxLayout* layout)
{
    auto* fraGE_Item = forms::Make<QGroupBox>(top, QStringLiteral("fraGE_Item"), "Item Classification");
    auto* g = new QGridLayout(fraGE_Item);
    txtGE.add(TxtItem, BoundBox(top, QString(), -1, QStringLiteral("Item")), QStringLiteral("txtGE"));
    AddRow(g, 0, 0, top, QStringLiteral("lblItem"), QStringLiteral("Item Name:"), txtGE(TxtItem));
    AddRow(g, 1, 0, top, QStringLiteral("lblDataSource"), QStringLiteral("Data Source"), DataSourceCombo(top));

    auto* cmdClassification = LockableButton(top, QStringLiteral("cmdClassification"), -1, QStringLiteral("&Classification"),
                                             QStringLiteral("frmDE_GE.cmdClassification_Click"),
                                             [this] { cmdClassification_Click(); });
    txtClassification = TextArea(top, QStringLiteral("txtClassification"), -1, QString());
    g->addWidget(cmdClassification, 2, 0);
    g->addWidget(txtClassification, 2, 1);

    // captions is indexed by Wet (0) and Dry (1). In the loop, i picks the caption, the
    // cmdMeasurement and txtGEValues array index, and grid rows 3 and 4.
    const char* captions[] = {"GE Values (kcal/g &wet wt)", "GE Values (kcal/g &dry wt)"};
    for (int i : {Wet, Dry}) {
        auto* button = LockableButton(top, QStringLiteral("cmdMeasurement"), i, QString::fromUtf8(captions[i]),
                                      QStringLiteral("frmDE_GE.cmdMeasurement_Click"), [this, i] { cmdMeasurement_Click(i); });
        txtGEValues.add(i, TextArea(top, QString(), -1, QString()), QStringLiteral("txtGEValues"));
        g->addWidget(button, 3 + i, 0);
        g->addWidget(txtGEValues(i), 3 + i, 1);
    }
    auto* cmdMoisture = LockableButton(top, QStringLiteral("cmdMoistureContent"), CmdMoisture,
                                       QStringLiteral("&Moisture Content"), QStringLiteral("frmDE_GE.cmdMoistureContent_Click"),
                                       [this] { cmdMoistureContent_Click(CmdMoisture); });
    txtWaterConversion = TextArea(top, QStringLiteral("txtWaterConversion"), -1, QString());
    g->addWidget(cmdMoisture, 5, 0);
    g->addWidget(txtWaterConversion, 5, 1);
    txtGE.add(TxtNotes, BoundBox(top, QString(), -1, QStringLiteral("Comments")), QStringLiteral("txtGE"));
    AddRow(g, 6, 0, top, QStringLiteral("lblNotes"), QStringLiteral("Notes:"), txtGE(TxtNotes));
    g->setColumnStretch(1, 1);

    auto* fraReferences = forms::Make<QGroupBox>(top, QStringLiteral("fraReferences"), "Reference");
    // The reference frame is also registered as index 1 of the fraReferences control array.
    forms::setControlName(fraReferences, QStringLiteral("fraReferences"), 1);
    auto* g2 = new QGridLayout(fraReferences);
    auto* cmdReference = LockableButton(top, QStringLiteral("cmdReference"), -1, QStringLiteral("&Reference"),
                                        QStringLiteral("frmDE_GE.cmdReference_Click"), [this] { cmdReference_Click(); });
    txtReference.add(TxtReference, TextArea(top, QString(), -1, QStringLiteral("Reference"), true),
                     QStringLiteral("txtReference"));
    g2->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g2->addWidget(txtReference(TxtReference), 0, 1);
    g2->setColumnStretch(1, 1);

    layout->addWidget(fraGE_Item, 1);
    layout->addWidget(fraReferences);
}

void frmDE_GE::ShowTexts()
{
    forms::DataControl* dc = data();
    // With no current row, for example an empty table, nothing is filled and the caption keeps its
    // old text.
    if (!dc->hasCurrentRow())
        return;
    const int32_t key = CurrentKey();
    txtGEValues(Wet)->setPlainText(Wildlife::GetMeasurementText(key, kTable, kKey, "WW").text());
    txtGEValues(Dry)->setPlainText(Wildlife::GetMeasurementText(key, kTable, kKey, "DW").text());
    txtClassification->setPlainText(Wildlife::GetClassificationText(key, kTable, kKey).text());
    ShowWaterText();
    const dao::Recordset* rs = dc->currentRecordset();
    // AbsolutePosition counts from zero, so the first of 12 rows reads "Gross Energy: 1 of 12".
    dc->setCaption(QStringLiteral("Gross Energy: ") + QString::number(rs->AbsolutePosition() + 1) + QStringLiteral(" of ")
                   + QString::number(rs->RecordCount()));
}

// The moisture content of the row; empty while none was chosen.
void frmDE_GE::ShowWaterText()
{
    const int32_t key = CurrentKey();
    // A moisture content counts as chosen when the row's WaterConversionID looks up to non-empty
    // text. A key of 0 or less skips the lookup, and in both cases an empty text is shown.
    const bool chosen = key > 0
                        && !gDB->LookupValue(kTable, QStringLiteral("WaterConversionID"), kKey + QStringLiteral(" = ?"),
                                             {vb::Variant(key)})
                                .text()
                                .isEmpty();
    txtWaterConversion->setPlainText(chosen ? Diet::GetWaterConversionText(key, kTable).text() : QString());
}

bool frmDE_GE::SaveGrossEnergy(int32_t ID)
{
    (void)ID;   // the row shown is the row saved
    return Save();
}

void frmDE_GE::cmdMeasurement_Click(int Index)
{
    // Index Wet (0) edits the statistics of kind "WW"; any other index edits "DW". The same kinds
    // are shown by ShowTexts.
    StatisticsRoundTrip(Index == Wet ? QStringLiteral("WW") : QStringLiteral("DW"));
}

void frmDE_GE::cmdMoistureContent_Click(int Index)
{
    (void)Index;
    // A row not yet stored (key below 1) cannot be linked to a moisture content, so the click does
    // nothing.
    const int32_t key = CurrentKey();
    if (key < 1)
        return;
    // The picker writes into the table row. ShowWaterText then reads the value back from
    // tblGrossEnergy, not from the window.
    DataEntryLinks::SelectWaterConversionFor(key);
    ShowWaterText();
}

// false: the row is not saved before the reference picker opens, whereas the AE window saves
// first.
void frmDE_GE::cmdReference_Click() { ReferenceRoundTrip(false); }

// Classification is opened "ReadOnly" from this window.
void frmDE_GE::cmdClassification_Click() { ClassificationRoundTrip(QStringLiteral("ReadOnly")); }

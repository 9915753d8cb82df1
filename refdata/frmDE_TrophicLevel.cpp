/*
 * Builds and runs the trophic-level data-entry window over tblTrophicLevel on top of
 * DataEntryFrame. The constructor gives the frame the table, key column, sort order, window size
 * and routine names, and the frame loads and saves the row. buildBody lays out three group boxes
 * of boxes bound to the row's columns: food item with habitat and classification, the numeric
 * trophic-level figures, and the reference. ShowTexts fills the unbound classification text for
 * the current key. OnClose unloads the window and then shows the trophic-level list.
 */
#include "refdata/frmDE_TrophicLevel.h"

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
// The constructor and ShowTexts both use these two names, so the classification lookup addresses
// the same table and key column the frame edits.
const QString kTable = QStringLiteral("tblTrophicLevel");
const QString kKey = QStringLiteral("TrophicLevelID");
} // namespace

frmDE_TrophicLevel::frmDE_TrophicLevel()
    : DataEntryFrame({.formName = QStringLiteral("frmDE_TrophicLevel"),
                      .caption = QStringLiteral("Trophic Level Data Entry"),
                      .dataName = QStringLiteral("dcTrophicLevel"),
                      .table = kTable,
                      .keyField = kKey,
                      .orderBy = QStringLiteral("tblTrophicLevel.Item"),
                      .loadRoutine = QStringLiteral(" frmDE_TrophicLevel.LoadForm"),
                      .toolbarRoutine = QStringLiteral(" frmDE_TrophicLevel.TB_MDI"),
                      .moveRoutine = QStringLiteral("frmDE_TrophicLevel.dcTrophicLevel_Reposition"),
                      .saveRoutine = QStringLiteral("frmDE_TrophicLevel.SaveTrophicLevel"),
                      .saveBox = SaveBox::Save,
                      .setFormRoutine = QStringLiteral("frmDE_TrophicLevel.SetForm"),
                      .size = QSize(680, 560)})
{
}

void frmDE_TrophicLevel::buildBody(QWidget* top, QVBoxLayout* layout)
{
    // The data controls must exist before the habitat grid combo and variance-type combo below,
    // because both are built from these pointers.
    forms::DataControl* dcHabitatType =
        LookupList(top, QStringLiteral("dcHabitatType"), QStringLiteral("Select tblHabitatType.* from tblHabitatType"));
    forms::DataControl* dcVarianceType = LookupList(top, QStringLiteral("dcVarianceType"),
                                                    QStringLiteral("Select * From tblVarianceType Order By Description"));
    data()->setCaption(QStringLiteral("Trophic Level Item:"));

    auto* fraItem = forms::Make<QGroupBox>(top, QStringLiteral("fraItem"), "Food Item");
    auto* g1 = new QGridLayout(fraItem);
    // txtTL index TxtItem (0) is bound to Item, and txtGenus and txtSpecies each keep their single
    // box at index Food (1) in their own arrays.
    txtTL.add(TxtItem, BoundBox(top, QString(), -1, QStringLiteral("Item")), QStringLiteral("txtTL"));
    txtGenus.add(Food, BoundBox(top, QString(), -1, QStringLiteral("Genus")), QStringLiteral("txtGenus"));
    txtSpecies.add(Food, BoundBox(top, QString(), -1, QStringLiteral("Species")), QStringLiteral("txtSpecies"));
    // The HabitatTypeID column has width 0 and a false flag, so the drop-down shows Type and
    // Description while the row keeps HabitatTypeID.
    auto* ssHabitat = GridComboOn(top, QStringLiteral("ssHabitat"), SsHabitat, dcHabitatType,
                                  {{"Habitat Type ID", "HabitatTypeID", 0, false},
                                   {"Type", "Type", 1600, true},
                                   {"Description", "Description", 3000, true}},
                                  QStringLiteral("HabitatTypeID"), QStringLiteral("Type"), QStringLiteral("HabitatTypeID"));
    AddRow(g1, 0, 0, top, QStringLiteral("lblItem"), QStringLiteral("Food Item:"), txtTL(TxtItem));
    AddRow(g1, 1, 0, top, QStringLiteral("lblGenus"), QStringLiteral("Genus"), txtGenus(Food));
    AddRow(g1, 2, 0, top, QStringLiteral("lblSpecies"), QStringLiteral("Species"), txtSpecies(Food));
    AddRow(g1, 0, 2, top, QStringLiteral("lblHabitat"), QStringLiteral("Habitat:"), ssHabitat);
    AddRow(g1, 1, 2, top, QStringLiteral("lblDataSource"), QStringLiteral("Data Source"), DataSourceCombo(top));
    auto* cmdClassification = LockableButton(top, QStringLiteral("cmdClassification"), -1, QStringLiteral("&Classification"),
                                             QStringLiteral("frmDE_TrophicLevel.cmdClassification_Click"),
                                             [this] { cmdClassification_Click(); });
    // The empty column leaves this box unbound, and ShowTexts is the only place that fills it.
    txtClassification = TextArea(top, QStringLiteral("txtClassification"), -1, QString());
    g1->addWidget(cmdClassification, 3, 0);
    g1->addWidget(txtClassification, 3, 1, 1, 3);
    g1->setColumnStretch(1, 1);
    g1->setColumnStretch(3, 1);

    auto* fraTrophicLevel = forms::Make<QGroupBox>(top, QStringLiteral("fraTrophicLevel"), "Trophic Level");
    forms::setControlName(fraTrophicLevel, QStringLiteral("fraTrophicLevel"), 6);
    auto* g2 = new QGridLayout(fraTrophicLevel);
    // Each entry gives the txtTL index, the bound column, the label text and the field name used
    // in messages, so one loop builds all five number boxes.
    const struct {
        int index;
        const char* column;
        const char* label;
        const char* name;   // the field named in a message
    } numbers[] = {
        {TxtTrophicLevel, "TrophicLevel", "Trophic Level:", "Trophic Level"},
        {TxtMin, "Min", "Minimum(g):", "Minimum(g)"},
        {TxtMax, "Max", "Maximum(g):", "Maximum(g)"},
        {TxtVariance, "VarValue", "Variance", "Variance"},
        {TxtSample, "Sample", "Sample Size:", "Sample Size"},
    };
    int row = 0;
    for (const auto& n : numbers) {
        // Only Sample Size is restricted to whole numbers; the other four figures take any number.
        const auto kind = n.index == TxtSample ? forms::NumberKind::Whole : forms::NumberKind::Any;
        txtTL.add(n.index, NumberBox(top, QString(), -1, QString::fromUtf8(n.column), QString::fromUtf8(n.name), kind),
                  QStringLiteral("txtTL"));
        // Two fields go in each grid row: row / 2 picks the grid row and (row % 2) * 2 picks the
        // label column, 0 or 2. The five entries land at (0,0), (0,2), (1,0), (1,2) and (2,0).
        AddRow(g2, row / 2, (row % 2) * 2, top, QString(), QString::fromUtf8(n.label), txtTL(n.index));
        ++row;
    }
    auto* cboVarianceType = LookupCombo(top, QStringLiteral("cboVarianceType"), CboVarianceType, dcVarianceType,
                                        QStringLiteral("VarianceTypeID"), QStringLiteral("VarianceTypeID"));
    // After the loop row is 5, so this lands at (2,2), beside Sample Size.
    AddRow(g2, row / 2, (row % 2) * 2, top, QStringLiteral("lblVarianceType"), QStringLiteral("Variance Type"),
           cboVarianceType);
    txtNotes.add(TxtNotes, TextArea(top, QString(), -1, QStringLiteral("Notes")), QStringLiteral("txtNotes"));
    // Notes take grid row 3, under the figures and the variance type.
    AddRow(g2, 3, 0, top, QStringLiteral("lblNotes"), QStringLiteral("Notes:"), txtNotes(TxtNotes), 3);
    g2->setColumnStretch(1, 1);
    g2->setColumnStretch(3, 1);

    auto* fraReferences = forms::Make<QGroupBox>(top, QStringLiteral("fraReferences"), "Reference");
    forms::setControlName(fraReferences, QStringLiteral("fraReferences"), 4);
    auto* g3 = new QGridLayout(fraReferences);
    auto* cmdReference = LockableButton(top, QStringLiteral("cmdReference"), -1, QStringLiteral("&Reference"),
                                        QStringLiteral("frmDE_TrophicLevel.cmdReference_Click"),
                                        [this] { cmdReference_Click(); });
    txtReference.add(TxtReference, TextArea(top, QString(), -1, QStringLiteral("Reference"), true),
                     QStringLiteral("txtReference"));
    g3->addWidget(cmdReference, 0, 0, Qt::AlignTop);
    g3->addWidget(txtReference(TxtReference), 0, 1);
    g3->setColumnStretch(1, 1);

    layout->addWidget(fraItem);
    // Stretch factor 1 gives the trophic-level box all the spare height.
    layout->addWidget(fraTrophicLevel, 1);
    layout->addWidget(fraReferences);
}

// A key of 0 or less, as for a row not yet stored, clears the text instead of looking it up.
void frmDE_TrophicLevel::ShowTexts()
{
    const int32_t key = CurrentKey();
    txtClassification->setPlainText(key > 0 ? Wildlife::GetClassificationText(key, kTable, kKey).text() : QString());
}

bool frmDE_TrophicLevel::SaveTrophicLevel(int32_t ID)
{
    (void)ID;   // the row shown is the row saved
    // The ID argument is ignored. Save acts on the row the frame currently shows.
    return Save();
}

void frmDE_TrophicLevel::cmdReference_Click() { ReferenceRoundTrip(false); }

// Classification opens in "Write" mode here; the moisture window passes "ReadOnly".
void frmDE_TrophicLevel::cmdClassification_Click() { ClassificationRoundTrip(QStringLiteral("Write")); }

void frmDE_TrophicLevel::OnClose()
{
    // The shown key is read before Unload, so the list gets the row that was on screen.
    const int32_t shown = RecordID;
    // If Unload returns false, the method returns before the list is shown.
    if (!Unload())
        return;   // a value refused as typed keeps the window
    DataEntryLinks::ReturnToTrophicLevelList(RowLeft(shown));
}

/*
 * Sets up the shared list form for tblIntakeModel, adds a read-only reference box under the grid
 * and sends every way of opening a row to the intake-model editor. The query joins tblUnits three
 * times under the names tblUnits, tblUnits_1 and tblUnits_2, so each unit column is tied to its
 * own alias for sorting. SelectIntoCaller and OpenEditor both end in OpenRecord, which reads the
 * key of the grid's current row rather than any key passed in. NewRow stores a new row first and
 * opens its key in Write mode.
 */
#include "refdata/frmSelect_IntakeModel.h"

#include "app/Utilities.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "refdata/RefListEditors.h"

#include <QVBoxLayout>

// No filterTable is given, and the load sorts by intake type, then category, then taxon. The sort
// map names the join alias for each unit column because tblUnits appears three times.
// withReferenceFrame is false, and buildBody shows the reference itself.
frmSelect_IntakeModel::frmSelect_IntakeModel()
    : RefListBase(
          {.formName = QStringLiteral("frmSelect_IntakeModel"),
           .caption = QStringLiteral("Select Existing Allometric Equation"),
           .dataName = QStringLiteral("dcMain"),
           .gridName = QStringLiteral("ssGrdMain"),
           .listTable = QStringLiteral("tblIntakeModel"),
           .keyField = QStringLiteral("IntakeModelID"),
           // The intake type and the species group read whole ("Assimilated Food Requirement").
           .columns = {{"IntakeType", "IntakeType", 2900},
                       {"Species Category", "Category", 1950},
                       {"Taxon", "Taxon", 1300},
                       {"a", "a", 900},
                       {"b", "b", 900},
                       {"WtUnit", "WtUnits", 1000},
                       {"IntakeModelID", "IntakeModelID", 800, nullptr, false},
                       {"EqnUnits", "EqnUnits", 1000},
                       {"FinalUnits", "FinalUnits", 1000},
                       {"MMF", "MMF", 700},
                       {"UCF", "UCF", 700}},
           .helpContextID = 2575,
           .toolbarRoutine = QStringLiteral("frmSelect_IntakeModel.TB_MDI_ButtonClick"),
           .newToolTip = "Add New record",
           .size = QSize(900, 560)},
          {.selectText = QStringLiteral(
               "SELECT tblIntakeModel.IntakeModelID, tblTaxon.Description AS Taxon,"
               " tblCategory.Description AS Category, tblIntakeType.Description AS IntakeType,"
               " tblIntakeModel.a, tblIntakeModel.b, tblUnits.Description AS WtUnits,"
               " tblUnits_1.Description AS FinalUnits, tblUnits_2.Description AS EqnUnits,"
               " tblIntakeModel.MMF, tblIntakeModel.UCF, qryReference.Reference"
               " FROM ((((((tblIntakeModel LEFT JOIN tblIntakeType ON tblIntakeModel.IntakeTypeID ="
               " tblIntakeType.IntakeTypeID) LEFT JOIN tblCategory ON tblIntakeModel.CategoryID ="
               " tblCategory.CategoryID) LEFT JOIN tblTaxon ON tblIntakeModel.TaxonID = tblTaxon.TaxonID)"
               " LEFT JOIN tblUnits ON tblUnits.UnitsID = tblIntakeModel.WtUnitsID)"
               " LEFT JOIN tblUnits AS tblUnits_1 ON tblUnits_1.UnitsID = tblIntakeModel.FinalUnitsID)"
               " LEFT JOIN tblUnits AS tblUnits_2 ON tblUnits_2.UnitsID = tblIntakeModel.EqnUnitsID)"
               " LEFT JOIN qryReference ON qryReference.ReferenceID = tblIntakeModel.ReferenceID"),
           .loadSortKey = QStringLiteral("tblIntakeType.Description, tblCategory.Description, tblTaxon.Description"),
           // The unit columns sort by their unit descriptions.
           .sortMap = {{QStringLiteral("Category"), QStringLiteral("tblCategory.Description")},
                       {QStringLiteral("Taxon"), QStringLiteral("tblTaxon.Description")},
                       {QStringLiteral("IntakeType"), QStringLiteral("tblIntakeType.Description")},
                       {QStringLiteral("WtUnits"), QStringLiteral("tblUnits.Description")},
                       {QStringLiteral("FinalUnits"), QStringLiteral("tblUnits_1.Description")},
                       {QStringLiteral("EqnUnits"), QStringLiteral("tblUnits_2.Description")}},
           .selectShownByMode = true,
           .withReferenceFrame = false})
{
}

void frmSelect_IntakeModel::buildBody(QWidget* top, QVBoxLayout* layout)
{
    txtReference = forms::Make<forms::MultiLineTextBox>(top, QStringLiteral("txtReference"));
    txtReference->setReadOnly(true);
    // The box is three lines of text plus 14 pixels: with a line spacing of 16 it is 16 * 3 + 14 =
    // 62 pixels high.
    txtReference->setFixedHeight(txtReference->fontMetrics().lineSpacing() * 3 + 14);
    // Bound read-only to the Reference column that selectText takes from qryReference.
    forms::Bind(txtReference, listData(), QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    layout->addWidget(txtReference);
}

void frmSelect_IntakeModel::OpenRecord()
{
    // The key is read now, from the grid's current row, and copied into the lambda. The form's
    // Mode is passed on, not Write.
    const int32_t key = vb::CLng(listData()->Recordset().Fields(QStringLiteral("IntakeModelID")).Value());
    HandToEditor([=, this] { RefListEditors::OpenIntakeModel(key, Mode, Table, KeyField, AssignedID, false); });
}

void frmSelect_IntakeModel::OpenEditor(int32_t key, const QString& mode)
{
    (void)key;
    (void)mode;
    // The key and mode given are ignored, and the editor always opens the grid's current row.
    OpenRecord();
}

// The new row is stored before the editor opens.
void frmSelect_IntakeModel::NewRow()
{
    const int32_t key =
        Utilities::AddNewRecord(QStringLiteral("tblIntakeModel"), QStringLiteral("IntakeModelID"), QString(), 0, 0,
                                Utilities::kUserDataSource);
    // The stored key opens in Write mode with the form's Table, KeyField and AssignedID.
    HandToEditor([=, this] { RefListEditors::OpenIntakeModel(key, QStringLiteral("Write"), Table, KeyField, AssignedID, false); });
}

/*
 * Sets up the shared list form for tblGrossEnergy and sends both editor entry points to the
 * gross-energy editor. The constructor only hands configuration to RefListBase. OpenEditor opens a
 * listed row and passes on the caller's Table, KeyField and AssignedID. NewRow adds a user row and
 * opens it in Write mode against tblGrossEnergy itself, with assigned ID 0.
 */
#include "refdata/frmSelect_GE.h"

#include "app/NewRows.h"
#include "refdata/RefListEditors.h"

// There are ten columns, and the fourth, the key, is hidden. The three groups span 4 + 3 + 3 = 10
// of them: the first Mean/Min/Max triple reads the wet fields and the second the dry ones.
// Lifestage and Component come from the aliases in selectText.
frmSelect_GE::frmSelect_GE()
    : RefListBase(
          {.formName = QStringLiteral("frmSelect_GE"),
           .caption = QStringLiteral("Select Gross Energy"),
           .dataName = QStringLiteral("dcGrossEnergy"),
           .gridName = QStringLiteral("ssCmbSearch"),
           .listTable = QStringLiteral("tblGrossEnergy"),
           .keyField = QStringLiteral("GrossEnergyID"),
           .columns = {{"Item", "Item", 2600},
                       {"Lifestage", "LifeStage", 1300},
                       {"Component", "Component", 1600},   // wide enough for "Whole organism"
                       {"GrossEnergyID", "GrossEnergyID", 800, nullptr, false},
                       {"Mean", "WET_WT_KCALG", 900},
                       {"Min", "Min_W", 900},
                       {"Max", "Max_W", 900},
                       {"Mean", "DRY_WT_KCALG", 900},
                       {"Min", "Min_D", 900},
                       {"Max", "Max_D", 900}},
           .helpContextID = 2575,
           .toolbarRoutine = QStringLiteral("frmSelect_GE.TB_MDI_ButtonClick"),
           .newToolTip = "Add New record",
           .size = QSize(900, 600)},
          {.selectText = QStringLiteral(
               "SELECT tblGrossEnergy.GrossEnergyID, tblGrossEnergy.Item, tblLifeStage.Description AS Lifestage,"
               " tblComponent.Description AS Component, tblGrossEnergy.Min_W, tblGrossEnergy.Max_W,tblGrossEnergy.Min_D,"
               " tblGrossEnergy.Max_D, tblGrossEnergy.DRY_WT_KCALG, tblGrossEnergy.WET_WT_KCALG, qryReference.Reference"
               " FROM ((tblGrossEnergy LEFT JOIN qryReference ON qryReference.ReferenceID = tblGrossEnergy.ReferenceID)"
               " LEFT JOIN tblComponent ON tblGrossEnergy.ComponentID = tblComponent.ComponentID) LEFT JOIN tblLifeStage ON"
               " tblGrossEnergy.LifestageID = tblLifeStage.LifeStageID"),
           .filterTable = QStringLiteral("tblGrossEnergy"),
           .loadSortKey = QStringLiteral("tblGrossEnergy.Item"),
           .sortMap = RefListEditors::LifestageComponentSort(),
           .groups = {{QStringLiteral("Gross Energy Details"), 4},
                      {QStringLiteral("Gross Energy(kcal/g) - Wet"), 3},
                      {QStringLiteral("Gross Energy(kcal/g) -  Dry"), 3}}})
{
}

void frmSelect_GE::OpenEditor(int32_t key, const QString& mode)
{
    // The lambda copies key and mode; Table, KeyField and AssignedID are read through this when
    // the lambda runs.
    HandToEditor([=, this] { RefListEditors::OpenGE(key, mode, Table, KeyField, AssignedID, true); });
}

void frmSelect_GE::NewRow()
{
    // The row is added inside the lambda, so nothing is added unless HandToEditor runs it.
    HandToEditor([] {
        const int32_t key =
            NewRows::AddUserRow(QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"));
        // The new row opens against its own table and key column with assigned ID 0, instead of
        // the caller's Table, KeyField and AssignedID.
        RefListEditors::OpenGE(key, QStringLiteral("Write"), QStringLiteral("tblGrossEnergy"),
                               QStringLiteral("GrossEnergyID"), 0, false);
    });
}

/*
 * Sets up the shared reference list for the assimilation-efficiency table tblAE. The constructor
 * gives RefListBase the grid's eight columns under two header groups, the query that joins each AE
 * row to its life stage, component and reference text, and the help and toolbar names. The two
 * overrides decide what opening an existing row and adding a new one do: both go through
 * HandToEditor to RefListEditors::OpenAE, passing on the caller's Table, KeyField and AssignedID.
 */
#include "refdata/frmSelect_AE.h"

#include "app/NewRows.h"
#include "refdata/RefListEditors.h"

// The group spans 5 and 3 cover the eight columns in order: the first five (consumer, food, life
// stage, component, AEID) go under the details header, and Mean, Min and Max go under the value
// header. Changing the column list means changing these spans too.
frmSelect_AE::frmSelect_AE()
    : RefListBase(
          {.formName = QStringLiteral("frmSelect_AE"),
           .caption = QStringLiteral("Select Assimilation Efficiency"),
           .dataName = QStringLiteral("dcAE"),
           .gridName = QStringLiteral("ssCmbSearch"),
           .listTable = QStringLiteral("tblAE"),
           .keyField = QStringLiteral("AEID"),
           .columns = {{"Consumer Name", "ConsumerName", 2400},
                       {"Food Item", "FoodName", 2400},
                       {"Lifestage", "LifeStage", 1300},
                       {"Component", "Component", 1600},   // wide enough for "Whole organism"
                       {"AEID", "AEID", 800, nullptr, false},
                       {"Mean", "Mean", 900},
                       {"Min", "Min", 900},
                       {"Max", "Max", 900}},
           .helpContextID = 2575,
           .toolbarRoutine = QStringLiteral("frmSelect_AE.TB_MDI_ButtonClick"),
           .newToolTip = "Add New record",
           .size = QSize(860, 600)},
          {.selectText = QStringLiteral(
               "SELECT tblAE.AEID, tblAE.ConsumerName, tblAE.FoodName, tblLifeStage.Description AS Lifestage,"
               " tblComponent.Description AS Component, tblAE.Mean, tblAE.Min, tblAE.Max, qryReference.Reference"
               " FROM ((tblAE LEFT JOIN tblComponent ON tblAE.ComponentID = tblComponent.ComponentID)"
               " LEFT JOIN tblLifeStage ON tblAE.LifestageID = tblLifeStage.LifeStageID)"
               " LEFT JOIN qryReference ON qryReference.ReferenceID = tblAE.ReferenceID"),
           .filterTable = QStringLiteral("tblAE"),
           .loadSortKey = QStringLiteral("tblAE.ConsumerName"),
           .sortMap = RefListEditors::LifestageComponentSort(),
           .groups = {{QStringLiteral("Assimilation Efficiency Details"), 5},
                      {QStringLiteral("Assimilation Efficiency Value (kcal/g)"), 3}}})
{
}

void frmSelect_AE::OpenEditor(int32_t key, const QString& mode)
{
    // [=, this] copies key and mode into the lambda, so it can run after this call returns; Table,
    // KeyField and AssignedID are read through this only when the lambda runs.
    HandToEditor([=, this] { RefListEditors::OpenAE(key, mode, Table, KeyField, AssignedID, true); });
}

// The new row is stored before its window opens; the list is closed first.
void frmSelect_AE::NewRow()
{
    HandToEditor([this] {
        // The key comes from the row AddUserRow just stored, and the editor opens it in "Write"
        // mode so the new row can be filled in.
        const int32_t key = NewRows::AddUserRow(QStringLiteral("tblAE"), QStringLiteral("AEID"));
        RefListEditors::OpenAE(key, QStringLiteral("Write"), Table, KeyField, AssignedID, true);
    });
}

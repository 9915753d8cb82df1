/*
 * Sets up the shared list form for tblTrophicLevel and adds an Assign Value frame where a trophic
 * level can be typed instead of picking a listed row. SelectIntoCaller checks the typed text first
 * and returns without writing when the check fails; otherwise the base selection runs. WriteChoice
 * decides what the caller's recordset receives: the typed level with key 0, or only the listed
 * key. The frame is shown or hidden together with the base's select-mode view.
 */
#include "refdata/frmSelect_TrophicLevel.h"

#include "app/Utilities.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/NumberBox.h"
#include "platform/runtime/Error.h"
#include "refdata/CallerRow.h"
#include "refdata/RefListEditors.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// selectText takes every column of tblTrophicLevel, so Item, TrophicLevel, Species and Genus are
// read directly. Only Habitat is an alias, and the sort map sends it to
// tblHabitatType.Description.
frmSelect_TrophicLevel::frmSelect_TrophicLevel()
    : RefListBase(
          {.formName = QStringLiteral("frmSelect_TrophicLevel"),
           .caption = QStringLiteral("Select Trophic Level"),
           .dataName = QStringLiteral("dcTL"),
           .gridName = QStringLiteral("ssCmbSearch"),
           .listTable = QStringLiteral("tblTrophicLevel"),
           .keyField = QStringLiteral("TrophicLevelID"),
           .columns = {{"Item", "Item", 2600},
                       {"TrophicLevel", "TrophicLevel", 1200},
                       {"Species", "Species", 1500},
                       {"Genus", "Genus", 1500},
                       {"Habitat", "Habitat", 1800},
                       {"TrophicLevelID", "TrophicLevelID", 800, nullptr, false}},
           .helpContextID = 2524,
           .toolbarRoutine = QStringLiteral("frmSelect_TrophicLevel.TB_MDI_ButtonClick"),
           .newToolTip = "Add New record",
           .size = QSize(860, 600)},
          {.selectText = QStringLiteral(
               "SELECT tblTrophicLevel.*, qryReference.Reference, tblHabitatType.Description AS Habitat"
               " FROM (tblTrophicLevel LEFT JOIN qryReference ON qryReference.ReferenceID = tblTrophicLevel.ReferenceID)"
               " LEFT JOIN tblHabitatType ON tblTrophicLevel.HabitatTypeID = tblHabitatType.HabitatTypeID"),
           .filterTable = QStringLiteral("tblTrophicLevel"),
           .loadSortKey = QStringLiteral("Item"),
           .sortMap = {{QStringLiteral("Habitat"), QStringLiteral("tblHabitatType.Description")}}})
{
}

QString frmSelect_TrophicLevel::FilterSortKey() const
{
    // After a filter change the sort names the item column together with its table, where
    // loadSortKey gives only Item.
    return QStringLiteral("tblTrophicLevel.Item");
}

void frmSelect_TrophicLevel::buildAssignFrame(QWidget* top, QHBoxLayout* row)
{
    // The visibility of this frame is set only in SetSelectModeView.
    fraAssigned = forms::Make<QGroupBox>(top, QStringLiteral("fraAssigned"), "Assign Value");
    auto* layout = new QHBoxLayout(fraAssigned);
    layout->addWidget(forms::Make<QLabel>(fraAssigned, QStringLiteral("lblTL"), "Trophic Level:"));
    txtTL = forms::Make<QLineEdit>(fraAssigned, QStringLiteral("txtTL"));
    layout->addWidget(txtTL);
    row->addWidget(fraAssigned);
}

void frmSelect_TrophicLevel::SetSelectModeView(bool selecting)
{
    // The base view is applied first. The null check covers calls made before buildAssignFrame has
    // created the frame.
    RefListBase::SetSelectModeView(selecting);
    if (fraAssigned)
        fraAssigned->setVisible(selecting);
}

namespace {
const QString kTypedLevel = QStringLiteral("Trophic Level");
} // namespace

void frmSelect_TrophicLevel::SelectIntoCaller()
{
    // A failed check ends Select here, before the base writes anything. With no txtTL the check is
    // skipped.
    if (txtTL && !forms::ReadNumberBox(txtTL, kTypedLevel, forms::Blank::Null, forms::NumberKind::Positive))
        return;
    RefListBase::SelectIntoCaller();
}

// A typed level (above 0) wins; an empty box takes the listed row, which changes only the key,
// keeping an earlier typed level and its data source. A caller table without the value columns
// takes the key only.
void frmSelect_TrophicLevel::WriteChoice(dao::Recordset& caller)
{
    // An empty or unreadable box gives Null, which sends the choice to the listed row below.
    const vb::Variant level =
        forms::TypedNumberValue(txtTL ? txtTL->text() : QString(), forms::NumberKind::Positive).value_or(vb::Variant(vb::Null));
    if (!level.isNull()) {
        // The value is rounded through Single and the "##.0" format to one decimal: a typed 3.456
        // is written as 3.5.
        const float typed = vb::ToSingle(level.rawDouble());
        // The error is raised before any field is set, so a caller table without TrophicLevel is
        // left unchanged.
        if (!refdata::HasColumn(caller, QStringLiteral("TrophicLevel")))
            vb::Raise(3265, QStringLiteral("This row has no trophic level of its own: choose a listed row."));
        const vb::Variant text = vb::Format(vb::Variant(static_cast<double>(typed)), QStringLiteral("##.0"));
        // Key 0 goes with a typed level, in place of a listed row's key.
        caller.Fields(QStringLiteral("TrophicLevelID")).setValue(vb::Variant(0));
        caller.Fields(QStringLiteral("TrophicLevel")).setValue(vb::Variant(vb::Val(vb::CStr(text))));
        // The data source is set only where the caller has that column.
        if (refdata::HasColumn(caller, QStringLiteral("TrophiclevelDS")))
            caller.Fields(QStringLiteral("TrophiclevelDS")).setValue(vb::Variant(6));
        return;
    }
    caller.Fields(QStringLiteral("TrophicLevelID"))
        .setValue(listData()->Recordset().Fields(QStringLiteral("TrophicLevelID")).Value());
}

void frmSelect_TrophicLevel::OpenEditor(int32_t key, const QString& mode)
{
    HandToEditor([=, this] { RefListEditors::OpenTrophicLevel(key, mode, Table, KeyField, AssignedID, true); });
}

void frmSelect_TrophicLevel::NewRow()
{
    // The new row is added inside the lambda and opened against tblTrophicLevel itself with
    // assigned ID 0.
    HandToEditor([] {
        const int32_t key =
            Utilities::AddNewRecord(QStringLiteral("tblTrophicLevel"), QStringLiteral("TrophicLevelID"), QString(), 0, 0,
                                    Utilities::kUserDataSource);
        RefListEditors::OpenTrophicLevel(key, QStringLiteral("Write"), QStringLiteral("tblTrophicLevel"),
                                         QStringLiteral("TrophicLevelID"), 0, false);
    });
}

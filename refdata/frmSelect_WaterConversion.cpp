/*
 * Sets up the shared list form for tblWaterConversion and adds an Assign Value frame with two
 * boxes: a typed water percent, and a read-only dry/wet ratio worked out from it. Each edit of the
 * percent box recomputes the ratio through txtWaterRatio_Change. SelectIntoCaller checks the typed
 * text, then the base selection runs. WriteChoice then writes either the typed percent with key 0
 * or the listed row's values, each value column only where the caller has it. LoadRecord and
 * NewRow hand over to the water-conversion editor.
 */
#include "refdata/frmSelect_WaterConversion.h"

#include "app/NewRows.h"
#include "app/Utilities.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/NumberBox.h"
#include "platform/runtime/Error.h"
#include "refdata/CallerRow.h"
#include "refdata/RefListEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// This is the name given to ReadNumberBox for the percent box.
const QString kTypedPercent = QStringLiteral("Water Content %");

// The typed percent as a Single: 0 when the box is empty or holds no number.
float TypedValue(const QLineEdit* box)
{
    // Unlike the check in SelectIntoCaller, this reading takes any sign and treats a blank as no
    // value. "abc" gives 0 and "-5" gives -5, and WriteChoice treats both as no typed percent.
    const std::optional<vb::Variant> v =
        forms::TypedNumberValue(box ? box->text() : QString(), forms::NumberKind::Any, forms::Blank::Refused);
    return v ? vb::ToSingle(v->rawDouble()) : 0.0f;
}

// A value written as "##.0" text reads back as that number.
vb::Variant OneDecimal(const vb::Variant& v)
{
    // Null formatted text is returned unchanged rather than passed to Val. A value of 97.26
    // becomes "97.3" and then 97.3.
    const vb::Variant text = vb::Format(v, QStringLiteral("##.0"));
    if (text.isNull())
        return text;
    return vb::Variant(vb::Val(vb::CStr(text)));
}

} // namespace

// The grid shows the mean under the caption % Water, and the key column is hidden. Lifestage and
// Component are aliases from the joins and sort through LifestageComponentSort.
frmSelect_WaterConversion::frmSelect_WaterConversion()
    : RefListBase(
          {.formName = QStringLiteral("frmSelect_WaterConversion"),
           .caption = QStringLiteral("Select Moisture Content"),
           .dataName = QStringLiteral("dcMoisture"),
           .gridName = QStringLiteral("ssCmbSearch"),
           .listTable = QStringLiteral("tblWaterConversion"),
           .keyField = QStringLiteral("WaterConversionID"),
           .columns = {{"Item", "Item", 2400},
                       {"Lifestage", "Lifestage", 1300},
                       {"Component", "Component", 1600},   // wide enough for "Whole organism"
                       {"% Water", "Mean", 900},
                       {"Max", "Max", 800},
                       {"Min", "Min", 800},
                       {"Genus", "Genus", 1300},
                       {"Species", "Species", 1300},
                       {"WaterConversionID", "WaterConversionID", 800, nullptr, false}},
           .helpContextID = 2524,
           .toolbarRoutine = QStringLiteral("frmSelect_WaterConversion.TB_MDI_ButtonClick"),
           .newToolTip = "Add New record",
           .size = QSize(900, 620)},
          {.selectText = QStringLiteral(
               "SELECT tblWaterConversion.*, tblComponent.Description AS Component, tblLifeStage.Description AS Lifestage,"
               " qryReference.Reference"
               " FROM ((tblWaterConversion LEFT JOIN qryReference ON qryReference.ReferenceID = "
               "tblWaterConversion.ReferenceID)"
               " LEFT JOIN tblComponent ON tblWaterConversion.ComponentID = tblComponent.ComponentID) LEFT JOIN "
               "tblLifeStage ON"
               " tblWaterConversion.LifestageID = tblLifeStage.LifeStageID"),
           .filterTable = QStringLiteral("tblWaterConversion"),
           .loadSortKey = QStringLiteral("tblWaterConversion.Item"),
           .sortMap = RefListEditors::LifestageComponentSort()})
{
}

// The table has no column "Name": a filter change sorts by the item in every mode.
QString frmSelect_WaterConversion::FilterSortKey() const
{
    return QStringLiteral("tblWaterConversion.Item");
}

void frmSelect_WaterConversion::buildAssignFrame(QWidget* top, QHBoxLayout* row)
{
    fraAssigned = forms::Make<QGroupBox>(top, QStringLiteral("fraAssigned"), "Assign Value");
    auto* grid = new QGridLayout(fraAssigned);
    // Both control arrays are indexed by WaterRatioIndex. The loop below therefore puts the
    // percent on grid row 0 and the ratio on row 1, each label in column 0 and its box in column
    // 1.
    Label1.add(TxtWaterPercent, forms::Make<QLabel>(fraAssigned, QString(), "Water Content %:"), QStringLiteral("Label1"));
    Label1.add(TxtWaterRatio, forms::Make<QLabel>(fraAssigned, QString(), "Water ratio (dw/ww):"),
               QStringLiteral("Label1"));
    txtWaterRatio.add(TxtWaterPercent, forms::Make<QLineEdit>(fraAssigned), QStringLiteral("txtWaterRatio"));
    auto* ratio = txtWaterRatio.add(TxtWaterRatio, forms::Make<QLineEdit>(fraAssigned), QStringLiteral("txtWaterRatio"));
    // The ratio box is for display only: it is read-only, skipped by focus and greyed.
    ratio->setReadOnly(true);
    ratio->setFocusPolicy(Qt::NoFocus);
    ratio->setStyleSheet(QStringLiteral("QLineEdit { background: #e0e0e0; }"));
    for (int i : {TxtWaterPercent, TxtWaterRatio}) {
        grid->addWidget(Label1(i), i, 0);
        grid->addWidget(txtWaterRatio(i), i, 1);
        // Both boxes report changes with their index. The handler acts only on the percent box, so
        // writing the ratio text does not start another computation.
        forms::Handle(txtWaterRatio(i), &QLineEdit::textChanged, top, QStringLiteral("txtWaterRatio_Change"),
                      [this, i] { txtWaterRatio_Change(i); });
    }
    row->addWidget(fraAssigned);
}

void frmSelect_WaterConversion::SetSelectModeView(bool selecting)
{
    RefListBase::SetSelectModeView(selecting);
    if (fraAssigned)
        fraAssigned->setVisible(selecting);
}

void frmSelect_WaterConversion::SetView()
{
    // Applies select-mode visibility to the frames and to the toolbar's Select key. Errors are
    // shown through ShowProcedureError instead of propagating.
    try {
        SetSelectModeView(SelectMode);
        forms::setToolbarKeyVisible(toolbar(), QStringLiteral("Select"), SelectMode);
    } catch (const vb::Error& e) {
        Utilities::ShowProcedureError(e, QStringLiteral("frmSelect_WaterConversion.SetView"));
    }
}

void frmSelect_WaterConversion::txtWaterRatio_Change(int Index)
{
    if (Index != TxtWaterPercent)
        return;
    // An empty or non-numeric box reads as 0 and shows "1.000". A typed 40 gives (100 - 40) / 100
    // = 0.6, shown as ".600". Negative values pass through: -10 gives "1.100".
    const float p = TypedValue(txtWaterRatio(TxtWaterPercent));
    // Above 100 the percent text stays as typed, and only the ratio is set to "0" after the
    // warning.
    if (p > 100) {
        forms::MsgBox(QStringLiteral("Water content cannot be greater than 100 %."), forms::vbExclamation + forms::vbOKOnly);
        txtWaterRatio(TxtWaterRatio)->setText(QStringLiteral("0"));
        return;
    }
    txtWaterRatio(TxtWaterRatio)
        ->setText(vb::CStr(vb::Format(vb::Variant((100.0 - static_cast<double>(p)) / 100.0), QStringLiteral("###.000"))));
}

void frmSelect_WaterConversion::SelectIntoCaller()
{
    QLineEdit* box = txtWaterRatio(TxtWaterPercent);
    // A failed check ends Select here, before anything is written. With no percent box the check
    // is skipped.
    if (box && !forms::ReadNumberBox(box, kTypedPercent, forms::Blank::Null, forms::NumberKind::Positive))
        return;
    RefListBase::SelectIntoCaller();
}

// A typed percent (above 0) wins over the listed row; an empty box takes the listed row. A caller table without the value columns
// takes the listed row's key only; a typed percent is refused there.
void frmSelect_WaterConversion::WriteChoice(dao::Recordset& caller)
{
    const float typed = TypedValue(txtWaterRatio(TxtWaterPercent));
    // Both column checks are made once and used by both branches, so a caller without the value
    // columns still takes the listed key.
    const bool values = refdata::HasColumn(caller, QStringLiteral("WaterPercent"));
    const bool source = refdata::HasColumn(caller, QStringLiteral("WaterPercentDS"));
    // Zero, blank and negative values all fall through to the listed row.
    if (typed > 0) {
        // The error is raised before any field is set, leaving the caller unchanged.
        if (!values)
            vb::Raise(3265, QStringLiteral("This row has no water content of its own: choose a listed row."));
        caller.Fields(QStringLiteral("WaterConversionID")).setValue(vb::Variant(0));
        caller.Fields(QStringLiteral("WaterPercent")).setValue(OneDecimal(vb::Variant(static_cast<double>(typed))));
        if (source)
            caller.Fields(QStringLiteral("WaterPercentDS")).setValue(vb::Variant(6));
        return;
    }
    forms::DataRecordset row = listData()->Recordset();
    caller.Fields(QStringLiteral("WaterConversionID")).setValue(row.Fields(QStringLiteral("WaterConversionID")).Value());
    // The listed Mean is rounded to one decimal like a typed value, and the data source copies the
    // row's own DataSourceID.
    if (values)
        caller.Fields(QStringLiteral("WaterPercent")).setValue(OneDecimal(row.Fields(QStringLiteral("Mean")).Value()));
    if (source)
        caller.Fields(QStringLiteral("WaterPercentDS")).setValue(row.Fields(QStringLiteral("DataSourceID")).Value());
}

void frmSelect_WaterConversion::LoadRecord()
{
    // The key comes from the grid's current row. The editor gets Write whatever the form's mode,
    // with the form's RecordID as its record argument.
    const int32_t key = vb::CLng(listData()->Recordset().Fields(QStringLiteral("WaterConversionID")).Value());
    HandToEditor([=, this] {
        RefListEditors::OpenWaterConversion(key, QStringLiteral("Write"), Table, KeyField, RecordID, true);
    });
}

void frmSelect_WaterConversion::OpenEditor(int32_t key, const QString& mode)
{
    (void)key;
    (void)mode;
    // The key and mode given are ignored in favour of the grid's current row.
    LoadRecord();
}

void frmSelect_WaterConversion::NewRow()
{
    // The new row is added inside the lambda and opened against tblWaterConversion itself with
    // record ID 0.
    HandToEditor([] {
        const int32_t key = NewRows::AddUserRow(QStringLiteral("tblWaterConversion"),
                                                  QStringLiteral("WaterConversionID"));
        RefListEditors::OpenWaterConversion(key, QStringLiteral("Write"), QStringLiteral("tblWaterConversion"),
                                            QStringLiteral("WaterConversionID"), 0, false);
    });
}

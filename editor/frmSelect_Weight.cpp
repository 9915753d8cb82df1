/*
 * The weight picker lists the weight records of the current scenario's species, narrowed by the
 * status and gender options and sorted by status or by a column heading. Each move of the list's
 * current row enables only the estimators whose figures that record has. Select reads the record
 * again, computes the weight with the chosen estimator through EstimatedWeight, writes it into
 * gScenario and saves it, then reloads the editor's Weight tab. New and a double click open the
 * weight data-entry window. Filter must come before Show, because Form_Load reads the mode it
 * stores.
 */
#include "editor/frmSelect_Weight.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Error.h"
#include "species/frmDE_Weight.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The inner join with qryReference means a weight without a matching reference row is never
// listed; the left joins keep weights whose gender, variance type, status or habitat is missing.
const QString kSelectWeights = QStringLiteral(
    "SELECT tblWeight.WeightID, tblStatus.Description AS Status, tblGender.Description AS Gender,"
    " tblWeight.Mean, tblWeight.Min, tblWeight.Max, tblWeight.Sample, tblVarianceType.Description AS VT,"
    " tblWeight.VarValue, tblHabitatType.Description AS Habitat, qryReference.Reference"
    " FROM ((((qryReference INNER JOIN tblWeight ON qryReference.ReferenceID = tblWeight.ReferenceID)"
    " LEFT JOIN tblGender ON tblWeight.GenderID = tblGender.GenderID) LEFT JOIN tblVarianceType ON"
    " tblWeight.VarianceTypeID = tblVarianceType.VarianceTypeID) LEFT JOIN tblStatus ON tblWeight.StatusID ="
    " tblStatus.StatusID) LEFT JOIN tblHabitatType ON tblWeight.HabitatTypeID = tblHabitatType.HabitatTypeID");

// Used both as the default order and as the order after any status or gender click, so a heading
// sort chosen earlier is dropped then.
const QString kByStatus = QStringLiteral("tblStatus.Description");

// The order of a heading click, by column.
const char* const kHeadingOrder[] = {
    nullptr, "tblStatus.description", "tblGender.description", "tblWeight.Mean", "tblWeight.Min", "tblWeight.Max",
    "tblWeight.Sample", "tblVarianceType.description", "tblWeight.VarValue", "tblHabitatType.description",
};

// Shown for an empty list and also when the chosen weight row no longer exists at Select.
const QString kNoRecordsText = QStringLiteral("No records to select.");
const QString kEstimatorMissingText =
    QStringLiteral("The selected weight record has no value for this estimator. Please choose another estimator.");
const QString kNotPositiveText =
    QStringLiteral("The weight computed with this estimator is not above 0. Please choose another estimator.");

// A figure that makes its estimator available: present and not 0.
bool HasFigure(const vb::Variant& v)
{
    // Null and Empty are tested before CDbl, and a figure of exactly 0 counts as missing, so a
    // stored 0 never enables its estimator.
    return !v.isNull() && !v.isEmpty() && vb::CDbl(v) != 0.0;
}

// The stored weight never carries more than two decimals: the figure as "#0.00" shows it, taken
// back as a single-precision number.
float TwoDecimals(const vb::Variant& value)
{
    // For example, a figure of 12.3456 is formatted as "12.35" and read back as 12.35f.
    return vb::CSng(vb::Format(value, QStringLiteral("#0.00")));
}

} // namespace

// The Mean, Min and Max columns show "#0.00", the same two decimals that Select stores.
frmSelect_Weight::frmSelect_Weight()
    : PickerBase({.formName = QStringLiteral("frmSelect_Weight"),
                  .caption = QStringLiteral("Select Weight"),
                  .dataName = QStringLiteral("dcWeight"),
                  .gridName = QStringLiteral("ssGrdWeight"),
                  .listTable = QStringLiteral("tblWeight"),
                  .keyField = QStringLiteral("WeightID"),
                  .columns = {{"WeightID", "WeightID", 900, nullptr, false},
                              // Each column as wide as its texts ("Captive", "Unknown",
                              // "Standard deviation"), so that the habitat reads whole beside
                              // them in a window of the opening size on an 800 x 600 screen.
                              {"Status", "Status", 900},
                              {"Gender", "Gender", 1000},
                              {"Mean(g)", "Mean", 850, "#0.00"},
                              {"Min(g)", "Min", 800, "#0.00"},
                              {"Max(g)", "Max", 900, "#0.00"},
                              {"N", "Sample", 450},
                              {"VarianceType", "VT", 1850},
                              {"Variance", "VarValue", 900},
                              {"Habitat", "Habitat", 1400}},
                  .helpContextID = HelpID,
                  .toolbarRoutine = QStringLiteral("frmSelect_Weight.TB_MDI_ButtonClick"),
                  .newToolTip = "Add New record",
                  .listCaption = QStringLiteral(" Weight Information"),
                  .size = QSize(900, 560)})
{
}

// Only the mode comes from the caller: the record key is 0 and the table and key column are fixed.
// Form_Load uses the mode to show or hide New, and a double click passes it on to data entry.
void frmSelect_Weight::Filter(const QString& Mode_)
{
    PickerBase::Filter(0, Mode_, QStringLiteral("tblWildlife"), QStringLiteral("ScenarioID"), 0);
}

// Returns no value when the estimator's figure is missing or 0, or when the estimator is none of
// the five. A returned value can still be 0 or negative, so the caller has to check it.
std::optional<float> frmSelect_Weight::EstimatedWeight(int Estimator, const vb::Variant& Mean, const vb::Variant& Min,
                                                       const vb::Variant& Max, const vb::Variant& VarValue)
{
    switch (Estimator) {
    case OptMean:
        return HasFigure(Mean) ? std::optional<float>(TwoDecimals(Mean)) : std::nullopt;
    case OptMax:
        return HasFigure(Max) ? std::optional<float>(TwoDecimals(Max)) : std::nullopt;
    case OptMin:
        return HasFigure(Min) ? std::optional<float>(TwoDecimals(Min)) : std::nullopt;
    case OptMeanPlusVariance:
    case OptMeanMinusVariance: {
        // The variance must be present and not 0, but the mean only has to be present, so a mean
        // of 0 still gives a result.
        if (!HasFigure(VarValue) || Mean.isNull() || Mean.isEmpty())
            return std::nullopt;
        // Both figures as single-precision numbers, as the weight is kept.
        const float mean = vb::CSng(Mean);
        const float variance = vb::CSng(VarValue);
        // For example, a mean of 10.5 and a variance of 2.25 give 12.75 for plus and 8.25 for
        // minus, each then rounded to two decimals.
        const float value = Estimator == OptMeanPlusVariance ? mean + variance : mean - variance;
        return TwoDecimals(vb::Variant(value));
    }
    // Any other value, such as a result when no estimator option is chosen, means no weight.
    default:
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------
// The list

QString frmSelect_Weight::ListSQL(const QString& OrderBy) const
{
    // The species comes from the current scenario each time the list is built, so it follows the
    // scenario as it is at that moment.
    const int32_t speciesID = gScenario ? gScenario->SpeciesID : 0;
    // Without a species every weight of every species is listed, unfiltered and unsorted.
    if (speciesID == 0)
        return kSelectWeights;
    QString sql = kSelectWeights + QStringLiteral(" Where tblWeight.SpeciesID = ") + QString::number(speciesID);
    // Status option index i filters on StatusID i + 1. A negative index or the All option adds no
    // filter.
    const int16_t status = Utilities::GetSelectedOption(optStatus);
    if (status >= 0 && status != OptAllStatus)
        sql += QStringLiteral(" AND tblWeight.StatusID = ") + QString::number(status + 1);
    const int16_t gender = Utilities::GetSelectedOption(optGender);
    // Gender option index i filters on GenderID i + 4; for example, index 1 gives GenderID 5.
    if (gender >= 0 && gender != OptAllGenders)
        sql += QStringLiteral(" AND tblWeight.GenderID = ") + QString::number(gender + 4);
    // The order is appended only on this path, so ordering takes effect only when there is a
    // species.
    return sql + OrderBy;
}

QString frmSelect_Weight::DefaultOrder() const
{
    return QStringLiteral(" Order By ") + kByStatus;
}

QString frmSelect_Weight::HeadingOrder(int ColIndex) const
{
    // Column 0 is the hidden WeightID, and indices past Habitat have no entry, so both fall back
    // to the status order. For example, column 3 sorts by tblWeight.Mean.
    if (ColIndex <= ColWeightID || ColIndex > ColHabitat)
        return DefaultOrder();
    return QStringLiteral(" Order By ") + QString::fromLatin1(kHeadingOrder[ColIndex]);
}

// Takes a bare column expression and adds " Order By " itself, unlike ListSQL, which takes the
// full clause.
void frmSelect_Weight::LoadWeights(const QString& OrderBy)
{
    List(ListSQL(QStringLiteral(" Order By ") + OrderBy));
}

// Nothing calls it: a reload ordered by the column with this index.
void frmSelect_Weight::ssCmbSearch_HeadClick(int ColIndex)
{
    try {
        List_HeadClick(ColIndex);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("ssCmbSearch_HeadClick"));
    }
}

void frmSelect_Weight::optStatus_Click(int Index)
{
    (void)Index;
    // The index is not used: ListSQL reads whichever option is checked, so one reload serves every
    // option.
    LoadWeights(kByStatus);
}

void frmSelect_Weight::optGender_Click(int Index)
{
    (void)Index;
    LoadWeights(kByStatus);
}

// Offers the estimators whose figures the current record has; the chosen option stays chosen
// (Select refuses it when it is not offered).
void frmSelect_Weight::ssGrdWeight_RowColChange()
{
    // Returns before touching the estimator options when the picker is not loaded.
    if (!isLoaded())
        return;
    for (const auto& [index, option] : optMeanMaxMin) {
        (void)index;
        // Every option is disabled first, so an empty list or a missing current row leaves none of
        // them enabled.
        option->setEnabled(false);
    }
    forms::DataRecordset rs = listData()->Recordset();
    if (!rs.isSet() || rs.BOF() || rs.EOF_())
        return;
    optMeanMaxMin(OptMean)->setEnabled(HasFigure(rs[QStringLiteral("Mean")]));
    optMeanMaxMin(OptMax)->setEnabled(HasFigure(rs[QStringLiteral("Max")]));
    optMeanMaxMin(OptMin)->setEnabled(HasFigure(rs[QStringLiteral("Min")]));
    // Both variance estimators depend only on the variance figure; a missing mean is caught later
    // by EstimatedWeight at Select.
    const bool variance = HasFigure(rs[QStringLiteral("VarValue")]);
    optMeanMaxMin(OptMeanPlusVariance)->setEnabled(variance);
    optMeanMaxMin(OptMeanMinusVariance)->setEnabled(variance);
}

// ---------------------------------------------------------------------------------------------
// Design: the reference, the estimators and the filters under the list

void frmSelect_Weight::buildBody(QWidget* top, QVBoxLayout* layout)
{
    auto* fraReference = forms::Make<QGroupBox>(top, QStringLiteral("fraReference"), "Reference");
    // The reference box sits at index 1 of its control array and shows the current row's reference
    // read-only.
    auto* reference = txtReference.add(1, new forms::MultiLineTextBox(fraReference), QStringLiteral("txtReference"));
    reference->setFixedHeight(reference->fontMetrics().lineSpacing() * 3 + 12);
    reference->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    forms::setLocked(reference, true);
    forms::Bind(reference, listData(), QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    (new QVBoxLayout(fraReference))->addWidget(reference);

    fraEstimator = forms::Make<QGroupBox>(top, QStringLiteral("fraEstimator"), "Estimator");
    auto* estimators = new QVBoxLayout(fraEstimator);
    const char* const estimatorCaptions[] = {"Mean", "Max", "Min", "Mean + Variance", "Mean - Variance"};
    // The option index is the estimator code that Select stores in WtEstimator, so the first
    // caption belongs at OptMean, hence the index - 1 lookup.
    for (int index = OptMean; index <= OptMeanMinusVariance; ++index)
        estimators->addWidget(optMeanMaxMin.add(
            index, new QRadioButton(QString::fromLatin1(estimatorCaptions[index - 1]), fraEstimator),
            QStringLiteral("optMeanMaxMin")));

    fraFilters = forms::Make<QGroupBox>(top, QStringLiteral("fraFilters"), "Filters");
    fraStatus = forms::Make<QGroupBox>(fraFilters, QStringLiteral("fraStatus"), "Status");
    auto* statuses = new QVBoxLayout(fraStatus);
    const char* const statusCaptions[] = {"Captive", "Wild", "All"};
    // The captions array is indexed directly by the option index, so the status options must be
    // numbered from 0 in the order Captive, Wild, All.
    for (int index = OptCaptive; index <= OptAllStatus; ++index)
        statuses->addWidget(optStatus.add(index, new QRadioButton(QString::fromLatin1(statusCaptions[index]), fraStatus),
                                          QStringLiteral("optStatus")));
    fraGender = forms::Make<QGroupBox>(fraFilters, QStringLiteral("fraGender"), "Gender");
    auto* genders = new QVBoxLayout(fraGender);
    const char* const genderCaptions[] = {"Male", "Female", "Unknown", "All"};
    for (int index = OptMale; index <= OptAllGenders; ++index)
        genders->addWidget(optGender.add(index, new QRadioButton(QString::fromLatin1(genderCaptions[index]), fraGender),
                                         QStringLiteral("optGender")));
    // Both All options are checked at design time, so the first list has no status or gender
    // filter.
    optStatus(OptAllStatus)->setChecked(true);
    optGender(OptAllGenders)->setChecked(true);
    auto* filters = new QHBoxLayout(fraFilters);
    filters->addWidget(fraStatus);
    filters->addWidget(fraGender);

    auto* row = new QHBoxLayout;
    row->addWidget(fraEstimator);
    row->addWidget(fraFilters);
    row->addStretch(1);
    layout->addWidget(fraReference);
    layout->addLayout(row);

    forms::HandleArrayClicks(optStatus, top, QStringLiteral("optStatus_Click"), [this](int Index) { optStatus_Click(Index); });
    forms::HandleArrayClicks(optGender, top, QStringLiteral("optGender_Click"), [this](int Index) { optGender_Click(Index); });
    // The estimators follow the current row of the list.
    forms::Handle(listData(), &forms::DataControl::Reposition, top, QString(), [this] { ssGrdWeight_RowColChange(); });
    // A reload, including one that leaves the list empty, also refreshes which estimators are
    // enabled, not only a row move.
    forms::Handle(listData(), &forms::DataControl::rowsReloaded, top, QString(), [this] { ssGrdWeight_RowColChange(); });
}

void frmSelect_Weight::Form_Load()
{
    // The editor opens the picker to choose, not to add weights.
    forms::setToolbarKeyVisible(toolbar(), QStringLiteral("New"), Mode != QLatin1String("Read"));
    // Mean is checked before the list loads, so an estimator is always chosen when the picker
    // first shows.
    optMeanMaxMin(OptMean)->setChecked(true);
    PickerBase::Form_Load();
    // Called after the base load so the enabled estimators match the first listed row.
    ssGrdWeight_RowColChange();
}

// ---------------------------------------------------------------------------------------------
// Commands

// Computes the weight of the current record with the chosen estimator, stores it, shows it on
// the editor's Weight tab and closes. A missing figure or a weight not above 0 is refused and
// the picker stays; the scenario is not touched then.
void frmSelect_Weight::SelectIntoCaller()
{
    // An empty list shows a message and leaves the picker open.
    if (ListIsEmpty()) {
        forms::MsgBox(kNoRecordsText, forms::vbExclamation);
        return;
    }
    const int32_t weightID = vb::CLng(listData()->Recordset()[QStringLiteral("WeightID")]);
    // SaveScenarioWeight shows its own message when it refuses, so this only returns and the
    // picker stays open.
    if (!SaveScenarioWeight(weightID))
        return;
    // The editor's Weight tab is reloaded from the scenario that was just saved, before the picker
    // unloads.
    forms::Default<frmTOV>().PrS_LoadWeightControls();
    Unload();
}

bool frmSelect_Weight::SaveScenarioWeight(int32_t WeightID)
{
    // The checked estimator is used even if it is disabled; EstimatedWeight then refuses a missing
    // figure.
    const int estimator = Utilities::GetSelectedOption(optMeanMaxMin);
    // The record is read again by key from tblWeight rather than taken from the list; the gender
    // join supplies the text stored in WtSex.
    auto rs = gDB->OpenRecordset(QStringLiteral("SELECT tblWeight.*, tblGender.Description AS Gender FROM tblWeight"
                                                " LEFT JOIN tblGender ON tblWeight.GenderID = tblGender.GenderID"
                                                " WHERE tblWeight.WeightID = ?"),
                                 {vb::Variant(WeightID)}, dao::RecordsetType::Snapshot);
    // The record may have been removed since the list was loaded.
    if (rs->EOF_()) {
        rs->Close();
        forms::MsgBox(kNoRecordsText, forms::vbExclamation);
        return false;
    }
    const std::optional<float> weight =
        EstimatedWeight(estimator, (*rs)[QStringLiteral("Mean")], (*rs)[QStringLiteral("Min")],
                        (*rs)[QStringLiteral("Max")], (*rs)[QStringLiteral("VarValue")]);
    // No value gives the missing-estimator message, and a value of 0 or below gives the
    // not-positive message. For example, a mean of 5 and a variance of 7 with Mean - Variance give
    // -2, which is refused.
    if (!weight || *weight <= 0.0f) {
        rs->Close();
        // In both cases the picker stays open and the scenario is not changed.
        forms::MsgBox(weight ? kNotPositiveText : kEstimatorMissingText, forms::vbExclamation);
        return false;
    }
    const vb::Variant source = (*rs)[QStringLiteral("DataSourceID")];
    const vb::Variant status = (*rs)[QStringLiteral("StatusID")];
    const QString gender = (*rs)[QStringLiteral("Gender")].text();
    rs->Close();

    clsScenario& s = *gScenario;
    s.WeightID = WeightID;
    s.WtSex = gender;
    s.WtDataSourceID = source.isNull() || source.isEmpty() ? 0 : vb::CLng(source);
    // A null status leaves the scenario's earlier WtStatus in place, while every other weight
    // field is overwritten.
    if (!status.isNull() && !status.isEmpty())
        s.WtStatus = static_cast<int16_t>(vb::CLng(status));
    s.Weight = *weight;
    s.WtEstimator = static_cast<int16_t>(estimator);
    // Saved only after all the weight fields are set.
    s.SaveWildlife(QStringLiteral("WT"));
    return true;
}

// New (offered outside "Read"): an empty weight row, not linked to a species, opens in the
// weight data-entry window.
void frmSelect_Weight::NewRow()
{
    // The row is added while the picker is still loaded; the picker unloads only after data entry
    // has been filtered to the new key.
    const int32_t key = AddNewRow();
    auto& weight = forms::Default<frmDE_Weight>();
    weight.Filter(key, QStringLiteral("Write"), QStringLiteral("tblWeight"), QStringLiteral("WeightID"));
    Unload();
    weight.Show(forms::vbModeless);
}

void frmSelect_Weight::List_DblClick()
{
    if (ListIsEmpty()) {
        forms::MsgBox(kNoRecordsText, forms::vbExclamation);
        return;
    }
    // The mode that Filter stored is handed to data entry.
    OpenEditor(vb::CLng(listData()->Recordset()[QStringLiteral("WeightID")]), Mode);
}

void frmSelect_Weight::OpenEditor(int32_t key, const QString& mode)
{
    auto& weight = forms::Default<frmDE_Weight>();
    weight.Filter(key, mode, QStringLiteral("tblWeight"), QStringLiteral("WeightID"));
    Unload();
    // Opens modally here, unlike New, which opens the window modeless.
    weight.Show(forms::vbModal);
}

#pragma once
// The body-weight picker ("Select Weight"): the body-weight records of the current scenario's
// species (every species' records when the scenario has none), narrowed by status and gender and
// sorted by a column heading. Select computes the scenario's body weight from the chosen record
// and estimator (mean, maximum, minimum, mean plus or minus the variance), stores the weight
// section of the scenario and shows it on the scenario editor's Weight tab.
//
// An estimator is offered only where the current record has its figure; Select refuses an
// estimator the record lacks and a weight that is not above 0, and the scenario changes only
// after a weight was computed.
//
// Usage (the editor's weight step):
//   auto& picker = forms::Default<frmSelect_Weight>();
//   picker.Filter("Read");
//   picker.Show(forms::vbModal);      // after Select the Weight tab shows the stored weight
#include "app/PickerBase.h"
#include "platform/forms/Controls.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
namespace vb { class Variant; }

class frmSelect_Weight : public PickerBase {
public:
    // The estimator options optMeanMaxMin: the index is the estimator number the scenario stores.
    enum EstimatorOption { OptMean = 1, OptMax = 2, OptMin = 3, OptMeanPlusVariance = 4, OptMeanMinusVariance = 5 };
    // The status options optStatus: the status key is the index + 1; "All" sets no condition.
    enum StatusOption { OptCaptive = 0, OptWild = 1, OptAllStatus = 2 };
    // The gender options optGender: the gender key is the index + 4; "All" sets no condition.
    enum GenderOption { OptMale = 0, OptFemale = 1, OptUnknown = 2, OptAllGenders = 3 };
    // The list's columns.
    enum Column {
        ColWeightID = 0, ColStatus = 1, ColGender = 2, ColMean = 3, ColMin = 4, ColMax = 5,
        ColSample = 6, ColVarianceType = 7, ColVariance = 8, ColHabitat = 9,
    };

    static constexpr int32_t HelpID = 1004;

    frmSelect_Weight();

    // Stores the mode ("Read" from the scenario editor: no New). Touches no control.
    void Filter(const QString& Mode);

    // The weight an estimator gives for a record's figures, as the scenario stores it (two
    // decimals, single precision); nothing when the record lacks a figure it needs.
    static std::optional<float> EstimatedWeight(int Estimator, const vb::Variant& Mean, const vb::Variant& Min,
                                                const vb::Variant& Max, const vb::Variant& VarValue);

    // Handlers (design names).
    void optStatus_Click(int Index);
    void optGender_Click(int Index);
    void ssGrdWeight_RowColChange();
    void ssCmbSearch_HeadClick(int ColIndex);

    // The picker's commands.
    void NewRow() override;
    void SelectIntoCaller() override;
    void List_DblClick() override;

protected:
    QString ListSQL(const QString& OrderBy) const override;
    QString DefaultOrder() const override;
    QString HeadingOrder(int ColIndex) const override;
    void OpenEditor(int32_t key, const QString& mode) override;
    void buildBody(QWidget* top, QVBoxLayout* layout) override;
    void Form_Load() override;

private:
    void LoadWeights(const QString& OrderBy);
    bool SaveScenarioWeight(int32_t WeightID);

    forms::ControlArray<QPlainTextEdit> txtReference;
    QPointer<QGroupBox> fraEstimator;
    QPointer<QGroupBox> fraFilters;
    QPointer<QGroupBox> fraStatus;
    QPointer<QGroupBox> fraGender;
    forms::ControlArray<QRadioButton> optMeanMaxMin;
    forms::ControlArray<QRadioButton> optStatus;
    forms::ControlArray<QRadioButton> optGender;
};

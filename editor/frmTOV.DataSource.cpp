// The scenario editor's data-source display: a section's value boxes take the colour of their
// data source and are locked by its lock flag; its label names the source. A showing of several
// sections reads the data-source table once (DataSourcesShown).
#include "editor/frmTOV.h"

#include "app/Functions.h"
#include "app/Utilities.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace {

constexpr int64_t kWhite = 0xFFFFFF;

// What a section colours, whitens and locks.
struct SectionControls {
    std::vector<QWidget*> coloured;
    std::vector<QWidget*> white;
    std::vector<QWidget*> lockable;
    std::vector<QWidget*> alwaysLocked;
};

} // namespace

frmTOV::DataSourcesShown::DataSourcesShown(frmTOV& form) : form_(form), outermost_(!form.showingSources_)
{
    form_.showingSources_ = true;
}

frmTOV::DataSourcesShown::~DataSourcesShown()
{
    if (!outermost_)
        return;
    form_.showingSources_ = false;
    form_.sourcesUnread_ = false;
    form_.dataSources_.reset();
}

const Functions::DataSources* frmTOV::ShownDataSources()
{
    if (!showingSources_)
        return nullptr;
    if (!dataSources_ && !sourcesUnread_) {
        try {
            dataSources_ = std::make_shared<const Functions::DataSources>(Functions::DataSources::Read());
        } catch (const vb::Error&) {
            // Each code is looked up on its own then, and reports its own failure.
            sourcesUnread_ = true;
        }
    }
    return dataSources_.get();
}

// A label a binding empties keeps its caption until the binding ends: a caption shown again
// is not set twice. It is emptied then unless its code has a row whose colour is a number (the
// label is left as it is otherwise, and the failure is reported).
void frmTOV::ShowDataQuality(QLabel* Target, int32_t DataSourceID)
{
    const Functions::DataSources* sources = ShownDataSources();
    if (!sources) {
        if (Unshown(Target)) {
            Shown(Target);
            Target->clear();
        }
        Functions::SetDataQuality(Target, DataSourceID);
        return;
    }
    Functions::SetDataQuality(Target, DataSourceID, *sources);
    if (const Functions::DataSources::Row* row = sources->Find(DataSourceID)) {
        try {
            (void)vb::CLng(row->ForeColor);
            Shown(Target);
        } catch (const vb::Error&) {
            // Not shown: reported by SetDataQuality.
        }
    }
}

void frmTOV::SetDataSource(int32_t DataSourceID, int Section)
{
    const DataSourcesShown shown(*this);
    try {
        if (Section < SectionSpecies || Section > SectionSoil)
            return;
        int64_t colour = 0;
        bool locked = true;
        if (DataSourceID != 0) {
            // A code without a row (or without a colour) stops here: "not found" is no number.
            if (const Functions::DataSources* sources = ShownDataSources()) {
                colour = vb::CLng(sources->LookupForeColor(DataSourceID));
                locked = vb::CBool(sources->LookupIsLocked(DataSourceID));
            } else {
                const QString criteria = QStringLiteral("DataSourceID = ") + QString::number(DataSourceID);
                colour = vb::CLng(Utilities::Lookup(QStringLiteral("tblDataSource"), QStringLiteral("ForeColor"), criteria));
                locked = vb::CBool(Utilities::Lookup(QStringLiteral("tblDataSource"), QStringLiteral("IsLocked"), criteria));
            }
        }
        SectionControls c;
        switch (Section) {
        case SectionSpecies:
            c.coloured = c.white = c.lockable = {txtCommonName, txtLatinName, cboTaxon};
            break;
        case SectionWeight:
            c.coloured = c.lockable = {txtWeightWeight, txtWeightSex};
            c.white = {txtWeightWeight};
            break;
        case SectionDiet:
            c.coloured = c.white = c.lockable = {txtDietSeason, txtDietSex, txtDietHabitat};
            break;
        case SectionSoil:
            c.coloured = {txtIntakeRate(TabSoil), txtIntakeUnits(TabSoil), LblEstimator(TabSoil), LblAssignedSpecies};
            c.lockable = {txtIntakeRate(TabSoil)};
            c.alwaysLocked = {txtIntakeUnits(TabSoil)};
            break;
        default: {
            const int i = Section - SectionAir;
            c.coloured = {txtIntakeRate(i), txtIntakeUnits(i), txtUCF(i), txtIntakeMeasureCF(i), LblEstimator(i)};
            c.lockable = {txtIntakeRate(i), txtUCF(i), txtIntakeMeasureCF(i)};
            c.alwaysLocked = {txtIntakeUnits(i)};
            break;
        }
        }
        for (QWidget* w : c.coloured)
            ShowForeColor(w, colour);
        for (QWidget* w : c.white)
            ShowBackColor(w, kWhite);
        for (QWidget* w : c.lockable)
            forms::setLocked(w, locked);
        for (QWidget* w : c.alwaysLocked)
            forms::setLocked(w, true);
        if (Section == SectionWeight) {
            // A hypothetical weight has no estimator.
            lblSB(27)->setVisible(locked);
            txtWeightEstimator->setVisible(locked);
        }
        ShowDataQuality(LbLDataSource(Section), DataSourceID);
        if (Section <= SectionDiet)
            cmdMoreInfo(Section)->setVisible(DataSourceID == 6 || locked);
    } catch (const vb::Error& e) {
        Utilities::ShowError(e, QStringLiteral("SetDataSource"));
    }
    forms::ResetPointer();
}

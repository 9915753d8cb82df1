/*
 * Opens the data-entry window of each exposure-factor list. Every Open function passes its five
 * values to one shared template. The template gives them to the window's default instance through
 * Filter and only then shows it, modal or modeless as asked. LifestageComponentSort gives the
 * sort-key-to-column pairs for the lists' computed life-stage and component columns.
 */
#include "refdata/RefListEditors.h"

#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolbar.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"

namespace RefListEditors {

namespace {

// Filter runs before Show so the window is shown with its row, mode and caller already set.
// forms::Default hands back the same instance on each call for a given window type.
template <class Window>
void Open(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID,
          bool modal)
{
    auto& window = forms::Default<Window>();
    window.Filter(key, Mode, Table, KeyField, AssignedID);
    window.Show(modal ? forms::vbModal : forms::vbModeless);
}

} // namespace

void OpenAE(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID,
            bool modal)
{
    Open<frmDE_AE>(key, Mode, Table, KeyField, AssignedID, modal);
}

void OpenGE(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField, int32_t AssignedID,
            bool modal)
{
    Open<frmDE_GE>(key, Mode, Table, KeyField, AssignedID, modal);
}

void OpenWaterConversion(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                         int32_t AssignedID, bool modal)
{
    Open<frmDE_WaterConversion>(key, Mode, Table, KeyField, AssignedID, modal);
}

void OpenTrophicLevel(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                      int32_t AssignedID, bool modal)
{
    Open<frmDE_TrophicLevel>(key, Mode, Table, KeyField, AssignedID, modal);
}

void OpenIntakeModel(int32_t key, const QString& Mode, const QString& Table, const QString& KeyField,
                     int32_t AssignedID, bool modal)
{
    Open<frmDE_IntakeModel>(key, Mode, Table, KeyField, AssignedID, modal);
}

// The keys are matched against a list's sort key with case ignored, as ListDesign::sortMap does.
// For example, a heading click on "Lifestage" orders the list by tblLifeStage.Description.
std::vector<std::pair<QString, QString>> LifestageComponentSort()
{
    return {{QStringLiteral("Lifestage"), QStringLiteral("tblLifeStage.Description")},
            {QStringLiteral("Component"), QStringLiteral("tblComponent.Description")}};
}

} // namespace RefListEditors

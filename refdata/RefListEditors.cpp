#include "refdata/RefListEditors.h"

#include "platform/forms/MsgBox.h"

namespace RefListEditors {

namespace {

void NotAvailable(const QString& window)
{
    forms::MsgBox(QStringLiteral("The window %1 is not available in this version.").arg(window), forms::vbExclamation);
}

} // namespace

void OpenAE(int32_t, const QString&, const QString&, const QString&, int32_t, bool)
{
    NotAvailable(QStringLiteral("frmDE_AE"));
}

void OpenGE(int32_t, const QString&, const QString&, const QString&, int32_t, bool)
{
    NotAvailable(QStringLiteral("frmDE_GE"));
}

void OpenWaterConversion(int32_t, const QString&, const QString&, const QString&, int32_t, bool)
{
    NotAvailable(QStringLiteral("frmDE_WaterConversion"));
}

void OpenTrophicLevel(int32_t, const QString&, const QString&, const QString&, int32_t, bool)
{
    NotAvailable(QStringLiteral("frmDE_TrophicLevel"));
}

void OpenIntakeModel(int32_t, const QString&, const QString&, const QString&, int32_t, bool)
{
    NotAvailable(QStringLiteral("frmDE_IntakeModel"));
}

std::vector<std::pair<QString, QString>> LifestageComponentSort()
{
    return {{QStringLiteral("Lifestage"), QStringLiteral("tblLifeStage.Description")},
            {QStringLiteral("Component"), QStringLiteral("tblComponent.Description")}};
}

} // namespace RefListEditors

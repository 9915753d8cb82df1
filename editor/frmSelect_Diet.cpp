#include "editor/frmSelect_Diet.h"

#include <QVBoxLayout>

frmSelect_Diet::frmSelect_Diet() : Form(QStringLiteral("frmSelect_Diet"), forms::FormKind::MdiChild) {}

void frmSelect_Diet::Filter(int32_t DietID_, const QString& Mode_)
{
    if (isLoaded())
        Unload();
    DietID = DietID_;
    Mode = Mode_;
}

void frmSelect_Diet::CloseIfOpen()
{
    auto& picker = forms::Default<frmSelect_Diet>();
    if (picker.isLoaded())
        picker.Unload();
}

void frmSelect_Diet::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Diet"));
    new QVBoxLayout(top);
}

void frmSelect_Diet::Form_Load() {}
void frmSelect_Diet::dcDiet_Reposition() {}
void frmSelect_Diet::SelectDiet() {}
void frmSelect_Diet::ShowHelp() {}
void frmSelect_Diet::ssGrdDietItems_HeadClick(int) {}
void frmSelect_Diet::ssGrdDietItems_BtnClick(int) {}
void frmSelect_Diet::txtRegion_DblClick(int) {}

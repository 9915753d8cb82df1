#include "editor/frmDE_DietItem.h"

#include <QVBoxLayout>

frmDE_DietItem::frmDE_DietItem() : Form(QStringLiteral("frmDE_DietItem")) {}

void frmDE_DietItem::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Add/Modify Diet Item"));
    new QVBoxLayout(top);
}

void frmDE_DietItem::Form_Load() { ItemChanged = false; }

void frmDE_DietItem::Filter(int32_t DietItemID_, const QString& Caller_, const QString& Table_, const QString& KeyField_)
{
    Load();
    DietItemID = DietItemID_;
    Caller = Caller_;
    Table = Table_;
    KeyField = KeyField_;
}

void frmDE_DietItem::NewDietItem(int32_t, const QString&, const QString&) {}
QString frmDE_DietItem::Get_AEGE(bool, const vb::Variant&) { return QString(); }
QString frmDE_DietItem::ItemRowCriteria(const QString&, const QString&, int32_t) { return QString(); }
void frmDE_DietItem::ValueWritten(const QString&, int32_t) {}
void frmDE_DietItem::dcDietItems_Reposition() {}
void frmDE_DietItem::cmdSelectDD_Click(int) {}
void frmDE_DietItem::txtDI_DblClick(int) {}
void frmDE_DietItem::Save() {}
void frmDE_DietItem::ShowHelp() {}
bool frmDE_DietItem::IsScenarioTable() const { return false; }
vb::Variant frmDE_DietItem::RowValue(const QString&) const { return vb::Variant(); }
void frmDE_DietItem::MarkDietChanged() {}

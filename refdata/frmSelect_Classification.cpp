#include "refdata/frmSelect_Classification.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/Toolbar.h"

#include <QGroupBox>
#include <QPushButton>

frmSelect_Classification::frmSelect_Classification() : Form(QStringLiteral("frmSelect_Classification")) {}

void frmSelect_Classification::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                      const QString& KeyField_, bool ShowCollection_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
    ShowCollection = ShowCollection_;
}

forms::GridCombo* frmSelect_Classification::combo(int) const { return nullptr; }
void frmSelect_Classification::LoadData() {}
void frmSelect_Classification::FilterList(const QString&, const QString&) {}
void frmSelect_Classification::ClearCombos(int) {}
void frmSelect_Classification::cmdSelect_Click() {}
void frmSelect_Classification::cmdSrchClassification_Click() {}
void frmSelect_Classification::TB_MDI_ButtonClick(int) {}
void frmSelect_Classification::ssCmbKingdom_Click() {}
void frmSelect_Classification::LevelChosen(int) {}
void frmSelect_Classification::buildWidgets(QWidget* top) { (void)top; setCaption(QStringLiteral("Select Classification Assignment")); }
void frmSelect_Classification::Form_Load() {}
void frmSelect_Classification::refill(int, const QString&) {}
void frmSelect_Classification::collectionEnabled(bool) {}

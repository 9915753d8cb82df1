#include "refdata/frmFind_Classification.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFind_Classification::frmFind_Classification() : Form(QStringLiteral("frmFind_Classification")) {}

void frmFind_Classification::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_,
                                    const QString& KeyField_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

void frmFind_Classification::LoadData(const QString&) {}
QString frmFind_Classification::FindExpression(const QString&, int) { return QString(); }
void frmFind_Classification::cmdFind_Click(int) {}
bool frmFind_Classification::cmdSelect_Click() { return false; }
void frmFind_Classification::ssCmbSearch_HeadClick(int) {}
void frmFind_Classification::TB_MDI_ButtonClick(int) {}
void frmFind_Classification::buildWidgets(QWidget* top) { (void)top; setCaption(QStringLiteral("Classification Search")); }
void frmFind_Classification::Form_Load() {}

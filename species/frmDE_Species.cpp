#include "species/frmDE_Species.h"

#include <QVBoxLayout>

frmDE_Species::frmDE_Species() : Form(QStringLiteral("frmDE_Species"), forms::FormKind::MdiChild) {}

void frmDE_Species::Filter(int32_t RecordID_, const QString& Mode_, const QString& Table_, const QString& KeyField_)
{
    RecordID = RecordID_;
    Mode = Mode_;
    Table = Table_;
    KeyField = KeyField_;
}

void frmDE_Species::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Wildlife Data Entry "));
    new QVBoxLayout(top);
}

void frmDE_Species::Form_Load() {}
void frmDE_Species::Form_Unload(int& Cancel) { (void)Cancel; }

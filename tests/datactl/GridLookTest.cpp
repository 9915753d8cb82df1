// A window with every data-bound widget, grabbed to a PNG to look at: grid caption, column
// groups, formats, colours, check boxes and cell buttons, the navigation bar, the combos.
#include "DataFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>

using datactltest::DataFixture;

namespace {

// A window holding every data-bound widget at once: a grid and a navigation bar over the species
// rows, and a text box, a data combo and a grid combo bound to the same record, so that one
// screenshot shows how each is drawn.
class frmGridLook : public forms::Form {
public:
    frmGridLook() : Form(QStringLiteral("frmGridLook")) {}
    // Set by the test before Show; Form_Load points both data controls at this database.
    QString dbPath;
    // QPointer, because these widgets belong to the top widget and go with it; a QPointer then
    // reads null instead of dangling.
    QPointer<forms::DataControl> dcSpecies, dcTaxon;
    QPointer<forms::Grid> ssGrdMain;

protected:
    // Only creates and lays out the widgets; no data control is given a record source here, so
    // nothing is read until Form_Load.
    void buildWidgets(QWidget* top) override
    {
        setCaption(QStringLiteral("Species Weights"));
        auto* layout = new QVBoxLayout(top);
        dcSpecies = new forms::DataControl(top);
        dcSpecies->setObjectName(QStringLiteral("dcSpecies"));
        dcTaxon = new forms::DataControl(top);
        dcTaxon->setObjectName(QStringLiteral("dcTaxon"));
        // dcTaxon only feeds the lists of the two combos, so it is hidden; dcSpecies stays shown
        // as the navigation bar under the fields.
        dcTaxon->setVisible(false);
        ssGrdMain = new forms::Grid(top);
        ssGrdMain->setObjectName(QStringLiteral("ssGrdMain"));
        auto* fields = new QFormLayout;
        txtCommon = new QLineEdit(top);
        cboTaxon = new forms::DataCombo(top);
        ssTaxon = new forms::GridCombo(top);
        fields->addRow(QStringLiteral("Common Name:"), txtCommon);
        fields->addRow(QStringLiteral("Taxon:"), cboTaxon);
        fields->addRow(QStringLiteral("Taxon Group:"), ssTaxon);
        // Stretch factor 1 gives the grid all the height the window has beyond the fields and the
        // navigation bar.
        layout->addWidget(ssGrdMain, 1);
        layout->addLayout(fields);
        layout->addWidget(dcSpecies);
        top->resize(760, 380);
    }
    // The taxon list is read and given to both combos first; only then are the species rows read
    // and bound, so a bound combo looks its TaxonID up in a list that already has rows.
    void Form_Load() override
    {
        dcTaxon->setDatabaseName(dbPath);
        dcTaxon->setRecordSource(QStringLiteral("tstTaxon"));
        dcTaxon->Refresh();
        cboTaxon->setRowSource(dcTaxon);
        cboTaxon->setListField(QStringLiteral("Description"));
        cboTaxon->setBoundColumn(QStringLiteral("TaxonID"));
        ssTaxon->AddColumn(QStringLiteral("Taxon ID"), QStringLiteral("TaxonID"), 900, false);
        ssTaxon->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 1800);
        ssTaxon->setDataFieldList(QStringLiteral("TaxonID"));
        ssTaxon->setDataSourceList(dcTaxon);
        setUpGrid();
        dcSpecies->setDatabaseName(dbPath);
        dcSpecies->setRecordSource(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
        dcSpecies->Refresh();
        // The caption is fixed text, set after the refresh; it is not worked out from the record's
        // position.
        dcSpecies->setCaption(QStringLiteral("Species Weight: 1 of 3"));
        forms::Bind(txtCommon, dcSpecies, QStringLiteral("Common"));
        forms::Bind(cboTaxon, dcSpecies, QStringLiteral("TaxonID"));
        // ReadOnly: the grid combo shows the record's TaxonID but never writes a chosen row back.
        forms::Bind(ssTaxon, dcSpecies, QStringLiteral("TaxonID"), forms::BindMode::ReadOnly);
    }

private:
    void setUpGrid()
    {
        ssGrdMain->setCaption(QStringLiteral(" Weight Information"));
        ssGrdMain->setAllowUpdate(false);
        ssGrdMain->AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 1545);
        ssGrdMain->AddColumn(QStringLiteral("Scientific Name"), QStringLiteral("Latin"), 2400);
        // "#0.00" keeps at least one whole digit and two decimals, which is why the test reads
        // "1.08" in row 0.
        ssGrdMain->AddColumn(QStringLiteral("Mean (kg)"), QStringLiteral("Weight"), 1200, QStringLiteral("#0.00"))
            .setBackColor(0xC0C000);
        ssGrdMain->AddColumn(QStringLiteral("Vetted"), QStringLiteral("Vetted"), 900).setStyle(forms::ssStyleCheckBox);
        ssGrdMain->AddColumn(QStringLiteral("Notes"), QStringLiteral("Notes"), 2100).setStyle(forms::ssStyleEditButton);
        ssGrdMain->AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID")).setVisible(false);
        // Each group spans the given count of columns in order: 2 for Common and Latin, then 4 for
        // the rest, the hidden SpeciesID included.
        ssGrdMain->AddGroup(QStringLiteral("Species"), 2);
        ssGrdMain->AddGroup(QStringLiteral("Other Information"), 4);
        ssGrdMain->setDataSource(dcSpecies);
    }
    QPointer<QLineEdit> txtCommon;
    QPointer<forms::DataCombo> cboTaxon;
    QPointer<forms::GridCombo> ssTaxon;
};

} // namespace

TEST_F(DataFixture, GridWindowScreenshot)
{
    // Gives the first species a note, so the edit-button column shows text beside its button.
    db.exec(QStringLiteral("UPDATE tstSpecies SET Notes = 'Captive and wild birds' WHERE SpeciesID = 1"));
    auto& f = forms::Default<frmGridLook>();
    f.dbPath = db.dbPath();
    f.Show();
    ui.processEvents();
    // Column 2 is "Mean (kg)": the weight of the first species with the "#0.00" format applied.
    EXPECT_EQ(f.ssGrdMain->CellText(0, 2), QStringLiteral("1.08"));
    const QString path = ui.screenshot(f, QStringLiteral("datactl_grid_window.png"));
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const QImage shot(path);
    // The shot is at least 700 pixels wide, as buildWidgets makes the window 760 wide.
    EXPECT_GE(shot.width(), 700);
    f.Unload();
}

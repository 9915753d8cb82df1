// The controls and layout of the species data-entry window, and the connection of its handlers.
#include "species/frmDE_Species.h"
#include "species/frmDE_Species.Layout.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/Builders.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace speciesdesign;

// Builds the species window: a toolbar, a header of three species labels, hidden data controls for
// the species, its references, diet items and measured intakes plus the lookup lists, and a
// four-page tab filled by one builder per page. The Species page binds the names, taxon, data
// source and four general texts to the species data control and lists its references in a grid.
// Control arrays such as cmdRef, txtRef and txtNotes are filled by several builders under fixed
// indexes. So the reference lock and the handler connections run only after every page exists, and
// each array handler learns from its index which member fired.
void frmDE_Species::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Wildlife Data Entry "));

    // Toolbar: 2 New, 4 Save, 6 Select, 7 Print (never shown), 8 Close, 10 Help.
    TB_MDI = new forms::Toolbar(top);
    // The numbering in the comment above counts separators as well as buttons, so adding or
    // removing a separator shifts the number of every later button.
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("New"), QStringLiteral("Add New record"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Save"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Select"));
    // Print is added but hidden, and it still takes its place, so Close and Help keep their
    // numbers.
    TB_MDI->addButton(QStringLiteral("Print"), QString(), false);
    TB_MDI->addButton(QStringLiteral("Close"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Help"));

    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Currently Viewing Data for the following Species");
    auto* header = new QHBoxLayout(fraMain);
    // The three labels take indexes 0 to 2 of LblSpeciesInfo, and each has stretch 1, so they
    // share the header's width equally.
    for (int i = 0; i < 3; ++i)
        header->addWidget(LblSpeciesInfo.add(i, forms::Make<QLabel>(fraMain), QStringLiteral("LblSpeciesInfo")), 1);

    // Data controls: the species row (one row, no navigation), its references, its weights and
    // diets (navigated), the diet's items and the measured intakes; then the lookup lists.
    dcSpecies = forms::MakeHiddenDataControl(top, QStringLiteral("dcSpecies"));
    // These four get their names as they are made because they are also placed in the window's
    // layout below; the lookup controls are not placed.
    dcReference = forms::MakeHiddenDataControl(top, QStringLiteral("dcReference"));
    dcDietItem = forms::MakeHiddenDataControl(top, QStringLiteral("dcDietItem"));
    dcMeasured = forms::MakeHiddenDataControl(top, QStringLiteral("dcMeasured"));
    // The eleven lookup-list controls are made unnamed in one loop and named one by one after it.
    for (auto* slot : {&dcTaxon, &dcDataSource, &dcDietType, &dcDataType, &dcStateProvince, &dcSeason, &dcLifestage,
                       &dcGender, &dcHabitatType, &dcMeasureTerm, &dcMaterialAnalyzed})
        *slot = forms::MakeHiddenDataControl(top, QString());
    dcTaxon->setObjectName(QStringLiteral("dcTaxon"));
    dcDataSource->setObjectName(QStringLiteral("dcDataSource"));
    dcDietType->setObjectName(QStringLiteral("dcDietType"));
    dcDataType->setObjectName(QStringLiteral("dcDataType"));
    dcStateProvince->setObjectName(QStringLiteral("dcStateProvince"));
    dcSeason->setObjectName(QStringLiteral("dcSeason"));
    dcLifestage->setObjectName(QStringLiteral("dcLifestage"));
    dcGender->setObjectName(QStringLiteral("dcGender"));
    dcHabitatType->setObjectName(QStringLiteral("dcHabitatType"));
    dcMeasureTerm->setObjectName(QStringLiteral("dcMeasureTerm"));
    dcMaterialAnalyzed->setObjectName(QStringLiteral("dcMaterialAnalyzed"));
    // dcStatus and dcVarianceType are control arrays, each holding a single member at index 0.
    dcStatus.add(0, forms::MakeHiddenDataControl(top, QString()), QStringLiteral("dcStatus"));
    dcVarianceType.add(0, forms::MakeHiddenDataControl(top, QString()), QStringLiteral("dcVarianceType"));

    // Each builder receives the page just added and fills it. The Diet builder also adds members
    // to the shared arrays cmdRef, txtNotes, txtReference and fraReferences.
    ssTabSB = new forms::TabControl(top, QStringLiteral("ssTabSB"));
    buildSpeciesTab(ssTabSB->addPage(QStringLiteral("Species")));
    buildWeightTab(ssTabSB->addPage(QStringLiteral("Weight")));
    buildDietTab(ssTabSB->addPage(QStringLiteral("Diet")));
    buildIntakeTab(ssTabSB->addPage(QStringLiteral("Intake")));

    // Only the tab control gets stretch 1, so it takes all spare height; the toolbar and header
    // keep their own heights.
    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fraMain);
    layout->addWidget(ssTabSB, 1);
    // Of the hidden data controls, only these four are put into the layout; the lookup controls
    // have none.
    for (forms::DataControl* dc : {dcSpecies.data(), dcReference.data(), dcDietItem.data(), dcMeasured.data()})
        layout->addWidget(dc);
    top->resize(980, 720);
    // The reference texts are computed from the references: shown, never typed.
    for (const auto& [index, box] : txtReference)
        forms::setLocked(box, true);

    // This runs last, like the reference lock just above. Both iterate arrays and use grids that
    // the tab builders create, so either would find them empty or null if run earlier.
    connectHandlers(top);
}

QWidget* frmDE_Species::buildSpeciesTab(QWidget* page)
{
    auto* info = forms::Make<QGroupBox>(page, QStringLiteral("fraSpecies"), "Species Information");
    PairGrid g(info);
    txtCommon = forms::Make<QLineEdit>(info, QStringLiteral("txtCommon"));
    forms::Bind(txtCommon, dcSpecies, QStringLiteral("Common"));
    txtLatin = forms::Make<QLineEdit>(info, QStringLiteral("txtLatin"));
    forms::Bind(txtLatin, dcSpecies, QStringLiteral("Latin"));
    // Lookup lists kDescription from dcTaxon and writes the chosen TaxonID into the species row's
    // TaxonID column. The same pattern is used for every lookup box.
    cboTaxon = forms::Named(Lookup(info, dcTaxon, kDescription, QStringLiteral("TaxonID"), dcSpecies,
                                   QStringLiteral("TaxonID")),
                            QStringLiteral("cboTaxon"));
    // This box sits at index DsSpecies in cboDataSource. ssGrdDietItems_DblClick reads its bound
    // text to refuse species of data source 4 or 7.
    cboDataSource.add(DsSpecies,
                      Lookup(info, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcSpecies,
                             QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    txtClassification = forms::Make<QLineEdit>(info, QStringLiteral("txtClassification"));
    txtClassification->setReadOnly(true);
    cmdClassification = forms::Make<QPushButton>(info, QStringLiteral("cmdClassification"), "&Classification");
    // The names take a row each: a common or scientific name is read whole.
    g.add("Common Name:", txtCommon, 2);
    g.add("Scientific Name:", txtLatin, 2);
    g.add("Taxon:", cboTaxon);
    g.add("Data Source", cboDataSource(DsSpecies));
    // The classification takes the row below the last pair, whatever rows the pairs took.
    auto* classification = new QHBoxLayout;
    classification->addWidget(txtClassification, 1);
    classification->addWidget(cmdClassification);
    g.layout()->addLayout(classification, g.layout()->rowCount(), 0, 1, 4);

    auto* general = forms::Make<QGroupBox>(page, QStringLiteral("fraGeneral"), "General Characteristics ");
    auto* gl = new QGridLayout(general);
    const char* captions[] = {"Distribution:", "Habitat:", "General Diet:", "Related Species:"};
    const char* columns[] = {"Distribution", "Habitat", "GenDiet", "Related"};
    // captions[i] and columns[i] are indexed by the loop value itself, so RefDistribution must be
    // 0 and RefRelated 3. With any other values the loop would read outside the four-entry arrays.
    for (int i = RefDistribution; i <= RefRelated; ++i) {
        // Each text box and its button share index i in txtRef and cmdRef. txtRef_DblClick(i) and
        // cmdRef_Click(i) therefore receive the same number for the same row.
        auto* box = txtRef.add(i, new forms::MultiLineTextBox(general), QStringLiteral("txtRef"));
        box->setMinimumHeight(44);
        forms::Bind(box, dcSpecies, QString::fromUtf8(columns[i]));
        auto* button = cmdRef.add(i, forms::Make<QPushButton>(general, QString(), "References"), QStringLiteral("cmdRef"));
        // AlignTop keeps the caption and button level with the top of a text box that grows taller
        // than they are.
        gl->addWidget(new QLabel(QString::fromUtf8(captions[i]), general), i, 0, Qt::AlignTop);
        gl->addWidget(box, i, 1);
        gl->addWidget(button, i, 2, Qt::AlignTop);
    }
    // Only column 1, the text boxes, takes spare width; captions and buttons stay at their natural
    // size.
    gl->setColumnStretch(1, 1);

    auto* refs = forms::Make<QGroupBox>(page, QStringLiteral("fraReference"), "References");
    auto* rl = new QVBoxLayout(refs);
    auto* buttons = new QHBoxLayout;
    cmdAdd = forms::Make<QPushButton>(refs, QStringLiteral("cmdAdd"), "Add References");
    // All References joins the same cmdRef array under RefAll, so cmdRef_Click tells it apart from
    // the four row buttons only by that index.
    cmdRef.add(RefAll, forms::Make<QPushButton>(refs, QString(), "All References"), QStringLiteral("cmdRef"));
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdRef(RefAll));
    buttons->addStretch(1);
    // The grid is bound to dcReference. The ID column is 900 wide and carries the false flag, and
    // the reference text gets 9000.
    grdReferences = forms::MakeGrid(refs, QStringLiteral("grdReferences"), dcReference,
                                    {{"ReferenceID", "ReferenceID", 900, nullptr, false}, {"Reference", "Reference", 9000}});
    rl->addLayout(buttons);
    rl->addWidget(grdReferences, 1);

    // The species information takes the page's whole width, so its classification line (six names)
    // reads whole, and so do the references under the texts they are cited for: a citation is a
    // long line.
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(info);
    // The general texts and the references share the spare height 3 to 2, while the species
    // information keeps its natural height.
    layout->addWidget(general, 3);
    layout->addWidget(refs, 2);
    return page;
}

// Connects each event to its handler; every connection is given a name string along with the
// sender and the receiving top widget.
void frmDE_Species::connectHandlers(QWidget* top)
{
    // The toolbar handler passes on the button's key, not its position, so TB_MDI_ButtonClick
    // works with the captions given in buildWidgets.
    forms::Handle(TB_MDI, &forms::Toolbar::ButtonClick, top, QStringLiteral("frmDE_Species.TB_MDI"),
                  [this](int, const QString& key) { TB_MDI_ButtonClick(key); });
    forms::Handle(ssTabSB, &forms::TabControl::Click, top, QStringLiteral("ssTabSB_Click"),
                  [this](int previous) { ssTabSB_Click(previous); });
    forms::Handle(ssTabDiet, &forms::TabControl::Click, top, QStringLiteral("ssTabDiet_Click"),
                  [this](int previous) { ssTabDiet_Click(previous); });
    // Every member of cmdRef is connected, whichever page created it, and cmdRef_Click gets that
    // member's index.
    forms::HandleArrayClicks(cmdRef, top, QStringLiteral("cmdRef_Click"), [this](int Index) { cmdRef_Click(Index); });
    forms::HandleArrayClicks(cmdEdit, top, QStringLiteral("cmdEdit_Click"), [this](int Index) { cmdEdit_Click(Index); });
    forms::Handle(cmdAdd, &QPushButton::clicked, top, QStringLiteral("cmdAdd_Click"), [this] { cmdAdd_Click(); });
    forms::Handle(cmdClassification, &QPushButton::clicked, top, QStringLiteral("cmdClassification_Click"),
                  [this] { cmdClassification_Click(); });
    forms::onGotFocus(cmdClassification, QStringLiteral("cmdClassification_GotFocus"),
                      [this] { cmdClassification_GotFocus(); });
    for (const auto& [index, box] : txtRef) {
        // The index is copied into i because a structured binding cannot be captured by a lambda
        // before C++20. Each lambda keeps its own copy of the index.
        const int i = index;
        forms::onDblClick(box, QStringLiteral("txtRef_DblClick"), [this, i] { txtRef_DblClick(i); });
    }
    for (const auto& [index, box] : txtNotes) {
        const int i = index;
        // txtNotes holds note boxes from more than one page; the index passed on tells
        // txtNotes_DblClick which one was double-clicked.
        forms::onDblClick(box, QStringLiteral("txtnotes_DblClick"), [this, i] { txtNotes_DblClick(i); });
    }
    forms::Handle(ssGrdDietItems, &forms::Grid::DblClick, top, QStringLiteral("ssGrdDietItems_DblClick"),
                  [this] { ssGrdDietItems_DblClick(); });
    // KeyCode travels by reference through to the handler, so the handler may change the key the
    // grid goes on with.
    forms::Handle(ssGrdDietItems, &forms::Grid::KeyDown, top, QStringLiteral("frmDE_Species.ssGrdDietItems_KeyDown"),
                  [this](int& KeyCode, int Shift) { ssGrdDietItems_KeyDown(KeyCode, Shift); });
    forms::Handle(ssGridMeasurement, &forms::Grid::DblClick, top, QStringLiteral("cmdEdit_Click"),
                  [this] { ssGridMeasurement_DblClick(); });
    // A reposition of each of these three controls runs the handler that refreshes what depends on
    // the row now shown.
    forms::Handle(dcSpecies, &forms::DataControl::Reposition, top, QStringLiteral("dcSpecies_Reposition"),
                  [this] { dcSpecies_Reposition(); });
    forms::Handle(dcWeight, &forms::DataControl::Reposition, top, QStringLiteral("frmDE_Species.dcWeight_Reposition"),
                  [this] { dcWeight_Reposition(); });
    forms::Handle(dcDiet, &forms::DataControl::Reposition, top, QStringLiteral("frmDE_Species.dcDiet_Reposition"),
                  [this] { dcDiet_Reposition(); });
}

// The controls and layout of the species data-entry window, and the connection of its handlers.
#include "species/frmDE_Species.h"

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

namespace {

const QString kDescription = QStringLiteral("Description");

// A lookup combo over `source` showing `listField`, bound to `column` of `row`.
forms::DataCombo* Lookup(QWidget* parent, forms::DataControl* source, const QString& listField,
                         const QString& boundColumn, forms::DataControl* row, const QString& column)
{
    auto* combo = new forms::DataCombo(parent);
    combo->setRowSource(source);
    combo->setListField(listField);
    combo->setBoundColumn(boundColumn);
    forms::Bind(combo, row, column);
    return combo;
}

// A form-style grid of caption/control pairs filled row by row, two pairs to a row.
class PairGrid {
public:
    explicit PairGrid(QWidget* frame) : frame_(frame), grid_(new QGridLayout(frame))
    {
        grid_->setColumnStretch(1, 1);
        grid_->setColumnStretch(3, 1);
    }
    void add(const char* caption, QWidget* control, int span = 1)
    {
        if (column_ + span * 2 > 4)
            next();
        grid_->addWidget(new QLabel(QString::fromUtf8(caption), frame_), row_, column_);
        grid_->addWidget(control, row_, column_ + 1, 1, span * 2 - 1);
        column_ += span * 2;
    }
    void addWide(QWidget* control)
    {
        next();
        grid_->addWidget(control, row_, 0, 1, 4);
        ++row_;
    }
    void next()
    {
        if (column_ > 0) {
            ++row_;
            column_ = 0;
        }
    }
    QGridLayout* layout() const { return grid_; }

private:
    QWidget* frame_;
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace

void frmDE_Species::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Wildlife Data Entry "));

    // Toolbar: 2 New, 4 Save, 6 Select, 7 Print (never shown), 8 Close, 10 Help.
    TB_MDI = new forms::Toolbar(top);
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("New"), QStringLiteral("Add New record"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Save"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Select"));
    TB_MDI->addButton(QStringLiteral("Print"), QString(), false);
    TB_MDI->addButton(QStringLiteral("Close"));
    TB_MDI->addSeparator();
    TB_MDI->addButton(QStringLiteral("Help"));

    fraMain = forms::Make<QGroupBox>(top, QStringLiteral("fraMain"), "Currently Viewing Data for the following Species");
    auto* header = new QHBoxLayout(fraMain);
    for (int i = 0; i < 3; ++i)
        header->addWidget(LblSpeciesInfo.add(i, forms::Make<QLabel>(fraMain), QStringLiteral("LblSpeciesInfo")), 1);

    // Data controls: the species row (one row, no navigation), its references, its weights and
    // diets (navigated), the diet's items and the measured intakes; then the lookup lists.
    dcSpecies = forms::MakeHiddenDataControl(top, QStringLiteral("dcSpecies"));
    dcReference = forms::MakeHiddenDataControl(top, QStringLiteral("dcReference"));
    dcDietItem = forms::MakeHiddenDataControl(top, QStringLiteral("dcDietItem"));
    dcMeasured = forms::MakeHiddenDataControl(top, QStringLiteral("dcMeasured"));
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
    dcStatus.add(0, forms::MakeHiddenDataControl(top, QString()), QStringLiteral("dcStatus"));
    dcVarianceType.add(0, forms::MakeHiddenDataControl(top, QString()), QStringLiteral("dcVarianceType"));

    ssTabSB = new forms::TabControl(top, QStringLiteral("ssTabSB"));
    buildSpeciesTab(ssTabSB->addPage(QStringLiteral("Species")));
    buildWeightTab(ssTabSB->addPage(QStringLiteral("Weight")));
    buildDietTab(ssTabSB->addPage(QStringLiteral("Diet")));
    buildIntakeTab(ssTabSB->addPage(QStringLiteral("Intake")));

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fraMain);
    layout->addWidget(ssTabSB, 1);
    for (forms::DataControl* dc : {dcSpecies.data(), dcReference.data(), dcDietItem.data(), dcMeasured.data()})
        layout->addWidget(dc);
    top->resize(980, 720);
    // The reference texts are computed from the references: shown, never typed.
    for (const auto& [index, box] : txtReference)
        forms::setLocked(box, true);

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
    cboTaxon = forms::Named(Lookup(info, dcTaxon, kDescription, QStringLiteral("TaxonID"), dcSpecies,
                                   QStringLiteral("TaxonID")),
                            QStringLiteral("cboTaxon"));
    cboDataSource.add(DsSpecies,
                      Lookup(info, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcSpecies,
                             QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    txtClassification = forms::Make<QLineEdit>(info, QStringLiteral("txtClassification"));
    txtClassification->setReadOnly(true);
    cmdClassification = forms::Make<QPushButton>(info, QStringLiteral("cmdClassification"), "&Classification");
    g.add("Common Name:", txtCommon);
    g.add("Scientific Name:", txtLatin);
    g.add("Taxon:", cboTaxon);
    g.add("Data Source", cboDataSource(DsSpecies));
    g.next();
    auto* classification = new QHBoxLayout;
    classification->addWidget(txtClassification, 1);
    classification->addWidget(cmdClassification);
    g.layout()->addLayout(classification, 2, 0, 1, 4);

    auto* general = forms::Make<QGroupBox>(page, QStringLiteral("fraGeneral"), "General Characteristics ");
    auto* gl = new QGridLayout(general);
    const char* captions[] = {"Distribution:", "Habitat:", "General Diet:", "Related Species:"};
    const char* columns[] = {"Distribution", "Habitat", "GenDiet", "Related"};
    for (int i = RefDistribution; i <= RefRelated; ++i) {
        auto* box = txtRef.add(i, new forms::MultiLineTextBox(general), QStringLiteral("txtRef"));
        box->setMinimumHeight(44);
        forms::Bind(box, dcSpecies, QString::fromUtf8(columns[i]));
        auto* button = cmdRef.add(i, forms::Make<QPushButton>(general, QString(), "References"), QStringLiteral("cmdRef"));
        gl->addWidget(new QLabel(QString::fromUtf8(captions[i]), general), i, 0, Qt::AlignTop);
        gl->addWidget(box, i, 1);
        gl->addWidget(button, i, 2, Qt::AlignTop);
    }
    gl->setColumnStretch(1, 1);

    auto* refs = forms::Make<QGroupBox>(page, QStringLiteral("fraReference"), "References");
    auto* rl = new QVBoxLayout(refs);
    auto* buttons = new QHBoxLayout;
    cmdAdd = forms::Make<QPushButton>(refs, QStringLiteral("cmdAdd"), "Add References");
    cmdRef.add(RefAll, forms::Make<QPushButton>(refs, QString(), "All References"), QStringLiteral("cmdRef"));
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdRef(RefAll));
    buttons->addStretch(1);
    grdReferences = forms::MakeGrid(refs, QStringLiteral("grdReferences"), dcReference,
                                    {{"ReferenceID", "ReferenceID", 900, nullptr, false}, {"Reference", "Reference", 9000}});
    rl->addLayout(buttons);
    rl->addWidget(grdReferences, 1);

    auto* layout = new QGridLayout(page);
    layout->addWidget(info, 0, 0);
    layout->addWidget(refs, 0, 1, 2, 1);
    layout->addWidget(general, 1, 0);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 1);
    return page;
}

QWidget* frmDE_Species::buildWeightTab(QWidget* page)
{
    dcWeight = forms::Make<forms::DataControl>(page, QStringLiteral("dcWeight"));
    dcWeight->setCaption(QStringLiteral("Species Weight Information"));
    lblNoRecords.add(NoWeights, forms::Make<QLabel>(page, QString(), "No weights: Click the new [blank page] icon to add a weight."),
                     QStringLiteral("lblNoRecords"));

    auto* measurement = fraMeasurement.add(0, forms::Make<QGroupBox>(page, QString(), "Measurement"), QStringLiteral("fraMeasurement"));
    PairGrid m(measurement);
    const char* fieldCaptions[] = {"Mean: ", "Minimum(g):", "Maximum(g):", "Sample Size:", "Variance:"};
    const char* fieldColumns[] = {"Mean", "Min", "Max", "Sample", "VarValue"};
    for (int i = FldMean; i <= FldVarValue; ++i) {
        txtFields.add(i, forms::Make<QLineEdit>(measurement), QStringLiteral("txtFields"));
        forms::Bind(txtFields(i), dcWeight, QString::fromUtf8(fieldColumns[i]));
    }
    cboVarianceType.add(0, Lookup(measurement, dcVarianceType(0), kDescription, QStringLiteral("VarianceTypeID"), dcWeight,
                                  QStringLiteral("VarianceTypeID")),
                        QStringLiteral("cboVarianceType"));
    cboStatus.add(0, Lookup(measurement, dcStatus(0), kDescription, QStringLiteral("StatusID"), dcWeight,
                            QStringLiteral("StatusID")),
                  QStringLiteral("cboStatus"));
    cboDataSource.add(DsWeight, Lookup(measurement, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcWeight,
                                       QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    for (int i = FldMean; i <= FldSample; ++i)
        m.add(fieldCaptions[i], txtFields(i));
    m.add("Variance Type:", cboVarianceType(0));
    m.add(fieldCaptions[FldVarValue], txtFields(FldVarValue));
    m.add("Status:", cboStatus(0));
    m.add("Data Source", cboDataSource(DsWeight));

    auto* collection = fraCollection.add(FraColWeight, forms::Make<QGroupBox>(page, QString(), "Collection Information"),
                                         QStringLiteral("fraCollection"));
    PairGrid c(collection);
    txtRegion.add(OnWeight, forms::Make<QLineEdit>(collection), QStringLiteral("txtRegion"));
    forms::Bind(txtRegion(OnWeight), dcWeight, QStringLiteral("Region"));
    txtFields.add(FldWeightLatitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldWeightLatitude), dcWeight, QStringLiteral("Latitude"));
    txtFields.add(FldWeightLongitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldWeightLongitude), dcWeight, QStringLiteral("Longitude"));
    txtLocation.add(OnWeight, forms::Make<QLineEdit>(collection), QStringLiteral("txtLocation"));
    forms::Bind(txtLocation(OnWeight), dcWeight, QStringLiteral("Location"));
    cboFrom.add(OnWeight, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcWeight,
                                 QStringLiteral("BegMonthID")),
                QStringLiteral("cboFrom"));
    cboTo.add(OnWeight, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcWeight,
                               QStringLiteral("EndMonthID")),
              QStringLiteral("cboTo"));
    cboCollection.add(ColWeightHabitat, Lookup(collection, dcHabitatType, QStringLiteral("Type"), QStringLiteral("HabitatTypeID"),
                                               dcWeight, QStringLiteral("HabitatTypeID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColWeightGender, Lookup(collection, dcGender, kDescription, QStringLiteral("GenderID"), dcWeight,
                                              QStringLiteral("GenderID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColWeightLifestage, Lookup(collection, dcLifestage, kDescription, QStringLiteral("LifestageID"),
                                                 dcWeight, QStringLiteral("LifestageID")),
                      QStringLiteral("cboCollection"));
    auto* notes = txtNotes.add(OnWeight, new forms::MultiLineTextBox(collection), QStringLiteral("txtNotes"));
    forms::Bind(notes, dcWeight, QStringLiteral("Notes"));
    notes->setMaximumHeight(60);
    auto* season = forms::Make<QGroupBox>(collection, QStringLiteral("fraSeason"), "Season");
    auto* sl = new QHBoxLayout(season);
    sl->addWidget(new QLabel(QStringLiteral("From:"), season));
    sl->addWidget(cboFrom(OnWeight), 1);
    sl->addWidget(new QLabel(QStringLiteral("To:"), season));
    sl->addWidget(cboTo(OnWeight), 1);
    c.add("Region:", txtRegion(OnWeight));
    c.add("Location:", txtLocation(OnWeight));
    c.add("Latitude:", txtFields(FldWeightLatitude));
    c.add("Longitude:", txtFields(FldWeightLongitude));
    c.add("Habitat:", cboCollection(ColWeightHabitat));
    c.add("Gender:", cboCollection(ColWeightGender));
    c.add("Lifestage:", cboCollection(ColWeightLifestage));
    c.addWide(season);
    c.add("Notes:", notes, 2);

    auto* reference = fraReferences.add(FraRefWeight, forms::Make<QGroupBox>(page, QString(), "Reference"),
                                        QStringLiteral("fraReferences"));
    auto* rl = new QHBoxLayout(reference);
    txtReference.add(RefBoxWeight, forms::Make<QLineEdit>(reference), QStringLiteral("txtReference"));
    forms::Bind(txtReference(RefBoxWeight), dcWeight, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    cmdRef.add(RefWeight, forms::Make<QPushButton>(reference, QString(), "Reference"), QStringLiteral("cmdRef"));
    rl->addWidget(txtReference(RefBoxWeight), 1);
    rl->addWidget(cmdRef(RefWeight));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(dcWeight);
    layout->addWidget(lblNoRecords(NoWeights));
    layout->addWidget(measurement);
    layout->addWidget(collection);
    layout->addWidget(reference);
    layout->addStretch(1);
    return page;
}

QWidget* frmDE_Species::buildDietTab(QWidget* page)
{
    dcDiet = forms::Make<forms::DataControl>(page, QStringLiteral("dcDiet"));
    dcDiet->setCaption(QStringLiteral("Species Diet"));
    lblNoRecords.add(NoDiets, forms::Make<QLabel>(page, QString(), "No diets: Click the new [blank page] icon to add a diet."),
                     QStringLiteral("lblNoRecords"));
    ssTabDiet = new forms::TabControl(page, QStringLiteral("ssTabDiet"));
    QWidget* dietPage = ssTabDiet->addPage(QStringLiteral("Diet"));
    QWidget* itemsPage = ssTabDiet->addPage(QStringLiteral("Diet Items"));

    // Sub-tab "Diet".
    fraDiet = forms::Make<QGroupBox>(dietPage, QStringLiteral("fraDiet"), "Diet Information");
    PairGrid d(fraDiet);
    cboDataType = forms::Named(Lookup(fraDiet, dcDataType, kDescription, QStringLiteral("DataTypeID"), dcDiet,
                                      QStringLiteral("DataTypeID")),
                               QStringLiteral("cboDataType"));
    cboDietType = forms::Named(Lookup(fraDiet, dcDietType, kDescription, QStringLiteral("DietTypeID"), dcDiet,
                                      QStringLiteral("DietTypeID")),
                               QStringLiteral("cboDietType"));
    cboDataSource.add(DsDiet, Lookup(fraDiet, dcDataSource, kDescription, QStringLiteral("DataSourceID"), dcDiet,
                                     QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    sscboMeasureTerm = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMeasureTerm"));
    sscboMeasureTerm->AddColumn(QStringLiteral("MeasureTermID"), QStringLiteral("MeasureTermID"), 900, false);
    sscboMeasureTerm->AddColumn(QStringLiteral("Term"), QStringLiteral("Term"), 1800);
    sscboMeasureTerm->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 3600);
    sscboMeasureTerm->setDataSourceList(dcMeasureTerm);
    sscboMeasureTerm->setDataFieldList(QStringLiteral("MeasureTermID"));
    sscboMeasureTerm->setDataFieldToDisplay(QStringLiteral("Term"));
    forms::Bind(sscboMeasureTerm, dcDiet, QStringLiteral("MeasureTermID"));
    sscboMaterialAnalyzed = forms::Make<forms::GridCombo>(fraDiet, QStringLiteral("sscboMaterialAnalyzed"));
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("MaterialAnalyzedID"), QStringLiteral("MaterialAnalyzedID"), 900, false);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Means"), QStringLiteral("Means"), 1800);
    sscboMaterialAnalyzed->AddColumn(QStringLiteral("Description"), QStringLiteral("Description"), 3600);
    sscboMaterialAnalyzed->setDataSourceList(dcMaterialAnalyzed);
    sscboMaterialAnalyzed->setDataFieldList(QStringLiteral("MaterialAnalyzedID"));
    sscboMaterialAnalyzed->setDataFieldToDisplay(QStringLiteral("Means"));
    forms::Bind(sscboMaterialAnalyzed, dcDiet, QStringLiteral("MaterialAnalyzedID"));
    txtAnalysisNotes = forms::Make<QLineEdit>(fraDiet, QStringLiteral("txtAnalysisNotes"));
    forms::Bind(txtAnalysisNotes, dcDiet, QStringLiteral("AnalysisNotes"));
    d.add("Means of Investigation:", cboDataType);
    d.add("Diet Type", cboDietType);
    d.add("Data Source", cboDataSource(DsDiet));
    d.add("Basis of Measurement:", sscboMeasureTerm);
    d.add("Material Analyzed:", sscboMaterialAnalyzed);
    d.add("Analysis Notes:", txtAnalysisNotes);

    auto* collection = fraCollection.add(FraColDiet, forms::Make<QGroupBox>(dietPage, QString(), "Collection Information"),
                                         QStringLiteral("fraCollection"));
    PairGrid c(collection);
    auto* notes = txtNotes.add(OnDiet, new forms::MultiLineTextBox(collection), QStringLiteral("txtNotes"));
    forms::Bind(notes, dcDiet, QStringLiteral("CollectionNotes"));
    notes->setMaximumHeight(60);
    cboStateProvince = forms::Named(Lookup(collection, dcStateProvince, kDescription, QStringLiteral("StateProvinceID"),
                                           dcDiet, QStringLiteral("StateProvinceID")),
                                    QStringLiteral("cboStateProvince"));
    txtRegion.add(OnDiet, forms::Make<QLineEdit>(collection), QStringLiteral("txtRegion"));
    forms::Bind(txtRegion(OnDiet), dcDiet, QStringLiteral("Region"));
    txtLocation.add(OnDiet, forms::Make<QLineEdit>(collection), QStringLiteral("txtLocation"));
    forms::Bind(txtLocation(OnDiet), dcDiet, QStringLiteral("Location"));
    txtFields.add(FldDietLatitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldDietLatitude), dcDiet, QStringLiteral("Latitude"));
    txtFields.add(FldDietLongitude, forms::Make<QLineEdit>(collection), QStringLiteral("txtFields"));
    forms::Bind(txtFields(FldDietLongitude), dcDiet, QStringLiteral("Longitude"));
    cboFrom.add(OnDiet, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcDiet,
                               QStringLiteral("BegMonthID")),
                QStringLiteral("cboFrom"));
    cboTo.add(OnDiet, Lookup(collection, dcSeason, kDescription, QStringLiteral("MonthID"), dcDiet,
                             QStringLiteral("EndMonthID")),
              QStringLiteral("cboTo"));
    cboCollection.add(ColDietLifestage, Lookup(collection, dcLifestage, kDescription, QStringLiteral("LifestageID"),
                                               dcDiet, QStringLiteral("LifestageID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColDietGender, Lookup(collection, dcGender, kDescription, QStringLiteral("GenderID"), dcDiet,
                                            QStringLiteral("GenderID")),
                      QStringLiteral("cboCollection"));
    cboCollection.add(ColDietHabitat, Lookup(collection, dcHabitatType, QStringLiteral("Type"), QStringLiteral("HabitatTypeID"),
                                             dcDiet, QStringLiteral("HabitatTypeID")),
                      QStringLiteral("cboCollection"));
    auto* season = forms::Make<QGroupBox>(collection, QStringLiteral("fraDietSeason"), "Season");
    auto* sl = new QHBoxLayout(season);
    sl->addWidget(new QLabel(QStringLiteral("From:"), season));
    sl->addWidget(cboFrom(OnDiet), 1);
    sl->addWidget(new QLabel(QStringLiteral("To:"), season));
    sl->addWidget(cboTo(OnDiet), 1);
    c.add("Diet Record Notes:", notes, 2);
    c.add("State/Province:", cboStateProvince);
    c.add("Region:", txtRegion(OnDiet));
    c.add("Location:", txtLocation(OnDiet));
    c.add("Latitude:", txtFields(FldDietLatitude));
    c.add("Longitude:", txtFields(FldDietLongitude));
    c.add("Lifestage:", cboCollection(ColDietLifestage));
    c.add("Gender:", cboCollection(ColDietGender));
    c.add("Habitat:", cboCollection(ColDietHabitat));
    c.addWide(season);

    auto* reference = fraReferences.add(FraRefDiet, forms::Make<QGroupBox>(dietPage, QString(), "Reference"),
                                        QStringLiteral("fraReferences"));
    auto* rl = new QHBoxLayout(reference);
    txtReference.add(RefBoxDiet, forms::Make<QLineEdit>(reference), QStringLiteral("txtReference"));
    forms::Bind(txtReference(RefBoxDiet), dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    cmdRef.add(RefDiet, forms::Make<QPushButton>(reference, QString(), "&Reference"), QStringLiteral("cmdRef"));
    rl->addWidget(txtReference(RefBoxDiet), 1);
    rl->addWidget(cmdRef(RefDiet));

    auto* dl = new QVBoxLayout(dietPage);
    dl->addWidget(fraDiet);
    dl->addWidget(collection);
    dl->addWidget(reference);
    dl->addStretch(1);

    // Sub-tab "Diet Items".
    fraDietItems = forms::Make<QGroupBox>(itemsPage, QStringLiteral("fraDietItems"), "Diet Item Information");
    ssGrdDietItems = forms::MakeGrid(fraDietItems, QStringLiteral("ssGrdDietItems"), dcDietItem,
                                     {{"Diet Item", "Name", 2000},
                                      {"Prop of Diet  (0-1) wet", "Wet_Proportion", 2500, "#.###"},
                                      {"Gross Energy (Kcal / g wet wt)", "WET_WT_KCALG", 3300},
                                      {"Prop of Diet  (0-1) dry", "Dry_Proportion", 2500, "#.###"},
                                      {"Gross Energy (Kcal / g dry wt)", "DRY_WT_KCALG", 3300},
                                      {"H2O %", "WaterPercent", 1000, "00.#"},
                                      {"Gross Energy Food Type", "GEFoodGroup", 2600},
                                      {"Assignment Category for GE", "AEFoodGroup", 3000},
                                      {"Assim Eff. (0-1)", "Mean", 1900},
                                      {"Predator-Prey Relationship for AE", "PredatorType", 3700},
                                      {"LifeStage", "Lifestage", 1300},
                                      {"Component", "CompDesc", 1400},
                                      {"Notes", "Comments", 1500},
                                      {"AE Reference", "AEReference", 2000},
                                      {"GE Reference", "GEReference", 2000}});
    cboDataSource.add(DsDietItem, Lookup(fraDietItems, dcDataSource, kDescription, QStringLiteral("DataSourceID"),
                                         dcDietItem, QStringLiteral("DataSourceID")),
                      QStringLiteral("cboDataSource"));
    cmdEdit.add(EditAddDietItem, forms::Make<QPushButton>(fraDietItems, QString(), "&Add Diet Item"), QStringLiteral("cmdEdit"));
    cmdEdit.add(EditModifyDietItem, forms::Make<QPushButton>(fraDietItems, QString(), "&Modify Selected Diet Item"),
                QStringLiteral("cmdEdit"));
    auto* itemRef = fraReferences.add(FraRefDietItem, forms::Make<QGroupBox>(fraDietItems, QString(), "Current Diet Item Reference:"),
                                      QStringLiteral("fraReferences"));
    auto* irl = new QHBoxLayout(itemRef);
    txtReference.add(RefBoxDietItem, forms::Make<QLineEdit>(itemRef), QStringLiteral("txtReference"));
    forms::Bind(txtReference(RefBoxDietItem), dcDiet, QStringLiteral("Reference"), forms::BindMode::ReadOnly);
    irl->addWidget(txtReference(RefBoxDietItem));
    auto* il = new QVBoxLayout(fraDietItems);
    il->addWidget(ssGrdDietItems, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Data Source"), fraDietItems));
    row->addWidget(cboDataSource(DsDietItem), 1);
    row->addWidget(cmdEdit(EditAddDietItem));
    row->addWidget(cmdEdit(EditModifyDietItem));
    il->addLayout(row);
    il->addWidget(itemRef);
    auto* itl = new QVBoxLayout(itemsPage);
    itl->addWidget(fraDietItems, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(dcDiet);
    layout->addWidget(lblNoRecords(NoDiets));
    layout->addWidget(ssTabDiet, 1);
    return page;
}

QWidget* frmDE_Species::buildIntakeTab(QWidget* page)
{
    ssGridMeasurement = forms::MakeGrid(page, QStringLiteral("ssGridMeasurement"), dcMeasured, {});
    ssGridMeasurement->setCaption(QStringLiteral("Measurements available for the selected species"));
    cmdEdit.add(EditIntake, forms::Make<QPushButton>(page, QString(), "&Modify Selected Intake Item"), QStringLiteral("cmdEdit"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ssGridMeasurement, 1);
    layout->addWidget(cmdEdit(EditIntake), 0, Qt::AlignLeft);
    return page;
}

void frmDE_Species::connectHandlers(QWidget* top)
{
    forms::Handle(TB_MDI, &forms::Toolbar::ButtonClick, top, QStringLiteral("frmDE_Species.TB_MDI"),
                  [this](int, const QString& key) { TB_MDI_ButtonClick(key); });
    forms::Handle(ssTabSB, &forms::TabControl::Click, top, QStringLiteral("ssTabSB_Click"),
                  [this](int previous) { ssTabSB_Click(previous); });
    forms::Handle(ssTabDiet, &forms::TabControl::Click, top, QStringLiteral("ssTabDiet_Click"),
                  [this](int previous) { ssTabDiet_Click(previous); });
    forms::HandleArrayClicks(cmdRef, top, QStringLiteral("cmdRef_Click"), [this](int Index) { cmdRef_Click(Index); });
    forms::HandleArrayClicks(cmdEdit, top, QStringLiteral("cmdEdit_Click"), [this](int Index) { cmdEdit_Click(Index); });
    forms::Handle(cmdAdd, &QPushButton::clicked, top, QStringLiteral("cmdAdd_Click"), [this] { cmdAdd_Click(); });
    forms::Handle(cmdClassification, &QPushButton::clicked, top, QStringLiteral("cmdClassification_Click"),
                  [this] { cmdClassification_Click(); });
    forms::onGotFocus(cmdClassification, QStringLiteral("cmdClassification_GotFocus"),
                      [this] { cmdClassification_GotFocus(); });
    for (const auto& [index, box] : txtRef) {
        const int i = index;
        forms::onDblClick(box, QStringLiteral("txtRef_DblClick"), [this, i] { txtRef_DblClick(i); });
    }
    for (const auto& [index, box] : txtNotes) {
        const int i = index;
        forms::onDblClick(box, QStringLiteral("txtnotes_DblClick"), [this, i] { txtNotes_DblClick(i); });
    }
    forms::Handle(ssGrdDietItems, &forms::Grid::DblClick, top, QStringLiteral("ssGrdDietItems_DblClick"),
                  [this] { ssGrdDietItems_DblClick(); });
    forms::Handle(ssGrdDietItems, &forms::Grid::KeyDown, top, QStringLiteral("frmDE_Species.ssGrdDietItems_KeyDown"),
                  [this](int& KeyCode, int Shift) { ssGrdDietItems_KeyDown(KeyCode, Shift); });
    forms::Handle(ssGridMeasurement, &forms::Grid::DblClick, top, QStringLiteral("cmdEdit_Click"),
                  [this] { ssGridMeasurement_DblClick(); });
    forms::Handle(dcSpecies, &forms::DataControl::Reposition, top, QStringLiteral("dcSpecies_Reposition"),
                  [this] { dcSpecies_Reposition(); });
    forms::Handle(dcWeight, &forms::DataControl::Reposition, top, QStringLiteral("frmDE_Species.dcWeight_Reposition"),
                  [this] { dcWeight_Reposition(); });
    forms::Handle(dcDiet, &forms::DataControl::Reposition, top, QStringLiteral("frmDE_Species.dcDiet_Reposition"),
                  [this] { dcDiet_Reposition(); });
}

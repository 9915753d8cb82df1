/*
 * Builds the browser window and decides what it loads: a read-only header line, the species
 * navigator dcSpecies, and five main tabs, four of which hold their own inner tab strip. Moving
 * dcSpecies or clicking a main tab runs LoadCurrentTab. That refreshes the header, loads only the
 * pages of the visible main and inner tab, and sets the help topic. Clicking an inner tab runs
 * LoadTab alone. Form_Load only points every data control at the database; SetSpecies supplies the
 * rows.
 */
#include "species/frmLifeHistory.h"

#include "app/Globals.h"
#include "model/Wildlife.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/TabControl.h"
#include "platform/runtime/Variant.h"
#include "shell/frmShowHelp.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmLifeHistory::frmLifeHistory() : Form(QStringLiteral("frmLifeHistory")) {}

// ---------------------------------------------------------------------------------------------
// Design

void frmLifeHistory::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Life History Details"));

    txtDisplay = forms::Make<QLineEdit>(top, QStringLiteral("txtDisplay"));
    forms::setLocked(txtDisplay, true);
    cmdHelp = forms::Make<QToolButton>(top, QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(top->style()->standardIcon(QStyle::SP_DialogHelpButton));
    cmdHelp->setToolTip(QStringLiteral("Help"));
    forms::Handle(cmdHelp.data(), &QToolButton::clicked, top, QStringLiteral("cmdHelp_Click"), [this] { cmdHelp_Click(); });
    // The browser is modal: a desktop user needs a command to leave it (Escape runs it too).
    cmdClose = forms::Make<QPushButton>(top, QStringLiteral("cmdClose"), "&Close");
    forms::Handle(cmdClose.data(), &QPushButton::clicked, top, QStringLiteral("cmdClose_Click"), [this] { cmdClose_Click(); });

    dcSpecies = forms::Make<forms::DataControl>(top, QStringLiteral("dcSpecies"));
    forms::Handle(dcSpecies.data(), &forms::DataControl::Reposition, top, QStringLiteral("dcSpecies_Reposition"),
                  [this] { dcSpecies_Reposition(); });

    ssTabLifeHistory = new forms::TabControl(top, QStringLiteral("ssTabLifeHistory"));
    // Each inner strip fills its main page and reports clicks as InnerTab_Click(mainTab), which
    // reloads only that main tab's content, not the header or the help topic.
    auto inner = [this, top](QWidget* page, const char* name, int mainTab) {
        auto* strip = new forms::TabControl(page, QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(strip);
        forms::Handle(strip, &forms::TabControl::Click, top, QString::fromLatin1(name) + QStringLiteral("_Click"),
                      [this, mainTab] { InnerTab_Click(mainTab); });
        return strip;
    };

    // Pages are added in enum order: main tabs follow MainTab (General 0 .. Body Size 4), and each
    // strip's pages follow its inner-tab enum. LoadTab maps Tab() indices through those enums, so
    // reordering these calls would load the wrong content.
    buildTextPage(ssTabLifeHistory->addPage(QStringLiteral("  General  ")), TextGeneral);

    QWidget* diet = ssTabLifeHistory->addPage(QStringLiteral("  Diet and Intake Rate  "));
    ssTabDietIntake = inner(diet, "ssTabDietIntake", TabDietIntake);
    buildTextPage(ssTabDietIntake->addPage(QStringLiteral(" Food Habits(General)  /  Metabolism(General) ")),
                  TextDietIntake);
    buildSpecificDietsPage(ssTabDietIntake->addPage(QStringLiteral(" Food Habits (Specific Diets) ")));
    buildMeasuredPage(ssTabDietIntake->addPage(QStringLiteral(" Intake and Metabolic Rates ")), MeasuredIntake);

    QWidget* population = ssTabLifeHistory->addPage(QStringLiteral("  Population and Habitat  "));
    ssTabPopulationHabitat = inner(population, "ssTabPopulationHabitat", TabPopulationHabitat);
    buildTextPage(ssTabPopulationHabitat->addPage(QStringLiteral(" General Information ")), TextPopulationHabitat);
    buildMeasuredPage(ssTabPopulationHabitat->addPage(QStringLiteral(" Specific Information ")), MeasuredPopulation);

    QWidget* seasonal = ssTabLifeHistory->addPage(QStringLiteral("  Seasonal Activities  "));
    ssTabSeasonalActivities = inner(seasonal, "ssTabSeasonalActivities", TabSeasonal);
    buildTextPage(ssTabSeasonalActivities->addPage(QStringLiteral(" General Information ")), TextSeasonal);
    buildMeasuredPage(ssTabSeasonalActivities->addPage(QStringLiteral(" Specific Information ")), MeasuredSeasonal);

    QWidget* body = ssTabLifeHistory->addPage(QStringLiteral("  Body Size and Growth Rate  "));
    ssTabBodySizeAndGrowth = inner(body, "ssTabBodySizeAndGrowth", TabBodySize);
    buildTextPage(ssTabBodySizeAndGrowth->addPage(QStringLiteral(" Body Size(General) ")), TextBodySize);
    buildMeasuredPage(ssTabBodySizeAndGrowth->addPage(QStringLiteral(" Body Size (Specific Weights) ")), MeasuredWeights);
    buildMeasuredPage(ssTabBodySizeAndGrowth->addPage(QStringLiteral(" Growth Rate, Surface Area, Body Fat ")), MeasuredGrowth);

    // The main strip passes the previous tab index, which ssTabLifeHistory_Click ignores.
    forms::Handle(ssTabLifeHistory.data(), &forms::TabControl::Click, top, QStringLiteral("ssTabLifeHistory_Click"),
                  [this](int previous) { ssTabLifeHistory_Click(previous); });

    auto* header = new QHBoxLayout;
    header->addWidget(txtDisplay, 1);
    header->addWidget(cmdHelp);
    header->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(top);
    layout->addLayout(header);
    layout->addWidget(dcSpecies);
    layout->addWidget(ssTabLifeHistory, 1);
    top->resize(980, 680);
}

// No rows are read until a species set arrives.
void frmLifeHistory::Form_Load()
{
    HelpContextID = HelpGeneral;
    // Every data control, including each text topic's and each measured tab's, reads from gDBPath;
    // only their record sources change later, per species.
    dcSpecies->setDatabaseName(gDBPath);
    dcFoodHabitsSpecific->setDatabaseName(gDBPath);
    for (auto& topic : topics_)
        topic.data->setDatabaseName(gDBPath);
    for (auto& tab : measured_)
        tab.data->setDatabaseName(gDBPath);
}

// ---------------------------------------------------------------------------------------------
// Species

void frmLifeHistory::SetSpecies(const forms::DataRecordset& species)
{
    // Load runs first so the controls exist and carry the database path before the search's
    // recordset is attached.
    Load();
    dcSpecies->setRecordset(species);
}

int32_t frmLifeHistory::CurrentSpeciesID() const
{
    // Returns 0 before the widgets exist, with no set, when positioned before the first or after
    // the last row, or when SpeciesID is Null or Empty. Otherwise vb::CLng converts the field.
    if (!dcSpecies)
        return 0;
    const forms::DataRecordset species = dcSpecies->Recordset();
    if (!species.isSet() || species.BOF() || species.EOF_())
        return 0;
    const vb::Variant key = species[QStringLiteral("SpeciesID")];
    return key.isNull() || key.isEmpty() ? 0 : vb::CLng(key);
}

void frmLifeHistory::dcSpecies_Reposition()
{
    // Each move to another species reloads the header and the visible tab's pages.
    LoadCurrentTab();
    const forms::DataRecordset species = dcSpecies->Recordset();
    // AbsolutePosition is zero-based, so the third of 40 species reads "Species: 3 of 40".
    if (species.isSet())
        dcSpecies->setCaption(QString(95, QLatin1Char(' ')) + QStringLiteral("Species: ")
                              + QString::number(species.AbsolutePosition() + 1) + QStringLiteral(" of ")
                              + QString::number(species.RecordCount()));
}

void frmLifeHistory::ShowSpeciesHeader()
{
    LifeHistory::Trap([this] {
        // Cleared first so an empty or unpositioned set leaves a blank header rather than the last
        // species.
        txtDisplay->clear();
        const forms::DataRecordset species = dcSpecies->Recordset();
        if (!species.isSet() || species.RecordCount() == 0 || species.BOF() || species.EOF_())
            return;
        const int32_t key = CurrentSpeciesID();
        // The common name, a blank, then the classification text looked up by SpeciesID in
        // tblSpecies.
        txtDisplay->setText(species[QStringLiteral("Common")].text() + QStringLiteral(" ")
                            + Wildlife::GetClassificationText(key, QStringLiteral("tblSpecies"), QStringLiteral("SpeciesID"))
                                  .text());
        txtDisplay->setCursorPosition(0);   // the species' name first, however long the line
    });
}

// ---------------------------------------------------------------------------------------------
// Tabs

void frmLifeHistory::PuS_SetTab(int Index)
{
    // Load first so ssTabLifeHistory exists when the opener picks a tab before showing the window.
    Load();
    ssTabLifeHistory->setTab(Index);   // a different tab loads through its Click
}

void frmLifeHistory::LoadCurrentTab()
{
    ShowSpeciesHeader();
    const int tab = ssTabLifeHistory->Tab();
    LoadTab(tab);
    // Help topics follow the main tab: HelpGeneral (11) plus the index, so Seasonal (3) uses 14
    // and Body Size (4) uses 15.
    HelpContextID = HelpGeneral + tab;
}

// Only the inner tab shown is loaded.
void frmLifeHistory::LoadTab(int MainTab)
{
    switch (MainTab) {
    case TabGeneral:
        LoadGeneralText();
        break;
    case TabDietIntake: {
        // The final else catches every other inner index, so DietIntakeRates and any unexpected
        // value both load intake and metabolic rates.
        const int inner = ssTabDietIntake->Tab();
        if (inner == DietIntakeText)
            LoadDietIntakeText();
        else if (inner == DietIntakeSpecificDiets)
            LoadSpecificDiets();
        else
            LoadIntakeAndMetabolicRates();
        break;
    }
    case TabPopulationHabitat:
        if (ssTabPopulationHabitat->Tab() == PopulationHabitatText)
            LoadPopulationHabitatText();
        else
            LoadPopulationSpecific();
        break;
    case TabSeasonal:
        if (ssTabSeasonalActivities->Tab() == SeasonalText)
            LoadSeasonalActivityText();
        else
            LoadSeasonalActivitySpecific();
        break;
    case TabBodySize: {
        const int inner = ssTabBodySizeAndGrowth->Tab();
        if (inner == BodySizeText)
            LoadBodySizeText();
        else if (inner == BodySizeSpecificWeights)
            LoadSpecificWeights();
        else
            LoadGrowthRates();
        break;
    }
    // An index outside MainTab loads nothing.
    default:
        break;
    }
}

void frmLifeHistory::ssTabLifeHistory_Click(int PreviousTab)
{
    (void)PreviousTab;
    // A main-tab click also refreshes the header and the help topic, unlike an inner-tab click.
    LoadCurrentTab();
}

void frmLifeHistory::InnerTab_Click(int MainTab) { LoadTab(MainTab); }

// Shows the topic last set by LoadCurrentTab, the same one F1 reaches through FormHelpContextID.
void frmLifeHistory::cmdHelp_Click() { ShowHelpTopic(HelpContextID); }

// Unloads the browser; the next opening starts from the design selections.
void frmLifeHistory::cmdClose_Click() { Unload(); }

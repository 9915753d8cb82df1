/*
 * Builds the species diet list: a toolbar, a group of filter options and a grid over a hidden data
 * control. The data control's query joins each tblDiet row of the current scenario's species to
 * the descriptions of its data type, habitat, province and gender, and the grid shows those joined
 * columns. Form_Load lists the diets once; LoadDiets can be called again with another ORDER BY
 * column, which rebuilds the query and refreshes the data control and so the grid bound to it. Of
 * the toolbar's buttons, only Close and Help are given actions here.
 */
#include "editor/frmFind_Diet.h"

#include "app/Globals.h"
#include "model/clsScenario.h"
#include "platform/forms/Builders.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "shell/frmShowHelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

frmFind_Diet::frmFind_Diet() : Form(QStringLiteral("frmFind_Diet"), forms::FormKind::MdiChild) {}

void frmFind_Diet::buildWidgets(QWidget* top)
{
    setCaption(QStringLiteral("Select Existing Diet"));
    TB_MDI = forms::buildCommandToolbar(top, QStringLiteral(" frmFind_Diet.TB_MDI_ButtonClick"),
                                        {{"New", "New record"},
                                         {"Select"},
                                         {"Close", nullptr, [this] { Unload(); }},
                                         {"Help", nullptr, [] { ShowHelpTopic(HelpContextID); }}});
    fraFilter = forms::Make<QGroupBox>(top, QStringLiteral("fraFilter"), "Filter");
    auto* filterLayout = new QGridLayout(fraFilter);
    const char* const captions[] = {"No filter", "Kingdom", "Subkingdom", "Phylum", "Class", "Order", "Family"};
    // The seven captions are indexed by the FilterOption values, four to a grid row: Order (5)
    // lands in row 5/4 = 1, column 5%4 = 1.
    for (int index = OptNoFilter; index <= OptFamily; ++index) {
        auto* option = optFilter.add(index, new QRadioButton(QString::fromLatin1(captions[index]), fraFilter),
                                     QStringLiteral("optFilter"));
        filterLayout->addWidget(option, index / 4, index % 4);
    }
    optFilter(OptNoFilter)->setChecked(true);

    dcMain = forms::MakeHiddenDataControl(top, QStringLiteral("dcMain"));
    dcMain->setConnect(QStringLiteral("Access 2000;"));
    // Each study by the descriptions of its data type, habitat, province and gender.
    ssGrdMain = forms::MakeGrid(top, QStringLiteral("ssGrdMain"), dcMain,
                                {{"Data Type", "DataType", 1800},
                                 {"Habitat", "Habitat", 1800},
                                 {"Location", "Location", 2400},
                                 {"Province", "Province", 1500},
                                 {"Analysis", "AnalysisNotes", 2400},
                                 {"Sex", "Sex", 1000}});

    auto* layout = new QVBoxLayout(top);
    layout->addWidget(TB_MDI);
    layout->addWidget(fraFilter);
    layout->addWidget(ssGrdMain, 1);
    layout->addWidget(dcMain);
    top->resize(760, 460);
}

void frmFind_Diet::Form_Load()
{
    LoadDiets(QStringLiteral("tblDiet.SpeciesID"));
}

void frmFind_Diet::LoadDiets(const QString& OrderBy)
{
    // Loads the form first, so dcMain exists even when LoadDiets is called from outside Form_Load.
    Load();
    dcMain->setDatabaseName(gDBPath);
    // With no current scenario the species is 0, so only tblDiet rows with SpeciesID 0 are listed.
    // OrderBy is appended as it stands, so it must be a column or alias the query knows, e.g.
    // "tblDiet.SpeciesID" or a grid field such as "Habitat".
    dcMain->setRecordSource(
        QStringLiteral("SELECT tblDiet.*, tblDataType.Description AS DataType, tblHabitatType.Type AS Habitat,"
                       " tblStateProvince.Description AS Province, tblGender.Description AS Sex FROM tblDiet"
                       " LEFT JOIN tblDataType ON tblDiet.DataTypeID = tblDataType.DataTypeID"
                       " LEFT JOIN tblHabitatType ON tblDiet.HabitatTypeID = tblHabitatType.HabitatTypeID"
                       " LEFT JOIN tblStateProvince ON tblDiet.StateProvinceID = tblStateProvince.StateProvinceID"
                       " LEFT JOIN tblGender ON tblDiet.GenderID = tblGender.GenderID WHERE tblDiet.SpeciesID = ")
        + QString::number(gScenario ? gScenario->SpeciesID : 0) + QStringLiteral(" ORDER BY ") + OrderBy);
    dcMain->Refresh();
}

// The order by a column is that of the column's field (a name of the list's own query).
void frmFind_Diet::ssCmbSearch_HeadClick(int ColIndex)
{
    forms::Guard(QStringLiteral("ssCmbSearch_HeadClick"),
                 [&] { LoadDiets(ssGrdMain->Columns(ColIndex).DataField()); });
}

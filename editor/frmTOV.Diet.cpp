// The scenario editor's Diet tab: the diet's descriptors, notes and average trophic level on the
// inner "Diet" tab, the scenario's diet items on "Diet Items".
#include "editor/frmTOV.h"
#include "editor/frmTOVLayout.h"

#include "platform/forms/Builders.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using frmTOVLayout::FieldLabel;
using frmTOVLayout::StepButtons;

QWidget* frmTOV::buildDietTab(QWidget* page)
{
    SSTab1 = new forms::TabControl(page, QStringLiteral("SSTab1"));
    QWidget* diet = SSTab1->addPage(QStringLiteral("Diet"));
    QWidget* items = SSTab1->addPage(QStringLiteral("Diet Items"));

    txtDietSeason = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietSeason"));
    txtDietSex = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietSex"));
    txtDietHabitat = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietHabitat"));
    txtDietTL = forms::Make<QLineEdit>(diet, QStringLiteral("txtDietTL"));
    txtDietTL->setReadOnly(true);
    auto* notes = txtNotes.add(NoteDiet, new forms::MultiLineTextBox(diet), QStringLiteral("txtNotes"));
    auto* record = txtNotes.add(NoteDietRecord, new forms::MultiLineTextBox(diet), QStringLiteral("txtNotes"));
    lblDietNotes = forms::Make<QLabel>(diet, QStringLiteral("lblDietNotes"), "Diet Record Notes:");
    chkIsWet = forms::Make<QCheckBox>(diet, QStringLiteral("chkIsWet"));
    LbLDataSource.add(SectionDiet, new QLabel(diet), QStringLiteral("LbLDataSource"));

    auto* grid = new QGridLayout(diet);
    grid->addWidget(FieldLabel(diet, "Season:"), 0, 0);
    grid->addWidget(txtDietSeason, 0, 1);
    grid->addWidget(chkIsWet, 0, 2);
    grid->addWidget(FieldLabel(diet, "Gender:"), 1, 0);
    grid->addWidget(txtDietSex, 1, 1);
    grid->addWidget(FieldLabel(diet, "Habitat:"), 2, 0);
    grid->addWidget(txtDietHabitat, 2, 1);
    auto* level = FieldLabel(diet, "Average Trophic Level for Diet (add 1 for Average Trophic Level of Consumer):");
    level->setWordWrap(true);
    grid->addWidget(level, 3, 0, 1, 2);
    grid->addWidget(txtDietTL, 3, 2);
    grid->addWidget(FieldLabel(diet, "Diet Comments:"), 4, 0, Qt::AlignTop);
    grid->addWidget(notes, 4, 1, 1, 2);
    grid->addWidget(lblDietNotes, 5, 0, Qt::AlignTop);
    grid->addWidget(record, 5, 1, 1, 2);
    grid->addWidget(LbLDataSource(SectionDiet), 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    cmdEdit.add(AddDietItem, new QPushButton(QStringLiteral("&Add Diet Item"), items), QStringLiteral("cmdEdit"));
    cmdEdit.add(ModifyDietItem, new QPushButton(QStringLiteral("&Modify Current Diet Item"), items), QStringLiteral("cmdEdit"));
    cmdSumProportions = forms::Make<QPushButton>(items, QStringLiteral("cmdSumProportions"), "&Sum Proportions to 1.0");
    // The scenario's own diet items; their columns come with the diet.
    ssGrdDietItems = forms::MakeGrid(items, QStringLiteral("ssGrdDietItems"), dcDietItems, {});
    ssGrdDietItems->setCaption(QStringLiteral("Diet Items"));
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(cmdEdit(AddDietItem));
    itemButtons->addWidget(cmdEdit(ModifyDietItem));
    itemButtons->addWidget(cmdSumProportions);
    itemButtons->addStretch(1);
    auto* itemLayout = new QVBoxLayout(items);
    itemLayout->addWidget(ssGrdDietItems, 1);
    itemLayout->addLayout(itemButtons);

    cmdSelect.add(SelectDiet, new QPushButton(QStringLiteral("Select from Database"), page), QStringLiteral("cmdSelect"));
    cmdSelect.add(HypotheticalDiet, new QPushButton(QStringLiteral("Enter Hypothetical Data"), page), QStringLiteral("cmdSelect"));
    cmdMoreInfo.add(MoreDiet, new QPushButton(QStringLiteral("More Information..."), page), QStringLiteral("cmdMoreInfo"));
    cmdMoreInfo(MoreDiet)->setVisible(false);

    auto* layout = new QGridLayout(page);
    layout->addWidget(SSTab1, 0, 0);
    layout->addLayout(StepButtons(cmdSelect(SelectDiet), cmdSelect(HypotheticalDiet), cmdMoreInfo(MoreDiet)), 0, 1);
    layout->setColumnStretch(0, 1);
    return SSTab1;
}

void frmTOV::LoadDietControls() {}
void frmTOV::UpdateDietItems() {}
void frmTOV::cmdEdit_Click(int) {}
void frmTOV::cmdSumProportions_Click() {}
void frmTOV::ssGrdDietItems_DblClick() {}
void frmTOV::ssGrdDietItems_KeyDown(int&, int) {}
void frmTOV::ssGrdDietItems_HeadClick(int) {}
void frmTOV::ssGrdDietItems_InitColumnProps() {}

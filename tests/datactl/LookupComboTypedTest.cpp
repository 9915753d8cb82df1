// Text typed into a lookup combo (data combo or grid combo). Bound, the combo stores the key of
// the item its text names, whatever the letter case; text that names no item is refused on
// every write-back of its row, with the field named, the stored key and the row's other edits
// kept and the focus in the combo; an emptied combo clears the column. Bound or not, a typed
// name acts as the pick of its item when the typing ends.
#include "DataFixture.h"

#include "platform/forms/BoundControls.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/GridCombo.h"
#include "platform/forms/MsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using datactltest::DataFixture;
using forms::DataCombo;
using forms::DataControl;
using forms::GridCombo;

namespace {

enum class Kind { Data, Grid };

class LookupComboTyped : public DataFixture {
protected:
    LookupComboTyped()
    {
        dcTaxon = control(QStringLiteral("Select TaxonID, Description from tstTaxon Order By Description"),
                          QStringLiteral("dcTaxon"));
    }

    // A taxon combo of `kind` over the taxa in `window`, captioned by a label whose buddy it is.
    QComboBox* taxonCombo(Kind kind, QWidget* window)
    {
        QComboBox* combo = nullptr;
        if (kind == Kind::Data) {
            auto* data = new DataCombo(window);
            data->setRowSource(dcTaxon.get());
            data->setListField(QStringLiteral("Description"));
            data->setBoundColumn(QStringLiteral("TaxonID"));
            combo = data;
        } else {
            auto* grid = new GridCombo(window);
            grid->AddColumn(QStringLiteral("Taxon ID"), QStringLiteral("TaxonID"), 900, false);
            grid->AddColumn(QStringLiteral("Group"), QStringLiteral("Description"), 1800);
            grid->setDataFieldList(QStringLiteral("TaxonID"));
            grid->setDataFieldToDisplay(QStringLiteral("Description"));
            grid->setDataSourceList(dcTaxon.get());
            combo = grid;
        }
        combo->setObjectName(QStringLiteral("cboTaxon"));
        auto* caption = new QLabel(QStringLiteral("&Taxon:"), window);
        caption->setBuddy(combo);
        return combo;
    }

    static QString keyOf(const QComboBox* combo)
    {
        if (auto* data = qobject_cast<const DataCombo*>(combo))
            return data->BoundText();
        return static_cast<const GridCombo*>(combo)->Value();
    }

    std::unique_ptr<DataControl> dcTaxon;
};

const char* const kRefused = "Taxon: choose an item from the list.";

// Each typed text over each stored key: moving to the next row stores the key the text names,
// Null for an emptied combo, or is refused and leaves the row, its edits and the file as they were.
TEST_F(LookupComboTyped, ABoundComboStoresTheNamedItemAndRefusesTextThatNamesNone)
{
    const struct {
        const char* before;   // TaxonID of row 1
        const char* typed;
        const char* stored;   // TaxonID afterwards ("" Null); nullptr: refused
    } cases[] = {
        {"1", "Reptiles", "3"},    {"1", "mammals", "2"},  {"1", "Fish", nullptr},   {"1", "Birds x", nullptr},
        {"NULL", "Fish", nullptr}, {"1", "", ""},          {"1", "   ", ""},          {"NULL", "Birds", "1"},
    };
    for (const Kind kind : {Kind::Data, Kind::Grid}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind == Kind::Data ? "data combo, " : "grid combo, ") + c.before + " <- '" + c.typed
                         + "'");
            db.exec(QStringLiteral("UPDATE tstSpecies SET TaxonID = %1, Common = 'Mallard' WHERE SpeciesID = 1")
                        .arg(QString::fromLatin1(c.before)));
            auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
            QWidget window;
            QComboBox* cboTaxon = taxonCombo(kind, &window);
            auto* txtCommon = new QLineEdit(&window);
            forms::Bind(cboTaxon, dc.get(), QStringLiteral("TaxonID"));
            forms::Bind(txtCommon, dc.get(), QStringLiteral("Common"));
            window.show();
            ui.typeInto(txtCommon, QStringLiteral("Mallard duck"));
            ui.typeInto(cboTaxon, QString::fromLatin1(c.typed));
            if (!c.stored)
                ui.expectBox(QString::fromLatin1(kRefused), forms::vbExclamation);
            dc->Recordset().MoveNext();
            EXPECT_EQ(ui.pendingBoxes(), 0);
            if (c.stored) {
                EXPECT_EQ(stored("TaxonID", 1), QString::fromLatin1(c.stored));
                EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard duck"));
                EXPECT_EQ(txtCommon->text(), QStringLiteral("Mink")) << "moved on";
                continue;
            }
            EXPECT_EQ(stored("TaxonID", 1), QString::fromLatin1(c.before) == QLatin1String("NULL") ? QString()
                                                                                                 : QString::fromLatin1(c.before));
            EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard")) << "nothing of the row is written";
            EXPECT_EQ(txtCommon->text(), QStringLiteral("Mallard duck")) << "the row and its edits stay";
            EXPECT_EQ(cboTaxon->currentText(), QString::fromLatin1(c.typed));
            EXPECT_EQ(window.focusWidget(), cboTaxon);
            EXPECT_TRUE(forms::BindingOf(cboTaxon)->hasChanges());
        }
    }
}

// The window-wide check a Save makes first: the field named by the caption of its label, by a
// name set on the binding, or else by its column; a locked or disabled combo is not asked.
TEST_F(LookupComboTyped, TheSaveCheckNamesTheFieldAndSkipsCombosTheUserCannotChange)
{
    auto dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"));
    const struct {
        const char* caption;   // the buddy label's caption; nullptr: none
        const char* label;     // the name set on the binding; nullptr: none
        const char* message;
    } cases[] = {
        {"&Taxon:", nullptr, "Taxon: choose an item from the list."},
        {" Taxon group : ", nullptr, "Taxon group: choose an item from the list."},
        {"Taxon:", "Allometric equation taxon", "Allometric equation taxon: choose an item from the list."},
        {nullptr, nullptr, "TaxonID: choose an item from the list."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QWidget window;
        QComboBox* cboTaxon = taxonCombo(Kind::Data, &window);
        if (auto* caption = window.findChild<QLabel*>()) {
            if (c.caption)
                caption->setText(QString::fromLatin1(c.caption));
            else
                caption->setBuddy(nullptr);
        }
        forms::BoundField* binding = forms::Bind(cboTaxon, dc.get(), QStringLiteral("TaxonID"));
        if (c.label)
            binding->setLabel(QString::fromLatin1(c.label));
        window.show();
        EXPECT_TRUE(forms::CheckBoundChoices(&window));
        ui.typeInto(cboTaxon, QStringLiteral("Fish"));
        ui.expectBox(QString::fromLatin1(c.message), forms::vbExclamation);
        EXPECT_FALSE(forms::CheckBoundChoices(&window));
        EXPECT_EQ(ui.pendingBoxes(), 0);
        EXPECT_EQ(window.focusWidget(), cboTaxon);
        EXPECT_EQ(cboTaxon->lineEdit()->selectedText(), QStringLiteral("Fish")) << "selected for the correction";

        forms::setLocked(cboTaxon, true);
        EXPECT_TRUE(forms::CheckBoundChoices(&window));
        forms::setLocked(cboTaxon, false);
        cboTaxon->setEnabled(false);
        EXPECT_TRUE(forms::CheckBoundChoices(&window));
    }
    EXPECT_EQ(stored("TaxonID", 1), QStringLiteral("1"));
}

// A name typed and left (the focus moving on, or Enter) is the pick of its item: Click once, the
// item's own spelling shown. Text naming no item, a text set by code and a focus that only
// passes through fire nothing.
TEST_F(LookupComboTyped, ATypedNameActsAsThePickOfItsItem)
{
    for (const Kind kind : {Kind::Data, Kind::Grid}) {
        SCOPED_TRACE(kind == Kind::Data ? "data combo" : "grid combo");
        QWidget window;
        QComboBox* combo = taxonCombo(kind, &window);
        window.show();
        int clicks = 0;
        if (auto* data = qobject_cast<DataCombo*>(combo))
            QObject::connect(data, &DataCombo::Click, [&] { ++clicks; });
        else
            QObject::connect(static_cast<GridCombo*>(combo), &GridCombo::Click, [&] { ++clicks; });

        ui.typeInto(combo, QStringLiteral("mammals"));
        EXPECT_EQ(clicks, 0) << "not while typing";
        ui.focusOut(combo);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Mammals"));
        EXPECT_EQ(keyOf(combo), QStringLiteral("2"));
        ui.focusIn(combo);
        ui.focusOut(combo);
        EXPECT_EQ(clicks, 1) << "nothing typed since";

        ui.typeInto(combo, QStringLiteral("Fish"));
        ui.focusOut(combo);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Fish"));

        if (auto* data = qobject_cast<DataCombo*>(combo))
            data->setText(QStringLiteral("Birds"));
        else
            static_cast<GridCombo*>(combo)->setText(QStringLiteral("Birds"));
        ui.focusIn(combo);
        ui.focusOut(combo);
        EXPECT_EQ(clicks, 1) << "a text the program set";

        ui.focusIn(combo);
        ui.typeInto(combo, QStringLiteral("REPTILES"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        ui.focusOut(combo);
        EXPECT_EQ(clicks, 2) << "Enter picks once";
        EXPECT_EQ(keyOf(combo), QStringLiteral("3"));
    }
}

} // namespace

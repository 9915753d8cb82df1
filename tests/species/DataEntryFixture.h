#pragma once
// What the species data-entry tests share: a fresh database with the user "tester", the data
// sources 1 Published, 2 User entered, 4 Reference, 6 User modified and 7 Verified, taxon 2
// "Mammals", the species 12 Mink (source 6), 13 Otter (source 4) and 14 Vole (source 6, no weights
// and no diets), the lookup lists the windows show, three sources R1-R3, and the globals the
// windows work on. Scenario builders for the tests that hand a species to the scenario editor.
// Neighbours no write of the tests' species may change: species 15 Beaver (source 4) with its
// weight 901, its diet 901 and the diet's item 901, and a second row in each lookup list.
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class frmDE_Weight;

class frmDE_Species;
class QWidget;

namespace speciestest {

class SpeciesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Species data entry on `species` in `mode`, shown as its callers show it.
    frmDE_Species& Open(int species, const QString& mode = QStringLiteral("Write"));
    // The body-weight window on `key` (a weight in mode "Read", else a species), shown.
    frmDE_Weight& Weight(int key, const QString& mode);

    // A stored scenario of `species` with its pointer file, opened in the scenario editor.
    int OpenScenario(int species);

    QString scenarioFolder() const;
    QString Scalar(const QString& sql) const { return db.scalar(sql); }
    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }
    // Every column of one row as one text (quote() of each), to see what a save changed.
    QString Row(const QString& table, const QString& where) const;
    QWidget* Control(const QString& name, int index = -1);

    tovtest::TestDatabase db;
    std::unique_ptr<tovtest::FormsHarness> ui;
};

} // namespace speciestest

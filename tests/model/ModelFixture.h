#pragma once
// A fresh database per test, the globals the model works on (gDB, gScenario, gProject, the
// user), scripted message boxes, and builders for the reference and scenario rows a test needs.
// Beside what a test builds, the database holds a neighbour: a second user and a scenario stored
// before any of the test's (key `neighbour`: its wildlife row, copied diet, two items and five
// intake rows, each column set; its diet is a reference diet no user change has marked), which
// no write of the test's scenario may change.
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace modeltest {

using Num = std::optional<double>;

// One scenario diet item and the reference rows behind it. A value left empty gets no row
// (no water row, no GE row ...) or an empty column.
struct Item {
    QString name;
    Num wet;        // Wet_Proportion
    Num dry;        // Dry_Proportion
    Num water;      // tblWaterConversion.Mean and the item's own WaterPercent
    Num geWet;      // tblGrossEnergy (a row exists when either GE value is given)
    Num geDry;
    Num ae;         // tblAE.Mean
    Num tl;         // the item's own TrophicLevel
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The text of a shared error box, as the user reads it.
    static QString ErrorBox(const QString& routine, int number);

    // A scenario with its food intake row (type 3) holding `fmr` as AdjustedRate; the current
    // scenario becomes it. Returns its key.
    int AddScenario(Num fmr, int dietType = 1);
    // Adds an item with its reference rows to scenario `scenario`; returns its DietItemID.
    int AddItem(int scenario, const Item& item);
    int AddItem(const Item& item) { return AddItem(currentScenario(), item); }
    int currentScenario() const;

    // Reference rows; each returns the new key.
    int AddWater(double mean, const QString& item = QStringLiteral("water"), Num dataSource = 1);
    int AddGrossEnergy(Num wet, Num dry);
    int AddAE(double mean);

    // A column of the scenario items, by name, in the order of Name.
    std::vector<Num> Column(const QString& column, int scenario = 0) const;
    QString Scalar(const QString& sql) const { return db.scalar(sql); }
    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }

    tovtest::TestDatabase db;
    std::unique_ptr<tovtest::FormsHarness> ui;
    int nextItemID_ = 1;
    // The neighbour scenario's key.
    int neighbour = 0;

private:
    void StoreNeighbour();
};

QString Sql(Num v);
QString Sql(const QString& v);

} // namespace modeltest

/*
 * Before each test, builds a fresh database with a taxon table and a species table seeded with
 * three rows, and lets tests build a refreshed data control over it and read back what a row
 * stores. The harness is built from the database's folder, so the database member must be
 * constructed first; declaring it before the harness guarantees that in C++. Tests check against
 * the seed rows: species 1 Mallard, 2 Mink and 3 Robin, with Robin's Weight left Null.
 */
#pragma once
// A database with two small tables of its own (species and taxa) in a fresh application folder,
// and helpers to build data controls over it.
#include "support/FormsHarness.h"
#include "support/TestDatabase.h"
#include "platform/forms/DataControl.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace datactltest {

class DataFixture : public ::testing::Test {
protected:
    DataFixture() : ui(db.folder())
    {
        db.exec(QStringLiteral(
            "CREATE TABLE tstTaxon (TaxonID INTEGER PRIMARY KEY AUTOINCREMENT,"
            " Description TEXT COLLATE NOCASE) STRICT;"
            "CREATE TABLE tstSpecies (SpeciesID INTEGER PRIMARY KEY AUTOINCREMENT,"
            " Common TEXT COLLATE NOCASE, Latin TEXT COLLATE NOCASE, Weight REAL,"
            " TaxonID INTEGER DEFAULT 0, Vetted INTEGER DEFAULT 0, Notes TEXT COLLATE NOCASE) STRICT;"
            "INSERT INTO tstTaxon (Description) VALUES ('Birds'), ('Mammals'), ('Reptiles');"
            "INSERT INTO tstSpecies (Common, Latin, Weight, TaxonID, Vetted) VALUES"
            " ('Mallard', 'Anas platyrhynchos', 1.082, 1, 1),"
            " ('Mink', 'Neovison vison', 0.8756, 2, 0),"
            " ('Robin', 'Turdus migratorius', NULL, 1, 1);"));
    }

    // A data control over `source`, refreshed.
    std::unique_ptr<forms::DataControl> control(const QString& source, const QString& name = QStringLiteral("dcMain"))
    {
        auto dc = std::make_unique<forms::DataControl>();
        dc->setObjectName(name);
        dc->setDatabaseName(db.dbPath());
        dc->setRecordSource(source);
        dc->Refresh();
        return dc;
    }

    QString stored(const QString& column, int speciesId) const
    {
        // The column and key are pasted into the statement unquoted, so column must be a plain
        // column name; the value comes back as text, which is why tests compare numbers such as
        // 1.082 as strings.
        return db.scalar(QStringLiteral("SELECT %1 FROM tstSpecies WHERE SpeciesID = %2").arg(column).arg(speciesId));
    }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui;
};

} // namespace datactltest

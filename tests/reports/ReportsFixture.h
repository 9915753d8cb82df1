#pragma once
// A database with the sample reference rows, the globals the reports read (gDB, gDBPath,
// gScenario, gProject), scripted message boxes, previews caught instead of shown, and builders
// for the scenario rows a report test needs.
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "support/FormsHarness.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace reporttest {

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A scenario row, its wildlife row and five intake rows; it becomes the current scenario.
    int AddScenario(const QString& fileName = QStringLiteral("MALLARD.TOV"), int dietType = 1);
    // Runs a layout and lays it out on Letter pages.
    report::Document Print(report::ReportLayout& layout);
    // A page of the document drawn to a PNG for looking at (TOV_SCREENSHOT_DIR or /tmp/reports).
    QString SavePage(const report::Document& doc, int page, const QString& fileName);

    void Exec(const QString& sql) const { db.exec(sql); }
    QString Scalar(const QString& sql) const { return db.scalar(sql); }
    int LastID(const QString& table, const QString& key) const;

    // The shared error box's text.
    static QString ErrorBox(const QString& routine, int number, const QString& description);

    tovtest::TestDatabase db{tovtest::TestDatabase::Content::WithSample};
    std::unique_ptr<tovtest::FormsHarness> ui;
    // Previews shown, in order.
    std::vector<report::PreviewRequest> previews;
    report::PreviewPresenter previousPresenter;
};

// Today as the reports print it ("March 5, 2024").
QString PrintedToday();

} // namespace reporttest

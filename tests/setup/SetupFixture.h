#pragma once
// A fresh database with one user ("jdoe", key 5) and the program's globals pointing at it, plus
// the window harness; the windows of the setup and reference tests run on it.
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolbar.h"
#include "support/FormsHarness.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace setuptest {

inline constexpr int32_t kUserID = 5;

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(tovtest::TestDatabase::Content content = tovtest::TestDatabase::Content::SchemaOnly)
        : db(content)
    {
    }

    void SetUp() override
    {
        db.exec(QStringLiteral(
            "INSERT INTO tblUser (UserID, User, PathDatabase, PathExport, PathProject, PathScenario, PathReport,"
            " Name, City, ReportHeader1, ReportHeader2) VALUES (5, 'jdoe', '/opt/App/TOV.mdb', '/opt/App/Export',"
            " '/opt/App/jdoe/Project', '/opt/App/jdoe/Scenario', '/opt/App/jdoe/Report', 'Jane Doe', 'Halifax',"
            " 'Lake Study', 'Draft');"));
        apptest::OpenDatabaseAs(db.dbPath(), QStringLiteral("jdoe"), kUserID);
        gSQL.clear();
        gTransferText.clear();
    }

    void TearDown() override
    {
        forms::DiscardAllForms();
        gDB.reset();
        gDBPath.clear();
        gConnect.clear();
        gUserName.clear();
        gUserID = 0;
    }

    // A control of a window, of the expected kind.
    template <class W>
    W* ctl(forms::Form& form, const QString& name, int index = -1)
    {
        auto* w = qobject_cast<W*>(ui.control(form, name, index));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    int count(const QString& sql) const { return db.scalar(sql).toInt(); }

    // The window's TB_MDI holds exactly these buttons (position, key), each visible, with a
    // separator at every other position.
    void expectToolbar(forms::Form& form, const std::vector<std::pair<int, QString>>& buttons)
    {
        auto* bar = ctl<forms::Toolbar>(form, "TB_MDI");
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->count(), buttons.back().first);
        size_t next = 0;
        for (int position = 1; position <= bar->count(); ++position) {
            SCOPED_TRACE(position);
            if (next < buttons.size() && buttons[next].first == position) {
                EXPECT_EQ(bar->key(position), buttons[next].second);
                EXPECT_TRUE(bar->buttonVisible(position));
                ++next;
            } else {
                EXPECT_TRUE(bar->isSeparator(position));
            }
        }
    }

    tovtest::TestDatabase db;
    tovtest::FormsHarness ui{db.folder()};
};

} // namespace setuptest

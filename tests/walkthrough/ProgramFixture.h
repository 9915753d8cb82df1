#pragma once
// The program started through its entry procedure on the sample database, as a user meets it;
// shared by the walkthrough and the robustness tests.
#include "app/AppInit.h"
#include "platform/forms/Form.h"
#include "projects/frmProject.h"
#include "projects/frmProjectList.h"
#include "shell/frmMDI.h"
#include "shell/frmSetup.h"
#include "support/FormsHarness.h"
#include "support/OtherProgram.h"
#include "support/ProgramState.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace walktest {

inline const QString kWelcome = QStringLiteral(
    "Welcome to TOV.  You are a new user.  \r\n"
    "Please complete TOV Setup Information before proceeding.\r\n\r\n"
    "Add User Information on the User Setup tab. \r\n"
    "Add default comments on the Comments Setup tab. \r\n"
    "Add Report header default values on the Report Setup tab.  \r\n\r\n"
    "Thank you!");
inline const QString kSaved = QStringLiteral("Project has been saved successfully");

// Another program on the same database file whose held transaction has written a row.
class OtherProgram : public tovtest::OtherProgram {
public:
    explicit OtherProgram(const QString& path)
        : tovtest::OtherProgram(path, QByteArrayLiteral("INSERT INTO tblComments(Comment, UserID) VALUES('x', 0);"))
    {
    }
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TOV_SCREENSHOT_DIR"))
            qputenv("TOV_SCREENSHOT_DIR", QByteArrayLiteral("/tmp/walk"));
        apptest::StopProgram();
    }
    void TearDown() override { apptest::StopProgram(); }

    bool Start()
    {
        const bool started = AppInit::Main();
        ui.processEvents();
        return started;
    }
    void Restart()
    {
        apptest::StopProgram();
        Start();
    }
    // First start of `logon` (welcome box, setup window closed at once), then a second start.
    void StartAsKnownUser(const QString& logon)
    {
        ui.setLogonName(logon);
        ui.expectBox(kWelcome, forms::vbInformation);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ui.clickToolbar(forms::Default<frmSetup>(), 8));
        Restart();
        ASSERT_TRUE(List().isVisible());
    }

    static frmMDI& Main() { return forms::Default<frmMDI>(); }
    static frmSetup& SetupWindow() { return forms::Default<frmSetup>(); }
    static frmProjectList& List() { return forms::Default<frmProjectList>(); }
    static frmProject& Editor() { return forms::Default<frmProject>(); }

    QString Scalar(const QString& sql) const { return db.scalar(sql); }
    int Count(const QString& sql) const { return db.scalar(sql).toInt(); }
    QString ProjectFolder(const QString& logon) const { return db.folder() + QLatin1Char('/') + logon + "/Project"; }

    tovtest::TestDatabase db{tovtest::TestDatabase::Content::WithSample};
    tovtest::FormsHarness ui{db};
};

} // namespace walktest

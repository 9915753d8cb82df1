#pragma once
// What the tests of the start-up and the shared services share: a fresh program state, and a
// program start and stop on the test's application folder.
#include "app/AppInit.h"
#include "app/Globals.h"
#include "platform/dao/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

namespace apptest {

// Every global back to its start value, as a new run of the program finds them.
inline void ResetGlobals()
{
    gSQL.clear();
    gUserName.clear();
    gUserID = 0;
    gTransferText.clear();
    gDiagLevel = 0;
    gDiagText.clear();
    gDB.reset();
    gDBPath.clear();
    gConnect.clear();
    gProject.reset();
    gScenario.reset();
    gDietItem.reset();
}

// The program's database and user as start-up leaves them for a known user: the file at DbPath
// opened, its connection string, the user's logon name and key.
inline void OpenDatabaseAs(const QString& DbPath, const QString& UserName, int32_t UserID)
{
    gDBPath = DbPath;
    gConnect = AppInit::ConnectionString(DbPath);
    gDB = dao::Database::Open(DbPath);
    gUserName = UserName;
    gUserID = UserID;
}

// Ends a started program as the harness does between runs: every window discarded without its
// handlers, the database closed, the globals cleared.
inline void StopProgram()
{
    forms::DiscardAllForms();
    forms::ResetApplicationState();
    ResetGlobals();
}

} // namespace apptest

#pragma once
// What the tests share about the program's state: a fresh program state, the database and the
// user's work objects as start-up leaves them and as a test hands them back, and a program start
// and stop on the test's application folder.
#include "app/AppInit.h"
#include "app/Globals.h"
#include "editor/frmTOV.h"
#include "model/clsDietItem.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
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

// The objects start-up makes for the user's work: an empty project and an empty scenario.
inline void NewProjectAndScenario()
{
    gProject = std::make_shared<clsProject>();
    gScenario = std::make_shared<clsScenario>();
}

// The program as the scenario editor's windows find it for a known user: the database at DbPath
// opened, an empty project, scenario and diet item, no species carried over from a pick, and the
// editor installed into the scenario object.
inline void OpenScenarioEditorAs(const QString& DbPath, const QString& UserName, int32_t UserID)
{
    OpenDatabaseAs(DbPath, UserName, UserID);
    NewProjectAndScenario();
    gDietItem = std::make_shared<clsDietItem>();
    gCommonName.clear();
    gLatinName.clear();
    gTaxon.clear();
    frmTOV::Install();
}

// The end of a test on an open database: the user's work objects let go, the database closed
// at once (whoever else still holds it), and every global back to its start value.
inline void CloseDatabase()
{
    gProject.reset();
    gScenario.reset();
    gDietItem.reset();
    if (gDB)
        gDB->Close();
    ResetGlobals();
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

/*
 * Defines the shared globals, each starting at zero, empty text or a null pointer; start-up and
 * the main window fill them.
 */
#include "app/Globals.h"

QString gSQL;
QString gUserName;
int32_t gUserID = 0;
QString gTransferText;
int16_t gDiagLevel = 0;
QString gDiagText;
std::shared_ptr<dao::Database> gDB;
QString gDBPath;
QString gConnect;
QString gMsgTitle;
std::shared_ptr<clsProject> gProject;
std::shared_ptr<clsScenario> gScenario;
std::shared_ptr<clsDietItem> gDietItem;
QString gTaxon;
QString gCommonName;
QString gLatinName;
QString gComments;
QString gCreatedBy;

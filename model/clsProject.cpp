#include "model/clsProject.h"

void clsProject::AddNew() {}
void clsProject::OpenFile() {}
void clsProject::LoadProject() {}
void clsProject::Save() {}
void clsProject::SetCmd(bool) {}
void clsProject::SetValues() {}
void clsProject::Clear() {}

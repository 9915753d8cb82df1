#pragma once
// The project summary: the current project's fields and one entry per scenario linked to it.
// No page numbers.
#include "platform/report/Report.h"

class ProjectSummary : public report::ReportLayout {
public:
    ProjectSummary();

protected:
    void ActiveReport_ReportStart() override;
};

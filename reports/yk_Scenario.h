#pragma once
// The scenario overview: the scenario's pointer file, dates and description.
#include "platform/report/Report.h"

class yk_Scenario : public report::ReportLayout {
public:
    yk_Scenario();

protected:
    void ActiveReport_ReportStart() override;
};

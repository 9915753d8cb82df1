#pragma once
// The species report: the scenario's species, its data source, supporting information and the
// species' references, one per line in the order of their text.
#include "platform/report/Report.h"

class yk_Species : public report::ReportLayout {
public:
    yk_Species();

protected:
    void ActiveReport_ReportStart() override;
};

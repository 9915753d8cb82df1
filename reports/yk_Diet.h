#pragma once
// The diet report: the scenario's copy of its diet record, the diet's average trophic level and
// reference, and one block per diet item (the sub-report srptDietItems in the report footer).
#include "platform/report/Report.h"

class yk_Diet : public report::ReportLayout {
public:
    yk_Diet();

protected:
    void ActiveReport_ReportStart() override;
};

// The diet items of the scenario, one block per item in name order; no start code of its own:
// the diet report binds its data control dcDI.
class srptDietItems : public report::ReportLayout {
public:
    srptDietItems();
};

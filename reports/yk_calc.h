#pragma once
// The calculations report: how the scenario's caloric requirement becomes a daily food intake in
// grams, one row per diet item, the totals, and six numbered notes with the scenario's figures.
#include "platform/report/Report.h"

class yk_calc : public report::ReportLayout {
public:
    yk_calc();

protected:
    void ActiveReport_ReportStart() override;
};

#pragma once
// The weight report: the scenario's body weight, the chosen weight record and its reference.
#include "platform/report/Report.h"

class yk_Weight : public report::ReportLayout {
public:
    yk_Weight();

protected:
    void ActiveReport_ReportStart() override;
};

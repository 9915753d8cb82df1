#pragma once
// Two layouts that no window, menu or command of the program opens: the diet items of the
// scenario's reference diet record and a wide intake table with room for notes. They run on the
// current database and are kept for completeness.
#include "platform/report/Report.h"

class yk_DietItems : public report::ReportLayout {
public:
    yk_DietItems();

protected:
    void ActiveReport_ReportStart() override;
};

class ykc_detail : public report::ReportLayout {
public:
    ykc_detail();

protected:
    void ActiveReport_ReportStart() override;
};

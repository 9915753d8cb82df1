#pragma once
// The intake report: the scenario's five intake rows as a table, the soil intake in grams per
// day, four notes on the columns, and the supporting information behind the rates (equations,
// correction factors, the metabolic-rate model with the 95% confidence interval of the FMR at the
// scenario's body weight, and the soil-ingestion figures).
#include "platform/report/Report.h"
#include "platform/runtime/Variant.h"

#include <cstdint>

class yk_intake : public report::ReportLayout {
public:
    yk_intake();

    // The half-width of the FMR's 95% confidence interval in log10 units for the model at W grams:
    // c * (d + e * (log10 W - Mean_log_X)^2)^0.5. 0 when the model lacks c, d, e or Mean_log_X;
    // below 0 when the model has no row or the value under the root is negative (no interval).
    static double GetFMRConfidenceWidth(int32_t model, float W);

protected:
    void ActiveReport_ReportStart() override;

private:
    // The daily dry-weight diet (g/d): the TDI, less the diet's water on a wet basis.
    static float GetDailyDryDiet();
    void SetHeader(const QString& key, float& W, bool& found);
    void SetEquations(const QString& key, float W);
    void SetConfidenceInterval(const vb::Variant& model, const vb::Variant& unitsCF, float W);
    void SetSoil(const QString& key);
    void set(const QString& name, const QString& text);
};

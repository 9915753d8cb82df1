#pragma once
// Pieces every report layout of the program shares: the title block ("Wildlife Scenario" and the
// report-type label), caption-and-field pairs in the left and right columns of a portrait page,
// rules, and binding a layout's data control to the database and a query.
#include "platform/report/Report.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace reports {

using ControlList = std::vector<report::Control>;

// Joins tables of controls.
ControlList operator+(ControlList a, const ControlList& b);

// Column positions (inches) of a portrait page: caption and field on the left, on the right.
inline constexpr double kLeftCaption = 0.0, kLeftField = 1.45, kLeftWidth = 3.0;
inline constexpr double kRightCaption = 4.4, kRightField = 5.75, kRightWidth = 1.75;
inline constexpr double kPageWidth = 7.5;        // portrait, between the margins
inline constexpr double kWidePageWidth = 10.0;   // landscape
// Column positions of a landscape page (the calculations and intake reports).
inline constexpr double kWideLeftWidth = 3.5;
inline constexpr double kWideRightCaption = 5.9, kWideRightField = 7.1, kWideRightWidth = 2.9;

// "Wildlife Scenario" in a larger font and the report-type label under it (0 to 0.6 inch).
ControlList TitleBlock(const QString& reportType, double width = kPageWidth);

// A caption in the left column with its field beside it, on line y.
ControlList LeftPair(double y, const QString& caption, report::Control field);
// The same in the right column.
ControlList RightPair(double y, const QString& caption, report::Control field);
// The same two pairs in the columns of a landscape page.
ControlList WideLeftPair(double y, const QString& caption, report::Control field);
ControlList WideRightPair(double y, const QString& caption, report::Control field);
// A caption with its field across the rest of the page (multi-line texts).
ControlList WidePair(double y, const QString& caption, report::Control field, double width = kPageWidth,
                  double captionWidth = 1.4);
// The same controls, none of them printed.
ControlList Hide(ControlList controls);
// A rule over the page footer and "<caption>" n "of" m under it.
ControlList PageFooter(const QString& caption, double width = kPageWidth);
// A heading in bold.
report::Control Heading(const QString& caption, double y, double x = 0, double width = 3);

// The key of the current scenario (0 when there is none) and of the current project.
int32_t CurrentScenarioKey();
int32_t CurrentProjectKey();
// A key as SQL text: a bare decimal.
QString Key(int32_t key);

// Binds the data control to the program's database and the query.
void Bind(report::DataControl& dc, const QString& sql);

} // namespace reports

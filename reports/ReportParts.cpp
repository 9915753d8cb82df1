/*
 * Builds the controls that the report layouts share as plain vectors, so a layout can join them
 * with + into one section. The pair helpers place a bold caption and reposition a caller's field
 * beside it, using the column constants. The key helpers and Bind read the program's globals when
 * a report starts.
 */
#include "reports/ReportParts.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"

namespace reports {

using report::Control;

ControlList operator+(ControlList a, const ControlList& b)
{
    // a is taken by value and b goes after it, so controls keep the left-to-right order of the +
    // expression.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ControlList TitleBlock(const QString& reportType, double width)
{
    return {
        report::Label(QStringLiteral("lblTitle"), QStringLiteral("Wildlife Scenario"), 0, 0, width).Size(16).Bold(),
        report::Label(QStringLiteral("lblReportType"), reportType, 0, 0.33, width).Size(11).Bold(),
    };
}

namespace {

// The field's own x, y and width are overwritten, which is why callers pass zeros. The caption
// label is named by its caption text.
ControlList Pair(double y, const QString& caption, Control field, double captionX, double fieldX, double fieldWidth,
              double captionWidth)
{
    field.x = fieldX;
    field.y = y;
    field.width = fieldWidth;
    return {report::Label(caption, caption, captionX, y, captionWidth).Bold(), field};
}

} // namespace

ControlList LeftPair(double y, const QString& caption, Control field)
{
    // The caption is 1.45 − 0 − 0.05 = 1.4 wide, leaving a 0.05 gap before the field. On the
    // right, 5.75 − 4.4 − 0.05 = 1.3.
    return Pair(y, caption, std::move(field), kLeftCaption, kLeftField, kLeftWidth, kLeftField - kLeftCaption - 0.05);
}

ControlList RightPair(double y, const QString& caption, Control field)
{
    return Pair(y, caption, std::move(field), kRightCaption, kRightField, kRightWidth,
                kRightField - kRightCaption - 0.05);
}

ControlList WideLeftPair(double y, const QString& caption, Control field)
{
    return Pair(y, caption, std::move(field), kLeftCaption, kLeftField, kWideLeftWidth, kLeftField - kLeftCaption - 0.05);
}

ControlList WideRightPair(double y, const QString& caption, Control field)
{
    return Pair(y, caption, std::move(field), kWideRightCaption, kWideRightField, kWideRightWidth,
                kWideRightField - kWideRightCaption - 0.05);
}

ControlList WidePair(double y, const QString& caption, Control field, double width, double captionWidth)
{
    // With the defaults, the caption takes 0 to 1.4 and the field runs from 1.45, 7.5 − 1.4 − 0.05
    // = 6.05 wide, to the page edge.
    return Pair(y, caption, std::move(field), 0, captionWidth + 0.05, width - captionWidth - 0.05, captionWidth);
}

ControlList Hide(ControlList controls)
{
    for (Control& c : controls)
        c.visible = false;
    return controls;
}

ControlList PageFooter(const QString& caption, double width)
{
    // On a portrait page the page numbers are 7.5 − 2.0 = 5.5 wide, under a rule the full width.
    return ControlList{report::Line(0.05, 0, width)} + report::PageNumbers(caption, 0.12, width - 2.0);
}

Control Heading(const QString& caption, double y, double x, double width)
{
    return report::Label(caption, caption, x, y, width).Size(11).Bold();
}

int32_t CurrentScenarioKey()
{
    // Gives 0 when no scenario is loaded, so a query built with Key then matches only key 0.
    return gScenario ? gScenario->ScenarioID : 0;
}

int32_t CurrentProjectKey()
{
    return gProject ? gProject->ProjectID : 0;
}

QString Key(int32_t key)
{
    return QString::number(key);
}

void Bind(report::DataControl& dc, const QString& sql)
{
    // Only the database and the record source are set. Nothing is opened or refreshed here.
    dc.setDatabaseName(gDBPath);
    dc.setRecordSource(sql);
}

} // namespace reports

/*
 * Lays out and fills the landscape calculations report, which converts the diet's caloric
 * requirement in kcal/d into an itemised intake in g/d. Shared column positions place each detail
 * field and total under its bold heading. The detail prints one diet item per row from
 * Wildlife::CalculationSQL, and the report footer holds the totals and six numbered notes. At
 * start the code binds the data and picks wet or dry wording from the global scenario. It then
 * writes the trophic level, FMR, MEavg and TDI into unbound text controls, so these figures come
 * from the model, not from the rows.
 */
#include "reports/yk_calc.h"

#include "app/Globals.h"
#include "model/Calculations.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "reports/ReportParts.h"

#include <QFont>
#include <QPainter>

using namespace report;
using namespace reports;

namespace {

// Horizontal place of one table column; At copies it onto a control so heading, detail and total
// line up.
struct Column {
    double x, width;
};
// Each column starts 0.05 after the previous one ends: kName ends at 1.9 and kComponent starts at
// 1.95. The last column, kIntake, ends at 10.0.
constexpr Column kName{0, 1.9}, kComponent{1.95, 1.2}, kLifeStage{3.2, 1.1}, kGE{4.35, 1.0}, kAE{5.4, 1.1},
    kME{6.55, 1.1}, kProportion{7.7, 1.05}, kIntake{8.8, 1.2};

// Overwrites x, width and y on a copy, so any position the control was built with is discarded;
// that is why callers build at 0, 0, 0.
Control At(Control c, Column col, double y)
{
    c.x = col.x;
    c.width = col.width;
    c.y = y;
    return c;
}

// The control name is lblHead plus the caption, so captions must differ to keep the names
// distinct.
Control Head(const QString& caption, Column col, double y)
{
    return At(report::Label(QStringLiteral("lblHead") + caption, caption, 0, 0, 0).Bold(), col, y);
}

// The summation sign of note 3, as a picture.
QImage SigmaPicture()
{
    // Draws a centred capital sigma at 84 px on a transparent 96 by 96 image, later placed in a
    // 0.2 by 0.2 box.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(84);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(0x03A3)));
    return image;
}

// Pairs a size-6 note number at the left edge with a text control that runs to the wide page
// width. The start code fills that control's text by the given name, so the names must match.
ControlList Note(double y, const QString& number, const QString& name, double x = 0.25)
{
    return {report::Label(QStringLiteral("lblNote") + number, number, 0, y, 0.2).Size(6), TextField(name, x, y, kWidePageWidth - x)};
}

const QString kNote1 = QStringLiteral(
    "Caloric-based dietary requirements (kcal / d) are calculated from an allometric equation and body weight, or are"
    " measured directly in a study.  Weight-based dietary requirements (g / d) are calculated from Caloric requirements"
    " and diet composition (i.e., the scope and relative abundance of ingested diet items).");
const QString kNote2 = QStringLiteral(
    "Metabolizable Energy of Diet Itemk  {MEk (kcal / g)} = Gross Energyk (kcal / g) * Assimilation Efficiencyk"
    " (unitless).");
const QString kNote3 = QStringLiteral("Weighted Average Metabolizable Energy  {MEAvg (kcal / g)}");
// Note 3's definition of pk and the unit of MEavg name the basis of the figures printed: the
// scenario's proportions and energies are per gram of wet or of dry weight.
QString Note3c(const QString& basis)
{
    // arg fills both %1 places, so a basis of dry yields the dry weight of that item and the
    // combined dry weight.
    return QStringLiteral("where pk = Proportion of Diet represented by diet itemk (unitless), calculated as the %1 weight of"
                          " that item, relative to the combined %1 weight of all diet items in the diet and k = each diet"
                          " item")
        .arg(basis);
}
const QString kNote6 =
    QStringLiteral("Itemized Daily Intake (IDI, g/d) for Diet Item k = Total DIetary Intake (TDI, g/d) x pk.");

} // namespace

yk_calc::yk_calc() : ReportLayout(QStringLiteral("yk_calc"))
{
    setTitle(QStringLiteral("Wildlife Scenario"));
    setLandscape(true);
    const double W = kWidePageWidth;
    setSection(Section::PageHeader,
               TitleBlock(QStringLiteral("Report Type: CALCULATIONS"), W)
                   + ControlList{report::Line(0.65, 0, W)}
                   + WideLeftPair(0.75, QStringLiteral("Disk File:"), Field(QStringLiteral("Scenario_FileName"), 0, 0, 0))
                   + WideLeftPair(1.0, QStringLiteral("Created By:"), Field(QStringLiteral("Scenario_CreatedBy"), 0, 0, 0))
                   + WideLeftPair(1.25, QStringLiteral("Last Modified by:"), Field(QStringLiteral("Scenario_ModifiedBy"), 0, 0, 0))
                   + WideRightPair(0.75, QStringLiteral("Printed on:"),
                               Field(QStringLiteral("=Date()"), 0, 0, 0, QStringLiteral("mmmm d, yyyy")))
                   + WideRightPair(1.0, QStringLiteral("Last Saved:"), Field(QStringLiteral("Scenario_LastSaved"), 0, 0, 0))
                   + ControlList{report::Line(1.5, 0, W),
                              Heading(QStringLiteral("Dietary Requirements - Conversion from (kcal/d) to (g/d)"), 1.6, 0, 5.3),
                              report::Label(QStringLiteral("lblNoteMark1"), QStringLiteral("1"), 5.3, 1.58, 0.2).Size(6),
                              TextField(QStringLiteral("lblWetDry"), 5.6, 1.6, 2.0).Size(11).Bold(),
                              report::Label(QStringLiteral("Average Trophic Level of Diet:"),
                                            QStringLiteral("Average Trophic Level of Diet:"), 0, 1.9, 2.7).Bold(),
                              TextField(QStringLiteral("fldAvgTrophicLev"), 2.75, 1.9, 1.0),
                              Head(QStringLiteral("Diet Item"), kName, 2.2), Head(QStringLiteral("Component"), kComponent, 2.2),
                              Head(QStringLiteral("Life Stage"), kLifeStage, 2.2),
                              Head(QStringLiteral("Gross Energy (kcal/g)"), kGE, 2.2),
                              Head(QStringLiteral("Assimilation Efficiency (0-100)"), kAE, 2.2),
                              Head(QStringLiteral("Metabolizable Energy (kcal/g)"), kME, 2.2),
                              Head(QStringLiteral("Proportion of Diet (0-1)"), kProportion, 2.2),
                              Head(QStringLiteral("Itemized Daily Intake (g/d)"), kIntake, 2.2), report::Line(2.65, 0, W)},
               2.75);
    // Mean is the assimilation efficiency, shown with one decimal, so 85.27 prints as 85.3. ME,
    // the proportion and the intake each print two decimals.
    setSection(Section::Detail,
               {At(Field(QStringLiteral("Name"), 0, 0, 0), kName, 0.02),
                At(Field(QStringLiteral("Component"), 0, 0, 0), kComponent, 0.02),
                At(Field(QStringLiteral("LifeStage"), 0, 0, 0), kLifeStage, 0.02),
                At(Field(QStringLiteral("GE"), 0, 0, 0), kGE, 0.02),
                At(Field(QStringLiteral("Mean"), 0, 0, 0, QStringLiteral("##0.0")), kAE, 0.02),
                At(Field(QStringLiteral("ME"), 0, 0, 0, QStringLiteral("#,##0.00")), kME, 0.02),
                At(Field(QStringLiteral("DietProportion"), 0, 0, 0, QStringLiteral("#,##0.00")), kProportion, 0.02),
                At(Field(QStringLiteral("Daily_Intake"), 0, 0, 0, QStringLiteral("#,##0.00")), kIntake, 0.02)},
               0.25);
    setSection(Section::PageFooter, PageFooter(QStringLiteral("Page:"), W));
    setSection(Section::ReportFooter,
               ControlList{report::Line(0.02, 0, W), At(report::Label(QStringLiteral("lblTotal"), QStringLiteral("Total"), 0, 0, 0).Bold(), kName, 0.08),
                        At(Total(QStringLiteral("fldTotalProportion"), QStringLiteral("DietProportion"), 0, 0, 0,
                                 QStringLiteral("#,##0.00")),
                           kProportion, 0.08)
                            .Bold(),
                        At(Total(QStringLiteral("fldTotalIntake"), QStringLiteral("Daily_Intake"), 0, 0, 0,
                                 QStringLiteral("#,##0.00")),
                           kIntake, 0.08)
                            .Bold()}
                   + Note(0.5, QStringLiteral("1"), QStringLiteral("lbl1")) + Note(0.95, QStringLiteral("2"), QStringLiteral("lbl2"))
                   + Note(1.2, QStringLiteral("3"), QStringLiteral("lbl3"))
                   + ControlList{report::Label(QStringLiteral("lblEquals"), QStringLiteral("="), 0.25, 1.42, 0.15),
                              Picture(QStringLiteral("imgSigma"), SigmaPicture(), 0.42, 1.4, 0.2, 0.2),
                              report::Label(QStringLiteral("lblPkMEk"), QStringLiteral("pk * MEk"), 0.65, 1.42, 0.8),
                              TextField(QStringLiteral("lbl3c"), 1.5, 1.42, W - 1.5),
                              TextField(QStringLiteral("lblMEAvg"), 0.45, 1.8, W - 0.45)}
                   + Note(2.05, QStringLiteral("4"), QStringLiteral("lblFMR")) + Note(2.3, QStringLiteral("5"), QStringLiteral("lbl5"))
                   + Note(2.55, QStringLiteral("6"), QStringLiteral("lbl6")),
               2.8);
    addDataControl(QStringLiteral("dcScenario"));
}

void yk_calc::ActiveReport_ReportStart()
{
    const int32_t key = CurrentScenarioKey();
    // 1. The items with their energy figures and itemised intake.
    Bind(DataControlNamed(QStringLiteral("dcScenario")), Wildlife::CalculationSQL());
    // 2. The basis.
    const bool wet = gScenario && gScenario->DietType != 0;
    const QString basis = wet ? QStringLiteral("wet") : QStringLiteral("dry");
    Controls(QStringLiteral("lblWetDry")).text = wet ? QStringLiteral("Wet Weight") : QStringLiteral("Dry Weight");
    // 3. The average trophic level.
    Controls(QStringLiteral("fldAvgTrophicLev")).text =
        Calculations::GetAvgTrophicLevel(key, QStringLiteral("tblWildlifeDietItems")).text();
    // 4. FMR, 5. MEavg, 6. the notes, 7. TDI, 8. the last note.
    const float FMR = Wildlife::GetFMR_TDI(QStringLiteral("FMR"));
    // The 0.## format keeps at most two decimals, so 250.456 prints as 250.46.
    Controls(QStringLiteral("lblFMR")).text =
        QStringLiteral("Free Metabolic Rate  {FMR (kcal / d)} = ") + vb::FormatText(vb::Variant(FMR), QStringLiteral("0.##"))
        + QStringLiteral(" kcal / d  where FMR is the food energy requirement selected or entered by the TOV User.");
    const float MEavg = Wildlife::GetMEAvg();
    // The #,##0.## format adds thousands separators, so an MEavg of 1.234 on a wet basis prints as
    // = 1.23  kcal / g wet weight.
    Controls(QStringLiteral("lblMEAvg")).text =
        QStringLiteral("= ") + vb::FormatText(vb::Variant(MEavg), QStringLiteral("#,##0.##")) + QStringLiteral("  kcal / g %1 weight.").arg(basis);
    // Notes 1, 2, 3 and 6 are fixed text, while 3c, 4 and 5 carry the basis or a computed figure.
    Controls(QStringLiteral("lbl1")).text = kNote1;
    Controls(QStringLiteral("lbl2")).text = kNote2;
    Controls(QStringLiteral("lbl3")).text = kNote3;
    Controls(QStringLiteral("lbl3c")).text = Note3c(basis);
    // TDI is fetched from the model, not derived here. The note only states the relation, so FMR
    // 250 with MEavg 2 reads as 125 g / d.
    const float TDI = Wildlife::GetFMR_TDI(QStringLiteral("TDI"));
    Controls(QStringLiteral("lbl5")).text =
        QStringLiteral("Total Dietary Intake Rate  {TDI (g / d)} = FMR (kcal / d) / MEAvg (kcal / g) = ")
        + vb::FormatText(vb::Variant(TDI), QStringLiteral("0.##")) + QStringLiteral(" g / d.");
    Controls(QStringLiteral("lbl6")).text = kNote6;
}

// Every window of the program as the user opens it on the sample database, on a screen of a
// common desktop size, each tab in turn: no two visible controls lie over each other, no label or
// button is too narrow for its text, no grid column cuts its heading or a text of its first rows,
// and no line of text or long text of a grid (a reference, a title) is cut where the screen has
// room for the window to show it. Every window with
// multi-line boxes, holding long texts, resized through a range of small sizes: the event loop
// returns after each step, and the window keeps the size its controls need.
#include "WalkthroughSteps.h"
#include "forms/EventLoopWatchdog.h"

#include "editor/frmDE_DietItem.h"
#include "editor/frmFind_Diet.h"
#include "editor/frmSelect_DryWetWeight.h"
#include "editor/frmTOVCalculations.h"
#include "platform/forms/Application.h"
#include "platform/forms/TabControl.h"
#include "platform/forms/TextBox.h"
#include "refdata/frmDE_AE.h"
#include "refdata/frmDE_GE.h"
#include "refdata/frmDE_IntakeModel.h"
#include "refdata/frmDE_Measurement.h"
#include "refdata/frmDE_SoilIngestion.h"
#include "refdata/frmDE_TrophicLevel.h"
#include "refdata/frmDE_WaterConversion.h"
#include "refdata/frmFind_Classification.h"
#include "refdata/frmSelect_AE.h"
#include "refdata/frmSelect_Classification.h"
#include "refdata/frmSelect_GE.h"
#include "refdata/frmSelect_IntakeModel.h"
#include "refdata/frmSelect_TrophicLevel.h"
#include "refdata/frmSelect_WaterConversion.h"
#include "reports/frmReports.h"
#include "shell/frmDE_Descriptor.h"
#include "shell/frmDE_Reference.h"
#include "shell/frmSelect_Reference.h"
#include "shell/frmZoom.h"
#include "species/frmDE_IntakeMeasured.h"
#include "species/frmDE_Species.h"
#include "species/frmDE_Weight.h"
#include "species/frmReferenceSpecies.h"
#include "species/frmSearch_LifeHistory.h"
#include "species/frmSelect_Collection.h"

#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace {

using namespace walktest;

// Every window of the walkthrough program opens on a screen of a common desktop size (1280 x
// 1024), not on the offscreen platform's own 800 x 600, which gives a wide window less than a
// user's screen gives it. The platform reads its screens from a file named when the application
// starts, so the file is written before the program's main.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct DesktopScreen {
    QString file;
    DesktopScreen()
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && platform != "offscreen")
            return;   // another platform's screens are its own
        file = QDir::temp().filePath(QStringLiteral("tov-looks-screen-%1.json").arg(QCoreApplication::applicationPid()));
        QFile json(file);
        if (!json.open(QIODevice::WriteOnly))
            return;
        json.write(QStringLiteral("{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(kScreenWidth)
                       .arg(kScreenHeight)
                       .toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file));
    }
    ~DesktopScreen()
    {
        if (!file.isEmpty())
            QFile::remove(file);
    }
};
const DesktopScreen gDesktopScreen;

// Widgets that only hold and arrange others; every other visible widget is one control.
bool IsContainer(const QWidget* w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame") || qobject_cast<const QGroupBox*>(w)
           || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QStackedWidget*>(w)
           || qobject_cast<const QSplitter*>(w) || qobject_cast<const QScrollArea*>(w);
}

QString NameOf(const QWidget* w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const QVariant index = w->property("Index"); index.isValid())
        name += QStringLiteral("(%1)").arg(index.toInt());
    if (auto* label = qobject_cast<const QLabel*>(w))
        name += QStringLiteral(" \"%1\"").arg(label->text());
    return name;
}

void CollectControls(QWidget* top, QWidget* within, std::vector<std::pair<QWidget*, QRect>>& found)
{
    for (QObject* child : within->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (IsContainer(w)) {
            CollectControls(top, w, found);
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().isEmpty() && label->pixmap().isNull())
            continue;
        found.emplace_back(w, QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
    }
}

// Each pair of visible controls that lie over each other, as "a over b".
QStringList Overlaps(QWidget* top)
{
    std::vector<std::pair<QWidget*, QRect>> controls;
    CollectControls(top, top, controls);
    QStringList faults;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].second.intersects(controls[j].second))
                faults << NameOf(controls[i].first) + QStringLiteral(" over ") + NameOf(controls[j].first);
    return faults;
}

// How much wider the window of `top` could be: up to the child-window area's width, where every
// window opens while the main window is shown; up to the screen's width otherwise.
int RoomToWiden(QWidget* top)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(top->parentWidget()))
        return sub->mdiArea() ? sub->mdiArea()->viewport()->width() - sub->width() : 0;
    QWidget* window = top->window();
    if (const QMdiArea* area = forms::mdiArea(); area && area->isVisible() && window != forms::mainWindow())
        return area->width() - window->frameGeometry().width();
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().width() - window->frameGeometry().width() : 0;
}

// A text of a grid's first rows shows whole up to this many average characters; a longer one
// (a note, a reference) shows at least its start, as a list does.
constexpr int kLongestWholeCellText = 40;

// Each column of a grid that cuts its heading or a text of its first rows ("Standard de...").
// A grid too narrow for all its columns scrolls: each column still has the width its texts need,
// and the window is as wide as the columns need where the screen has room. A longer text (a
// reference, a title) is cut only where the grid, as wide as the window could be, could not show
// it whole beside the other columns: the window could widen, or its layout could give the grid the
// width other controls take.
QStringList CutColumns(QWidget* top)
{
    const int room = RoomToWiden(top);
    const int widest = top->width() + std::max(0, room);
    QStringList faults;
    for (auto* grid : top->findChildren<forms::Grid*>()) {
        QTableView* view = grid->view();
        if (!grid->isVisibleTo(top) || !view)
            continue;
        QHeaderView* header = view->horizontalHeader();
        const QFontMetricsF cells(view->font());
        const QFontMetrics headings(header->font());
        // A cell shows its text within its column less the grid line drawn along its edge.
        const int cellMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
                               + (view->showGrid() ? 1 : 0);
        const int headingMargin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int longest = kLongestWholeCellText * QFontMetrics(view->font()).averageCharWidth();
        const int rows = std::min(grid->Rows(), 12);
        const int beyond = header->length() - view->viewport()->width();
        if (std::min(beyond, room) > 4)
            faults << grid->objectName() + QStringLiteral(": %1 px of columns out of view, %2 px of room").arg(beyond).arg(room);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            int need = 0;
            int whole = 0;
            const QString caption = header->model()->headerData(c, Qt::Horizontal).toString();
            if (!caption.contains(QLatin1Char('\n')))
                need = headings.horizontalAdvance(caption) + headingMargin;
            for (int r = 0; r < rows; ++r) {
                // A text is laid out at fractions of a pixel: a part of one left out elides it.
                const int text = static_cast<int>(std::ceil(cells.horizontalAdvance(grid->CellText(r, c))));
                need = std::max(need, std::min(text, longest) + cellMargin);
                whole = std::max(whole, text + cellMargin);
            }
            if (header->sectionSize(c) < need)
                faults << grid->objectName() + QStringLiteral(": column \"%1\" cut (%2 of %3 px)")
                                                  .arg(caption)
                                                  .arg(header->sectionSize(c))
                                                  .arg(need);
            else if (const int missing = whole - header->sectionSize(c);
                     missing > 0 && header->length() + missing + grid->width() - view->viewport()->width() <= widest)
                faults << grid->objectName()
                              + QStringLiteral(": column \"%1\" cuts a text the window has room for (%2 of %3 px, "
                                               "the window up to %4 px)")
                                    .arg(caption)
                                    .arg(header->sectionSize(c))
                                    .arg(whole)
                                    .arg(widest);
        }
    }
    return faults;
}

// A line a window only shows, never takes typing into: a classification (six names) or the
// reference of the row, in a one-line read-only box.
bool ShownLine(const QLineEdit* box)
{
    return box->isReadOnly()
           && (box->text().startsWith(QLatin1String("Kingdom:")) || box->objectName().startsWith(QLatin1String("txtReference")));
}

// Each shown line (a classification, a reference) wider than its box while the window, as wide
// as the screen or the child-window area lets it be, is wider than the line: the window could
// widen or its layout could give the line the width other controls take. Looked at once the
// window is shown, when its layout has given each box its width (a child window or a window of
// its own). A free text the user types (a note) in a one-line box shows its start.
QStringList CutLines(QWidget* top)
{
    const int widest = top->width() + std::max(0, RoomToWiden(top));
    QStringList faults;
    const auto check = [&](QWidget* w, const QString& text, int shown) {
        const int missing = w->fontMetrics().horizontalAdvance(text) - shown;
        if (missing > 0 && w->width() + missing <= widest)
            faults << NameOf(w) + QStringLiteral(": line cut (%1 px missing in a %2 px box, the window up to %3 px)")
                                      .arg(missing)
                                      .arg(w->width())
                                      .arg(widest);
    };
    for (auto* box : top->findChildren<QLineEdit*>())
        if (box->isVisibleTo(top) && ShownLine(box)) {
            const QMargins margins = box->textMargins() + box->contentsMargins();
            check(box, box->text(), box->width() - margins.left() - margins.right() - 4);
        }
    return faults;
}

// Each tab bar too narrow for its tabs (it shows scroll arrows).
QStringList ScrollingTabs(QWidget* top)
{
    QStringList faults;
    for (auto* bar : top->findChildren<QTabBar*>())
        if (bar->isVisibleTo(top) && bar->count() > 0) {
            const QRect last = bar->tabRect(bar->count() - 1);
            if (last.right() >= bar->width() || bar->tabRect(0).left() < 0)
                faults << NameOf(bar->parentWidget()) + QStringLiteral(": tabs scroll");
        }
    return faults;
}

class WindowLooksWalkthrough : public ScenarioSteps {
protected:
    // The window as it is shown now, and each page of its tabs in turn.
    void Look(forms::Form& form, const QString& what)
    {
        ui.processEvents();
        QWidget* top = form.widget();
        ASSERT_NE(top, nullptr) << what.toStdString();
        ui.screenshot(form, QStringLiteral("look_") + what + QStringLiteral(".png"));
        Check(form, what);
        LookAtPages(form, what, top);
    }
    void Check(forms::Form& form, const QString& what)
    {
        QWidget* top = form.widget();
        EXPECT_EQ(Overlaps(top), QStringList()) << what.toStdString();
        EXPECT_EQ(ui.cutControls(form), QStringList()) << what.toStdString();
        EXPECT_EQ(CutColumns(top), QStringList()) << what.toStdString();
        EXPECT_EQ(CutLines(top), QStringList()) << what.toStdString();
        EXPECT_EQ(ScrollingTabs(top), QStringList()) << what.toStdString();
    }
    // The tab controls directly within `scope` (not inside another tab control there).
    static std::vector<forms::TabControl*> TabsWithin(QWidget* scope)
    {
        std::vector<forms::TabControl*> found;
        for (QObject* child : scope->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow())
                continue;
            if (auto* tabs = qobject_cast<forms::TabControl*>(w)) {
                found.push_back(tabs);
                continue;
            }
            for (auto* inner : TabsWithin(w))
                found.push_back(inner);
        }
        return found;
    }
    void LookAtPages(forms::Form& form, const QString& what, QWidget* scope)
    {
        for (forms::TabControl* tabs : TabsWithin(scope)) {
            if (!tabs->isVisibleTo(form.widget()))
                continue;
            // The page shown was looked at with the window; the tabs within it are not yet.
            const int shown = tabs->Tab();
            for (int i = 0; i < tabs->Tabs(); ++i) {
                if (!tabs->TabEnabled(i) || !tabs->clickTab(i))
                    continue;
                ui.processEvents();
                const QString page = what + QStringLiteral(" / ") + tabs->TabCaption(i).trimmed();
                if (i != shown) {
                    ui.screenshot(form, QStringLiteral("look_") + QString(page).replace(QLatin1Char('/'), QLatin1Char('-'))
                                            + QStringLiteral(".png"));
                    Check(form, page);
                }
                LookAtPages(form, page, tabs->widget(i));
            }
            tabs->clickTab(shown);
            ui.processEvents();
        }
    }

    // A window of the program shown as its caller shows it, then looked at and closed.
    template <class W>
    W& Opened(const std::function<void(W&)>& filter)
    {
        W& w = forms::Default<W>();
        if (filter)
            filter(w);
        w.Show(forms::vbModeless);
        ui.processEvents();
        return w;
    }
};

// The windows a user reaches with a scenario open: the project list and editor, the scenario
// editor and each of its pickers, the diet-item editor, the calculations and the reports.
TEST_F(WindowLooksWalkthrough, TheScenarioWindowsAtTheirOpeningSize)
{
    StartAsKnownUser(QStringLiteral("ann"));
    Look(List(), QStringLiteral("project list"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    Look(Editor(), QStringLiteral("project editor"));
    NameScenarioFile(QStringLiteral("Robin"));
    ui.onModal(QStringLiteral("frmSelect_Species"), [this](forms::Form& picker) {
        Look(picker, QStringLiteral("species picker"));
        forms::Grid* list = static_cast<frmSelect_Species&>(picker).listGrid();
        list->setCurrentRow(RowShowing(list, frmSelect_Species::ColCommon, QStringLiteral("American Robin")));
        ui.clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    ASSERT_NO_FATAL_FAILURE(
        PickWeight(1, frmSelect_Weight::OptMean, [this](frmSelect_Weight& p) { Look(p, QStringLiteral("weight picker")); }));
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(QStringLiteral("Passerine birds"), {},
                                          [this](forms::Form& f) { Look(f, QStringLiteral("intake picker")); }));
    ASSERT_NO_FATAL_FAILURE(PickDiet([this](frmSelect_Diet& p) { Look(p, QStringLiteral("diet picker")); }));
    Look(Scenario(), QStringLiteral("scenario editor"));

    ui.onModal(QStringLiteral("frmDE_DietItem"), [this](forms::Form& item) {
        Look(item, QStringLiteral("diet-item editor"));
        ui.clickToolbarKey(item, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabDiet));
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
    ASSERT_NO_FATAL_FAILURE(ChooseDietItem(QStringLiteral("Earthworms")));
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdEdit"), frmTOV::ModifyDietItem));

    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        Look(dialog, QStringLiteral("wet or dry"));
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    ui.onModal(QStringLiteral("frmTOVCalculations"), [this](forms::Form& f) {
        Look(f, QStringLiteral("calculations"));
        // The intake rates: the adjusted rate, the last column, in view beside the others.
        ui.selectTab(f, QStringLiteral("ssTabCalc"), frmTOVCalculations::TabIntakeRates);
        ui.processEvents();
        auto* rates = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssGrdIntake")));
        QHeaderView* header = rates->view()->horizontalHeader();
        const int adjusted = frmTOVCalculations::ColAdjustedRate;
        EXPECT_LE(header->sectionViewportPosition(adjusted) + header->sectionSize(adjusted),
                  rates->view()->viewport()->width());
        ui.clickToolbarKey(f, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Calculations")));
    ui.onModal(QStringLiteral("frmReports"), [this](forms::Form& f) {
        Look(f, QStringLiteral("reports"));
        f.Unload();
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Print")));
}

// The windows of the menus and the reference data: lists, pickers, data entry, species data
// entry and its windows, references, setup, life history.
TEST_F(WindowLooksWalkthrough, TheReferenceWindowsAtTheirOpeningSize)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuIniSetup")));
    Look(SetupWindow(), QStringLiteral("setup"));
    SetupWindow().Unload();

    for (const char* menu : {"mnuAE", "mnuGE", "mnuWaterConversion", "mnuTrophicLevel", "mnuIntakeModel",
                             "mnuSoilIngestion", "mnuLifeStage"}) {
        const auto before = forms::LoadedForms();
        ASSERT_TRUE(ui.clickMenu(Main(), QString::fromLatin1(menu))) << menu;
        for (forms::Form* f : forms::LoadedForms())
            if (std::find(before.begin(), before.end(), f) == before.end() && f->isVisible()) {
                Look(*f, f->name());
                f->Unload();
            }
    }

    const auto dataEntry = [this](DataEntryFrame& w, int32_t key) {
        w.Filter(key, QStringLiteral("ReadOnly"), w.design().table, w.design().keyField, 0);
        w.Show(forms::vbModeless);
        Look(w, w.name());
        w.Unload();
    };
    dataEntry(forms::Default<frmDE_AE>(), 1);
    dataEntry(forms::Default<frmDE_GE>(), 1);
    dataEntry(forms::Default<frmDE_TrophicLevel>(), 1);
    dataEntry(forms::Default<frmDE_WaterConversion>(), 1);
    dataEntry(forms::Default<frmDE_IntakeModel>(), 1);
    dataEntry(forms::Default<frmDE_SoilIngestion>(), 1);

    const auto look = [this](forms::Form& w) {
        Look(w, w.name());
        w.Unload();
    };
    look(Opened<frmDE_Measurement>([](auto& w) { w.Filter(1, "WW", "tblGrossEnergy", "GrossEnergyID"); }));
    look(Opened<frmSelect_Classification>([](auto& w) { w.Filter(1, "Write", "tblAE", "AEID", true); }));
    look(Opened<frmFind_Classification>([](auto& w) { w.Filter(1, "Write", "tblAE", "AEID"); }));
    look(Opened<frmSelect_Reference>([](auto& w) { w.Filter(1, "Read", "tblAE", "AEID", 1); }));
    look(Opened<frmDE_Reference>([](auto& w) { w.Filter(1, "DE", QString(), QString()); }));
    look(Opened<frmDE_Descriptor>({}));
    look(Opened<frmDE_Species>([](auto& w) { w.Filter(1, "Write", "tblSpecies", "SpeciesID"); }));
    look(Opened<frmDE_Weight>([](auto& w) { w.Filter(1, "Read", "tblWeight", "WeightID"); }));
    look(Opened<frmDE_IntakeMeasured>([](auto& w) { w.Filter(1, "Read", "tblIntakeMeasured", "IntakeMeasuredID"); }));
    look(Opened<frmSelect_Collection>([](auto& w) { w.Filter(1, "WT", "tblWeight", "WeightID"); }));
    look(Opened<frmReferenceSpecies>([](auto& w) { w.Filter(1, "Read", "tblSpecies", "SpeciesID", 0); }));
    look(Opened<frmFind_Diet>({}));

    // The main window, the Open dialog, the zoom editor and the life-history browser.
    Look(Main(), QStringLiteral("main window"));
    ui.onModal(QStringLiteral("frmSearch_File"), [this](forms::Form& dialog) {
        Look(dialog, QStringLiteral("open dialog"));
        ui.click(dialog, QStringLiteral("cmdControl"), 1);
    });
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuProjectOptions"), 1));
    QLineEdit target;
    auto& zoom = forms::Default<frmZoom>();
    zoom.ZoomText(&target, QStringLiteral("Modify Text"), QStringLiteral("Breeds across most of North America."), false);
    zoom.Show(forms::vbModeless);
    look(zoom);
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuLifeStage")));
    auto& search = forms::Default<frmSearch_LifeHistory>();
    ui.typeInto(search, QStringLiteral("txtSearch"), QStringLiteral("robin"), frmSearch_LifeHistory::SearchName);
    ASSERT_TRUE(ui.clickToolbarKey(search, QStringLiteral("Search")));
    ui.onModal(QStringLiteral("frmLifeHistory"), [this](forms::Form& browser) {
        Look(browser, QStringLiteral("life history"));
        browser.Unload();
    });
    ASSERT_TRUE(ui.click(search, QStringLiteral("LblGenInfo"), frmSearch_LifeHistory::TopicGeneral));
    ASSERT_TRUE(ui.clickToolbarKey(search, QStringLiteral("Select")));
}

// Species data entry from the menu, the robin's Weight tab: the weight's reference, longer than
// its one-line box, reads from the author's name, also after moving to the next weight; a box the
// user types in keeps the cursor after the typed text.
TEST_F(WindowLooksWalkthrough, ALongTextInAOneLineBoxReadsFromItsStart)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuWldDE")));
    auto& list = forms::Default<frmSelect_Species>();
    ASSERT_TRUE(list.isVisible());
    list.listGrid()->setCurrentRow(RowShowing(list.listGrid(), frmSelect_Species::ColCommon, QStringLiteral("American Robin")));
    ASSERT_TRUE(ui.clickToolbarKey(list, QStringLiteral("Select")));
    auto& species = forms::Default<frmDE_Species>();
    ASSERT_TRUE(species.isVisible());
    ASSERT_TRUE(ui.selectTab(species, QStringLiteral("ssTabSB"), frmDE_Species::TabWeight));
    // The window opens wide enough for the reference: the user makes it narrower.
    QWidget* outer = species.widget()->parentWidget();
    outer->resize(outer->minimumWidth(), outer->height());
    ui.processEvents();
    auto* reference = qobject_cast<QLineEdit*>(ui.control(species, QStringLiteral("txtReference"), frmDE_Species::RefBoxWeight));
    ASSERT_NE(reference, nullptr);
    for (int weight = 0; weight < 2; ++weight) {
        SCOPED_TRACE(weight);
        ASSERT_TRUE(reference->text().startsWith(QStringLiteral("Aldana, R. T."))) << reference->text().toStdString();
        ASSERT_GT(reference->fontMetrics().horizontalAdvance(reference->text()), reference->width()) << "a text longer than its box";
        EXPECT_EQ(reference->cursorPosition(), 0);
        ui.screenshot(species, QStringLiteral("look_species_weight_reference_%1.png").arg(weight));
        species.dcWeight->Recordset().MoveNext();
        ui.processEvents();
    }

    // In the life-history search, typed text goes in where the user types, the cursor after it.
    ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuLifeStage")));
    auto& search = forms::Default<frmSearch_LifeHistory>();
    auto* name = qobject_cast<QLineEdit*>(ui.control(search, QStringLiteral("txtSearch"), frmSearch_LifeHistory::SearchName));
    ASSERT_NE(name, nullptr);
    QApplication::setActiveWindow(search.widget()->window());
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("American robin"));
    EXPECT_EQ(name->text(), QStringLiteral("American robin"));
    EXPECT_EQ(name->cursorPosition(), name->text().size());
}

// The multi-line boxes of every window that has them hold long texts while the user squeezes the
// window: the event loop returns after each step (before, a word-wrapped box in a window
// squeezed far below its size kept it busy for ever), and no window goes below the size its
// controls need.
TEST_F(WindowLooksWalkthrough, WindowsWithMultiLineBoxesSqueezedStillAnswer)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Old field"), QStringLiteral("OldField")));
    NameScenarioFile(QStringLiteral("Robin"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("American Robin")));
    const QString text = QStringLiteral("Southern Canada and the northern and central United States. ").repeated(20);
    tovtest::EventLoopWatchdog watchdog(std::chrono::seconds(1));
    const QList<QSize> sizes = {QSize(30, 10), QSize(44, 10), QSize(60, 10), QSize(90, 40), QSize(150, 10),
                                QSize(200, 120), QSize(320, 200), QSize(500, 300)};
    const auto squeeze = [&](forms::Form& form) {
        SCOPED_TRACE(form.name().toStdString());
        QWidget* top = form.widget();
        ASSERT_NE(top, nullptr);
        const auto boxes = top->findChildren<forms::MultiLineTextBox*>();
        for (auto* box : boxes)
            box->setPlainText(text);
        auto* sub = qobject_cast<QMdiSubWindow*>(top->parentWidget());
        QWidget* outer = sub ? static_cast<QWidget*>(sub) : top;
        for (const QSize& size : sizes) {
            outer->resize(size);
            watchdog.run(form.name().toStdString() + " at " + std::to_string(size.width()) + " x "
                             + std::to_string(size.height()),
                         [this] { ui.processEvents(); });
            EXPECT_GE(outer->width(), outer->minimumSizeHint().width()) << size.width() << " x " << size.height();
            EXPECT_GE(outer->height(), outer->minimumSizeHint().height()) << size.width() << " x " << size.height();
        }
        for (auto* box : boxes)
            EXPECT_GT(box->viewport()->width(), 0) << box->objectName().toStdString();
    };
    squeeze(Editor());
    for (int tab : {frmTOV::TabSpecies, frmTOV::TabWeight, frmTOV::TabDiet, frmTOV::TabIntake}) {
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), tab));
        squeeze(Scenario());
    }
    auto& species = Opened<frmDE_Species>([](auto& w) { w.Filter(1, "Write", "tblSpecies", "SpeciesID"); });
    squeeze(species);
    species.Unload();
    for (forms::Form* f : std::initializer_list<forms::Form*>{
             &Opened<frmDE_Weight>([](auto& w) { w.Filter(1, "Read", "tblWeight", "WeightID"); }),
             &Opened<frmDE_IntakeMeasured>([](auto& w) { w.Filter(1, "Read", "tblIntakeMeasured", "IntakeMeasuredID"); }),
             &Opened<frmSelect_Reference>([](auto& w) { w.Filter(1, "Read", "tblAE", "AEID", 1); }),
             &Opened<frmDE_Reference>([](auto& w) { w.Filter(1, "DE", QString(), QString()); }),
             &Opened<frmSelect_Weight>([](auto& w) { w.Filter(QStringLiteral("Read")); }),
             &Opened<frmSelect_Diet>([](auto& w) { w.Filter(1, QStringLiteral("Read")); }),
             &Opened<frmSelect_Intake>([](auto& w) { w.Filter(frmTOV::TabFood, 1, QStringLiteral("Read")); }),
         }) {
        squeeze(*f);
        f->Unload();
    }
    const auto dataEntry = [&](DataEntryFrame& w) {
        w.Filter(1, QStringLiteral("ReadOnly"), w.design().table, w.design().keyField, 0);
        w.Show(forms::vbModeless);
        squeeze(w);
        w.Unload();
    };
    dataEntry(forms::Default<frmDE_AE>());
    dataEntry(forms::Default<frmDE_GE>());
    dataEntry(forms::Default<frmDE_TrophicLevel>());
    dataEntry(forms::Default<frmDE_WaterConversion>());
    dataEntry(forms::Default<frmDE_IntakeModel>());
    dataEntry(forms::Default<frmDE_SoilIngestion>());
    for (const char* menu : {"mnuAE", "mnuGE", "mnuWaterConversion", "mnuTrophicLevel", "mnuIntakeModel"}) {
        const auto before = forms::LoadedForms();
        ASSERT_TRUE(ui.clickMenu(Main(), QString::fromLatin1(menu))) << menu;
        for (forms::Form* f : forms::LoadedForms())
            if (std::find(before.begin(), before.end(), f) == before.end() && f->isVisible()) {
                squeeze(*f);
                f->Unload();
            }
    }
}

} // namespace

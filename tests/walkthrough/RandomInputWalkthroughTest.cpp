// The program on the sample database under random input: menus, toolbar buttons, typing of
// numbers, non-numbers and texts in no list, combo picks, grid rows, tabs, Enter, Escape, Delete,
// the close box, and every box, input box, file dialog and modal window answered at random. The
// program must never crash (the sanitizer build stops at the first invalid memory access), never
// show a routine's error box (an error nothing handled), and leave a sound database file.
//
// It starts at the main window, in a new scenario, in a scenario with a species and a diet of
// several items, on its item list (where the item editor and its pickers are reached), and in a
// new assimilation-efficiency row whose food group names no item of its list, at its statistics
// editor. The suite runs a few fixed seeds; TOV_RANDOM_SEED=<n> (and TOV_RANDOM_STEPS=<n>) runs
// one other, and the seed of a failing run is printed, so that it can be run again
// (TOV_RANDOM_TRACE=1 writes out each step).
//
// Boxes and modal windows are answered in one of two ways. Scripted: a box is answered before it
// is built and a modal window is worked in without its event loop. Real (some starts of the suite,
// and every start with TOV_RANDOM_REAL_BOXES=1): the boxes, input boxes, file dialogs and modal
// windows are the program's own, with the parents it gives them, each running its own event loop,
// where windows closed meanwhile are deleted; a timer answers them as the user would.
#include "WalkthroughSteps.h"

#include "platform/forms/Application.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Toolbar.h"

#include "refdata/frmDE_AE.h"
#include "refdata/frmSelect_AE.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <random>

namespace {

using namespace walktest;

// What a user types: numbers, what is no number, texts in no list, quotes and a long text.
const QStringList kTexts = {"",    "abc", "12.5", "0",    "-3",  "1,2",         "1e400", "99999999999",
                            "'",   "7.8", "Grp5", "xyz not in list", " 7 ", "%_*[x]", QString(300, QLatin1Char('w'))};

class RandomInput : public ScenarioSteps {
protected:
    void TearDown() override
    {
        RestorePresenters();
        ScenarioSteps::TearDown();
    }

    int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int percent) { return Pick(100) < percent; }
    QString AnyText() { return kTexts[Pick(static_cast<int>(kTexts.size()))]; }

    // Boxes, input boxes, file dialogs and modal windows answered at random; a routine's error box
    // is written down as a fault.
    void InstallRandomUser()
    {
        if (realBoxes_) {
            // The program's own boxes and modal loops, answered by the timer.
            boxes_ = forms::setMsgBoxPresenter(nullptr);
            inputs_ = forms::setInputBoxPresenter(nullptr);
            files_ = forms::setFileDialogPresenter(nullptr);
            modal_ = forms::setModalHook(nullptr);
            answering_ = true;
            ScheduleAnswer();
        } else {
            boxes_ = forms::setMsgBoxPresenter([this](const forms::MsgBoxRequest& r) { return AnswerBox(r); });
            inputs_ = forms::setInputBoxPresenter([this](const forms::InputBoxRequest&) { return Chance(50) ? AnyText() : QString(); });
            files_ = forms::setFileDialogPresenter([this](const forms::FileDialogRequest&) -> std::optional<QString> {
                if (Chance(70))
                    return std::nullopt;
                return RandomFile();
            });
            modal_ = forms::setModalHook([this](forms::Form& form) { RunModal(form); });
        }
        terminator_ = forms::setTerminator([this] { ended_ = true; });
        ended_ = false;
        installed_ = true;
    }
    void RestorePresenters()
    {
        if (!installed_)
            return;
        answering_ = false;
        forms::setMsgBoxPresenter(boxes_);
        forms::setInputBoxPresenter(inputs_);
        forms::setFileDialogPresenter(files_);
        forms::setModalHook(modal_);
        forms::setTerminator(terminator_);
        installed_ = false;
    }

    QString RandomFile() { return db.folder() + QStringLiteral("/random ") + QString::number(Pick(3)) + QStringLiteral(".PEV"); }

    // A routine's error box: an error no code of the program expected, but for the boxes the
    // design shows through the same shape on purpose.
    static bool UnhandledError(const QString& prompt)
    {
        static const QStringList kDesigned = {
            // the program's own word on a folder the user chose for a scenario's or project's file
            QStringLiteral("its file could not be written"),
            // the reference picker's Select with no caller row (opened from the main menu): the
            // database error, nothing written
            QStringLiteral("frmSelect_Reference.TB_MDI_ButtonClick\r\n\r\nNo current record."),
        };
        if (!prompt.contains(QStringLiteral("Error in routine")) && !prompt.contains(QStringLiteral("Error found in routine")))
            return false;
        for (const QString& designed : kDesigned)
            if (prompt.contains(designed))
                return false;
        return true;
    }

    // A box's text: a routine's error box is written down as a fault.
    void SeeBox(const QString& prompt)
    {
        ++boxes_seen_;
        if (UnhandledError(prompt))
            faults_ << QStringLiteral("step %1 in %2 (%3): %4").arg(step_).arg(where_, what_, prompt);
    }

    int AnswerBox(const forms::MsgBoxRequest& r)
    {
        SeeBox(r.prompt);
        static const std::vector<std::vector<int>> kButtons = {
            {forms::vbOK}, {forms::vbOK, forms::vbCancel}, {forms::vbAbort, forms::vbRetry, forms::vbIgnore},
            {forms::vbYes, forms::vbNo, forms::vbCancel}, {forms::vbYes, forms::vbNo}, {forms::vbRetry, forms::vbCancel}};
        const auto& buttons = kButtons[static_cast<size_t>(forms::MsgBoxButtons(r.flags) % 6)];
        // A box asked again and again (Retry) ends with its last button, as a user gives up.
        if (++boxesThisStep_ > 20)
            return buttons.back();
        return buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
    }

    // ---- Real boxes and modal windows, answered by a timer ----

    // One answer pending at any time: each answer schedules the next before it acts, so that a
    // box or window its action opens (and waits for in its own loop) is answered in turn.
    void ScheduleAnswer()
    {
        if (answering_)
            QTimer::singleShot(1, &answerTimers_, [this] { AnswerWhatIsOpen(); });
    }

    void AnswerWhatIsOpen()
    {
        if (!answering_)
            return;
        ScheduleAnswer();
        QWidget* modal = QApplication::activeModalWidget();
        // A window being worked in waits for its own step to end.
        if (!modal || !modal->isVisible() || answeringIn_.contains(modal))
            return;
        answeringIn_.push_back(modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            AnswerRealBox(box);
        else if (auto* input = qobject_cast<QInputDialog*>(modal))
            AnswerRealInput(input);
        else if (auto* files = qobject_cast<QFileDialog*>(modal))
            AnswerRealFiles(files);
        else if (forms::Form* form = ModalForm(modal))
            StepInModalForm(*form);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        answeringIn_.removeAll(modal);   // compared only: the widget may be gone
    }

    void AnswerRealBox(QMessageBox* box)
    {
        QString prompt = box->text();
        SeeBox(prompt.replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) {
            box->reject();
            return;
        }
        QAbstractButton* chosen = buttons[Pick(static_cast<int>(buttons.size()))];
        // A box asked again and again (Retry) ends with the way out, as a user gives up.
        if (++boxesThisStep_ > 20)
            for (QAbstractButton* b : buttons)
                if (box->buttonRole(b) == QMessageBox::RejectRole || box->buttonRole(b) == QMessageBox::NoRole)
                    chosen = b;
        chosen->click();
    }

    void AnswerRealInput(QInputDialog* input)
    {
        if (Chance(50)) {
            input->setTextValue(AnyText());
            input->accept();
        } else {
            input->reject();
        }
    }

    void AnswerRealFiles(QFileDialog* files)
    {
        const QPointer<QFileDialog> guard(files);
        if (!Chance(70)) {
            files->selectFile(RandomFile());
            static_cast<QDialog*>(files)->accept();
        }
        if (guard && guard->isVisible())
            guard->reject();   // cancelled, or a name the dialog does not take
    }

    static forms::Form* ModalForm(QWidget* modal)
    {
        for (forms::Form* f : forms::LoadedForms())
            if (f->widget() == modal && f->isModal())
                return f;
        return nullptr;
    }

    // A modal window shown with its own loop: its script first when one is waiting for it, then a
    // few random steps (one per answer), then its close; a window that refuses to close is
    // emptied of what it refused and closed again, and at last hidden, as the scripted hook does.
    void StepInModalForm(forms::Form& form)
    {
        // Windows closed another way since start afresh when shown again.
        std::erase_if(modalSteps_, [](const auto& entry) { return !entry.first->isModal(); });
        auto [it, first] = modalSteps_.try_emplace(&form, 0);
        if (first) {
            it->second = static_cast<int>(modalSteps_.size()) <= 3 ? Pick(8) : 0;
            if (auto script = modalScripts_.find(form.name()); script != modalScripts_.end()) {
                auto run = std::move(script->second);
                modalScripts_.erase(script);
                ++depth_;
                run(form);
                --depth_;
                return;
            }
        }
        if (it->second > 0) {
            --it->second;
            ++depth_;
            Act(form);
            --depth_;
            return;
        }
        const int attempt = -it->second;
        --it->second;
        if (attempt == 1)
            for (QLineEdit* e : form.widget()->findChildren<QLineEdit*>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                    ui.typeInto(e, QString());
        if (attempt < 2)
            form.Unload();
        else
            form.Hide();
        if (!form.isLoaded() || !form.isVisible())
            modalSteps_.erase(&form);
    }

    // A modal window: a few random steps in it, then its close; a window that refuses to close
    // is emptied of what it refused and closed again.
    void RunModal(forms::Form& form)
    {
        if (depth_ < 3) {
            ++depth_;
            const int steps = Pick(8);
            for (int i = 0; i < steps && form.isLoaded() && form.isVisible(); ++i)
                Act(form);
            --depth_;
        }
        for (int attempt = 0; attempt < 2 && form.isLoaded() && form.isVisible(); ++attempt) {
            if (attempt == 1)
                for (QLineEdit* e : form.widget()->findChildren<QLineEdit*>())
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                        ui.typeInto(e, QString());
            form.Unload();
        }
    }

    static QString Named(const QWidget* w)
    {
        QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            name += QStringLiteral(" \"") + b->text() + QStringLiteral("\"");
        return name;
    }

    // The usable controls of `form` itself (not of a window inside it).
    std::vector<QWidget*> Controls(forms::Form& form)
    {
        std::vector<QWidget*> out;
        if (!form.widget())
            return out;
        for (QWidget* w : form.widget()->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || forms::FormOf(w) != &form)
                continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
                || qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QTableView*>(w)
                || qobject_cast<forms::Toolbar*>(w))
                out.push_back(w);
        }
        return out;
    }

    // The step about to be taken, written out when asked for (a modal window's steps come
    // between the step that opened it and the next).
    void Trace() const
    {
        if (trace_)
            std::fprintf(stderr, "step %d (depth %d) in %s: %s\n", step_, depth_, qPrintable(where_), qPrintable(what_));
    }

    // A double click as the mouse gives it: on the current cell, its press and release first
    // (a lone double-click event, which no mouse sends, left the view with no pressed cell).
    static void DoubleClick(QTableView* grid)
    {
        const QRect cell = grid->visualRect(grid->currentIndex());
        const QPoint at = cell.isValid() ? cell.center() : grid->viewport()->rect().center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    void ActOn(QWidget* w)
    {
        what_ = Named(w);
        if (auto* bar = qobject_cast<forms::Toolbar*>(w)) {
            const int position = 1 + Pick(bar->count());
            what_ += QStringLiteral(" ") + bar->key(position);
            Trace();
            bar->click(position);
            return;
        }
        Trace();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 0 && Chance(70))
                ui.choose(combo, combo->itemText(Pick(combo->count())));
            else if (combo->isEditable())
                ui.typeInto(combo, AnyText());
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            ui.focusIn(w);
            ui.typeInto(w, AnyText());
            if (Chance(50))
                ui.focusOut(w);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            tabs->setCurrentIndex(Pick(tabs->count()));
        } else if (auto* grid = qobject_cast<QTableView*>(w)) {
            QAbstractItemModel* m = grid->model();
            if (m && m->rowCount() > 0 && m->columnCount() > 0) {
                grid->setCurrentIndex(m->index(Pick(m->rowCount()), Pick(m->columnCount())));
                if (Chance(30))
                    DoubleClick(grid);
            }
        } else {
            ui.click(w);
        }
    }

    // One thing a user does in `form`.
    void Act(forms::Form& form)
    {
        ++step_;
        boxesThisStep_ = 0;
        where_ = form.name();
        what_ = QStringLiteral("key or close");
        reached_.insert(form.name());
        const std::vector<QWidget*> controls = Controls(form);
        const int what = Pick(100);
        if (what < 75 && !controls.empty()) {
            ActOn(controls[static_cast<size_t>(Pick(static_cast<int>(controls.size())))]);
        } else if (what < 90) {
            QWidget* target = QApplication::focusWidget();
            if (!target || forms::FormOf(target) != &form)
                target = controls.empty() ? form.widget() : controls.front();
            static const int kKeys[] = {13, 27, 8, 9};
            const bool del = Chance(20);
            const int key = del ? 46 : kKeys[Pick(4)];
            what_ = QStringLiteral("key %1 in %2").arg(del ? QStringLiteral("Delete") : QString::number(key), Named(target));
            Trace();
            if (del)
                ui.keyDown(target, 46);
            else
                ui.keyPress(target, key);
        } else if (what < 96) {
            what_ = QStringLiteral("close box");
            Trace();
            ui.closeWindow(form);
        } else if (QWidget* focused = QApplication::focusWidget()) {
            ui.focusOut(focused);
        }
        Settle();
    }

    // Pending events run; windows closed meanwhile are deleted only at the outermost level, as
    // the event loop does: inside a modal window a handler of the window under it may still run.
    void Settle()
    {
        if (depth_ > 0)
            QCoreApplication::processEvents();
        else
            ui.processEvents();
    }

    // A menu command of the main window.
    void Menu()
    {
        ++step_;
        boxesThisStep_ = 0;
        std::vector<QAction*> items;
        for (QAction* a : Main().widget()->findChildren<QAction*>())
            if (!a->isSeparator() && a->isEnabled() && a->isVisible() && !a->menu() && !a->objectName().isEmpty())
                items.push_back(a);
        if (items.empty())
            return;
        QAction* a = items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
        where_ = QStringLiteral("menu");
        what_ = a->objectName() + QStringLiteral(" ") + a->text();
        Trace();
        a->trigger();
        Settle();
    }

    // `steps` random steps over the program's open windows; a program ended (File > Exit) is
    // started again.
    void Walk(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            if (ended_ || !Main().isLoaded()) {
                RestorePresenters();
                Restart();
                InstallRandomUser();
                if (!Main().isLoaded())
                    return;
            }
            std::vector<forms::Form*> shown;
            for (forms::Form* f : forms::LoadedForms())
                if (f != &Main() && f->isVisible())
                    shown.push_back(f);
            if (shown.empty() || Chance(menuPercent_)) {
                Menu();
            } else {
                // Mostly the newest window, as a user works on in what was opened last.
                const size_t at = Chance(60) ? shown.size() - 1 : static_cast<size_t>(Pick(static_cast<int>(shown.size())));
                forms::Form& f = *shown[at];
                ui.activate(f);
                Act(f);
            }
        }
    }

    // `steps` random steps from the main window (or from what `start` opened, with a menu command
    // now and then). `opening` runs once the random user answers (its boxes and windows are
    // answered as the rest).
    void Run(unsigned seed, int steps, const std::function<void()>& start = {}, const std::function<void()>& opening = {})
    {
        SCOPED_TRACE("TOV_RANDOM_SEED=" + std::to_string(seed));
        rng_.seed(seed);
        StartAsKnownUser(QStringLiteral("tester"));
        if (start) {
            start();
            if (HasFatalFailure())
                return;
        }
        if (start || opening)
            menuPercent_ = 5;
        InstallRandomUser();
        if (opening) {
            ++step_;
            where_ = QStringLiteral("opening");
            what_ = QStringLiteral("opening");
            opening();
            Settle();
        }
        Walk(steps);
        RestorePresenters();
        ui.processEvents();   // the last answer pending ends
        std::printf("seed %u: %d steps in %lld windows (%s), %d boxes\n", seed, step_, static_cast<long long>(reached_.size()),
                    QStringList(reached_.values()).join(QLatin1Char(' ')).toUtf8().constData(), boxes_seen_);
        EXPECT_TRUE(faults_.isEmpty()) << faults_.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // Run with the suite's seed, or with TOV_RANDOM_SEED and TOV_RANDOM_STEPS where set; real
    // boxes where asked for (or with TOV_RANDOM_REAL_BOXES=1).
    void RunSeed(unsigned suiteSeed, const std::function<void()>& start = {}, bool realBoxes = false,
                 const std::function<void()>& opening = {})
    {
        realBoxes_ = realBoxes || EnvNumber("TOV_RANDOM_REAL_BOXES", 0) == 1;
        const int seed = EnvNumber("TOV_RANDOM_SEED", -1);
        Run(seed >= 0 ? static_cast<unsigned>(seed) : suiteSeed, EnvNumber("TOV_RANDOM_STEPS", 150), start, opening);
    }

    static int EnvNumber(const char* name, int fallback)
    {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue(name, &ok);
        return ok ? n : fallback;
    }

    std::mt19937 rng_;
    QStringList faults_;
    int step_ = 0;
    int menuPercent_ = 25;
    const bool trace_ = qEnvironmentVariableIsSet("TOV_RANDOM_TRACE");   // each step written out
    int depth_ = 0;
    int boxesThisStep_ = 0;
    QString where_;
    QString what_;
    QSet<QString> reached_;
    int boxes_seen_ = 0;
    bool installed_ = false;
    bool realBoxes_ = false;
    bool answering_ = false;
    QList<QWidget*> answeringIn_;                    // modal widgets whose answer is running
    QObject answerTimers_;                           // its pending answer goes with the test
    std::map<forms::Form*, int> modalSteps_;         // random steps left (below 0: close attempts)
    std::map<QString, std::function<void(forms::Form&)>> modalScripts_;   // first steps by window
    forms::MsgBoxPresenter boxes_;
    forms::InputBoxPresenter inputs_;
    forms::FileDialogPresenter files_;
    forms::ModalHook modal_;
    std::function<void()> terminator_;
    bool ended_ = false;
};

class RandomInputSeeds : public RandomInput, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInputSeeds, NoCrashNoRoutineErrorAndASoundFile)
{
    RunSeed(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSeeds, ::testing::Values(1u, 2u, 3u));

// The same in a new scenario of a new project, where most of the work is done.
class RandomInputInScenario : public RandomInput, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInputInScenario, NoCrashNoRoutineErrorAndASoundFile)
{
    RunSeed(GetParam(), [this] { ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Random"), QStringLiteral("random"))); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputInScenario, ::testing::Values(1u, 2u, 3u));

// The same with the program's own boxes and modal windows (the scenario's file-name window among
// them, over the editor its save closes).
class RandomInputInScenarioRealBoxes : public RandomInput, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomInputInScenarioRealBoxes, NoCrashNoRoutineErrorAndASoundFile)
{
    RunSeed(GetParam(), [this] { ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Random"), QStringLiteral("random"))); },
            true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputInScenarioRealBoxes, ::testing::Values(1u));

// The same in a saved scenario with a species and a reference diet's items, on the item list.
class RandomInputOnDietItems : public RandomInput, public ::testing::WithParamInterface<unsigned> {
protected:
    void BuildScenario()
    {
        ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Random"), QStringLiteral("random")));
        NameScenarioFile(QStringLiteral("RandomItems"));
        ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("American Robin")));
        ASSERT_NO_FATAL_FAILURE(PickDiet());
        ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("SSTab1"), frmTOV::TabDietItems));
        auto* items = static_cast<forms::Grid*>(ui.control(Scenario(), QStringLiteral("ssGrdDietItems")));
        ASSERT_GT(items->Rows(), 1);
    }
};

TEST_P(RandomInputOnDietItems, NoCrashNoRoutineErrorAndASoundFile)
{
    RunSeed(GetParam(), [this] { ASSERT_NO_FATAL_FAILURE(BuildScenario()); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputOnDietItems, ::testing::Values(1u, 2u, 3u));

// A new assimilation-efficiency row (its list's New, a modal window) whose food group names no
// item of its list: AE Values is refused; with the food group emptied it opens the statistics
// editor, and the walk goes on from there. Boxes and modal windows are the program's own.
class RandomInputInRefusedDataEntry : public RandomInput, public ::testing::WithParamInterface<unsigned> {
protected:
    void Opening()
    {
        modalScripts_[QStringLiteral("frmDE_AE")] = [this](forms::Form& f) {
            auto& w = static_cast<frmDE_AE&>(f);
            ui.typeInto(w.txtConsumerName, QStringLiteral("Robin"));
            const QPointer<QWidget> foodGroup = ui.control(w, QStringLiteral("ssFoodGroup"), frmDE_AE::SsFoodGroup);
            ui.typeInto(foodGroup, QStringLiteral("zz"));
            what_ = QStringLiteral("cmdAE_Values over a refused food group");
            Trace();
            ui.click(w, QStringLiteral("cmdAE_Values"));
            if (!w.isLoaded() || !foodGroup)
                return;
            ui.typeInto(foodGroup, QString());
            what_ = QStringLiteral("cmdAE_Values");
            Trace();
            ui.click(w, QStringLiteral("cmdAE_Values"));
        };
        ASSERT_TRUE(ui.clickMenu(Main(), QStringLiteral("mnuAE")));
        ui.clickToolbarKey(forms::Default<frmSelect_AE>(), QStringLiteral("New"));
        EXPECT_EQ(modalScripts_.count(QStringLiteral("frmDE_AE")), 0u) << "the new row's window opened";
    }
};

TEST_P(RandomInputInRefusedDataEntry, NoCrashNoRoutineErrorAndASoundFile)
{
    RunSeed(GetParam(), {}, true, [this] { Opening(); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputInRefusedDataEntry, ::testing::Values(1u, 2u, 3u));

} // namespace

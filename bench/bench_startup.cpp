// Start-up to the first window, beside a bare Qt main window, measured from outside: each start is
// a process of its own, started from its own executable as a user starts it. The program is the
// program's executable (`tessamere`) on the bench's program folder (TESSAMERE_HOME); the bare
// window is an executable that links Qt alone (`tov_bare_window`): a QMainWindow of the size the
// program's main window takes at a first start on the same screen, with a menu bar of the
// program's menu titles over an empty central widget. The same probe is preloaded into both
// (`tov_startup_probe`, startup/StartupProbe.cpp): it reports the first paint of what the user
// waits for (the project list's rows, the bare window's central widget) and ends the process at
// once, so that the figure is the time to the first window and not the time to tear the process
// down. The peak memory of each start is its maximum resident set, its CPU time the process's
// user and system time to that moment, the loading and linking of its libraries included.
//
// The bare window is the yardstick because it does what any main window of that size does
// before its first paint: it loads the fonts and draws text, and its menu bar loads the standard
// pictures (and with them the image readers). The "empty" start is the former yardstick, a
// 1024 x 720 window with no menu bar that draws no text at all, kept so that the two can be
// compared.
//
// The second yardstick, the "bare list" (`tov_bare_list`, startup/BareList.cpp), links Qt and
// SQLite alone and shows what the program's first window shows, written plainly: the bare window
// with a status bar and, inside its area, a window with the project list's four commands over a
// table of the first 256 projects in name order read with the raw SQLite API. Each of its starts
// is followed by a start of the program on the same database; their CPU ratio is the program's
// cost over the same window and rows without its shared pieces.
//
// The "AtRest" starts stay a second longer with nothing to do after the first paint and then
// report their resident memory: their CPU time minus that of the plain start is the work done
// while no user asked for anything (a list read on in the background would show here).
//
//   bench_startup --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// The figures named "ratio" at the end are medians of each start over the bare window's
// median (wall and CPU time), all from the same run; below them, the median of the CPU ratios of
// each program start to a bare window started right after it, which a load that comes and goes
// between the benchmarks does not skew.
#include "bench/BenchSupport.h"
#include "platform/forms/Os.h"
#include "shell/frmMDI.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// ---------------------------------------------------------------------------------------------
// The bench's side.

using benchsupport::Exec;
using benchsupport::ReadFile;

// The user's row, as the program's first start writes it (the values bound: a logon name may hold
// a quote).
void InsertUser(sqlite3* db, const std::string& user, const std::string& database, const std::string& userFolder)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO tblUser (User, PathDatabase, PathProject, PathScenario, PathReport)"
                               " VALUES (?, ?, ?, ?, ?)", -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error("bench database: the user's row");
    const std::string values[] = {user, database, userFolder + "/Project", userFolder + "/Scenario",
                                  userFolder + "/Report"};
    for (int i = 0; i < 5; ++i)
        sqlite3_bind_text(statement, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("bench database: the user's row");
}

// A program folder with the sample database, the bench's user and `projects` more projects.
// Project rows look like a user's: a name, a purpose of a sentence, an author, a location, a
// comment, the pointer file's folder and name and the date it was saved.
QString ProgramFolder(int projects)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (auto it = made.find(projects); it != made.end())
        return it->second;
    const QString folder = dir.filePath(QStringLiteral("app%1").arg(projects));
    QDir().mkpath(folder);
    const QByteArray path = QDir(folder).filePath(QStringLiteral("TOV.mdb")).toLocal8Bit();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create the bench database");
    Exec(db, "PRAGMA journal_mode=WAL;");
    Exec(db, ReadFile(TOV_SCHEMA_SQL));
    Exec(db, ReadFile(TOV_SAMPLE_SQL));
    // The started program knows its user by the account it runs under, as the bench does.
    const std::string user = forms::LogonName().toStdString();
    const std::string userFolder = QDir(folder).filePath(forms::LogonName()).toStdString();
    for (const char* sub : {"Project", "Scenario", "Report"})
        QDir().mkpath(QString::fromStdString(userFolder + "/" + sub));
    InsertUser(db, user, path.constData(), userFolder);
    benchsupport::InsertProjects(db, projects);
    sqlite3_close(db);
    return made.emplace(projects, folder).first->second;
}

struct Start {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakKiB = 0;
    double restKiB = 0;
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// The bare window's size: the program's main window at a first start on the same screen.
QSize BareSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return frmMDI::StartSize(screen ? screen->availableGeometry().size() : QSize(1280, 1024));
}

// The started process's environment: the bench's own, with the probe preloaded and told where to
// report, and for the program its folder.
std::vector<std::string> ChildEnvironment(const char* target, int reportFd, int restMs, const QString& folder)
{
    std::vector<std::string> env;
    std::string preload = TOV_STARTUP_PROBE_FILE;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) == 0)
            preload.append(1, ':').append(entry, std::strlen("LD_PRELOAD="));
        else if (entry.rfind("TESSAMERE_HOME=", 0) != 0 && entry.rfind("TOV_PROBE_", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("LD_PRELOAD=" + preload);
    env.push_back(std::string("TOV_PROBE_TARGET=") + target);
    env.push_back("TOV_PROBE_FD=" + std::to_string(reportFd));
    env.push_back("TOV_PROBE_REST_MS=" + std::to_string(restMs));
    if (!folder.isEmpty())
        env.push_back("TESSAMERE_HOME=" + folder.toStdString());
    return env;
}

// Starts the program (mode "program", on `folder`) or the bare window ("bare", "empty") from its
// executable and waits for its first paint (and its rest, when asked).
Start StartOnce(const char* mode, const QString& folder, int restMs)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe");
    // Only the writing end goes to the started process.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const bool program = std::strcmp(mode, "program") == 0;
    const QSize size = BareSize();
    const std::string width = std::to_string(size.width()), height = std::to_string(size.height());
    std::vector<std::string> args;
    if (program)
        args = {TOV_PROGRAM_FILE};
    else if (std::strcmp(mode, "empty") == 0)
        args = {TOV_BARE_WINDOW_FILE, "--empty"};
    else if (std::strcmp(mode, "list") == 0)
        args = {TOV_BARE_LIST_FILE, QDir(folder).filePath(QStringLiteral("TOV.mdb")).toStdString(), width, height};
    else
        args = {TOV_BARE_WINDOW_FILE, width, height};
    const bool list = std::strcmp(mode, "list") == 0;
    std::vector<std::string> env = ChildEnvironment(program || list ? "ssGrdMain" : "central", fds[1], restMs,
                                                    program ? folder : QString());
    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    // The started program's notes on the headless platform are not the bench's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        throw std::runtime_error(std::string("cannot start ") + argv[0]);
    }
    long long restKiB = 0;
    const ssize_t got = ::read(fds[0], &restKiB, sizeof restKiB);
    const auto t1 = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (got != sizeof restKiB || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the start failed: ") + mode);
    return {std::chrono::duration<double>(t1 - t0).count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            double(usage.ru_maxrss), double(restKiB)};
}

std::map<std::string, std::vector<double>>& Samples()
{
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

std::map<std::string, std::vector<double>>& CpuSamples()
{
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The CPU time of each program start over that of a yardstick started right after it (a bare
// window), or of a program started right after a yardstick (a bare list): on a shared machine
// whose load comes and goes, neighbouring starts see the same load.
std::map<std::string, std::vector<double>>& PairedCpuRatios()
{
    static std::map<std::string, std::vector<double>> ratios;
    return ratios;
}

// `pairWith`: the mode started right after each start ("bare" after the program, "program" after
// the bare list), nullptr for none.
void Measure(benchmark::State& state, const char* mode, const QString& folder, const std::string& name, int restMs = 0,
             const char* pairWith = nullptr)
{
    double peak = 0;
    std::vector<double> cpu, rest;
    for (auto _ : state) {
        const Start s = StartOnce(mode, folder, restMs);
        state.SetIterationTime(s.seconds);
        Samples()[name].push_back(s.seconds);
        CpuSamples()[name].push_back(s.cpuSeconds);
        cpu.push_back(s.cpuSeconds);
        rest.push_back(s.restKiB);
        peak = std::max(peak, s.peakKiB);
        if (pairWith) {
            const bool programFirst = std::strcmp(mode, "program") == 0;
            const Start next = StartOnce(pairWith, programFirst ? QString() : folder, 0);
            PairedCpuRatios()[name].push_back(programFirst ? s.cpuSeconds / next.cpuSeconds
                                                           : next.cpuSeconds / s.cpuSeconds);
        }
    }
    state.counters["peak_MiB"] = peak / 1024.0;
    state.counters["cpu_ms"] = Median(cpu) * 1000;
    if (restMs > 0)
        state.counters["rest_MiB"] = Median(rest) / 1024.0;
}

// How long an "AtRest" start stays idle after its first paint.
constexpr int kRestMs = 1000;

void BM_StartBareWindow(benchmark::State& state)
{
    Measure(state, "bare", QString(), "bare");
}
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartEmptyWindow(benchmark::State& state)
{
    Measure(state, "empty", QString(), "empty");
}
BENCHMARK(BM_StartEmptyWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartProgram(benchmark::State& state)
{
    const int projects = int(state.range(0));
    const QString folder = ProgramFolder(projects);
    Measure(state, "program", folder, "program/" + std::to_string(projects), 0, "bare");
}
BENCHMARK(BM_StartProgram)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMillisecond);

void BM_StartBareList(benchmark::State& state)
{
    const int projects = int(state.range(0));
    Measure(state, "list", ProgramFolder(projects), "list/" + std::to_string(projects), 0, "program");
}
BENCHMARK(BM_StartBareList)->Arg(0)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartBareWindowAtRest(benchmark::State& state)
{
    Measure(state, "bare", QString(), "bare+rest", kRestMs);
}
BENCHMARK(BM_StartBareWindowAtRest)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StartProgramAtRest(benchmark::State& state)
{
    const int projects = int(state.range(0));
    Measure(state, "program", ProgramFolder(projects), "program+rest/" + std::to_string(projects), kRestMs);
}
BENCHMARK(BM_StartProgramAtRest)->Arg(0)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The headless screen the started processes will have, for the bare window's size.
    QGuiApplication app(argc, argv);
    for (int projects : {0, 10000, 100000})
        ProgramFolder(projects);     // made before anything is timed
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = Median(Samples()["bare"]);
    const double bareCpu = Median(CpuSamples()["bare"]);
    const double bareRestCpu = Median(CpuSamples()["bare+rest"]);
    const double empty = Median(Samples()["empty"]);
    const double emptyCpu = Median(CpuSamples()["empty"]);
    for (const auto& [name, samples] : Samples()) {
        if (name.rfind("program/", 0) == 0) {
            const double cpu = Median(CpuSamples()[name]);
            std::printf("ratio %-16s %.2f wall, %.2f CPU  (median %.1f ms / %.1f ms CPU, bare window %.1f ms / %.1f ms CPU)\n",
                        name.c_str(), Median(samples) / bare, cpu / bareCpu, Median(samples) * 1000, cpu * 1000,
                        bare * 1000, bareCpu * 1000);
            if (empty > 0)
                std::printf("      %-16s %.2f wall, %.2f CPU against the empty window (%.1f ms / %.1f ms CPU)\n", "",
                            Median(samples) / empty, cpu / emptyCpu, empty * 1000, emptyCpu * 1000);
            std::printf("      %-16s %.2f CPU, median of each start over a bare window started next to it\n", "",
                        Median(PairedCpuRatios()[name]));
        } else if (name.rfind("list/", 0) == 0) {
            const std::string program = "program/" + name.substr(std::strlen("list/"));
            const double cpu = Median(CpuSamples()[name]);
            std::printf("bare list %-12s %.1f ms / %.1f ms CPU; the program %.2f CPU over it (medians), %.2f CPU "
                        "(median of each program start over the bare list started before it)\n",
                        name.c_str(), Median(samples) * 1000, cpu * 1000,
                        cpu > 0 ? Median(CpuSamples()[program]) / cpu : 0.0, Median(PairedCpuRatios()[name]));
        } else if (name.rfind("program+rest/", 0) == 0) {
            const std::string plain = "program/" + name.substr(std::strlen("program+rest/"));
            std::printf("at rest %-16s CPU %.1f ms after %d ms idle (%.1f ms at the first paint; bare window %.1f ms idle)\n",
                        name.c_str(), Median(CpuSamples()[name]) * 1000, kRestMs, Median(CpuSamples()[plain]) * 1000,
                        bareRestCpu * 1000);
        }
    }
    return 0;
}

// Start-up to the first window, beside a bare Qt main window. Each start is a process of its
// own, started from this program: the program's side opens the database and shows the main
// window and the project list as `main` does; the bare side shows a QMainWindow of the size the
// program's main window takes at a first start on the same screen, with a menu bar of the
// program's menu titles over an empty central widget. Both report back at the first paint of
// what the user waits for (the project list's rows, the bare window's central widget) and end at
// once, so that the figure is the time to the first window and not the time to tear the process
// down. The peak memory of each start is its maximum resident set, its CPU time the process's
// user and system time to that moment.
//
// The bare window is the yardstick because it does what any main window of that size does
// before its first paint: it loads the fonts and draws text, and its menu bar loads the standard
// pictures (and with them the image readers). The "empty" start is the former yardstick, a
// 1024 x 720 window with no menu bar that draws no text at all, kept so that the two can be
// compared.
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
#include "app/AppInit.h"
#include "platform/forms/Os.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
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

constexpr const char* kLogon = "bench";

// ---------------------------------------------------------------------------------------------
// The started process.

// The resident memory of this process now, in KiB.
long long ResidentKiB()
{
    long long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Reports the first paint of `target` on the pipe and ends the process, at once or after
// `restMs` milliseconds of the event loop with nothing asked of it; the report carries the
// resident memory at that moment.
class FirstPaint : public QObject {
public:
    FirstPaint(int fd, QString target, int restMs) : fd_(fd), target_(std::move(target)), restMs_(restMs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && matches(static_cast<QWidget*>(watched))) {
            reported_ = true;
            // The paint itself is part of the wait: report when it has been done.
            QTimer::singleShot(restMs_, [fd = fd_] {
                const long long kib = ResidentKiB();
                if (::write(fd, &kib, sizeof kib) != sizeof kib)
                    _exit(3);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool matches(const QWidget* w) const
    {
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (p->objectName() == target_)
                return true;
        return false;
    }
    int fd_;
    QString target_;
    int restMs_;
    bool reported_ = false;
};

int RunChild(int argc, char** argv, const char* mode, int fd, const char* folder, int restMs)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool empty = std::strcmp(mode, "empty") == 0;
    if (empty || std::strcmp(mode, "bare") == 0) {
        QMainWindow window;
        auto* central = new QWidget(&window);
        central->setObjectName(QStringLiteral("central"));
        window.setCentralWidget(central);
        if (empty) {
            window.resize(1024, 720);
        } else {
            // The program's titles, so that the bar draws as much text as the program's.
            for (const char* title : {"&File", "Project", "&Data Entry", "Life History", "&Help"})
                window.menuBar()->addMenu(QString::fromLatin1(title));
            const QScreen* screen = QGuiApplication::primaryScreen();
            window.resize(frmMDI::StartSize(screen ? screen->availableGeometry().size() : QSize(1280, 1024)));
        }
        FirstPaint watch(fd, QStringLiteral("central"), restMs);
        app.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    // As `main` does, with the program folder and the logon name of the bench's own database.
    forms::setAppPathOverride(QString::fromLocal8Bit(folder));
    forms::setLogonNameOverride(QString::fromLatin1(kLogon));
    FirstPaint watch(fd, QStringLiteral("ssGrdMain"), restMs);
    app.installEventFilter(&watch);
    if (!AppInit::Main())
        return 2;
    return QApplication::exec();
}

// ---------------------------------------------------------------------------------------------
// The bench's side.

void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("bench database: " + message);
    }
}

std::string ReadFile(const char* path)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::string text;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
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
    Exec(db, std::string("INSERT INTO tblUser (User, PathProject) VALUES ('") + kLogon + "', '" + path.constData()
                 + "');");
    Exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(projects)
                 + ") INSERT INTO tblProject (Name, Purpose, Author, Location, StateProvinceID, Comments, LastSaved,"
                   " Path, FileName)"
                   " SELECT 'Survey ' || ((i * 7919) % 100003) || ' of the river reach', "
                   " 'Exposure of piscivorous birds to sediment contaminants', 'Analyst ' || (i % 40),"
                   " 'Site ' || (i % 500), i % 50, 'Screening-level assessment with default intake rates',"
                   " date('2020-01-01', '+' || (i % 1500) || ' days'), '/home/analyst/TOV/Project',"
                   " 'Survey' || i || '.PEV' FROM n;");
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

// Starts this program in `mode` and waits for its first paint (and its rest, when asked).
Start StartOnce(const char* mode, const QString& folder, int restMs)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe");
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string fd = std::to_string(fds[1]);
    const std::string dir = folder.toStdString();
    const std::string rest = std::to_string(restMs);
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>("--child"), const_cast<char*>(mode),
                            const_cast<char*>(fd.c_str()), const_cast<char*>(dir.c_str()),
                            const_cast<char*>(rest.c_str()), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    // The started program's notes on the headless platform are not the bench's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start the program");
    ::close(fds[1]);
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

// The CPU time of each program start over that of a bare window started right after it: on a
// shared machine whose load comes and goes, neighbouring starts see the same load.
std::map<std::string, std::vector<double>>& PairedCpuRatios()
{
    static std::map<std::string, std::vector<double>> ratios;
    return ratios;
}

void Measure(benchmark::State& state, const char* mode, const QString& folder, const std::string& name, int restMs = 0,
             bool pairWithBare = false)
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
        if (pairWithBare) {
            const Start bare = StartOnce("bare", QString(), 0);
            PairedCpuRatios()[name].push_back(s.cpuSeconds / bare.cpuSeconds);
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
    Measure(state, "program", folder, "program/" + std::to_string(projects), 0, true);
}
BENCHMARK(BM_StartProgram)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMillisecond);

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
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(1, argv, argv[2], std::atoi(argv[3]), argv[4], std::atoi(argv[5]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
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
        } else if (name.rfind("program+rest/", 0) == 0) {
            const std::string plain = "program/" + name.substr(std::strlen("program+rest/"));
            std::printf("at rest %-16s CPU %.1f ms after %d ms idle (%.1f ms at the first paint; bare window %.1f ms idle)\n",
                        name.c_str(), Median(CpuSamples()[name]) * 1000, kRestMs, Median(CpuSamples()[plain]) * 1000,
                        bareRestCpu * 1000);
        }
    }
    return 0;
}

// Start-up to the first window, beside a bare Qt main window. Each start is a process of its
// own, started from this program: the program's side opens the database and shows the main
// window and the project list as `main` does; the bare side shows an empty QMainWindow. Both
// report back at the first paint of what the user waits for (the project list's rows, the bare
// window's central widget) and end at once, so that the figure is the time to the first window
// and not the time to tear the process down. The peak memory of each start is its maximum
// resident set.
//
//   bench_startup --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// The figures named "ratio" at the end are medians of each start over the bare window's
// median, all from the same run.
#include "app/AppInit.h"
#include "platform/forms/Os.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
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

// Reports the first paint of `target` on the pipe and ends the process at once.
class FirstPaint : public QObject {
public:
    FirstPaint(int fd, QString target) : fd_(fd), target_(std::move(target)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && matches(static_cast<QWidget*>(watched))) {
            // The paint itself is part of the wait: report when it has been done.
            QTimer::singleShot(0, [fd = fd_] {
                const char done = 1;
                if (::write(fd, &done, 1) != 1)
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
};

int RunChild(int argc, char** argv, const char* mode, int fd, const char* folder)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (std::strcmp(mode, "bare") == 0) {
        QMainWindow window;
        auto* central = new QWidget(&window);
        central->setObjectName(QStringLiteral("central"));
        window.setCentralWidget(central);
        window.resize(1024, 720);
        FirstPaint watch(fd, QStringLiteral("central"));
        app.installEventFilter(&watch);
        window.show();
        return QApplication::exec();
    }
    // As `main` does, with the program folder and the logon name of the bench's own database.
    forms::setAppPathOverride(QString::fromLocal8Bit(folder));
    forms::setLogonNameOverride(QString::fromLatin1(kLogon));
    FirstPaint watch(fd, QStringLiteral("ssGrdMain"));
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
    double peakKiB = 0;
};

// Starts this program in `mode` and waits for its first paint.
Start StartOnce(const char* mode, const QString& folder)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe");
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string fd = std::to_string(fds[1]);
    const std::string dir = folder.toStdString();
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>("--child"), const_cast<char*>(mode),
                            const_cast<char*>(fd.c_str()), const_cast<char*>(dir.c_str()), nullptr};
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
    char byte = 0;
    const ssize_t got = ::read(fds[0], &byte, 1);
    const auto t1 = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the start failed: ") + mode);
    return {std::chrono::duration<double>(t1 - t0).count(), double(usage.ru_maxrss)};
}

std::map<std::string, std::vector<double>>& Samples()
{
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

void Measure(benchmark::State& state, const char* mode, const QString& folder, const std::string& name)
{
    double peak = 0;
    for (auto _ : state) {
        const Start s = StartOnce(mode, folder);
        state.SetIterationTime(s.seconds);
        Samples()[name].push_back(s.seconds);
        peak = std::max(peak, s.peakKiB);
    }
    state.counters["peak_MiB"] = peak / 1024.0;
}

void BM_StartBareWindow(benchmark::State& state)
{
    Measure(state, "bare", QString(), "bare");
}
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartProgram(benchmark::State& state)
{
    const int projects = int(state.range(0));
    const QString folder = ProgramFolder(projects);
    Measure(state, "program", folder, "program/" + std::to_string(projects));
}
BENCHMARK(BM_StartProgram)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(1, argv, argv[2], std::atoi(argv[3]), argv[4]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    for (int projects : {0, 10000, 100000})
        ProgramFolder(projects);     // made before anything is timed
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = Median(Samples()["bare"]);
    for (const auto& [name, samples] : Samples())
        if (name != "bare")
            std::printf("ratio %-16s %.2f  (median %.1f ms, bare window %.1f ms)\n", name.c_str(),
                        Median(samples) / bare, Median(samples) * 1000, bare * 1000);
    return 0;
}

#pragma once
// A watchdog for steps that let the event loop run: a step that has not returned within the
// limit ends the test program with a message naming the step. A main thread caught in an event
// loop that never returns (posted events that post others for ever) cannot fail a test in any
// other way; without the watchdog the test program would hang until the test runner kills it.
//
// Usage:
//   tovtest::EventLoopWatchdog watchdog(std::chrono::seconds(1));
//   widget->resize(44, 10);
//   watchdog.run("44 x 10", [] { QCoreApplication::sendPostedEvents(); });
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tovtest {

class EventLoopWatchdog {
public:
    explicit EventLoopWatchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~EventLoopWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    EventLoopWatchdog(const EventLoopWatchdog&) = delete;
    EventLoopWatchdog& operator=(const EventLoopWatchdog&) = delete;

    void run(const std::string& what, const std::function<void()>& step)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            what_ = what;
            armed_ = true;
            ++generation_;
        }
        changed_.notify_all();
        step();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            armed_ = false;
        }
        changed_.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            changed_.wait(lock, [this] { return stop_ || armed_; });
            if (stop_)
                return;
            const unsigned long generation = generation_;
            const bool returned = changed_.wait_for(lock, limit_, [this, generation] {
                return stop_ || !armed_ || generation_ != generation;
            });
            if (!returned) {
                std::fprintf(stderr, "FAILED: the event loop did not return within %lld ms: %s\n",
                             static_cast<long long>(limit_.count()), what_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    bool armed_ = false;
    bool stop_ = false;
    unsigned long generation_ = 0;
    std::thread thread_;
};

} // namespace tovtest

#include "platform/audio/AudioThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Sound {

namespace {

struct Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool started = false;

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !jobs.empty(); });
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

// Never destroyed: the thread may still run while static objects are torn down at exit.
Worker& TheWorker() {
    static Worker* worker = new Worker();
    return *worker;
}

}  // namespace

void AudioThread::Run(std::function<void()> job) {
    Worker& worker = TheWorker();
    std::lock_guard lock(worker.mutex);
    worker.jobs.push_back(std::move(job));
    if (!worker.started) {
        worker.started = true;
        std::thread([&worker] { worker.Loop(); }).detach();
    }
    worker.changed.notify_all();
}

void AudioThread::Finish() {
    Worker& worker = TheWorker();
    std::unique_lock lock(worker.mutex);
    worker.changed.wait(lock, [&worker] { return worker.jobs.empty() && !worker.busy; });
}

}  // namespace Sound

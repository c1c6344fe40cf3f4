#include "platform/audio/AudioThread.h"

#include <SDL_thread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/SignalsBlocked.h"

namespace Sound {

namespace {

struct Worker {
    Worker() {
        // The log is made first so that it outlives this, whose end may still run a job that logs.
        (void)Engine::Log::Level();
    }
    // The program's exit: a close still queued runs before the program ends.
    ~Worker() { Stop(); }

    static Worker& TheWorker() {
        static Worker worker;
        return worker;
    }

    // Under the lock.
    void Start() {
        {
            const Engine::SignalsBlocked blocked;
            thread = std::make_unique<std::thread>([this] { Loop(); });
        }
        owner = ::getpid();
    }

    void Loop() {
        RunJobs();
        // SDL frees what it keeps per thread (its error text) by itself only for the threads it made.
        SDL_TLSCleanup();
    }

    void RunJobs() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !jobs.empty() || stopping; });
            if (jobs.empty()) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                Engine::Log::Error("An audio thread job failed: {0}", e.what());
            } catch (...) {
                Engine::Log::Error("An audio thread job failed: {0}", "an exception of an unknown type");
            }
            job = nullptr;  // what the job held goes before the next one starts
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    void Stop() {
        const pid_t started = owner;
        if (started == 0) return;
        if (started != ::getpid()) {
            // A forked child: the thread is its parent's, not there to join (and its lock may be held for good).
            (void)thread.release();
            return;
        }
        std::unique_ptr<std::thread> ending;
        {
            std::lock_guard lock(mutex);
            if (!thread) return;
            stopping = true;
            ending = std::move(thread);
        }
        changed.notify_all();
        ending->join();
        std::lock_guard lock(mutex);
        stopping = false;
        owner = 0;
        if (!jobs.empty()) Start();  // given from another thread while this one was ending
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::unique_ptr<std::thread> thread;
    std::atomic<pid_t> owner{0};
};

}  // namespace

void AudioThread::Run(std::function<void()> job) {
    Worker& worker = Worker::TheWorker();
    std::lock_guard lock(worker.mutex);
    worker.jobs.push_back(std::move(job));
    // While a Stop() waits for the thread, that thread still takes new jobs.
    if (!worker.thread && !worker.stopping) worker.Start();
    worker.changed.notify_all();
}

void AudioThread::Finish() {
    Worker& worker = Worker::TheWorker();
    std::unique_lock lock(worker.mutex);
    worker.changed.wait(lock, [&worker] { return worker.jobs.empty() && !worker.busy; });
}

void AudioThread::Stop() { Worker::TheWorker().Stop(); }

bool AudioThread::Running() {
    Worker& worker = Worker::TheWorker();
    std::lock_guard lock(worker.mutex);
    return worker.thread != nullptr || worker.stopping;
}

}  // namespace Sound

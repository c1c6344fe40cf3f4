#pragma once
// The one background thread that opens and closes the sound output, so the frame loop never waits on the
// driver (an ALSA probe can take 100 ms, closing drains the device's buffers).
//
//     Sound::AudioThread::Run([] { Mix_CloseAudio(); });
//
// Jobs run one at a time in the order given, so a close always ends before the next open begins. A job that
// throws is logged and the next one runs. The thread starts with the first job, with every signal blocked so that
// no signal handler of the program runs on it, and ends with Stop(): the jobs given so far run, then the thread
// is joined; a later job starts a new one. The audio device's shutdown stops it at the
// program's exit, and a thread still there when the program ends is stopped and joined then.
//
// SDL starts and stops its subsystems and its event loop without a guard across threads: while this thread
// opens or closes the driver, the main thread must not start or stop an SDL subsystem (see AudioDevice.h).
#include <functional>

namespace Sound {

class AudioThread {
public:
    // Callable from any thread.
    static void Run(std::function<void()> job);
    // Waits until every job given so far has run (tests, and a caller that needs the device now).
    static void Finish();
    // Runs every job given so far, then joins the thread. Not from a job.
    static void Stop();
    // A thread is started and not yet joined.
    static bool Running();
};

}  // namespace Sound

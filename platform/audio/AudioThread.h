#pragma once
// The one background thread that opens and closes the sound output, so neither the frame loop nor the
// program's exit waits on the driver (an ALSA probe can take 100 ms, closing drains the device's buffers).
//
//     Sound::AudioThread::Run([] { Mix_CloseAudio(); });
//
// Jobs run one at a time in the order given, so a close always ends before the next open begins. The thread
// is never joined: a close still running when the program ends is cut short by the exit.
#include <functional>

namespace Sound {

class AudioThread {
public:
    // Callable from any thread.
    static void Run(std::function<void()> job);
    // Waits until every job given so far has run (tests, and a caller that needs the device now).
    static void Finish();
};

}  // namespace Sound

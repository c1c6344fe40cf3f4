#include "platform/audio/AudioThread.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Tone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TempFolder.h"

namespace Sound {
namespace {

// Holds the audio thread until released, so a test sees the state between asking and the thread's answer.
// The wait is bounded only so that a device that waits on the thread fails the test instead of hanging it.
class AudioThreadGate {
public:
    AudioThreadGate() {
        AudioThread::Run([opened = _open.get_future().share()] { opened.wait_for(std::chrono::seconds(30)); });
    }
    ~AudioThreadGate() { Release(); }
    void Release() {
        if (_released) return;
        _released = true;
        _open.set_value();
        AudioThread::Finish();
    }

private:
    std::promise<void> _open;
    bool _released = false;
};

class AudioThreadTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }

    std::shared_ptr<const AudioClip> Clip(const std::shared_ptr<AudioDevice>& device, double seconds) {
        Tone tone;
        tone.Seconds = seconds;
        const auto file = folder.Path() / "tone.wav";
        EXPECT_TRUE(tone.WriteWav(file));
        auto clip = AudioClip::Load(device, file, "tone");
        EXPECT_TRUE(clip) << clip.Error();
        return clip.Value();
    }

    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    TestKit::TempFolder folder{"audio-thread"};
};

// The mixer has a driver open. Read while the audio thread is held or idle.
bool DriverOpen() {
    std::string error;
    if (!Mixer::Load(error)) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mixer::Get().QuerySpec(&frequency, &format, &channels) != 0;
}

TEST_F(AudioThreadTest, TheDeviceOpensInTheBackgroundAndEarlySoundsPlayOnceItIsOpen) {
    std::shared_ptr<AudioDevice> device;
    AudioSource* early = nullptr;
    {
        AudioThreadGate gate;
        device = AudioDevice::OpenInBackground(runtime, true);
        EXPECT_TRUE(device->Opening());
        EXPECT_FALSE(device->Silent());
        EXPECT_EQ(AudioDevice::Open(), device) << "the opening device is shared, not waited for";
        // A looped clip asked for before the device is open loads and plays by the clock.
        auto clip = Clip(device, 0.5);
        EXPECT_NEAR(clip->Length(), 0.5, 1e-3);
        early = &runtime.Scenes().PersistentScene().CreateNode("Music").AddComponent<AudioSource>();
        early->SetClip(clip);
        early->SetLoop(true);
        early->Play();
        runtime.Step();
        EXPECT_TRUE(device->Opening());
        EXPECT_TRUE(early->IsPlaying());
        EXPECT_EQ(device->BusyChannels(), 0);
        gate.Release();
    }
    // The thread has answered; the main thread takes the answer in the next frame's input phase.
    EXPECT_TRUE(device->Opening());
    runtime.Step();
    ASSERT_FALSE(device->Opening());
    EXPECT_EQ(device->Driver(), "dummy");
    EXPECT_TRUE(early->IsPlaying());
    EXPECT_EQ(device->BusyChannels(), 1) << "the early play sounds now";
    // A clip loaded now plays at once.
    auto& later = runtime.Scenes().PersistentScene().CreateNode("Effect").AddComponent<AudioSource>();
    later.SetClip(Clip(device, 0.2));
    later.Play();
    EXPECT_EQ(device->BusyChannels(), 2);
    early->Stop();
    EXPECT_EQ(device->BusyChannels(), 1);
}

TEST_F(AudioThreadTest, AnEarlyPlayThatEndedBeforeTheDeviceOpenedNeverSounds) {
    std::shared_ptr<AudioDevice> device;
    AudioSource* source = nullptr;
    {
        AudioThreadGate gate;
        device = AudioDevice::OpenInBackground(runtime, true);
        source = &runtime.Scenes().PersistentScene().CreateNode("Tap").AddComponent<AudioSource>();
        source->SetClip(Clip(device, 0.05));
        source->Play();
        runtime.RunFor(0.2);
        EXPECT_FALSE(source->IsPlaying());
    }
    runtime.Step();
    ASSERT_FALSE(device->Opening());
    EXPECT_EQ(device->BusyChannels(), 0);
}

TEST_F(AudioThreadTest, ClosingAnOpenDeviceHandsTheDriverToTheAudioThread) {
    auto device = AudioDevice::Open();
    ASSERT_FALSE(device->Opening());
    ASSERT_FALSE(device->Silent());
    auto& source = runtime.Scenes().PersistentScene().CreateNode("Music").AddComponent<AudioSource>();
    source.SetClip(Clip(device, 0.5));
    source.SetLoop(true);
    source.Play();
    source.SetClip(nullptr);  // the source lets go of the clip and with it the device
    {
        AudioThreadGate gate;
        device.reset();  // returns although the audio thread is held
        EXPECT_TRUE(DriverOpen()) << "the driver is still open, its close queued";
    }
    EXPECT_FALSE(DriverOpen());
    // The next open follows the close.
    EXPECT_EQ(AudioDevice::Open()->Driver(), "dummy");
}

TEST_F(AudioThreadTest, ADeviceDroppedWhileOpeningClosesWhatTheThreadOpened) {
    {
        AudioThreadGate gate;
        auto device = AudioDevice::OpenInBackground(runtime, true);
        EXPECT_TRUE(device->Opening());
    }
    AudioThread::Finish();
    EXPECT_FALSE(DriverOpen());
}

// SDL counts its subsystems and keeps its event loop without a lock: the audio thread opens and closes only the
// driver, and the subsystem starts and stops on the thread that runs the frames.
TEST_F(AudioThreadTest, TheAudioSubsystemStartsAndStopsOnTheMainThread) {
    AudioDevice::Shutdown();  // whatever an earlier test left
    std::shared_ptr<AudioDevice> device;
    {
        AudioThreadGate gate;
        device = AudioDevice::OpenInBackground(runtime, true);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "started before the open is handed to the held audio thread";
    }
    runtime.Step();
    ASSERT_FALSE(device->Opening());
    ASSERT_TRUE(DriverOpen());
    device.reset();
    AudioThread::Finish();
    EXPECT_FALSE(DriverOpen());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio thread closed the driver and left the subsystem alone";
    AudioDevice::Shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // An open right after a close starts the subsystem afresh once the close has run.
    device = AudioDevice::Open();
    device.reset();
    device = AudioDevice::Open();
    EXPECT_FALSE(device->Silent());
    EXPECT_EQ(device->Driver(), "dummy");
}

// On an open device a load does not wait for the samples: the audio thread decodes them, and a play that comes
// first decodes its clip at once, so no sound is lost. A clip dropped before its decode is never decoded (the
// sanitizer builds would report the samples it leaked).
TEST_F(AudioThreadTest, SamplesDecodeOnTheAudioThreadAndAPlayBeforeThatDecodesItsClipAtOnce) {
    auto device = AudioDevice::Open();
    ASSERT_FALSE(device->Opening());
    auto& source = runtime.Scenes().PersistentScene().CreateNode("Tap").AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> clip;
    {
        AudioThreadGate gate;  // the decodes wait behind it
        clip = Clip(device, 0.5);
        EXPECT_NEAR(clip->Length(), 0.5, 1e-3) << "the length comes from the file's header";
        source.SetClip(clip);
        source.Play();
        EXPECT_EQ(device->BusyChannels(), 1) << "the play did not wait for the held audio thread";
        (void)Clip(device, 0.2);
    }
    source.Stop();
    auto& again = runtime.Scenes().PersistentScene().CreateNode("Again").AddComponent<AudioSource>();
    again.SetClip(clip);
    again.Play();
    EXPECT_EQ(device->BusyChannels(), 1);
}

TEST_F(AudioThreadTest, AJobThatThrowsIsLoggedAndTheNextOneStillRuns) {
    Engine::LogCapture log(Engine::LogLevel::Error);
    bool ran = false;  // the thread's write is seen through Finish's lock
    AudioThread::Run([] { throw std::runtime_error("the driver went away"); });
    AudioThread::Run([] { throw 7; });
    AudioThread::Run([&ran] { ran = true; });
    AudioThread::Finish();
    EXPECT_TRUE(ran);
    EXPECT_EQ(log.Count("An audio thread job failed: the driver went away"), 1);
    EXPECT_EQ(log.Count("An audio thread job failed: an exception of an unknown type"), 1);
}

int ThreadsOfThisProcess() {
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// The audio service ends: a device some clip still holds is closed, the close has run when Shutdown returns,
// and the thread is joined, not left behind.
TEST_F(AudioThreadTest, ShutdownClosesTheDeviceAndJoinsTheThread) {
    // Whatever an earlier test left running ends; a thread started once first brings the threads a sanitizer
    // keeps for itself, and the kernel drops a joined thread a moment after the join.
    AudioThread::Run([] {});
    AudioDevice::Shutdown();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int threads = ThreadsOfThisProcess();
    auto device = AudioDevice::Open();
    ASSERT_FALSE(device->Opening());
    auto& source = runtime.Scenes().PersistentScene().CreateNode("Music").AddComponent<AudioSource>();
    source.SetClip(Clip(device, 0.5));
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(device->BusyChannels(), 1);
    bool lastJobRan = false;
    AudioThread::Run([&lastJobRan] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lastJobRan = true;
    });
    EXPECT_TRUE(AudioThread::Running());

    AudioDevice::Shutdown();
    EXPECT_TRUE(lastJobRan) << "the jobs given before ran before it returned";
    EXPECT_FALSE(AudioThread::Running());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(device->Silent());
    EXPECT_TRUE(source.IsPlaying()) << "a silent device keeps the clock";
    runtime.Step();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ThreadsOfThisProcess() > threads && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ThreadsOfThisProcess(), threads) << "neither the audio thread nor SDL's mixing thread is left";

    source.SetClip(nullptr);  // the clip lets go of its samples after the close
    device.reset();
    EXPECT_FALSE(AudioThread::Running()) << "a closed device has nothing left to close";
    EXPECT_EQ(AudioDevice::Open()->Driver(), "dummy") << "a later open opens afresh";
}

}  // namespace
}  // namespace Sound

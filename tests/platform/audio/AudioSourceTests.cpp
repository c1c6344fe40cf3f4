/*
 * Checks AudioSource against virtual time: the fixture hangs one source with a half-second clip on
 * a scene node, and the cases start, delay, pause, fade or disable it, then let frames run and
 * read its state back. Nothing sleeps, so a result depends on how many 0.01 s frames RunFor steps
 * through. Expected channel counts branch on Silent(), because a silent device keeps the same
 * playing state while occupying no mixing channel. Time scale is set globally through
 * Engine::Time, and the cases use it to tell scaled from unscaled clocks.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/Tone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/TempFolder.h"

namespace Sound {
namespace {

// Runs every case on the dummy driver (real mixing channels) and on a silent device: the playing state
// must be the same on both.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Time::SetTargetFrameRate(100);  // 0.01 s a frame
        node = &runtime.Scenes().PersistentScene().CreateNode("Sounds");
        source = &node->AddComponent<AudioSource>();
        source->SetClip(Clip("half", 0.5));
        runtime.Step();
    }

    // Writes a real tone file and loads it through the device under test. The name is also the
    // file name, so clips needed side by side want different names.
    std::shared_ptr<const AudioClip> Clip(const std::string& name, double seconds) {
        Tone tone;
        tone.Seconds = seconds;
        const auto file = folder.Path() / (name + ".wav");
        EXPECT_TRUE(tone.WriteWav(file));
        auto clip = AudioClip::Load(device, file, name);
        EXPECT_TRUE(clip) << clip.Error();
        return clip.Value();
    }

    // Channels in use on the whole device, not just those of this source.
    int Busy() const { return device->BusyChannels(); }
    bool Silent() const { return GetParam(); }

    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    // The test parameter chooses the device: true opens the silent one, false the one with mixing
    // channels.
    std::shared_ptr<AudioDevice> device = GetParam() ? AudioDevice::OpenSilent() : AudioDevice::Open();
    TestKit::TempFolder folder{"audio"};
    // Both pointers refer to objects living in the runtime's scene, so they must not be used once
    // the node is destroyed.
    Engine::Node* node = nullptr;
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, APlayEndsWhenItsClipsLengthHasPassed) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Busy(), Silent() ? 0 : 1);
    runtime.RunFor(0.45);
    EXPECT_TRUE(source->IsPlaying());
    // The tolerance is just over one 0.01 s frame, since the position moves on in whole frames.
    EXPECT_NEAR(source->PlaybackTime(), 0.45, 0.011);
    runtime.RunFor(0.06);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Busy(), 0);  // the channel is given back though the mixer lags behind virtual time
}

// Play takes the loop flag as it stands at that moment. Clearing it afterwards leaves the running
// loop alone: 1.72 s is three passes of 0.5 s plus 0.22 s. The second Play sees the cleared flag
// and ends within 0.6 s.
TEST_P(AudioSourceTest, ALoopPlaysOnAndTheLoopFlagTakesEffectAtTheNextPlay) {
    source->SetLoop(true);
    source->Play();
    source->SetLoop(false);
    runtime.RunFor(1.72);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.22, 0.011);
    source->Play();
    runtime.RunFor(0.6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, ADelayCountsScaledTimeAndTheClipPlaysInUnscaledTime) {
    Engine::Time::SetTimeScale(0.5);
    source->PlayDelayed(0.2);
    EXPECT_TRUE(source->IsPlaying());  // waiting counts as playing
    // At half speed the 0.2 s delay takes 0.4 s of unscaled time; 0.35 s gives only 0.175 s, so no
    // channel is taken yet.
    runtime.RunFor(0.35);
    EXPECT_EQ(source->PlaybackTime(), 0);
    EXPECT_EQ(Busy(), 0);
    runtime.RunFor(0.1);  // 0.225 s of scaled time have passed
    EXPECT_GT(source->PlaybackTime(), 0);
    EXPECT_EQ(Busy(), Silent() ? 0 : 1);
    // The sound began about 0.4 s in and ends about 0.9 s in. This step reaches 0.85 s, the next
    // 0.95 s.
    runtime.RunFor(0.4);  // the clip's 0.5 s are unscaled
    EXPECT_TRUE(source->IsPlaying());
    runtime.RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());

    // With time stopped even a 0.01 s delay never runs out, so the source goes on waiting and
    // counts as playing.
    Engine::Time::SetTimeScale(0);
    source->PlayDelayed(0.01);
    runtime.RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0);
}

TEST_P(AudioSourceTest, PauseHoldsThePlayAndTheDelay) {
    source->Play();
    runtime.RunFor(0.2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    runtime.RunFor(2);
    EXPECT_EQ(Busy(), Silent() ? 0 : 1);  // a paused channel stays ours
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    // The 2 s pause does not count: 0.2 + 0.25 = 0.45 s is still inside the clip, and the next 0.1
    // s passes its end.
    runtime.RunFor(0.25);
    EXPECT_TRUE(source->IsPlaying());
    runtime.RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayDelayed(0.3);
    runtime.RunFor(0.2);
    source->Pause();
    runtime.RunFor(1);
    source->Resume();
    // Likewise for the delay: 0.2 + 0.05 = 0.25 s of the 0.3 s have been waited, and the next 0.1
    // s starts the clip.
    runtime.RunFor(0.05);
    EXPECT_EQ(source->PlaybackTime(), 0);
    runtime.RunFor(0.1);
    EXPECT_GT(source->PlaybackTime(), 0);
}

TEST_P(AudioSourceTest, StopAndANewClipEndThePlay) {
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Busy(), 0);
    source->Play();
    source->FadeVolume(0, 1);
    // Changing the clip ends both the play and the unfinished one-second fade.
    source->SetClip(Clip("other", 1));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->Fading());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceTest, FadesRunOnScaledTimeAfterTheirDelayFromTheVolumeTheyFind) {
    // The clip must outlast the 2.6 s this case runs, or the last check on the play would fail.
    source->SetClip(Clip("long", 5));
    source->SetVolume(0.8f);
    source->FadeVolume(0.0f, 1.0, 0.5);
    source->SetVolume(0.6f);  // the fade starts from what it finds
    source->Play();
    runtime.RunFor(0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    // Half of the one-second fade has passed after its 0.5 s delay, so 0.6 has fallen to 0.3.
    runtime.RunFor(0.5);
    EXPECT_NEAR(source->Volume(), 0.3f, 0.01f);
    Engine::Time::SetTimeScale(0);
    runtime.RunFor(1);
    EXPECT_NEAR(source->Volume(), 0.3f, 0.01f);
    Engine::Time::SetTimeScale(1);
    runtime.RunFor(0.6);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_FALSE(source->Fading());
    EXPECT_TRUE(source->IsPlaying());  // a fade does not stop the play
}

TEST_P(AudioSourceTest, ADisabledSourceStopsAndRefusesToPlay) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Busy(), 0);
    // The capture has to exist before Play, whose refusal shows only in the log and in the
    // unchanged state.
    Engine::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("is disabled: nothing plays"));
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_P(AudioSourceTest, ManySoundsPlayAtOnceBeyondTheFirstChannels) {
    const int count = AudioDevice::InitialMixChannels + 8;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < count; ++i) {
        auto& more = node->AddComponent<AudioSource>();
        more.SetClip(source->Clip());
        // Every second source is muted, which shows that a muted sound still plays and still holds
        // its channel.
        more.SetMute(i % 2 == 0);
        more.Play();
        sources.push_back(&more);
    }
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(Busy(), Silent() ? 0 : count);
    // The channels are checked after a further frame; node, source and the collected pointers must
    // not be used from here on.
    Destroy(*node);
    runtime.Step();
    EXPECT_EQ(Busy(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Silent" : "Dummy"; });

}  // namespace
}  // namespace Sound

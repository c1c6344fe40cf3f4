/*
 * Runs the audio player inside a real project container and checks which sounds it accepts, how
 * loud they are and when it forgets them. A play returns an id, or 0 when refused, and the tests
 * use that id to reach the registered instance and its source. A sound that ends or is stopped
 * stays registered until a periodic bookkeeping step removes it, so many tests let virtual time
 * run before they look again. Mute flags travel a second path, from toggle commands into the
 * player, a signal and the preference file, and a load command brings them back after a restart.
 */
#include "core/Audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "core/Audio/AudioPlayerInstaller.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/Audio/LoadAudioStateCommand.h"
#include "core/Audio/ToggleEffectsStateCommand.h"
#include "core/Audio/ToggleMusicStateCommand.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/audio/InputFocus.h"
#include "platform/audio/Tone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/inject/ProjectContext.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Audio {
namespace {

namespace fs = std::filesystem;

// The sample limit comes before the delay and fades, unlike the order of assignment below, so that
// settings without timing can leave the last three at 0.
SoundData Setting(std::string id, float volume, int maxSamples, float dely = 0, float fadeIn = 0, float fadeOut = 0) {
    SoundData data;
    data.SoundId = std::move(id);
    data.Volume = volume;
    data.Dely = dely;
    data.FadeIn = fadeIn;
    data.FadeOut = fadeOut;
    data.MaxSamples = maxSamples;
    return data;
}

// A project container with the audio player over a resource folder of generated clips, on the dummy driver
// (or a silent device), driven frame by frame in virtual time at 100 frames a second.
class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // One frame is 0.01 s, the grain of the durations the tests pass to RunFor.
        Engine::Time::SetTargetFrameRate(100);
        WriteClip("Sounds/Common/tap", 0.3);
        WriteClip("Sounds/Common/never", 0.3);
        // This clip gets no entry in the settings below, which makes it the case of a sound
        // without limit or set volume.
        WriteClip("Sounds/Common/free", 0.3);
        WriteClip("Sounds/Game/music", 1.0);
        WriteClip("Sounds/Game/jingle", 0.5);
        // Same name as the Common clip but twice as long, so its length tells which of the two is
        // loaded. StartProject does not load this group.
        WriteClip("Sounds/Lobby/tap", 0.6);
        sounds->Sounds = {Setting("tap", 0.8f, 2), Setting("never", 1, 0), Setting("music", 0.6f, 1),
                          Setting("jingle", 0.5f, 3, 0.1f, 0.2f, 0.2f)};
        // Kept in a member because a restart test swaps it for a new store over the same file. It
        // must exist before StartProject, which binds it.
        prefs = std::make_shared<Engine::PreferenceStore>(folder.Path() / "prefs.json");
        StartProject();
    }

    // The project goes first, while the runtime and the folder still exist. Focus is static state
    // shared by all tests, so it is restored even when a test failed with it switched off.
    void TearDown() override {
        project.reset();
        Sound::InputFocus::Set(true);
    }

    // Also serves as a restart in the middle of a test. The old project is destroyed before the
    // new one is built, and the pointers container, root and player are replaced, so references
    // taken from the earlier project must not be used afterwards.
    void StartProject() {
        player = nullptr;
        project.reset();
        project = std::make_unique<Inject::ProjectContext>([this](Inject::Container& c, Engine::Node& r) {
            c.BindInstance(std::make_shared<Engine::Resources>(folder.Path()));
            c.BindInstance(prefs);
            c.BindInstance(sounds);
            // Bound ahead of the installer. Silent is virtual, and its override takes effect here
            // because this runs from SetUp and not from a constructor.
            if (Silent()) c.BindInstance(Sound::AudioDevice::OpenSilent());
            c.DeclareSignal<EffectsStateUpdateSignal>();
            c.DeclareSignal<MusicStateUpdateSignal>();
            root = &r;
            AudioPlayerInstaller::Install(c, r);
        });
        container = &project->EnsureContainer();
        // A raw pointer without ownership: it is good for as long as the container keeps the
        // player. The cast gives null if the interface is bound to another class, which the next
        // line catches.
        player = dynamic_cast<AudioPlayer*>(container->Resolve<IAudioPlayer>().get());
        ASSERT_NE(player, nullptr);
        player->LoadSounds("Sounds/Common");
        player->LoadSounds("Sounds/Game");
        runtime.Step();
    }

    virtual bool Silent() const { return false; }

    // The name includes its folder: "Sounds/Common/tap" becomes Sounds/Common/tap.wav under the
    // temporary folder. Groups are then loaded by folder, and sounds are played by the last part,
    // "tap".
    void WriteClip(const std::string& name, double seconds) {
        const fs::path file = folder.Path() / (name + ".wav");
        fs::create_directories(file.parent_path());
        Sound::Tone tone;
        tone.Seconds = seconds;
        ASSERT_TRUE(tone.WriteWav(file));
    }

    // For registered ids. Once bookkeeping or StopAll has removed the entry, the id can no longer
    // be looked up here.
    Sound::AudioSource& SourceOf(int id) {
        const AudioInstance* instance = player->Find(id);
        EXPECT_NE(instance, nullptr) << "sound " << id << " is not registered";
        return *instance->Source.Get();
    }
    bool Registered(int id) const { return player->Find(id) != nullptr; }
    // Enough time for a bookkeeping step, however the last one fell.
    void Bookkeeping() { runtime.RunFor(AudioPlayer::UpdateSoundInterval + 0.01); }

    // Members are destroyed in reverse order, so runtime, folder, settings and preferences all
    // outlive the project that uses them.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    TestKit::TempFolder folder{"audio-player"};
    std::shared_ptr<SoundsSetting> sounds = std::make_shared<SoundsSetting>();
    std::shared_ptr<Engine::PreferenceStore> prefs;
    std::unique_ptr<Inject::ProjectContext> project;
    Inject::Container* container = nullptr;
    Engine::Node* root = nullptr;
    AudioPlayer* player = nullptr;
};

// Runs its tests once for each kind of device, so that timing and ending of sounds are held to the
// same results on both.
class AudioPlayerOnDevicesTest : public AudioPlayerTest, public ::testing::WithParamInterface<bool> {
protected:
    bool Silent() const override { return GetParam(); }
};

TEST_P(AudioPlayerOnDevicesTest, AtMaxSamplesAPlayIsRefusedUntilOneEndedAndTheBookkeepingRan) {
    // "tap" allows 2 samples. The second play is looped and so keeps its place for the whole test,
    // leaving one place to be freed by the first.
    const int first = player->Play("tap", false, false);
    const int second = player->Play("tap", true, false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(player->Play("tap", false, false), 0);
    EXPECT_EQ(player->Play("never", false, false), 0);  // MaxSamples 0: never

    // The first ends after 0.3 s, but stays counted until a bookkeeping step finds it ended.
    while (SourceOf(first).IsPlaying()) runtime.Step();
    // The source has stopped but the entry is still there, and the limit counts entries, so the
    // next play is refused.
    ASSERT_TRUE(Registered(first));
    EXPECT_EQ(player->Play("tap", false, false), 0);
    while (Registered(first)) runtime.Step();
    EXPECT_TRUE(Registered(second));  // looped: never ends
    // The id is 3 although several plays were refused in between: a refusal uses up no id. This
    // sound and the looped one fill both places again.
    EXPECT_EQ(player->Play("tap", false, false), 3);
    EXPECT_EQ(player->Play("tap", false, false), 0);
    EXPECT_EQ(player->Play("never", false, false), 0);
}

TEST_P(AudioPlayerOnDevicesTest, FadesFollowTheSettingsAndALoopedSoundIsNeverFadedOut) {
    // "jingle": 0.5 s clip, volume 0.5, start delay 0.1 s, fade in and out over 0.2 s each.
    const int once = player->Play("jingle", false, false);
    const int looped = player->Play("jingle", true, false);
    // The third argument skips the start delay, so this one runs 0.1 s ahead of the other two.
    const int early = player->Play("jingle", false, true);
    ASSERT_TRUE(once && looped && early);
    EXPECT_FLOAT_EQ(SourceOf(once).Volume(), 0);
    runtime.RunFor(0.09);
    EXPECT_TRUE(SourceOf(once).IsPlaying());
    EXPECT_EQ(SourceOf(once).PlaybackTime(), 0);          // still waiting for its delay
    EXPECT_GT(SourceOf(early).PlaybackTime(), 0.05);      // without the delay
    // 0.09 s into a 0.2 s fade towards 0.5 gives 0.5 * 0.09 / 0.2 = 0.225.
    EXPECT_NEAR(SourceOf(early).Volume(), 0.22f, 0.03f);  // fading in from the start
    runtime.RunFor(0.21);
    EXPECT_FLOAT_EQ(SourceOf(once).Volume(), 0.5f);
    EXPECT_FLOAT_EQ(SourceOf(looped).Volume(), 0.5f);
    // At 0.3 s this clip is just where its last 0.2 s begin. The volume falls by 0.025 a frame, so
    // the tolerance allows about one frame of fading.
    EXPECT_NEAR(SourceOf(early).Volume(), 0.5f, 0.03f);  // its fade-out waits for the clip's end too
    runtime.RunFor(0.2);                                 // 0.4 s into the clip: fading out over its last 0.2 s
    EXPECT_NEAR(SourceOf(once).Volume(), 0.25f, 0.03f);
    EXPECT_FLOAT_EQ(SourceOf(looped).Volume(), 0.5f);
    // Now at 0.6 s: 0.1 s of delay plus 0.5 s of clip, the end of the fade.
    runtime.RunFor(0.1);
    EXPECT_LE(SourceOf(once).Volume(), 0.01f);
    // Time for bookkeeping to drop the two ended sounds, and for the looped one to pass its clip's
    // end several times without fading.
    runtime.RunFor(1.5);
    EXPECT_FLOAT_EQ(SourceOf(looped).Volume(), 0.5f);
    EXPECT_TRUE(SourceOf(looped).IsPlaying());
    EXPECT_FALSE(Registered(once));
    EXPECT_FALSE(Registered(early));
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioPlayerOnDevicesTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Silent" : "Dummy"; });

TEST_F(AudioPlayerTest, MutingMusicLeavesEffectsAndASoundStartedMutedStartsMuted) {
    const int music = player->PlayMusic("music", true, false);
    const int effect = player->Play("free", true, false);
    player->SetMuteMusic(true);
    EXPECT_TRUE(SourceOf(music).Mute());
    EXPECT_FALSE(SourceOf(effect).Mute());
    // Empties the table, so the ids above are finished; the music flag stays set and applies to
    // the sounds started next.
    player->StopAll();
    EXPECT_TRUE(SourceOf(player->PlayMusic("jingle", false, false)).Mute());
    EXPECT_FALSE(SourceOf(player->Play("free", false, false)).Mute());

    player->SetMuteMusic(false);
    player->SetMuteEffects(true);
    // "tap" is muted here by its group's flag and the music is not, which gives the forced mute
    // one sound of each kind to restore.
    const int muted = player->Play("tap", false, false);
    const int unmuted = player->PlayMusic("music", false, false);
    EXPECT_TRUE(SourceOf(muted).Mute());
    EXPECT_FALSE(SourceOf(unmuted).Mute());
    player->ForceMuteSounds();
    EXPECT_TRUE(SourceOf(unmuted).Mute());
    // Lifting the forced mute goes back to the group flags and does not unmute everything: the
    // effect stays muted.
    player->ForceUnmuteSounds();
    EXPECT_FALSE(SourceOf(unmuted).Mute());
    EXPECT_TRUE(SourceOf(muted).Mute());
}

TEST_F(AudioPlayerTest, AStoppedSoundStaysRegisteredUntilTheBookkeepingAndWhileFocusIsAway) {
    const int id = player->Play("tap", false, false);
    // Stop silences the source at once but leaves the entry for bookkeeping to remove.
    player->Stop(id);
    EXPECT_FALSE(SourceOf(id).IsPlaying());
    EXPECT_TRUE(Registered(id));
    Bookkeeping();
    EXPECT_FALSE(Registered(id));

    Sound::InputFocus::Set(false);
    const int ended = player->Play("tap", false, false);
    const int stopped = player->Play("free", false, false);
    // Stops by sound name, where the call above used an instance id.
    player->Stop("free");
    // Far longer than the 0.3 s clips, so both would have been dropped if focus were not away.
    runtime.RunFor(1);
    EXPECT_TRUE(Registered(ended));
    EXPECT_TRUE(Registered(stopped));
    Sound::InputFocus::Set(true);
    Bookkeeping();
    EXPECT_EQ(player->RegisteredCount(), 0u);
}

TEST_F(AudioPlayerTest, PausedSoundsStayRegisteredAndTheBookkeepingStandsStillAtTimeScaleZero) {
    const int paused = player->Play("tap", false, false);
    const int all = player->Play("free", false, false);
    player->Pause(paused);
    player->PauseAll();  // holds "free" without its paused flag
    // More than three clip lengths pass, yet neither entry is taken for an ended sound.
    runtime.RunFor(1);
    EXPECT_TRUE(Registered(paused));
    EXPECT_TRUE(Registered(all));
    player->ResumeAll();
    EXPECT_TRUE(player->IsPlaying("free"));
    EXPECT_TRUE(player->IsPlaying("tap"));
    EXPECT_TRUE(player->Find(paused)->Paused);  // ResumeAll leaves the flags alone

    // Bookkeeping follows scaled time and the clips do not, so the clips can end while nothing
    // cleans up after them.
    Engine::Time::SetTimeScale(0);
    runtime.RunFor(1);
    EXPECT_FALSE(player->IsPlaying("free"));  // the clips ran out in unscaled time
    EXPECT_TRUE(Registered(all));             // but no bookkeeping ran
    Engine::Time::SetTimeScale(1);
    Bookkeeping();
    EXPECT_FALSE(Registered(all));
    EXPECT_TRUE(Registered(paused));  // still flagged as paused
    // Clearing the flag is what lets the next step drop this sound, whose clip has already run
    // out.
    player->Resume(paused);
    Bookkeeping();
    EXPECT_EQ(player->RegisteredCount(), 0u);
}

TEST_F(AudioPlayerTest, FadeRampsTheVolumeInBookkeepingSteps) {
    const int id = player->PlayMusic("music", true, false);
    EXPECT_FLOAT_EQ(SourceOf(id).Volume(), 0.6f);
    player->Fade(id, 0.6f, 1);  // within 0.01 of the volume: no ramp
    EXPECT_FALSE(player->Find(id)->TweeningNow);
    // From 0.6 to 0.2 over 0.8 s is 0.5 a second, so 0.4 is reached halfway. The tolerance of 0.06
    // covers 0.12 s of lag, as the volume moves in steps and not each frame.
    player->Fade(id, 0.2f, 0.8f);
    runtime.RunFor(0.4);
    EXPECT_NEAR(SourceOf(id).Volume(), 0.4f, 0.06f);
    runtime.RunFor(0.6);
    EXPECT_FLOAT_EQ(SourceOf(id).Volume(), 0.2f);
    EXPECT_FALSE(player->Find(id)->TweeningNow);
    // Takes effect at once, without a ramp or a frame in between.
    player->SetVolume(id, 0.9f);
    EXPECT_FLOAT_EQ(SourceOf(id).Volume(), 0.9f);
    player->Fade(999, 0, 1);  // not registered: ignored
    player->Stop(999);
}

TEST_F(AudioPlayerTest, StopAllEmptiesTheTableAndIdsGoOnCounting) {
    EXPECT_EQ(player->Play("free", true, false), 1);
    EXPECT_EQ(player->PlayMusic("music", true, false), 2);
    player->StopAll();
    // No frame has run: unlike Stop, StopAll removes the entries itself.
    EXPECT_EQ(player->RegisteredCount(), 0u);
    EXPECT_FALSE(player->IsPlaying("music"));
    // Effects and music share one counter that StopAll does not reset, so an old id cannot come to
    // mean a newer sound.
    EXPECT_EQ(player->Play("free", false, false), 3);
}

TEST_F(AudioPlayerTest, ASoundWithoutAClipPlaysNothingAndOnlyDevelopmentBuildsWarn) {
    Engine::LogCapture log;
    player->SetDevelopmentBuild(false);
    // The result is 0 in both kinds of build; the flag decides about the warning alone.
    EXPECT_EQ(player->Play("nope", false, false), 0);
    EXPECT_FALSE(log.Contains("Unknown sound"));
    player->SetDevelopmentBuild(true);
    EXPECT_EQ(player->PlayMusic("nope", false, false), 0);
    EXPECT_TRUE(log.Contains("Unknown sound nope"));
    EXPECT_EQ(player->RegisteredCount(), 0u);
    // A clip without settings plays at volume 1 with no limit.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(SourceOf(player->Play("free", false, false)).Volume(), 1.0f);
}

TEST_F(AudioPlayerTest, LoadSoundsAddsAGroupReplacingClipsOfTheSameName) {
    EXPECT_NEAR(SourceOf(player->Play("tap", false, false)).Clip()->Length(), 0.3, 1e-3);
    // The new clip serves later plays under the same name. "tap" allows 2 samples, so this second
    // play fits beside the first.
    player->LoadSounds("Sounds/Lobby");
    EXPECT_NEAR(SourceOf(player->Play("tap", false, false)).Clip()->Length(), 0.6, 1e-3);
    EXPECT_TRUE(player->HasClip("music"));  // groups loaded earlier stay

    Engine::LogCapture log;
    // A missing folder is logged and leaves the clips loaded so far in place.
    player->LoadSounds("Sounds/Missing");
    EXPECT_TRUE(log.Contains("Unable to load sounds from Sounds/Missing"));
    EXPECT_TRUE(player->HasClip("free"));
}

TEST_F(AudioPlayerTest, SourcesAreComponentsOfTheRootReusedAndDestroyedWithTheContainer) {
    auto pool = container->Resolve<AudioSourcePool>();
    const int id = player->Play("free", false, false);
    // Kept as an address to compare with later, when the id is no longer registered.
    Sound::AudioSource* source = &SourceOf(id);
    EXPECT_EQ(&source->GetNode(), root);
    EXPECT_TRUE(source->Enabled());
    runtime.RunFor(0.6);
    EXPECT_FALSE(Registered(id));
    // A finished source stays on the root as a component, disabled and without its clip, until it
    // is needed again.
    EXPECT_FALSE(source->Enabled());
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(&SourceOf(player->Play("tap", false, false)), source);  // reused
    // The first "tap" still holds the reused source, so the pool has to add a second one.
    player->Play("tap", false, false);
    EXPECT_EQ(pool->NumActive(), 2u);
    EXPECT_EQ(root->GetComponents<Sound::AudioSource>().size(), 2u);

    // This shared pointer would otherwise keep the pool alive after the container is gone.
    pool.reset();
    project.reset();
    runtime.Step();
    EXPECT_TRUE(root->GetComponents<Sound::AudioSource>().empty());
}

TEST_F(AudioPlayerTest, TogglingEffectsTwiceRestoresItAndStoresZeroOrOne) {
    std::vector<bool> heard;
    auto signal = container->Resolve<EffectsStateUpdateSignal>();
    auto connection = signal->Subscribe([&](bool muted) { heard.push_back(muted); });
    auto toggle = container->Instantiate<ToggleEffectsStateCommand>();
    toggle->Execute();
    EXPECT_TRUE(player->MuteEffects());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs->GetInt("effectsMute", -1), 1);
    toggle->Execute();
    EXPECT_FALSE(player->MuteEffects());
    EXPECT_EQ(prefs->GetInt("effectsMute", -1), 0);
    // The signal carries the new state of the flag, once for each toggle.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(player->MuteMusic());
}

TEST_F(AudioPlayerTest, MuteFlagsSurviveARestart) {
    container->Instantiate<ToggleMusicStateCommand>()->Execute();
    EXPECT_TRUE(player->MuteMusic());
    EXPECT_EQ(prefs->GetInt("musicMute", -1), 1);

    // A new store over the same file, so the flag has to come back from disk and not from the
    // first store's memory.
    prefs = std::make_shared<Engine::PreferenceStore>(folder.Path() / "prefs.json");
    StartProject();
    EXPECT_FALSE(player->MuteMusic());  // the flags start false...
    container->Instantiate<LoadAudioStateCommand>()->Execute();
    EXPECT_TRUE(player->MuteMusic());  // ...until a scene loads them
    // Effects were not toggled, so nothing was stored for them and loading leaves the flag false.
    EXPECT_FALSE(player->MuteEffects());
}

}  // namespace
}  // namespace Tidewell::Audio

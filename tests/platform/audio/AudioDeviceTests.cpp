/*
 * Opens the audio device on SDL's dummy driver or as a silent one, loads clips through it and
 * checks the WAV data that Tone generates. The clip tests run once for each kind of device, so
 * both must report the same lengths and errors. Most of their files come from Tone, which ties
 * them to the 44-byte header that the tone tests examine. The last test compares the WAV files in
 * the assets folder with the format the opened device really uses.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Tone.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/support/TempFolder.h"

namespace Sound {
namespace {

TEST(AudioDeviceTest, OpensOnceAndSharesTheOpenDevice) {
    auto device = AudioDevice::Open();
    ASSERT_FALSE(device->Silent());
    EXPECT_EQ(device->Driver(), "dummy");  // the tests run with SDL_AUDIODRIVER=dummy
    // Opening again while a device is held returns that same object, whereas a silent device is
    // separate from it.
    EXPECT_EQ(AudioDevice::Open(), device);
    EXPECT_GE(device->MixChannels(), AudioDevice::InitialMixChannels);
    EXPECT_NE(AudioDevice::OpenSilent(), device);
    EXPECT_TRUE(AudioDevice::OpenSilent()->Silent());
}

TEST(AudioDeviceTest, FallsBackToTheDummyDriverWhenTheSystemDriverFails) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::Log::SetConsole(false);
    Engine::LogCapture log;
    auto device = AudioDevice::Open();
    EXPECT_FALSE(device->Silent());
    EXPECT_EQ(device->Driver(), "dummy");
    EXPECT_TRUE(log.Contains("using the dummy audio driver")) << ::testing::PrintToString(log.Lines());
    // An open device is shared, so it has to be released first; otherwise the last Open would
    // return this one without choosing a driver again.
    device.reset();
    // The override was for that attempt only: the environment's choice holds again.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(AudioDevice::Open()->Driver(), "dummy");
}

class AudioClipTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter is true for a silent device and false for one on the dummy driver.
    std::shared_ptr<AudioDevice> device = GetParam() ? AudioDevice::OpenSilent() : AudioDevice::Open();
    TestKit::TempFolder folder{"audio"};
};

TEST_P(AudioClipTest, LoadsAWavFileWithItsLength) {
    Tone tone;
    tone.Seconds = 0.5;
    ASSERT_TRUE(tone.WriteWav(folder.Path() / "half.wav"));
    auto clip = AudioClip::Load(device, folder.Path() / "half.wav", "half");
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ(clip.Value()->Name(), "half");
    EXPECT_NEAR(clip.Value()->Length(), 0.5, 1e-3);
}

// The length comes from the header past chunks of other kinds (padded to an even size), and counts only the
// samples a file holds when its data chunk claims more.
TEST_P(AudioClipTest, TheLengthCountsTheSamplesPastOtherChunks) {
    Tone tone;
    tone.Seconds = 0.5;
    const auto plain = tone.ToWav();
    auto withList = plain;
    // The explicit length keeps the NUL bytes: four for the name, four for the size, three of data
    // and one of padding. The size says 3 and leaves out the padding, so a reader that skips only
    // three bytes misses the next chunk.
    const std::string list("LIST\x03\0\0\0abc\0", 12);
    // Offset 36 follows the 12-byte RIFF header and the 24-byte format chunk, so the new chunk
    // lands just before the data chunk.
    withList.insert(withList.begin() + 36, list.begin(), list.end());
    auto cut = plain;
    // After the 44-byte header this leaves 11025 bytes, about 5512 samples of two bytes, or 0.25 s
    // at 22050 samples a second. The odd byte is well within the tolerance.
    cut.resize(44 + 11025 * 2 / 2);  // half the samples, the header unchanged
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>& bytes;
        double seconds;
    };
    for (const Case& c : {Case{"list", withList, 0.5}, Case{"cut", cut, 0.25}}) {
        SCOPED_TRACE(c.name);
        const auto file = folder.Path() / (std::string(c.name) + ".wav");
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, std::span<const std::uint8_t>(c.bytes)));
        auto clip = AudioClip::Load(device, file, c.name);
        ASSERT_TRUE(clip) << clip.Error();
        EXPECT_NEAR(clip.Value()->Length(), c.seconds, 1e-3);
    }
}

TEST_P(AudioClipTest, AFileThatIsNoSoundFailsNamingTheFile) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.Path() / "broken.wav", std::string_view("RIFF....WAVEjunk")));
    for (const char* name : {"broken.wav", "missing.wav"}) {
        auto clip = AudioClip::Load(device, folder.Path() / name, "x");
        ASSERT_FALSE(clip);
        // The clip itself is named x, so finding the file name shows that the error reports the
        // path.
        EXPECT_NE(clip.Error().find(name), std::string::npos) << clip.Error();
    }
}

// The generator makes the test names end in Silent or Dummy instead of an index.
INSTANTIATE_TEST_SUITE_P(Devices, AudioClipTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Silent" : "Dummy"; });

TEST(ToneTest, ANameAlwaysGivesTheSameToneAndNamesDiffer) {
    auto a = Tone::ForName("tap_menu", ToneKind::Effect).ToWav();
    EXPECT_EQ(a, Tone::ForName("tap_menu", ToneKind::Effect).ToWav());
    EXPECT_NE(a, Tone::ForName("tap_chips", ToneKind::Effect).ToWav());
    for (const char* name : {"tap_menu", "open_window", "Explosion", "match_sound"}) {
        const Tone effect = Tone::ForName(name, ToneKind::Effect);
        EXPECT_GE(effect.Seconds, 0.08) << name;
        EXPECT_LE(effect.Seconds, 0.4) << name;
        const Tone music = Tone::ForName(name, ToneKind::Music);
        EXPECT_GE(music.Seconds, 2.0) << name;
        EXPECT_LE(music.Seconds, 4.0) << name;
    }
}

TEST(ToneTest, WavHeaderDescribesMonoSixteenBitPcm) {
    Tone tone;
    tone.Seconds = 0.1;
    tone.SampleRate = 8000;
    const auto wav = tone.ToWav();
    // A tenth of a second at 8000 samples a second is 800 samples of two bytes, so the whole file
    // has 1644 bytes.
    ASSERT_EQ(wav.size(), 44u + 800 * 2);
    // Reads a little-endian number by starting at its highest byte: the bytes 40 1F become 0x1F40,
    // which is 8000.
    auto number = [&wav](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | wav[at + static_cast<std::size_t>(i)];
        return value;
    };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out its own field and the four letters before it, so it is 1636 here.
    EXPECT_EQ(number(4, 4), wav.size() - 8);
    EXPECT_EQ(number(20, 2), 1u);  // PCM
    EXPECT_EQ(number(22, 2), 1u);  // mono
    EXPECT_EQ(number(24, 4), 8000u);
    EXPECT_EQ(number(34, 2), 16u);
    EXPECT_EQ(number(40, 4), 1600u);
    // Starts and ends in silence, so a loop has no click.
    EXPECT_EQ(number(44, 2), 0u);
    EXPECT_LE(static_cast<std::int16_t>(number(wav.size() - 2, 2)), 200);
}

TEST(ToneTest, EveryChannelCarriesTheSameSamples) {
    Tone tone;
    tone.Seconds = 0.1;
    tone.SampleRate = 8000;
    const auto mono = tone.ToWav();
    tone.Channels = 2;
    const auto stereo = tone.ToWav();
    ASSERT_EQ(stereo.size(), 44u + 800 * 2 * 2);
    auto number = [&stereo](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | stereo[at + static_cast<std::size_t>(i)];
        return value;
    };
    EXPECT_EQ(number(4, 4), stereo.size() - 8);
    EXPECT_EQ(number(22, 2), 2u);
    EXPECT_EQ(number(28, 4), 8000u * 4);  // bytes a second
    EXPECT_EQ(number(32, 2), 4u);         // bytes a frame
    EXPECT_EQ(number(40, 4), 3200u);
    // A stereo frame takes four bytes and a mono one two. For frame 3, the second channel starts
    // at 44 + 12 + 2 = 58 and must equal the mono sample at 50. The assertion stops at the first
    // difference instead of reporting thousands.
    for (std::size_t frame = 0; frame < 800; ++frame)
        for (std::size_t channel = 0; channel < 2; ++channel)
            for (std::size_t byte = 0; byte < 2; ++byte)
                ASSERT_EQ(stereo[44 + frame * 4 + channel * 2 + byte], mono[44 + frame * 2 + byte]) << frame;
}

// The built sounds are in the format the device opens with, so loading one copies it: SDL's resampler took most
// of the start when the lobby's sounds were converted on the frame thread.
TEST(BuiltSoundsTest, AreInTheFormatTheDeviceOpensWith) {
    auto device = AudioDevice::Open();
    ASSERT_FALSE(device->Silent());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The mixer is asked for what it actually opened; a result of zero would mean that no device
    // is open. The device variable must stay alive until then.
    ASSERT_NE(Mixer::Get().QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(frequency, AudioDevice::OutputFrequency);
    EXPECT_EQ(channels, AudioDevice::OutputChannels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    int files = 0;
    // The macro has to expand to a string literal, since it is joined to the folder name at
    // compile time.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TIDEWELL_ASSETS_DIR "/Sounds")) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(entry.path().c_str(), &wav, &buffer, &bytes), nullptr) << SDL_GetError();
        // Only the format in wav is compared, so the samples are released at once, before any
        // check can fail.
        SDL_FreeWAV(buffer);
        EXPECT_EQ(wav.freq, frequency);
        EXPECT_EQ(wav.channels, channels);
        EXPECT_EQ(wav.format, format);
        ++files;
    }
    // Without a minimum count, a folder with no WAV files would pass with nothing checked.
    EXPECT_GE(files, 33);
}

}  // namespace
}  // namespace Sound
